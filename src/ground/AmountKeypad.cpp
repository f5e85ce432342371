#include "ground/AmountKeypad.h"

#include <string>

#include "text/Font.h"

void enterAmountDigit(Game& game, int digit) {
    int32_t& amount = game.enteredAmount;
    if (digit == 10) {
        amount = 0;
    } else {
        // Written out and read back, as the keypad's own display would: a
        // leading zero falls away. Stops growing once past the limit.
        const std::string text = std::to_string(amount) + std::to_string(digit);
        amount = text.size() > 6 ? kAmountLimit + 1 : std::stoi(text);
    }
    if (amount > kAmountLimit) amount = kAmountLimit;
}

KeypadKey pressKeypad(Game& game, const layout::Keypad& keypad, int x, int y) {
    if (!keypad.band.contains(x, y)) return KeypadKey::None;
    const int column = (x - layout::kKeypadLeft) / layout::kKeypadKeySize;
    const int row = (y - keypad.top) / layout::kKeypadKeySize;
    const int key = row * layout::kKeypadColumns + column;
    if (inRange(key, 0, 4)) {
        enterAmountDigit(game, key);
    } else if (inRange(key, 6, 10)) {
        enterAmountDigit(game, key - 1);
    } else if (key == 5 || key == 11) {
        enterAmountDigit(game, 10);
    } else if (key == 17) {
        return KeypadKey::Ok;
    } else if (inRange(key, 18, 20)) {
        return KeypadKey::Page;
    } else if (inRange(key, 21, 23)) {
        game.enteredAmount = kAmountLimit;
        return KeypadKey::All;
    } else {
        return KeypadKey::None;
    }
    return KeypadKey::Amount;
}

void drawEnteredAmount(Game& game, int page, const layout::Keypad& keypad) {
    drawNumberRight(game, page, game.enteredAmount, keypad.amountEnd.x, keypad.amountEnd.y, kWhite, kTransparent);
}
