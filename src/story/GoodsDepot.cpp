#include "story/GoodsDepot.h"

// This scene comes with its own work; until then the call returns at once.
void runGoodsDepot(Game&, DepotPalette, GoodsDepotPicture) {}
