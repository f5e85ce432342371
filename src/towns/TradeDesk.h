// What the shop and the recruiting office share: the ceiling every count
// stays under, and the screen loop around the amount keypad.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "core/Game.h"
#include "core/SceneKit.h"

// How much a count may still grow: 0 once it is at the ceiling (or, from a
// bad saved game, beyond it).
int32_t roomUnderCeiling(int64_t count);

// The request cut to every limit, never below 0.
int32_t cutToLimits(int64_t request, std::initializer_list<int64_t> limits);

// chips += gain, stopping at the largest sum the counter holds.
void gainChips(GameState& state, int64_t gain);

// One trading screen until its leave area (or the right button alone) is
// clicked. Before every click draw() composes page 5, which is then shown.
// OK and the all key run trade() with game.enteredAmount and clear the
// amount; digits and clear change it; a click on one of the choices goes
// to choose(). The leave area is tested first, the keypad last.
void runTradeDesk(Game& game, const layout::Area& leave, const AreaList& choices, const layout::Keypad& keypad,
                  const std::function<void()>& draw, const std::function<void(const SceneClick&)>& choose,
                  const std::function<void()>& trade);
