// Small pixel-art icons from text grids, 12 x 9, for the command bar and the
// overworld panel, in one shared legend.
#pragma once

#include <string>

#include "datagen/art/Canvas.h"
#include "datagen/art/Sprites.h"

enum class Icon {
    Goods, Statistics, Talk, Troops, Teleport, Enter, Scout, Attack, Raid, Map, Destroy, Vehicle,
    Shield, Crystal, Tasks, Options, Status, Order, Pause, Menu,
};

const SpriteRows& iconRows(Icon icon);
const Legend& iconLegend();
// The icon centred in the area.
void drawIcon(Canvas& canvas, Icon icon, Rect area);
