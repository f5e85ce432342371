// Words on pictures: labels in the game font (the same metrics as the game:
// 6 pixels a character, 3 a space) and the larger title lettering. Umlauts
// are spelt AE, OE, UE and SS, like the game's texts: a byte outside
// printable ASCII is refused with std::invalid_argument.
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

// Title lettering: each glyph doubled (scale 2, 10 x 16) or doubled twice
// (scale 4, 20 x 32) with its diagonals smoothed at each step, shaded top
// to bottom through the ramp and outlined in ink.
int titleWidth(const std::string& text, int scale = 2);
void drawTitle(Canvas& canvas, const std::string& text, int x, int y, const Ramp& ramp, int scale = 2);
void drawTitleCentred(Canvas& canvas, const std::string& text, int centreX, int y, const Ramp& ramp, int scale = 2);
