// The overworld's options: the close or normal view, and the unexplored
// markers shown or hidden.
#pragma once

#include "ground/Game.h"

void runOptionsPanel(Game& game);
