#include "screen/Input.h"

#include "music/Music.h"

namespace {

// The driver counts twice the screen column.
int16_t toScreenColumn(int driverX) { return static_cast<int16_t>(driverX / 2); }

void setCursorShown(Display& display, bool shown) {
    display.platform.setCursorVisible(shown);
    display.input.mouseCursorShown = shown ? 1 : 0;
    display.input.mouseCursorHidden = shown ? 0 : 1;
}

}  // namespace

void initMouse(Display& display) {
    // A reset leaves the driver's cursor hidden.
    setCursorShown(display, false);
}

// The two flags keep the driver's show/hide counter at most one level deep.
void showMouse(Display& display) {
    if (display.input.mouseCursorHidden != 1) return;
    traceScene(display, trace::cursorShown);
    setCursorShown(display, true);
}

void hideMouse(Display& display) {
    if (display.input.mouseCursorShown != 1) return;
    traceScene(display, trace::cursorHidden);
    setCursorShown(display, false);
}

// Only the position: the buttons stay unread.
void readMouse(Display& display) {
    const MouseReading reading = display.platform.mousePosition();
    display.input.mouseX = toScreenColumn(reading.x);
    display.input.mouseY = static_cast<int16_t>(reading.y);
}

int mouseButtons(Display& display) { return display.platform.readMouse().buttons; }

void readLeftPress(Display& display) {
    const LeftPressReading reading = display.platform.readLeftPress();
    InputState& input = display.input;
    input.mouseButtonState = static_cast<int16_t>(reading.buttons);
    input.pressCount = static_cast<int16_t>(reading.pressCount);
    input.pressX = toScreenColumn(reading.x);
    input.pressY = static_cast<int16_t>(reading.y);
}

int waitForClickOrKey(Display& display, const std::function<bool(int key)>& takes) {
    InputState& input = display.input;
    // A button still held from the last click must be let go first; the
    // music waits meanwhile.
    do {
        input.mouseButtonState = static_cast<int16_t>(mouseButtons(display));
    } while (input.mouseButtonState != 0);
    do {
        if (const int key = takeTypedKey(display); key != kNoKey && takes(key)) return key;
        serviceMusic(display);
        readMouse(display);
        input.mouseButtonState = static_cast<int16_t>(mouseButtons(display));
    } while (input.mouseButtonState == 0);
    return kNoKey;
}

void waitForClick(Display& display) {
    traceScene(display, trace::wait, std::string());
    waitForFreshPress(display);
}

void waitForFreshPress(Display& display) {
    if (waitForClickOrKey(display, [](int key) { return key == kKeyEscape; }) == kNoKey) return;
    readMouse(display);
    display.input.mouseButtonState = kRightButtonAlone;
}

int takeTypedKey(Display& display) {
    if (!keyAlreadyTyped(display)) return kNoKey;
    const int key = readKey(display);
    if (key != 0) return key;
    // The scan code follows; a lone 0 at the end of the buffer stays a 0.
    return keyAlreadyTyped(display) ? kExtendedKey + readKey(display) : 0;
}

bool keyWaiting(Display& display) { return display.platform.keyWaiting(); }

int readKey(Display& display) { return display.platform.readKey(); }

void flushKeyboard(Display& display) {
    while (keyWaiting(display)) readKey(display);
}

void dropTypedKeys(Display& display) { display.platform.discardKeys(); }

bool keyAlreadyTyped(Display& display) { return display.platform.keyBuffered(); }
