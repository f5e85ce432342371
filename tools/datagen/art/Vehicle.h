// The party's snow crawler seen from above, in a 32 x 32 tile with colour 0
// around it.
#pragma once

#include "datagen/art/Canvas.h"

enum class Heading { Left, Up, Right, Down };

Canvas vehicleTopDown(const GlyphTable& glyphs, Heading heading);
