// What the shop and the recruiting office share: the ceiling every count
// stays under, and the click wait around the amount keypad.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "ground/Game.h"
#include "ground/SceneKit.h"

// How much a count may still grow: 0 once it is at the ceiling (or, from a
// bad saved game, beyond it).
int32_t roomUnderCeiling(int64_t count);

// The request cut to every limit, never below 0.
int32_t cutToLimits(int64_t request, std::initializer_list<int64_t> limits);

// chips += gain, stopping at the largest sum the counter holds.
void gainChips(GameState& state, int64_t gain);

// One click on a trading screen, after page 5 has been shown: digits,
// clear and the all key are applied to game.enteredAmount on the way. The
// leave area is tested first, then the scene's choices, the keypad last.
struct DeskClick {
    SceneClick click;     // the area hit, for the scene's choices
    bool leave = false;   // the leave area, or the right button alone
    bool trade = false;   // OK or the all key: act on enteredAmount, then clear it
};
DeskClick waitForDeskClick(Game& game, const layout::Area& leave, const AreaList& choices, const layout::Keypad& keypad);
