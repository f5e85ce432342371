// The second event of the step-driven chain: a town of the given kind is destroyed.
#pragma once

#include "core/Game.h"

void runTownDestruction(Game& game, int townKind);
