#include "screen/Input.h"

#include "music/Music.h"

namespace {

// The driver counts twice the screen column.
int16_t toScreenColumn(int driverX) { return static_cast<int16_t>(driverX / 2); }

}  // namespace

void initMouse(Game& game) {
    // A reset leaves the driver's cursor hidden.
    game.platform.setCursorVisible(false);
    game.input.mouseCursorHidden = 1;
    game.input.mouseCursorShown = 0;
}

// The two flags keep the driver's show/hide counter at most one level deep.
void showMouse(Game& game) {
    if (game.input.mouseCursorHidden != 1) return;
    traceScene(game, trace::cursorShown);
    game.platform.setCursorVisible(true);
    game.input.mouseCursorShown = 1;
    game.input.mouseCursorHidden = 0;
}

void hideMouse(Game& game) {
    if (game.input.mouseCursorShown != 1) return;
    traceScene(game, trace::cursorHidden);
    game.platform.setCursorVisible(false);
    game.input.mouseCursorHidden = 1;
    game.input.mouseCursorShown = 0;
}

// Only the position: the buttons stay unread.
void readMouse(Game& game) {
    const MouseReading reading = game.platform.mousePosition();
    game.input.mouseX = toScreenColumn(reading.x);
    game.input.mouseY = static_cast<int16_t>(reading.y);
}

int mouseButtons(Game& game) { return game.platform.readMouse().buttons; }

void readLeftPress(Game& game) {
    const LeftPressReading reading = game.platform.readLeftPress();
    InputState& input = game.input;
    input.mouseButtonState = static_cast<int16_t>(reading.buttons);
    input.pressCount = static_cast<int16_t>(reading.pressCount);
    input.pressX = toScreenColumn(reading.x);
    input.pressY = static_cast<int16_t>(reading.y);
}

int waitForClickOrKey(Game& game, const std::function<bool(int key)>& takes) {
    InputState& input = game.input;
    // A button still held from the last click must be let go first; the
    // music waits meanwhile.
    do {
        input.mouseButtonState = static_cast<int16_t>(mouseButtons(game));
    } while (input.mouseButtonState != 0);
    do {
        if (const int key = takeTypedKey(game); key != kNoKey && takes(key)) return key;
        serviceMusic(game);
        readMouse(game);
        input.mouseButtonState = static_cast<int16_t>(mouseButtons(game));
    } while (input.mouseButtonState == 0);
    return kNoKey;
}

void waitForClick(Game& game) {
    traceScene(game, trace::wait, std::string());
    waitForFreshPress(game);
}

void waitForFreshPress(Game& game) {
    if (waitForClickOrKey(game, [](int key) { return key == kKeyEscape; }) == kNoKey) return;
    readMouse(game);
    game.input.mouseButtonState = kRightButtonAlone;
}

int takeTypedKey(Game& game) {
    if (!keyAlreadyTyped(game)) return kNoKey;
    const int key = readKey(game);
    if (key != 0) return key;
    // The scan code follows; a lone 0 at the end of the buffer stays a 0.
    return keyAlreadyTyped(game) ? kExtendedKey + readKey(game) : 0;
}

bool keyWaiting(Game& game) { return game.platform.keyWaiting(); }

int readKey(Game& game) { return game.platform.readKey(); }

void flushKeyboard(Game& game) {
    while (keyWaiting(game)) readKey(game);
}

void dropTypedKeys(Game& game) { game.platform.discardKeys(); }

bool keyAlreadyTyped(Game& game) { return game.platform.keyBuffered(); }
