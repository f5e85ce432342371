#include "datagen/Pcx.h"

#include <stdexcept>

#include "datagen/Palette.h"

namespace {

constexpr uint8_t kRunFlag = 0xC0;
constexpr int kLongestRun = 63;
constexpr uint8_t kPaletteMarker = 0x0C;
// The game stages the encoded bytes (and for .MCP the palette marker) in one
// 64,000-byte page before decoding them.
constexpr size_t kStagingPage = 64000;

void put16(std::vector<uint8_t>& bytes, size_t offset, int value) {
    bytes[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

std::vector<uint8_t> header(int x, int y, int width, int height) {
    std::vector<uint8_t> bytes(128, 0);
    bytes[0] = 0x0A;  // ZSoft
    bytes[1] = 5;     // version with a 256-colour palette
    bytes[2] = 1;     // run-length encoded
    bytes[3] = 8;     // bits per pixel
    put16(bytes, 4, x);
    put16(bytes, 6, y);
    put16(bytes, 8, x + width - 1);
    put16(bytes, 10, y + height - 1);
    put16(bytes, 12, 72);
    put16(bytes, 14, 72);
    bytes[65] = 1;  // planes
    put16(bytes, 66, width);
    put16(bytes, 68, 1);  // colour palette
    put16(bytes, 70, 320);
    put16(bytes, 72, 200);
    return bytes;
}

// Runs stop at the end of each row, as PCX readers expect; a single pixel
// that would look like a count is written as a run of one.
void encodeRows(std::vector<uint8_t>& out, const std::vector<uint8_t>& pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height))
        throw std::invalid_argument("picture size does not match its pixels");
    for (int row = 0; row < height; ++row) {
        const uint8_t* line = pixels.data() + size_t(row) * size_t(width);
        int column = 0;
        while (column < width) {
            const uint8_t value = line[column];
            int run = 1;
            while (column + run < width && run < kLongestRun && line[column + run] == value) ++run;
            if (run > 1 || value >= kRunFlag) out.push_back(static_cast<uint8_t>(kRunFlag | run));
            out.push_back(value);
            column += run;
        }
    }
}

}  // namespace

std::vector<uint8_t> encodeMcp(const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out = header(0, 0, 320, 200);
    encodeRows(out, pixels, 320, 200);
    out.push_back(kPaletteMarker);
    if (out.size() - 128 > kStagingPage)
        throw std::length_error("picture too busy: its encoding does not fit the staging page");
    const std::vector<uint8_t> palette = paletteBytes();
    out.insert(out.end(), palette.begin(), palette.end());
    return out;
}

std::vector<uint8_t> encodeMcb(const std::vector<uint8_t>& pixels, int width, int height, int x, int y) {
    std::vector<uint8_t> out = header(x, y, width, height);
    encodeRows(out, pixels, width, height);
    if (out.size() - 128 > kStagingPage)
        throw std::length_error("box too busy: its encoding does not fit the staging page");
    return out;
}
