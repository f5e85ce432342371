/*
 * Draws rows of character codes as an RGB picture with a bitmap font, and chooses between that
 * picture and the graphics page. The caller loads the font first and passes it to each drawing
 * call; nothing is kept here between calls.
 */
#include "platform/TextScreen.h"

#include <algorithm>

namespace {

constexpr uint8_t kGrey = 170;
constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 8;

}  // namespace

TextFont loadTextFont(const FileStore& files) {
    TextFont font{};
    if (const auto file = files.readFile(FileArea::Data, "C_Z88.FNT", font.size()))
        std::copy(file->bytes.begin(), file->bytes.end(), font.begin());
    return font;
}

RgbImage renderTextScreen(const std::vector<std::string>& rows, const TextFont& font) {
    const int width = kTextColumns * kTextCellWidth;
    RgbImage image{width, kTextRows * kTextCellHeight,
                   std::vector<uint8_t>(size_t(width) * kTextRows * kTextCellHeight * 3, 0)};
    const int rowCount = std::min<int>(static_cast<int>(rows.size()), kTextRows);
    for (int row = 0; row < rowCount; ++row) {
        const int columnCount = std::min<int>(static_cast<int>(rows[row].size()), kTextColumns);
        for (int column = 0; column < columnCount; ++column) {
            // The cast keeps codes above 127 from indexing backwards; code 255 starts at 2040, the
            // last glyph in the 2048 bytes.
            const uint8_t* glyph = &font[static_cast<uint8_t>(rows[row][column]) * kGlyphRows];
            for (int y = 0; y < kTextCellHeight; ++y) {
                const uint8_t bits = glyph[y / 2];
                for (int x = 0; x < kGlyphColumns; ++x) {
                    // Bit 0 is the leftmost column: 0x11 lights columns 0 and 4.
                    if (!(bits & (1 << x))) continue;
                    const size_t at = (size_t(row * kTextCellHeight + y) * width + column * kTextCellWidth + x) * 3;
                    std::fill_n(&image.pixels[at], 3, kGrey);
                }
            }
        }
    }
    return image;
}

RgbImage screenAsSeen(const uint8_t* page, const uint8_t* dac, const std::vector<std::string>& textRows,
                      const TextFont& font) {
    // An empty list means no text screen; a single blank row already gives a black one.
    return textRows.empty() ? pageThroughDac(page, dac) : renderTextScreen(textRows, font);
}
