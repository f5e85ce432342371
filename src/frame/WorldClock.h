// The world clock and the Salan's own movements: three roamers march cell by
// cell on camps, units and castles, absorb what they step on and attack
// castles when they arrive.
#pragma once

#include <cstdint>

#include "ground/Game.h"

// One pass of the overworld while no cease-fire holds.
void runWorldClock(Game& game);

// Moves object unit one cell toward object target. Returns the side it
// arrived from when it now stands next to the target, else kMarching.
RoamerState marchStep(Game& game, int unit, int target);
