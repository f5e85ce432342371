// Everything a freshly read world needs before play: prices, counts, the
// start position, the secret digits and the first roamer assignments.
#pragma once

#include "ground/Game.h"

// False when the world has no passable cell on the start diagonal; the
// tables are then partly set and the caller must bring back its old game.
bool initNewGame(Game& game);
