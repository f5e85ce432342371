// The liberation of the neutral castle and the new order of the world.
#pragma once

#include "ground/Game.h"

// The whole sequence, run by the encounter once the neutral castle is beaten.
void liberateNeutralCastle(Game& game);
// Rebuilds the world around the object `keep`, which is left alone.
void rebuildWorldAfterRescue(Game& game, int keep);
// The narrated cut-scene of the rescue.
void playRescueScene(Game& game);
