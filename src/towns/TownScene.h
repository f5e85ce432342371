// The town visit with the prices of the day; currentObject names the town.
#pragma once

#include "core/Game.h"

void runTownScene(Game& game);
