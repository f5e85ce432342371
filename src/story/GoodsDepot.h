// The special places of kinds 150 and 152: the goods depots.
#pragma once

#include "core/Game.h"

void runGoodsDepot(Game& game, int keepPalette, int picture);
