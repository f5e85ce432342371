/*
 * Plays a raid on the current town, from the choice of a costume to the loot. The player picks a
 * costume, one of its disguises and a kind of loot; a guard is then drawn, and a disguise that
 * does not match him must be made good at dice. Success moves men, goods or chips into the party's
 * state. The frame page and the scene page take turns as the source for the next picture, so the
 * order of loads and copies matters, and the overworld's frame is loaded again at the end.
 */
#include "scenes/towns/RaidScene.h"

#include <numeric>
#include <string>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "music/Music.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/TownLayout.h"
#include "text/Font.h"
#include "ground/MessageBox.h"
#include "scenes/towns/TownScene.h"
#include "scenes/towns/TradeDesk.h"

namespace {

constexpr uint8_t kRaidsPerTown = 3;
constexpr int kHitsToWin = 5;
constexpr int kThrowPauseMs = 300;
constexpr int kQuestionPauseMs = 400;

enum class Loot { Goods, Volunteers, Chips };

// The size comes from the source alone; of the target only the upper left corner is used.
void copyArea(Game& game, int sourcePage, const layout::Rect& source, int targetPage, const layout::Rect& target) {
    copyBlock(game, sourcePage, source.left, source.top, source.width(), source.height(), targetPage, target.left,
              target.top);
}

// The raid loads its costume sheet and loot page over the frame page, so the frame picture and its
// palette have to be loaded again before the overworld is drawn.
void leaveRaid(Game& game) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadPictureInto(game, kFramePage, layout::frame::kPicture, PictureLoad::WithPalette);
    applyPalette(game);
}

// A picture of its own, with its palette, shown whole.
void showWholePicture(Game& game, const layout::PictureLayout& picture) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, picture);
    showPage(game, kScenePage);
}

// The guard that checks the raiders: 0, 1 or 2, the first a little likelier.
int drawGuard(Game& game) {
    // Of the 300 values, 0 to 100 give guard 0 (101 values), 101 to 200 guard 1 (100) and 201 to
    // 299 guard 2 (99).
    const int r = randomBelow(game, 300);
    return r <= 100 ? 0 : r <= 200 ? 1 : 2;
}

// Eight throws onto the screen over the guard's picture; the hits.
int throwDice(Game& game) {
    using namespace layout::raidGuard;
    int hits = 0;
    for (int n = 0; n < kThrows; ++n) {
        // The values 101 to 199 are hits, 99 of 200, so a throw hits just under half the time.
        const bool hit = randomBelow(game, 200) > 100;
        hits += hit;
        const layout::Rect& die = hit ? layout::overlaySheet::kDieHit.rect : layout::overlaySheet::kDieMiss.rect;
        const layout::Point at = dieAt(n);
        // Drawn straight onto the screen page, so the dice appear one after another with the pause
        // between them.
        copyBlockTransparent(game, kOverlayPage, die.left, die.top, die.width(), die.height(), kScreenPage, at.x, at.y);
        pauseMs(game, kThrowPauseMs);
    }
    drawNumberRight(game, kScreenPage, hits, kHitsEnd.x, kHitsEnd.y, kWhite, kTransparent);
    return hits;
}

void typeLootLine(Game& game, const std::string& text, int left, int right, int row) {
    typeTextShadowed(game, text.c_str(), left, right, row, kWhite, kTransparent);
}

void robVolunteers(Game& game, WorldObject& town) {
    showWholePicture(game, layout::raidVolunteers::kPicture);
    GameState& state = game.state;
    const int type = randomBelow(game, 5);
    // Up to 49 men are rolled, then cut to what the town has of that type and to the room left in
    // the party, so that neither 16-bit count runs past its end below. The result may be 0, and
    // the line is typed all the same.
    const int32_t men = cutToLimits(randomBelow(game, 50), {town.troops[type], roomUnderCeiling(state.partyTroops[type])});
    town.troops[type] = static_cast<uint16_t>(town.troops[type] - men);
    state.partyTroops[type] = static_cast<uint16_t>(state.partyTroops[type] + men);
    using namespace layout::raidVolunteers;
    typeLootLine(game, "Ihr FINDET " + std::to_string(men) + " FREIWILLIGE HA HA ", kLeft, kRight, kLine.rect.top);
}

// Half the stock and up to as much again, as far as the party can carry it.
void robGoods(Game& game, WorldObject& town) {
    showWholePicture(game, layout::raidSpoils::kPicture);
    GameState& state = game.state;
    const int goods = randomBelow(game, kGoodsCount);
    const int half = town.goods[goods] / 2;
    // With 101 in stock, half is 50 and the roll gives 50 to 99 units. That stays below the stock,
    // so only the party's room has to be passed as a limit.
    const int32_t units = cutToLimits(half + randomBelow(game, half), {roomUnderCeiling(state.partyGoods[goods])});
    town.goods[goods] = static_cast<uint16_t>(town.goods[goods] - units);
    state.partyGoods[goods] = static_cast<uint16_t>(state.partyGoods[goods] + units);
    using namespace layout::raidSpoils;
    typeLootLine(game, "Ihr raubt " + std::to_string(units) + " mal " + kGoodsNames[goods], kLeft, kRight,
                 kLine.rect.top);
}

void robChips(Game& game) {
    showWholePicture(game, layout::raidSpoils::kPicture);
    // Between 300 and 5299 chips. They are not taken from a stock of the town, which is why this
    // function is not given the town.
    const int chips = 300 + randomBelow(game, 5000);
    gainChips(game.state, chips);
    using namespace layout::raidSpoils;
    typeLootLine(game, "Ihr raubt " + std::to_string(chips) + " CHIPS ", kLeft, kRight, kLine.rect.top);
}

