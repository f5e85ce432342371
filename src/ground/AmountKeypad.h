// The amount keypad every trade and transfer scene shares: digit keys, a
// clear key, an all key and, where the scene has them, OK and page keys. The
// typed number is game.enteredAmount; each scene cuts it to what it can do.
#pragma once

#include "ground/Game.h"
#include "screen/Layout.h"

// What a keypad click asks of the scene.
enum class KeypadKey {
    None,    // not on the keypad, or a key without a meaning
    Amount,  // a digit or clear: the amount changed, redraw it
    Ok,      // carry out the action with the amount
    Page,    // switch between the troop and the goods page
    All,     // the amount is now the limit
};

// Appends digit d (0..9) to the amount, or clears it for d = 10; never above kAmountLimit.
void enterAmountDigit(Game& game, int digit);

// The key at (x, y) of the scene's keypad, with its digit, clear or all
// already applied to enteredAmount; None outside the keypad's band.
KeypadKey pressKeypad(Game& game, const layout::Keypad& keypad, int x, int y);

// The amount right-aligned at the keypad's place, colour 255, transparent.
void drawEnteredAmount(Game& game, int page, const layout::Keypad& keypad);
