// Pixel-art sprites drawn from readable text grids: one string per row, one
// character per pixel, looked up in a legend; '.' and ' ' leave the pixel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "datagen/art/Canvas.h"

using SpriteRows = std::vector<std::string>;
using Legend = std::map<char, uint8_t>;

// Each grid pixel becomes a scale x scale square; mirrored draws it flipped
// left to right.
void drawSprite(Canvas& canvas, const SpriteRows& rows, const Legend& legend, int x, int y, int scale = 1,
                bool mirrored = false);
