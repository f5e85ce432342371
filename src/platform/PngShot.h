// Pictures of the screen as PNG files. The DAC's components run 0..63; a
// component v becomes round(v * 255 / 63), so 63 is full white and every
// step is as even as eight bits allow. Only the low six bits of a component
// count, as on the VGA DAC. The same pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // red, green, blue per pixel, rows top first
};

uint8_t dacComponentTo8Bit(uint8_t component);
// A 320 x 200 page seen through a 768-byte DAC.
RgbImage pageThroughDac(const uint8_t* page, const uint8_t* dac);
std::vector<uint8_t> encodePng(const RgbImage& image);
// Writes the PNG; false when the file cannot be written.
bool writePng(const std::string& path, const RgbImage& image);
// For script shots: a file that cannot be written is reported on standard
// error and play goes on.
void writeShotOrWarn(const std::string& path, const RgbImage& image);
