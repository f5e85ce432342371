/*
 * The visit to the locked door runs from runCodeLock: it sees that the secret digits exist, shows
 * the door, and hands over to runLockPanel, whose result decides whether openLock plays. The
 * digits live in the game state, where 0 means not yet drawn, while the wheels the player sets are
 * local and start at 0 again on each try. The lock is there only while the current object's raid
 * count equals kLockMark; openLock clears that mark, so a later visit finds no lock. The pictures
 * are built on work pages and copied or dissolved to the screen.
 */
#include "scenes/combat/CodeLock.h"

#include <array>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "music/Music.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/RiseReveal.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"

namespace {

constexpr int kDigitSides = 6;
constexpr int kCheckPauseMs = 400;
constexpr int kOpeningPauseMs = 500;

using Wheels = std::array<int, kSecretDigitCount>;  // 0 while unset, else 1..6

// A single digit still at 0 counts as missing, and the caller then draws all of them anew,
// including those already set.
bool secretDigitsMissing(const GameState& state) {
    for (int k = 0; k < kSecretDigitCount; ++k)
        if (state.secretDigit(k) == 0) return true;
    return false;
}

void drawWheels(Game& game, const Wheels& wheels) {
    using namespace layout::lockPanel;
    // The composition starts from the untouched picture each time, so a marker at a wheel's former
    // digit vanishes when the wheel is changed. The marker image is part of that picture and is
    // copied from within the compose page.
    copyPage(game, kScenePage, kComposePage);
    const layout::Rect& marker = kMarker.rect;
    for (int k = 0; k < kSecretDigitCount; ++k)
        if (wheels[k] != 0)
            copyBlock(game, kComposePage, marker.left, marker.top, marker.width(), marker.height(), kComposePage,
                      kMarkerX[k], kMarkerRowBase + kDigitStep * wheels[k]);
    copyBlock(game, kComposePage, 0, 0, kScreenWidth, kShownRows, kScreenPage, 0, 0);
}

// The lock panel until the right digits are set; false when the player
// leaves it with the right button.
bool runLockPanel(Game& game) {
    using namespace layout::lockPanel;
    const GameState& state = game.state;
    const std::array<const layout::Area*, kSecretDigitCount> columns = {&kWheelA, &kWheelB, &kWheelC};
    loadPictureInto(game, kScenePage, layout::lockPanel::kPicture);
    for (;;) {
        Wheels wheels{};
        drawWheels(game, wheels);
        // A wheel can be changed as long as another is unset. The click that sets the last one
        // ends the loop, and the check follows without a confirmation.
        while (std::count(wheels.begin(), wheels.end(), 0) != 0) {
            const SceneClick click = waitForSceneClick(game, {kWheelA, kWheelB, kWheelC});
            if (click.back) return false;
            // The height of the click in its column gives the digit: one and a half steps below
            // kDigitRowBase divides to 1, plus 1 makes digit 2. A click in no column changes
            // nothing.
            for (int k = 0; k < kSecretDigitCount; ++k)
                if (click.on(*columns[k])) wheels[k] = (click.y - kDigitRowBase) / kDigitStep + 1;
            drawWheels(game, wheels);
        }
        drawWheels(game, wheels);
        pauseMs(game, kCheckPauseMs);
        bool right = true;
        // With the secret 3, 5, 1 and the wheels at 3, 5, 2 the last comparison makes the result
        // false, and the outer loop begins again with empty wheels.
        for (int k = 0; k < kSecretDigitCount; ++k) right &= wheels[k] == state.secretDigit(k);
        if (right) return true;
    }
}

// Each image of the sheet in page 1 rises over the right half, and stays
// until a click.
void revealImage(Game& game, const layout::Rise& rise) {
    riseReveal(game, rise);
    waitForClick(game);
}

void openLock(Game& game, WorldObject* site) {
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, layout::lockOpened::kOpening);
    dissolveToScreen(game, kScenePage);
    pauseMs(game, kOpeningPauseMs);
    loadPictureInto(game, kScenePage, layout::lockOpened::kOpened);
    dissolveToScreen(game, kScenePage);
    // Clearing the raid count removes kLockMark, the only sign runCodeLock goes by.
    if (site) site->raidCount = 0;
    waitForClick(game);
    loadPictureInto(game, kTerrainPage, layout::lockOpened::kPicture);
    loadPictureInto(game, kFramePage, layout::lockOpenedImages::kPicture);
    revealImage(game, layout::lockOpenedImages::kFirstRise);
    revealImage(game, layout::lockOpenedImages::kSecondRise);
    game.state.quest(Quest::kLockOpened) = 1;
    // The opening pictures took over the frame and terrain pages, so both get their usual contents
    // back before the party returns to the map.
    loadPictureInto(game, kFramePage, layout::frame::kPicture);
    loadPictureInto(game, kTerrainPage, layout::terrainSheet::kPicture);
}

}  // namespace

void runCodeLock(Game& game) {
    GameState& state = game.state;
    if (secretDigitsMissing(state))
        for (int k = 0; k < kSecretDigitCount; ++k)
            state.secretDigit(k) = static_cast<uint8_t>(1 + randomBelow(game, kDigitSides));
    const int object = state.currentObject;
    // Record 0 and numbers past the table give no site, which is treated like a place without the
    // lock.
    WorldObject* site = inRange(object, 1, kObjectCount - 1) ? &state.objectTable[object] : nullptr;
    if (!site || site->raidCount != kLockMark) {
        enterScenePicture(game, layout::lockDoor::kNoLock);
        dissolveToScreen(game, kScenePage);
        waitForClick(game);
        leaveScenePicture(game);
        return;
    }
    enterScenePicture(game, layout::lockDoor::kPicture);
    dissolveToScreen(game, kScenePage);
    const SceneClick door = waitForAreaClick(game, {layout::lockDoor::kLock}, BackButton::Returns);
    if (!door.back && runLockPanel(game)) openLock(game, site);
    leaveScenePicture(game);
}
