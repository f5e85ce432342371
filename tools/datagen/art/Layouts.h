// Where the scenes click, copy and write on each picture: the one table the
// pictures are drawn against and the tests check them by. Rectangles are in
// screen pixels with inclusive bounds; those of boxes too (the box origin
// is added when the box is drawn at its place).
#pragma once

#include <string>
#include <vector>

#include "datagen/art/Canvas.h"

enum class AreaUse {
    Click,   // a control the player clicks: drawn as a visible button or door
    Copy,    // a block the game cuts out of the picture: tile, sprite, frame
    Text,    // where the game writes: kept calm so the words read
    Stage,   // where the game pastes tiles or pictures over the picture
};

struct PictureArea {
    std::string picture;
    std::string name;
    AreaUse use;
    Rect rect;
};

const std::vector<PictureArea>& pictureAreas();

// The area of that picture with that name; throws when there is none.
Rect areaOf(const std::string& picture, const std::string& name);

// Where a box is drawn on the screen.
struct BoxOrigin {
    int x, y;
};
BoxOrigin boxOrigin(const std::string& box);

// An area of a box in the box's own pixels.
Rect boxArea(const std::string& box, const std::string& name);

// Tile n of a tile sheet.
Rect tileArea(int tile);
