// A row of a battle's losses, as the cockpit's shot and a generator's blast
// list them.
#pragma once

#include "ground/Game.h"

// Straight on the screen: the name from nameX and the loss right-aligned
// ending at endX, first in the shadow's colour, then in the words' colour
// one pixel up and left of it.
void drawLossRow(Game& game, const char* name, int loss, int y, int nameX, int endX, int colour, int shadowColour);
