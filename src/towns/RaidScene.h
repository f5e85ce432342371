// The raid on the town named by currentObject.
#pragma once

#include "core/Game.h"

void runRaidScene(Game& game);
