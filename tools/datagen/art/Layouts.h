// The game's layout table (screen/Layout.h) as the art generator reads it:
// every area of every picture by the picture's file name and the area's name
// ("troop 2" for number 2 of the troop areas). Rectangles are in screen
// pixels with inclusive bounds; those of boxes too.
#pragma once

#include <string>
#include <vector>

#include "datagen/art/Canvas.h"
#include "screen/Layout.h"

using AreaUse = layout::Use;

struct PictureArea {
    std::string picture;
    std::string name;
    AreaUse use;
    Rect rect;
};

const std::vector<PictureArea>& pictureAreas();

// The area of that picture with that name; throws when there is none.
Rect areaOf(const std::string& picture, const std::string& name);

// Where a box is drawn on the screen; throws for a picture without a layout.
struct BoxOrigin {
    int x, y;
};
BoxOrigin boxOrigin(const std::string& box);

// An area of a box in the box's own pixels.
Rect boxArea(const std::string& box, const std::string& name);

// Tile n of a tile sheet.
Rect tileArea(int tile);
