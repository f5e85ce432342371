// The one-line location of a place: its name and where it lies.
#pragma once

#include "core/Game.h"

// Leaves the line in fileNameBuffer.
void formatObjectLocation(Game& game, int object);
