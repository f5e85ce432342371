/*
 * Runs a visit to the castle in currentObject, which may be the neutral prince's, a friendly one
 * or a hostile one. A friendly castle opens at its gate and then loops in the hall, where showHall
 * both draws what is known and decides whether help is needed. The hall stays in kScenePage while
 * a refusal is shown, so it can be put back without loading; the reinforcement and store scenes
 * load pictures of their own, and the hall is built anew after them.
 */
#include "scenes/pantra/CastleScene.h"

#include <string>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "music/Music.h"
#include "scenes/pantra/DepotScene.h"
#include "scenes/pantra/NeutralCastleScene.h"
#include "ground/ObjectLocation.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/PantraLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::castleHall;

// Status 0 to 4 opens the friendly visit; from 5 on the castle is hostile.
constexpr uint8_t kLastFriendlyStatus = 4;
constexpr int kRefusalShownMs = 300;

// The location text is passed through the shared file name buffer, so it has to be drawn before
// the buffer is used for something else.
void drawPlaceLine(Game& game, int object, layout::Point at, int colour) {
    formatObjectLocation(game, object);
    drawText(game, kScenePage, game.fileNameBuffer(), at.x, at.y, colour, kTransparent);
}

// Loads the hall and writes what the castle knows; true when a Salan unit
// marches on it.
bool showHall(Game& game, const layout::PictureLayout& hallPicture, bool friendly) {
    const GameState& state = game.state;
    loadPictureInto(game, kScenePage, hallPicture, PictureLoad::WithPalette);
    const std::string name = objectName(placeRecord(state, state.currentObject));
    drawText(game, kScenePage, name.c_str(), kCastleName.rect.left, kCastleName.rect.top, kWhite, kTransparent);
    bool inDanger = false;
    if (friendly) {
        drawPlaceLine(game, state.cheapTown, kCheapTown, kWhite);
        drawPlaceLine(game, state.dearTown, kDearTown, kWhite);
        // The cease-fire stops the marches: nothing to report then.
        if (state.truceState == Truce::kNone) {
            const Roamer& first = state.roamers[kFirstRaider];
            const Roamer& second = state.roamers[kSecondRaider];
            drawPlaceLine(game, second.unit, kRaiderB, kRaiderColour);
            drawPlaceLine(game, second.target, kRaiderBTarget, kWhite);
            drawPlaceLine(game, first.unit, kRaiderA, kRaiderColour);
            drawPlaceLine(game, first.target, kRaiderATarget, kWhite);
            // One raider aiming at this castle is enough. During a cease-fire, or in a hostile
            // castle, this is not reached and the result stays false.
            inDanger = first.target == state.currentObject || second.target == state.currentObject;
            if (inDanger)
                drawText(game, kScenePage, "WIR SIND IN GEFAHR", kDanger.rect.left, kDanger.rect.top, kWhite,
                         kTransparent);
        }
    }
    applyPalette(game);
    showPage(game, kScenePage);
    return inDanger;
}

// Works on kComposePage and the screen, so the hall in kScenePage is intact for the return.
void refuseHelp(Game& game) {
    using layout::refusalPage::kLines;
    hideMouse(game);
    loadRawPictureInto(game, kComposePage, layout::refusalPage::kPicture);
    showPage(game, kComposePage);
    typeText(game, "WIR SIND NICHT IN GEFAHR UND BRAUCHEN", kCentred, kLines[0].rect.top, kWhite, kTransparent);
    typeText(game, "DEINE HILFE IM AUGENBLICK NICHT !", kCentred, kLines[1].rect.top, kWhite, kTransparent);
    waitForClick(game);
    showPage(game, kScenePage);
}

void refuseEntry(Game& game) {
    // Copied before the refusal is typed: this clean hall replaces the text after the pause.
    copyPage(game, kScenePage, kComposePage);
    typeText(game, "DA KOENNT IHR JETZT NICHT REIN", kCentred, kRefusal.rect.top, kWhite, kTransparent);
    pauseMs(game, kRefusalShownMs);
    hideMouse(game);
    showPage(game, kComposePage);
}

// A castle of the party's side: what it knows, its help and its store.
void visitFriendlyCastle(Game& game) {
    loadScenePictureWithPalette(game, layout::castleHall::kGate);
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
    bool inDanger = showHall(game, layout::castleHall::kPicture, true);
    for (;;) {
        const SceneClick click = waitForAreaClick(game, {kLeave, kHelp, kEnter});
        if (click.on(kLeave)) return;
        if (click.on(kHelp)) {
            // Uses the answer of the last showHall, so men can be left here only while a raider
            // marches on this castle.
            if (!inDanger) {
                refuseHelp(game);
                continue;
            }
            runReinforceScene(game);
        } else {
            // The store opens from stage kRespect on; before that the refusal returns to the same
            // hall, and nothing is reloaded.
            if (game.state.stage<PantraStage>() < PantraStage::kRespect) {
                refuseEntry(game);
                continue;
            }
            runDepotScene(game, DepotOpener::Castle);
        }
        // Reached only after one of the two scenes has run; it brings back the hall's picture and
        // palette and works out the danger again.
        inDanger = showHall(game, layout::castleHall::kPicture, true);
    }
}

}  // namespace

// The neutral castle is tested first, so its status does not matter; a neutralCastle of 0 means
// there is none and matches no object. A hostile castle shows just its name, and its farewell is
// typed only after the scene picture has been left.
void runCastleScene(Game& game) {
    const GameState& state = game.state;
    enterScene(game);
    bool hostile = false;
    if (state.neutralCastle != 0 && state.currentObject == state.neutralCastle) {
        visitNeutralPrince(game);
    } else if (placeRecord(state, state.currentObject).status <= kLastFriendlyStatus) {
        visitFriendlyCastle(game);
    } else {
        hostile = true;
        showHall(game, layout::castleArrival::kPicture, false);
        waitForClick(game);
    }
    leaveScenePicture(game);
    if (hostile) {
        using layout::castleFarewell::kLines;
        typeText(game, "NA DIE HELFEN UNS BESTIMMT NICHT", kCentred, kLines[0].rect.top, kWhite, kTransparent);
        typeText(game, "ICH MUSS FLOTT WEITER SUCHEN", kCentred, kLines[1].rect.top, kWhite, kTransparent);
        waitForClick(game);
    }
}
