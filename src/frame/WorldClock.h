// The world clock and the Salan's own movements: three roamers march cell by
// cell on camps, units and castles, absorb what they step on and attack
// castles when they arrive.
#pragma once

#include <cstdint>

#include "ground/Game.h"

// One pass of the overworld while no cease-fire holds.
void runWorldClock(Game& game);

// Moves object unit one cell toward object target. Returns the direction
// from the unit to the target when it now stands next to it (1 left, 2 up,
// 3 right, 4 down), else 0.
uint8_t marchStep(Game& game, int unit, int target);
