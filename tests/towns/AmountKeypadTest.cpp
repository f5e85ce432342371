/*
 * Checks how the number pad builds up game().enteredAmount, digit by digit and by click.
 * enterAmountDigit appends to whatever the amount already is, so the tests set it before they
 * start; pressKeypad turns a point into a key, changes the amount if that key calls for it and
 * reports the kind of key. A click has to fall both on a key and inside the keypad's band to
 * count.
 */
#include "ground/AmountKeypad.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/layout/TownLayout.h"
#include "support/GameFixture.h"

namespace {

using AmountKeypadTest = GameFixture;

TEST_F(AmountKeypadTest, DigitsAppendUpToTheLimitAndClearEmpties) {
    struct Case {
        std::vector<int> digits;
        std::vector<int32_t> amounts;  // after each digit
    };
    // A digit multiplies the amount by ten and adds itself, and anything above 65000 becomes
    // 65000: 6500 with 1 would be 65001, 7000 with 0 would be 70000. Entry 10 is not a digit but
    // clears to 0.
    const std::vector<Case> cases = {
        {{6, 5, 0, 0, 1, 9}, {6, 65, 650, 6500, 65000, 65000}},
        {{0, 0, 7}, {0, 0, 7}},
        {{9, 9, 10, 3}, {9, 99, 0, 3}},
        {{7, 0, 0, 0, 0}, {7, 70, 700, 7000, 65000}},
    };
    for (const Case& c : cases) {
        game().enteredAmount = 0;
        for (size_t i = 0; i < c.digits.size(); ++i) {
            enterAmountDigit(game(), c.digits[i]);
            EXPECT_EQ(game().enteredAmount, c.amounts[i]) << "digit " << i;
        }
    }
}

TEST_F(AmountKeypadTest, EveryKeyOfTheGridHasItsMeaning) {
    const layout::Keypad& keypad = layout::shop::kKeypad;
    for (int key = 0; key < 30; ++key) {
        SCOPED_TRACE(key);
        const layout::Rect rect = layout::keypadKey(keypad, key);
        // Starting from 4 tells the outcomes apart: a digit gives 40 to 49, clear gives 0, and a
        // key without effect leaves 4.
        game().enteredAmount = 4;
        // The bottom row reaches into the shop's band by one pixel row only.
        const KeypadKey pressed = pressKeypad(game(), keypad, rect.centreX(), key >= 24 ? rect.top : rect.centreY());
        if (key <= 4 || (key >= 6 && key <= 10)) {
            EXPECT_EQ(pressed, KeypadKey::Amount);
            // The digits stand in two rows with clear at the end of each, so keys 6 to 10 are
            // digits 5 to 9: key 8 is 7 and gives 47.
            EXPECT_EQ(game().enteredAmount, 40 + (key <= 4 ? key : key - 1));
        } else if (key == 5 || key == 11) {
            EXPECT_EQ(pressed, KeypadKey::Amount);
            EXPECT_EQ(game().enteredAmount, 0);
        } else if (key == 17) {
            EXPECT_EQ(pressed, KeypadKey::Ok);
            EXPECT_EQ(game().enteredAmount, 4);
        } else if (key >= 18 && key <= 20) {
            EXPECT_EQ(pressed, KeypadKey::Page);
        } else if (key >= 21 && key <= 23) {
            EXPECT_EQ(pressed, KeypadKey::All);
            EXPECT_EQ(game().enteredAmount, kAmountLimit);
        } else {
            EXPECT_EQ(pressed, KeypadKey::None);
            EXPECT_EQ(game().enteredAmount, 4);
        }
    }
}

TEST_F(AmountKeypadTest, ClicksBesideTheKeysOrOutsideTheBandAreNoKeys) {
    struct Case {
        const layout::Keypad* keypad;
        layout::Point at;
        bool key;
    };
    // On the row of 0..4 (and clear), across the band's edges; and on the
    // column of 0 and 5 above and below it.
    using P = layout::Point;
    const layout::Rect& shop = layout::shop::kKeypad.band.rect;
    const layout::Rect& office = layout::recruiting::kKeypad.band.rect;
    const int16_t row = static_cast<int16_t>(layout::keypadKey(layout::shop::kKeypad, 0).centreY());
    const int16_t column = static_cast<int16_t>(layout::keypadKey(layout::shop::kKeypad, 0).centreX());
    // A band's edge pixels still belong to it, and one pixel further out does not.
    const std::vector<Case> cases = {
        {&layout::shop::kKeypad, P{static_cast<int16_t>(shop.left - 1), row}, false},
        {&layout::shop::kKeypad, P{shop.left, row}, true},
        {&layout::shop::kKeypad, P{shop.right, row}, true},
        {&layout::shop::kKeypad, P{static_cast<int16_t>(shop.right + 1), row}, false},
        {&layout::shop::kKeypad, P{column, static_cast<int16_t>(shop.top - 1)}, false},
        {&layout::shop::kKeypad, P{column, static_cast<int16_t>(shop.bottom + 1)}, false},
        // The office's top row of keys starts one pixel row above its band.
        {&layout::recruiting::kKeypad, P{column, static_cast<int16_t>(office.top - 1)}, false},
        {&layout::recruiting::kKeypad, P{column, office.top}, true},
        {&layout::recruiting::kKeypad, P{column, static_cast<int16_t>(office.bottom + 1)}, false},
    };
    for (const Case& c : cases) {
        game().enteredAmount = 0;
        const KeypadKey pressed = pressKeypad(game(), *c.keypad, c.at.x, c.at.y);
        EXPECT_EQ(pressed != KeypadKey::None, c.key) << c.at.x << ", " << c.at.y;
    }
    // The office's rows count from its keys' top: the last pixel row of key 0
    // is still the row of 0..4, the next that of 5..9.
    const layout::Rect zero = layout::keypadKey(layout::recruiting::kKeypad, 0);
    const layout::Rect five = layout::keypadKey(layout::recruiting::kKeypad, 6);
    ASSERT_EQ(five.top, zero.bottom + 1);
    // The second press goes on from the first: 3 becomes 30 with key 0, then 305 with key 6, which
    // is digit 5. A row taken one pixel off would give another digit.
    game().enteredAmount = 3;
    pressKeypad(game(), layout::recruiting::kKeypad, zero.centreX(), zero.bottom);
    EXPECT_EQ(game().enteredAmount, 30);
    pressKeypad(game(), layout::recruiting::kKeypad, five.centreX(), five.top);
    EXPECT_EQ(game().enteredAmount, 305);
}

}  // namespace
