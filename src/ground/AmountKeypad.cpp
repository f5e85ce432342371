/*
 * Turns clicks on the keypad into changes of the shared entered amount and tells the scene what to
 * do next. pressKeypad converts the position into a key number, counted row by row, and applies
 * digits, clear and all itself; OK and page are only reported, for the scene to carry out.
 */
#include "ground/AmountKeypad.h"

#include <algorithm>
#include <iterator>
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
        // Typing 7 after 45 gives "457". More than six characters skip the conversion and take a
        // value just past the limit, which the check below cuts back.
        amount = text.size() > 6 ? kAmountLimit + 1 : std::stoi(text);
    }
    if (amount > kAmountLimit) amount = kAmountLimit;
}

KeypadKey pressKeypad(Game& game, const layout::Keypad& keypad, int x, int y) {
    if (!keypad.band.contains(x, y)) return KeypadKey::None;
    const int column = (x - layout::kKeypadLeft) / layout::kKeypadKeySize;
    const int row = (y - keypad.top) / layout::kKeypadKeySize;
    const int key = row * layout::kKeypadColumns + column;
    const int* const digits = std::begin(layout::kKeypadDigitKeys);
    const int* const digit = std::find(digits, std::end(layout::kKeypadDigitKeys), key);
    if (digit != std::end(layout::kKeypadDigitKeys)) {
        // A key's position in the table is its digit, so the order of kKeypadDigitKeys matters.
        enterAmountDigit(game, static_cast<int>(digit - digits));
    } else if (key == layout::kKeypadClearKey || key == layout::kKeypadSecondClearKey) {
        enterAmountDigit(game, 10);
    } else if (key == layout::kKeypadOkKey) {
        return KeypadKey::Ok;
    } else if (inRange(key, layout::kKeypadPageKey, layout::kKeypadPageKey + layout::kKeypadWideKeySpan - 1)) {
        // A wide key covers several neighbouring key numbers, all of which count as the same key.
        return KeypadKey::Page;
    } else if (inRange(key, layout::kKeypadAllKey, layout::kKeypadAllKey + layout::kKeypadWideKeySpan - 1)) {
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