void raidTown(Game& game, WorldObject& town) {
    // The costume; giving up here does not count as a raid.
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadPictureInto(game, kFramePage, layout::costumeSheet::kPicture);
    loadScenePictureWithPalette(game, layout::raidCostumes::kPicture);
    showPage(game, kScenePage);
    using layout::raidCostumes::kCostumes;
    // The back button is let through here, so the player can leave by it as well as by the give-up
    // area; both give a negative index below.
    const SceneClick costumeClick =
        waitForAreaClick(game, AreaList(kCostumes).add(layout::raidCostumes::kGiveUp), BackButton::Returns);
    const int costume = costumeClick.indexIn(kCostumes);
    if (costume < 0) return;
    // Counted as soon as a costume is chosen, so a raid lost at dice uses up one of the town's
    // three as well.
    ++town.raidCount;

    // The disguise, one of three of that costume.
    loadPictureInto(game, kScenePage, layout::raidDisguise::kPicture);
    // The costume sheet is still in the frame page here; the copy must be made before the loot
    // picture is loaded over it.
    copyArea(game, kFramePage, layout::costumeSheet::kCostumes[costume].rect, kScenePage,
             layout::raidDisguise::kCostumeColumn.rect);
    showPage(game, kScenePage);
    const int disguise = waitForAreaClick(game, layout::raidDisguise::kDisguises).indexIn(layout::raidDisguise::kDisguises);

    // The loot to go for.
    namespace lootPage = layout::raidLoot;
    loadPictureInto(game, kFramePage, layout::raidLoot::kPicture);
    // The chosen disguise is carried along from page to page: from the scene page into the loot
    // page now, and from there into the guard's picture later. Each copy has to come before its
    // source page is loaded anew.
    copyArea(game, kScenePage, layout::raidDisguise::kDisguisePictures[disguise].rect, kFramePage,
             lootPage::kDisguise.rect);
    showPage(game, kFramePage);
    const SceneClick lootClick = waitForAreaClick(game, {lootPage::kGoods, lootPage::kVolunteers, lootPage::kChips});
    // Only three areas can be clicked, so a click on neither of the first two is the one on the
    // chips.
    const Loot loot = lootClick.on(lootPage::kGoods)        ? Loot::Goods
                      : lootClick.on(lootPage::kVolunteers) ? Loot::Volunteers
                                                            : Loot::Chips;

    // The guard; a disguise that matches him passes, any other must win at dice.
    const int guard = drawGuard(game);
    namespace guardPage = layout::raidGuard;
    loadPictureInto(game, kScenePage, guardPage::kGuards[guard]);
    copyArea(game, kFramePage, lootPage::kDisguise.rect, kScenePage, guardPage::kDisguise.rect);
    hideMouse(game);
    showPage(game, kScenePage);
    // The two numbers are compared directly, so the order of the disguises must match the order of
    // the guards. Disguise 1 passes guard 1 without dice, which happens in about a third of the
    // raids whatever is chosen.
    if (disguise == guard) {
        typeText(game, "DIE TARNUNG IST DER RENNER !", kCentred, guardPage::kVerdictRow, kWhite, kTransparent);
    } else {
        typeText(game, "DIE TARNUNG IST WOHL KAUM DER RENNER !", kCentred, guardPage::kVerdictRow, kWhite, kTransparent);
        pauseMs(game, kQuestionPauseMs);
        typeText(game, "WOLLT IHR EUCH TROTZEM BERAUBEN LASSEN ?", kCentred, guardPage::kQuestionRow, kWhite, kTransparent);
        waitForAnyClick(game);
        showPage(game, kScenePage);
        const int hits = throwDice(game);
        waitForAnyClick(game);
        // Four hits lose and five win. A loss returns before the loot is handed out, leaving the
        // stocks of town and party as they were.
        if (hits < kHitsToWin) {
            loadPictureInto(game, kScenePage, layout::raidGuard::kLost);
            showPage(game, kScenePage);
            waitForAnyClick(game);
            return;
        }
        loadPictureInto(game, kScenePage, layout::raidGuard::kWon);
        showPage(game, kScenePage);
    }
    // Both ways to success meet here, the matching disguise and the dice won, and one click leads
    // on to the loot.
    waitForAnyClick(game);

    switch (loot) {
    case Loot::Volunteers: robVolunteers(game, town); break;
    case Loot::Goods: robGoods(game, town); break;
    case Loot::Chips: robChips(game); break;
    }
    waitForAnyClick(game);
}

}  // namespace

void runRaidScene(Game& game) {
    GameState& state = game.state;
    WorldObject& town = currentTown(state);
    // The start value 0 is an int, so the sum is formed as an int even where the troop counts are
    // narrower.
    const int men = std::accumulate(state.partyTroops.begin(), state.partyTroops.end(), 0);
    // An army without men is turned away first, whatever the town's raid count; that count is read
    // only when there are men.
    if (men == 0) {
        showMessage(game, Message::kTooFewMen, MessageBoxPicture::kGeneral);
    } else if (town.raidCount >= kRaidsPerTown) {
        showWholePicture(game, layout::raidRefused::kPicture);
        waitForAnyClick(game);
    } else {
        raidTown(game, town);
    }
    // Reached after every outcome, including the two refusals and a raid given up at the costumes.
    leaveRaid(game);
}
