// The second event of the step-driven chain: a town of the given kind is destroyed.
#pragma once

#include "ground/Game.h"

void runTownDestruction(Game& game, int townKind);
