// The raid on the town named by currentObject.
#pragma once

#include "ground/Game.h"

void runRaidScene(Game& game);
