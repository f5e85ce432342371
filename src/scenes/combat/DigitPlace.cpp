/*
 * The place's extra, read from the current object's record, decides what a visit is:
 * kCrystalTrader opens a small shop for one crystal, while other values lead to a typed message
 * naming a secret digit. Both scenes enter a picture, wait for the player and leave the picture
 * again on each path. The digits are only read here; the trade alone changes the state, in chips
 * and crystals.
 */
#include "scenes/combat/DigitPlace.h"

#include <array>
#include <string>

#include "ground/SceneKit.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CombatLayout.h"
#include "text/Font.h"

namespace {

constexpr int kCrystalTrader = 4;  // the place's extra; 1..3 tell the digits
constexpr int32_t kCrystalPrice = 80000;

// What the place's extra says it tells: the digit of lock wheel 1, 2 or 3;
// any other place tells 0.
int toldDigit(const GameState& state, int extra) {
    // The extra counts wheels from 1 and the state counts digits from 0: extra 2 reads
    // secretDigit(1), the digit of the second wheel.
    if (inRange(extra, 1, 3)) return state.secretDigit(extra - 1);
    return 0;
}

// One crystal a visit, for chips.
void runCrystalTrader(Game& game) {
    using namespace layout::crystalTrader;
    GameState& state = game.state;
    enterScenePicture(game, layout::crystalTrader::kGreeting);
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
    loadPictureInto(game, kScenePage, layout::crystalTrader::kPicture);
    drawTextAt(game, kScenePage, "KRISTALLE", kCrystalsLabel, kTextColour);
    drawTextAt(game, kScenePage, "CHIPS", kChipsLabel, kTextColour);
    drawNumberAt(game, kScenePage, state.crystals(), kCrystalsAt, kTextColour);
    drawNumberAt(game, kScenePage, state.chips, kChipsAt, kTextColour);
    dissolveToScreen(game, kScenePage);
    const SceneClick click = waitForAreaClick(game, {kBuy, kNo, kButtonRow});
    if (click.on(kBuy)) {
        // The price must be covered in full: 95000 chips leave 15000 and one more crystal, while
        // 79999 buy nothing and the visit ends without a message. The amounts on the screen are
        // not redrawn, since the scene is left right after.
        if (state.chips >= kCrystalPrice) {
            state.chips -= kCrystalPrice;
            ++state.crystals();
        }
    } else if (click.on(kNo)) {
        loadPictureInto(game, kScenePage, layout::crystalTrader::kFarewell);
        dissolveToScreen(game, kScenePage);
        waitForClick(game);
    }  // beside both buttons in their row: the trader lets the party go
    leaveScenePicture(game);
}

// The picture is dissolved in first and the lines are then typed straight onto the screen, one
// kLineStep apart. A digit of 3 makes the last line "NIMM DIE 3. DAVON".
void tellDigit(Game& game, int digit) {
    using namespace layout::digitPlace;
    const std::array<std::string, 3> lines = {"ICH SAGE DIR", "DA SIND VIELE TASTEN",
                                              "NIMM DIE " + std::to_string(digit) + ". DAVON"};
    enterScenePicture(game, layout::digitPlace::kPicture);
    dissolveToScreen(game, kScenePage);
    int y = kDigitLines.rect.top;
    for (const std::string& line : lines) {
        typeText(game, line.c_str(), kCentred, y, kTextColour, kTransparent);
        y += kLineStep;
    }
    waitForClick(game);
    leaveScenePicture(game);
}

}  // namespace

void runDigitPlace(Game& game) {
    const GameState& state = game.state;
    const int object = state.currentObject;
    // The range check keeps the table from being read with a number outside it; such a visit
    // counts as extra 0.
    const int extra = inRange(object, 1, kObjectCount - 1) ? state.objectTable[object].extra : 0;
    if (extra == kCrystalTrader) return runCrystalTrader(game);
    tellDigit(game, toldDigit(state, extra));
}
