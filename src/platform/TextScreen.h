// The 80 x 25 text screen of start-up and exit, drawn with the game's own
// font: each cell is 8 pixels wide (the 5 glyph columns and a gap) and 16
// high (every glyph row twice, as the VGA text mode's tall cells), light grey
// on black, so the whole screen is 640 x 400 pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileStore.h"
#include "platform/PngShot.h"

constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;
constexpr int kTextCellWidth = 8;
constexpr int kTextCellHeight = 16;

using TextFont = std::array<uint8_t, 2048>;

// "C_Z88.FNT" from the data set; blank glyphs where the file is missing or short.
TextFont loadTextFont(const FileStore& files);
// Rows beyond 25 and characters beyond 80 are not shown.
RgbImage renderTextScreen(const std::vector<std::string>& rows, const TextFont& font);
// What the player sees: the text screen while it is shown, else page 0
// through the DAC.
RgbImage screenAsSeen(const uint8_t* page, const uint8_t* dac, const std::vector<std::string>& textRows,
                      const TextFont& font);
