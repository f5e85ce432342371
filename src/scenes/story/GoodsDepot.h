// The special places of kinds 150 and 152: the goods depots.
#pragma once

#include "ground/Game.h"

// The two depots and their pictures; the overworld always lets the scene
// keep and bring back the palette itself.
enum class GoodsDepotPicture { SecondDepot = 0, FirstDepot = 1 };  // kinds 152 and 150
enum class DepotPalette { SaveAndRestore, Keep };
void runGoodsDepot(Game& game, DepotPalette palette, GoodsDepotPicture picture);
