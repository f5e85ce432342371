// Mouse and keyboard.
#pragma once

#include "core/Game.h"

// mouseButtonState of a click with the right button alone: back or cancel.
constexpr int kRightButtonAlone = 2;

void initMouse(Game& game);
void showMouse(Game& game);
void hideMouse(Game& game);
void readMouse(Game& game);     // mouseX, mouseY
int mouseButtons(Game& game);   // current button bits
void readLeftPress(Game& game); // mouseButtonState, pressCount, pressX, pressY
void waitForClick(Game& game);  // a fresh press; mouseX, mouseY, mouseButtonState
// The same wait, left out of the scene trace: for the scene kit's waits,
// which trace the areas they look at themselves.
void waitForFreshPress(Game& game);

bool keyWaiting(Game& game);
int readKey(Game& game);
void flushKeyboard(Game& game);
// Forgets the keys typed so far without looking for new ones: a screen that
// starts reading typed text takes nothing typed on the screens before it.
void dropTypedKeys(Game& game);
// A key already typed, looked at without reading the input (so a loop that
// waits for clicks can also take keys without missing a click).
bool keyAlreadyTyped(Game& game);
