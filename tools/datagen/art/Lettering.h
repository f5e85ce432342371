// Words on pictures: labels in the game font (the same metrics as the game:
// 6 pixels a character, 3 a space) and the larger title lettering.
#pragma once

#include <cstdint>
#include <string>

#include "datagen/Palette.h"
#include "datagen/art/Canvas.h"

int labelWidth(const std::string& text);

void drawLabel(Canvas& canvas, const std::string& text, int x, int y, uint8_t colour);
// With a black drop shadow one pixel right and down (solid ink, not colour 0).
void drawShadowedLabel(Canvas& canvas, const std::string& text, int x, int y, uint8_t colour);
// Centred in the area, both ways.
void drawLabelCentred(Canvas& canvas, const std::string& text, Rect area, uint8_t colour, bool shadow = true);

// Title lettering: each glyph doubled to 10 x 16 with its diagonals
// smoothed, shaded top to bottom through the ramp and outlined in ink.
int titleWidth(const std::string& text);
void drawTitle(Canvas& canvas, const std::string& text, int x, int y, const Ramp& ramp);
void drawTitleCentred(Canvas& canvas, const std::string& text, int centreX, int y, const Ramp& ramp);
