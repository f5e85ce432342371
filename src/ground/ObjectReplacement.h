// A place of the world turned into another: the time machine's raids and
// Pantra's town errands use it.
#pragma once

#include <cstdint>

#include "ground/GameState.h"

// The first object 1..319 of the kind becomes newKind and its cell shows the
// tile, explored; for Pantra's castle the cell to its right shows the same
// and the one after it nothing. Nothing happens when there is none.
void replaceFirstObjectOfKind(GameState& state, uint8_t kind, uint8_t newKind, uint8_t tile);
