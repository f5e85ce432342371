// The house door of a town: where Pantra's errands are carried out.
#pragma once

#include "ground/Game.h"

void runTownHouseScene(Game& game);
