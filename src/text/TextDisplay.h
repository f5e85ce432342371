// The text's context: the screen's, with the font the game writes in.
#pragma once

#include <array>
#include <cstdint>

#include "screen/Display.h"

struct TextDisplay : Display {
    using Display::Display;

    std::array<uint8_t, 2048> fontTable{};  // 256 glyphs of eight rows, a byte a row
};
