/*
 * Runs a visit to one town: the square with its three doors and the way out. Offers and prices are
 * rolled once on arrival; then the loop redraws the square, waits for a click and runs the scene
 * behind the door that was hit. It relies on kFramePage holding the square's picture, and on
 * leaving, the overworld frame is loaded back onto that page.
 */
#include "scenes/towns/TownScene.h"

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "music/Music.h"
#include "scenes/pantra/TownHouseScene.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/TownLayout.h"
#include "text/Font.h"
#include "ground/MessageBox.h"
#include "scenes/towns/PricesOfTheDay.h"
#include "scenes/towns/RecruitScene.h"
#include "scenes/towns/ShopScene.h"

namespace {

using namespace layout::townSquare;


// Where the dancer is to be found; shown once, in the first town entered
// after the actress has told of her.
void showDancerNotice(Game& game) {
    using namespace layout::dancerNotice;
    GameState& state = game.state;
    // Set at the start of the notice; runTownScene tests for kPending, so later towns skip it.
    state.setStage(DancerNotice::kShown);
    loadPictureInto(game, kFramePage, layout::dancerNotice::kPicture, PictureLoad::WithPalette);
    applyPalette(game);
    dissolveToScreen(game, kFramePage);
    const int dancerTown = state.counter(Counter::kDancerTown);
    // The counter is checked against the table's bounds before it serves as an index.
    const std::string name = inRange(dancerTown, 0, kObjectCount - 1) ? objectName(state.objectTable[dancerTown]) : "";
    typeTextShadowed(game, "DIE TAENZERIN BEFINDET SICH DERZEIT IN ....", kLeft, kRight, kNoticeRow, kWhite,
                     kTransparent);
    typeTextShadowed(game, name.c_str(), kLeft, kRight, kTownRow, kWhite, kTransparent);
    waitForAnyClick(game);
    wipeToColour(game, 0, 0);
}

}  // namespace

void runTownScene(Game& game) {
    GameState& state = game.state;
    rollRecruitOffers(game);
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    // Has to come before the square is loaded, as the notice puts its own picture and palette in
    // place.
    if (state.stage<DancerNotice>() == DancerNotice::kPending) showDancerNotice(game);
    loadPictureInto(game, kFramePage, layout::townSquare::kPicture, PictureLoad::WithPalette);
    applyPalette(game);
    playSong(game, Song::kTown);
    // Rolled outside the loop, so leaving the shop and coming back finds the same prices.
    const ShopPrices prices = rollShopPrices(game);

    for (;;) {
        copyPage(game, kFramePage, kComposePage);
        const std::string name = objectName(currentTown(state));
        drawTextAt(game, kComposePage, name.c_str(), kTownName, kWhite);
        hideMouse(game);
        showPage(game, kComposePage);
        const SceneClick click = waitForSceneClick(game, {kLeave, kRecruitingDoor, kHouseDoor, kShopDoor});
        if (click.back || click.on(kLeave)) break;
        if (click.on(kRecruitingDoor)) {
            // A closed door only brings up a message; the next pass draws the square afresh.
            if (state.recruitingAllowed == 0) {
                showMessage(game, Message::kRecruitingClosed, MessageBoxPicture::kRecruiting);
            } else {
                runRecruitScene(game);
            }
        } else if (click.on(kHouseDoor)) {
            runTownHouseScene(game);
        } else if (click.on(kShopDoor)) {
            if (state.quest(Quest::kGoodsSack) == 0) {
                showMessage(game, Message::kNoSackNoEntry, MessageBoxPicture::kTown);
            } else {
                runShopScene(game, prices);
            }
        }
    }

    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadPictureInto(game, kFramePage, layout::frame::kPicture, PictureLoad::WithPalette);
    applyPalette(game);
    playSong(game, Song::kOverworld);
}
