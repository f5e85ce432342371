// The game font "C_Z88.FNT", read from the glyph sheets in data/font.txt.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "datagen/Catalogue.h"

// 256 glyphs of 8 row bytes; bit k of a row byte is column k, bit 0 leftmost.
using GlyphTable = std::array<uint8_t, 2048>;

GlyphTable readGlyphSheets(const std::filesystem::path& fontText);

// The glyphs of data/font.txt, read once per source directory.
const GlyphTable& gameGlyphs(const std::filesystem::path& source);

std::vector<uint8_t> makeGameFont(const BuildContext& context);
