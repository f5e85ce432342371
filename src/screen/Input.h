// Mouse and keyboard.
#pragma once

#include <functional>

#include "screen/Display.h"

// mouseButtonState of a click with the right button alone: back or cancel.
constexpr int kRightButtonAlone = 2;

void initMouse(Display& display);
void showMouse(Display& display);
void hideMouse(Display& display);
void readMouse(Display& display);      // mouseX, mouseY
int mouseButtons(Display& display);    // current button bits
void readLeftPress(Display& display);  // mouseButtonState, pressCount, pressX, pressY
// A fresh press; mouseX, mouseY, mouseButtonState. A typed Esc counts as a
// click of the right button alone where the mouse is; other keys typed
// meanwhile are dropped.
void waitForClick(Display& display);
// The same wait, left out of the scene trace: for the scene kit's waits,
// which trace the areas they look at themselves.
void waitForFreshPress(Display& display);

// Keys as the click waits see them: a byte, or kExtendedKey plus the scan
// code of a key that arrives as 0 and its scan code (arrows, F1, Delete).
constexpr int kNoKey = -1;
constexpr int kExtendedKey = 256;
constexpr int kKeyBackspace = 8, kKeyEnter = 13, kKeyEscape = 27, kKeySpace = 32;
constexpr int kKeyF1 = kExtendedKey + 59;
constexpr int kKeyUp = kExtendedKey + 72, kKeyLeft = kExtendedKey + 75, kKeyRight = kExtendedKey + 77,
              kKeyDown = kExtendedKey + 80;

// The next key already typed (read, so taken), or kNoKey when none waits;
// looks without reading the input when none does.
int takeTypedKey(Display& display);
// As waitForFreshPress, but a key typed while it waits for the press that `takes`
// ends the wait too: the key, or kNoKey when the buttons were pressed. Keys
// it does not take are dropped.
int waitForClickOrKey(Display& display, const std::function<bool(int key)>& takes);

bool keyWaiting(Display& display);
int readKey(Display& display);
void flushKeyboard(Display& display);
// Forgets the keys typed so far without looking for new ones: a screen that
// starts reading typed text takes nothing typed on the screens before it.
void dropTypedKeys(Display& display);
// A key already typed, looked at without reading the input (so a loop that
// waits for clicks can also take keys without missing a click).
bool keyAlreadyTyped(Display& display);
