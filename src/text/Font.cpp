/*
 * Draws text and numbers with the bitmap font held in the display's font table. The public
 * functions work out where a text starts and hand it to one of two loops: one draws at once into a
 * given page, the other types onto the screen with pauses. loadFont has to fill the table before
 * letters can appear.
 */
#include "text/Font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "screen/Pages.h"

namespace {

constexpr int kAdvance = kGlyphAdvance;
constexpr int kSpaceAdvance = 3;
constexpr uint8_t kShadowColour = 0;

void plot(uint8_t* page, int64_t x, int64_t y, int colour) {
    // Pixels outside the page are dropped, so texts may run over an edge. The 64-bit coordinates
    // keep long texts from overflowing before this test.
    if (insidePage(x, y)) page[y * kScreenWidth + x] = static_cast<uint8_t>(colour);
}

bool glyphBit(const TextDisplay& display, uint8_t c, int row, int column) {
    // A glyph is eight bytes, one a row, with the lowest bit as the left column: 'A' (65) takes
    // bytes 520 to 527.
    return (display.fontTable[c * 8 + row] >> column) & 1;
}

int textLength(const char* text) { return static_cast<int>(std::strlen(text)); }

// Where a text of this many bytes starts when centred on the 320-pixel line.
int centredX(int length) { return std::max(0, (kScreenWidth - kAdvance * length) / 2); }

// Draws at once from x, with no centring.
void drawString(TextDisplay& display, int page, const char* text, int x, int y, int colour, int background) {
    traceScene(display, trace::drawn, std::string(text), page, x, y, colour);
    uint8_t* pixels = display.page(page);
    int64_t penX = x;
    for (const char* p = text; *p; ++p) {
        // Without the unsigned cast, characters above 127 could give a negative index into the
        // font table.
        const uint8_t c = static_cast<uint8_t>(*p);
        if (c == ' ') {
            penX += kSpaceAdvance;
            continue;
        }
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column) {
                if (glyphBit(display, c, row, column))
                    plot(pixels, penX + column, int64_t{y} + row, colour);
                else if (background >= 0)
                    plot(pixels, penX + column, int64_t{y} + row, background);
            }
        penX += kAdvance;
    }
}

// Types onto the screen column by column, one pause before each column and
// for each space. The shadow of a lit pixel goes one right and one down; the
// later columns of the glyph paint over what of it falls inside the cell.
void typeString(TextDisplay& display, const char* text, int x, int y, int colour, int background, bool shadowed) {
    traceScene(display, shadowed ? trace::typedShadowed : trace::typed, std::string(text), x, y, colour);
    uint8_t* screen = display.page(kScreenPage);
    int64_t penX = x;
    for (const char* p = text; *p; ++p) {
        const uint8_t c = static_cast<uint8_t>(*p);
        if (c == ' ') {
            display.platform.delayMs(kTypingDelayMs);
            penX += kSpaceAdvance;
            continue;
        }
        for (int column = 0; column < kGlyphWidth; ++column) {
            display.platform.delayMs(kTypingDelayMs);
            for (int row = 0; row < kGlyphHeight; ++row) {
                const int64_t px = penX + column;
                const int64_t py = int64_t{y} + row;
                if (glyphBit(display, c, row, column)) {
                    plot(screen, px, py, colour);
                    if (shadowed) plot(screen, px + 1, py + 1, kShadowColour);
                } else if (background >= 0) {
                    plot(screen, px, py, background);
                }
            }
        }
        penX += kAdvance;
    }
}

struct NumberText {
    char digits[16];
};

// Decimal with a leading "-"; looked up with the top bit cleared.
NumberText formatNumber(int32_t value) {
    NumberText number{};
    std::snprintf(number.digits, sizeof number.digits, "%ld", static_cast<long>(value));
    for (char& c : number.digits) c = static_cast<char>(c & 0x7F);
    return number;
}

}  // namespace

void loadFont(TextDisplay& display, const char* name) {
    const auto file = display.platform.readFile(FileArea::Data, name, display.fontTable.size());
    // A failed read keeps the font already loaded. A file shorter than the table leaves the
    // remaining glyphs blank, and the copy needs one that is not longer.
    if (!file) return;
    display.fontTable.fill(0);
    std::copy(file->bytes.begin(), file->bytes.end(), display.fontTable.begin());
}

int drawText(TextDisplay& display, int page, const char* text, int x, int y, int colour, int background) {
    const int length = textLength(text);
    drawString(display, page, text, x < 0 ? centredX(length) : x, y, colour, background);
    return length;
}

void drawNumber(TextDisplay& display, int page, int32_t value, int x, int y, int colour, int background) {
    drawString(display, page, formatNumber(value).digits, x, y, colour, background);
}

void drawNumberRight(TextDisplay& display, int page, int32_t value, int rightX, int y, int colour, int background) {
    const NumberText number = formatNumber(value);
    // 1234 with rightX 190 starts at 190 - 24 = 166. A number too wide for the space starts at 0
    // and runs past rightX.
    const int x = std::max(0, rightX - kAdvance * textLength(number.digits));
    drawString(display, page, number.digits, x, y, colour, background);
}

void typeText(TextDisplay& display, const char* text, int x, int y, int colour, int background) {
    // Centred typing starts eight pixels further right than drawText would put the same text.
    const int startX = x < 0 ? centredX(textLength(text)) + 8 : x;
    typeString(display, text, startX, y, colour, background, false);
}

void typeTextShadowed(TextDisplay& display, const char* text, int left, int right, int y, int colour, int background) {
    // Between 30 and 260, twenty characters leave 110 pixels, so the text starts at 30 + 55 = 85.
    // A text that is too wide starts at left and runs over right.
    const int half = std::max(0, (right - left - kAdvance * textLength(text)) / 2);
    typeString(display, text, left + half, y, colour, background, true);
}
