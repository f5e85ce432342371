#include "towns/AmountKeypad.h"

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
        game().enteredAmount = 4;
        // The bottom row reaches into the shop's band by one pixel row only.
        const KeypadKey pressed = pressKeypad(game(), keypad, rect.centreX(), key >= 24 ? rect.top : rect.centreY());
        if (key <= 4 || (key >= 6 && key <= 10)) {
            EXPECT_EQ(pressed, KeypadKey::Amount);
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
        int x, y;
        bool key;
    };
    const std::vector<Case> cases = {
        {&layout::shop::kKeypad, 224, 95, false},       {&layout::shop::kKeypad, 225, 95, true},
        {&layout::shop::kKeypad, 314, 95, true},        {&layout::shop::kKeypad, 315, 95, false},
        {&layout::shop::kKeypad, 230, 89, false},       {&layout::shop::kKeypad, 230, 151, false},
        {&layout::recruiting::kKeypad, 230, 99, false},  // the top row loses its first pixel row
        {&layout::recruiting::kKeypad, 230, 100, true}, {&layout::recruiting::kKeypad, 230, 161, false},
    };
    for (const Case& c : cases) {
        game().enteredAmount = 0;
        const KeypadKey pressed = pressKeypad(game(), *c.keypad, c.x, c.y);
        EXPECT_EQ(pressed != KeypadKey::None, c.key) << c.x << ", " << c.y;
    }
    // The office's rows count from y 99: y 113 is still the row of 0..4, y 114 that of 5..9.
    game().enteredAmount = 3;
    pressKeypad(game(), layout::recruiting::kKeypad, 226, 113);
    EXPECT_EQ(game().enteredAmount, 30);
    pressKeypad(game(), layout::recruiting::kKeypad, 226, 114);
    EXPECT_EQ(game().enteredAmount, 305);
}

}  // namespace
