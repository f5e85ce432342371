#include "datagen/art/Lettering.h"

#include <vector>

namespace {

constexpr int kAdvance = 6;
constexpr int kSpaceAdvance = 3;
constexpr int kTitleScale = 2;

bool glyphBit(const GlyphTable& glyphs, uint8_t code, int column, int row) {
    if (column < 0 || column > 4 || row < 0 || row > 7) return false;
    return (glyphs[code * 8 + row] >> column) & 1;
}

// The glyph doubled with the EPX rule: a corner of a doubled pixel takes its
// neighbours' value where two of them agree, which rounds off diagonals.
std::vector<std::vector<bool>> smoothedGlyph(const GlyphTable& glyphs, uint8_t code) {
    std::vector<std::vector<bool>> cells(16, std::vector<bool>(10, false));
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column) {
            const bool centre = glyphBit(glyphs, code, column, row);
            const bool up = glyphBit(glyphs, code, column, row - 1), down = glyphBit(glyphs, code, column, row + 1);
            const bool left = glyphBit(glyphs, code, column - 1, row), right = glyphBit(glyphs, code, column + 1, row);
            bool corners[4] = {centre, centre, centre, centre};
            if (!centre) {
                corners[0] = up && left && !down && !right;
                corners[1] = up && right && !down && !left;
                corners[2] = down && left && !up && !right;
                corners[3] = down && right && !up && !left;
            }
            cells[row * 2][column * 2] = corners[0];
            cells[row * 2][column * 2 + 1] = corners[1];
            cells[row * 2 + 1][column * 2] = corners[2];
            cells[row * 2 + 1][column * 2 + 1] = corners[3];
        }
    return cells;
}

}  // namespace

int labelWidth(const std::string& text) {
    int width = 0;
    for (char c : text) width += c == ' ' ? kSpaceAdvance : kAdvance;
    return text.empty() || text.back() == ' ' ? width : width - 1;
}

void drawLabel(Canvas& canvas, const std::string& text, int x, int y, uint8_t colour) {
    for (char c : text) {
        if (c == ' ') {
            x += kSpaceAdvance;
            continue;
        }
        const uint8_t code = static_cast<uint8_t>(c);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 5; ++column)
                if (glyphBit(canvas.glyphs(), code, column, row)) canvas.set(x + column, y + row, colour);
        x += kAdvance;
    }
}

void drawShadowedLabel(Canvas& canvas, const std::string& text, int x, int y, uint8_t colour) {
    drawLabel(canvas, text, x + 1, y + 1, colour::kInk);
    drawLabel(canvas, text, x, y, colour);
}

void drawLabelCentred(Canvas& canvas, const std::string& text, Rect area, uint8_t colour, bool shadow) {
    const int x = area.x0 + (area.width() - labelWidth(text)) / 2;
    const int y = area.y0 + (area.height() - 7) / 2;
    if (shadow) drawShadowedLabel(canvas, text, x, y, colour);
    else drawLabel(canvas, text, x, y, colour);
}

int titleWidth(const std::string& text) { return labelWidth(text) * kTitleScale + 2; }

void drawTitle(Canvas& canvas, const std::string& text, int x, int y, const Ramp& ramp) {
    int penX = x;
    for (char c : text) {
        if (c == ' ') {
            penX += kSpaceAdvance * kTitleScale;
            continue;
        }
        const auto cells = smoothedGlyph(canvas.glyphs(), static_cast<uint8_t>(c));
        for (int pass = 0; pass < 2; ++pass)
            for (int row = 0; row < 16; ++row)
                for (int column = 0; column < 10; ++column) {
                    if (!cells[row][column]) continue;
                    if (pass == 0) {
                        for (int dy = -1; dy <= 2; ++dy)
                            for (int dx = -1; dx <= 2; ++dx)
                                canvas.set(penX + column + dx, y + row + dy, colour::kInk);
                    } else {
                        canvas.set(penX + column, y + row, ramp.shade(1.0 - row / 18.0));
                    }
                }
        penX += kAdvance * kTitleScale;
    }
}

void drawTitleCentred(Canvas& canvas, const std::string& text, int centreX, int y, const Ramp& ramp) {
    drawTitle(canvas, text, centreX - titleWidth(text) / 2, y, ramp);
}
