// The one-line location of a place: its name and where it lies.
#pragma once

#include "ground/Game.h"

// Leaves the line in fileNameBuffer: the name filled with dots to ten
// characters, then "  X " and "   Y " with the coordinates of its cell.
void formatObjectLocation(Game& game, int object);

// The record of an object number read from the game's tables; a number
// outside the table (a damaged saved game) reads as the empty record 0.
const WorldObject& placeRecord(const GameState& state, int object);
WorldObject& placeRecord(GameState& state, int object);
