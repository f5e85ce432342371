// The eight goods of the world, and the chips, as 32 x 32 pictures on a
// plate: for the shop's slots and the recruiting office's payment icons;
// and the same drawings at half size wherever else goods are shown.
#pragma once

#include "datagen/art/Canvas.h"

constexpr int kChipsIcon = 8;  // the chips ("KOHLE") after goods 0..7

// The plate and the goods in the 32 x 32 block with its top-left at (x, y).
void drawGoodsIcon(Canvas& canvas, int goods, int x, int y);

// The same drawing of goods 0..7 at half size, about 16 x 16 centred at
// (x, y), without the plate: for the goods sack, the depots and the loot.
void drawGoodsPicture(Canvas& canvas, int goods, int centreX, int centreY);
