// PCX encoding of the game's pictures: .MCP full screens with their palette
// and .MCB boxes without one.
#pragma once

#include <cstdint>
#include <vector>

// 320 x 200 pixels, row by row, then the master palette.
std::vector<uint8_t> encodeMcp(const std::vector<uint8_t>& pixels);

// A box of width x height pixels whose header places it at (x, y).
std::vector<uint8_t> encodeMcb(const std::vector<uint8_t>& pixels, int width, int height, int x, int y);
