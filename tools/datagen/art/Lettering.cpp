/*
 * Draws text pixel by pixel from the canvas's glyph table, as plain labels or as enlarged titles.
 * Both check the whole text before setting a pixel, then move a pen to the right by the same
 * advances that labelWidth sums, so measuring, centring and drawing agree only while they share
 * those constants. Titles first turn each glyph into a grid of cells, double it up to the scale
 * and paint it in two passes.
 */
#include "datagen/art/Lettering.h"

#include <stdexcept>
#include <vector>

namespace {

// The data set spells umlauts AE, OE, UE and sz as SS, as the game's own
// texts do; the font's umlaut glyphs are never drawn into a picture.
void checkSpelling(const std::string& text) {
    // Bytes above '~' fail one test or the other: they are negative where char is signed, and too
    // large where it is not.
    for (char c : text)
        if (c < ' ' || c > '~') throw std::invalid_argument("lettering \"" + text + "\": umlauts are spelt AE, OE, UE, SS");
}

constexpr int kAdvance = 6;
constexpr int kSpaceAdvance = 3;

bool glyphBit(const GlyphTable& glyphs, uint8_t code, int column, int row) {
    if (column < 0 || column > 4 || row < 0 || row > 7) return false;
    // A glyph is eight bytes, one a row, with bit 0 as the leftmost column: row 2 of 'A' (65) is
    // byte 522.
    return (glyphs[code * 8 + row] >> column) & 1;
}

using Cells = std::vector<std::vector<bool>>;

Cells glyphCells(const GlyphTable& glyphs, uint8_t code) {
    Cells cells(8, std::vector<bool>(5, false));
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 5; ++column) cells[row][column] = glyphBit(glyphs, code, column, row);
    return cells;
}

// Doubles the cells with the EPX rule: a corner of a doubled cell takes its
// neighbours' value where two of them agree, which rounds off diagonals.
Cells doubled(const Cells& cells) {
    const int rows = int(cells.size()), columns = int(cells[0].size());
    // Cells beyond the edge count as empty, so border cells need no special case.
    auto at = [&](int row, int column) {
        return row >= 0 && row < rows && column >= 0 && column < columns && cells[row][column];
    };
    Cells out(rows * 2, std::vector<bool>(columns * 2, false));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const bool centre = at(row, column);
            const bool up = at(row - 1, column), down = at(row + 1, column);
            const bool left = at(row, column - 1), right = at(row, column + 1);
            // A set cell fills all four quarters. An empty one with only its upper and left
            // neighbours set gains just the upper left quarter, so doubling adds pixels at
            // diagonals and never removes any.
            out[row * 2][column * 2] = centre || (up && left && !down && !right);
            out[row * 2][column * 2 + 1] = centre || (up && right && !down && !left);
            out[row * 2 + 1][column * 2] = centre || (down && left && !up && !right);
            out[row * 2 + 1][column * 2 + 1] = centre || (down && right && !up && !left);
        }
    return out;
}

Cells smoothedGlyph(const GlyphTable& glyphs, uint8_t code, int scale) {
    Cells cells = glyphCells(glyphs, code);
    // The scale has to be a power of two: 4 doubles twice to 20 x 32 cells, but 3 would do so too
    // while the pen and the width still reckoned with 3.
    for (int size = 1; size < scale; size *= 2) cells = doubled(cells);
    return cells;
}

}  // namespace

int labelWidth(const std::string& text) {
    int width = 0;
    for (char c : text) width += c == ' ' ? kSpaceAdvance : kAdvance;
    // The blank column after the last glyph is left out, so "OK" is 11 wide, not 12; a trailing
    // space keeps its full advance.
    return text.empty() || text.back() == ' ' ? width : width - 1;
}

void drawLabel(Canvas& canvas, const std::string& text, int x, int y, uint8_t colour) {
    checkSpelling(text);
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
    // Text counts as 7 rows high here although glyphs have 8, so an area 16 high starts it 4 rows
    // down.
    const int y = area.y0 + (area.height() - 7) / 2;
    if (shadow) drawShadowedLabel(canvas, text, x, y, colour);
    else drawLabel(canvas, text, x, y, colour);
}

int titleWidth(const std::string& text, int scale) { return labelWidth(text) * scale + 2; }

void drawTitle(Canvas& canvas, const std::string& text, int x, int y, const Ramp& ramp, int scale) {
    checkSpelling(text);
    // Scale 2 spreads the ink from -1 to +2 around each pixel, scale 4 from -2 to +3.
    const int outline = scale / 2;
    int penX = x;
    for (char c : text) {
        if (c == ' ') {
            penX += kSpaceAdvance * scale;
            continue;
        }
        const Cells cells = smoothedGlyph(canvas.glyphs(), static_cast<uint8_t>(c), scale);
        const int rows = int(cells.size()), columns = int(cells[0].size());
        // All of a glyph's ink goes down before its fill, or the outline of one cell would cover
        // its neighbour. The next glyph's outline reaches only scale / 2 to the left, less than
        // the gap of scale pixels, so it spares this fill.
        for (int pass = 0; pass < 2; ++pass)
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column) {
                    if (!cells[row][column]) continue;
                    if (pass == 0) {  // the ink outline, with a drop to the lower right
                        for (int dy = -outline; dy <= outline + 1; ++dy)
                            for (int dx = -outline; dx <= outline + 1; ++dx)
                                canvas.set(penX + column + dx, y + row + dy, colour::kInk);
                    } else {
                        // At scale 2 the shade falls from 1.0 in row 0 to about 0.17 in row 15.
                        canvas.set(penX + column, y + row, ramp.shade(1.0 - row / (rows + 2.0)));
                    }
                }
        penX += kAdvance * scale;
    }
}

void drawTitleCentred(Canvas& canvas, const std::string& text, int centreX, int y, const Ramp& ramp, int scale) {
    drawTitle(canvas, text, centreX - titleWidth(text, scale) / 2, y, ramp, scale);
}
