// Turning canvases into the game's files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/Catalogue.h"
#include "datagen/art/Canvas.h"

// A blank 320 x 200 canvas with the game font for its labels.
Canvas screenCanvas(const BuildContext& context, uint8_t background = 0);
// A blank box canvas; draw on it in screen coordinates shifted by the box origin.
Canvas boxCanvas(const BuildContext& context, int width, int height, uint8_t background = 0);

std::vector<uint8_t> mcpFile(const Canvas& screen);
// The raw page: 64,000 bytes, no header, no palette.
std::vector<uint8_t> picFile(const Canvas& screen);
// The box as the game draws it at its place (see boxOrigin).
std::vector<uint8_t> mcbFile(const Canvas& box, const std::string& name);
