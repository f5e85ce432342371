// An indexed-colour drawing surface: a full 320 x 200 screen or a box, with
// the plain shapes every picture is built from. Pixels outside are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "datagen/FontMaker.h"

// A rectangle with inclusive bounds, as the scenes test their clicks.
struct Rect {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    int centreX() const { return (x0 + x1) / 2; }
    int centreY() const { return (y0 + y1) / 2; }
    Rect grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Rect moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

// (x, y, w, h) as the scenes give their copied blocks.
inline Rect block(int x, int y, int width, int height) { return {x, y, x + width - 1, y + height - 1}; }

class Canvas {
public:
    Canvas(int width, int height, const GlyphTable& glyphs, uint8_t background = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    const GlyphTable& glyphs() const { return *glyphs_; }

    uint8_t at(int x, int y) const;
    void set(int x, int y, uint8_t colour);

    void fill(Rect area, uint8_t colour);
    void frame(Rect area, uint8_t colour);
    void line(int x0, int y0, int x1, int y1, uint8_t colour);
    void ellipse(int centreX, int centreY, int radiusX, int radiusY, uint8_t colour);
    // A filled polygon (even-odd rule), corners in order.
    void polygon(const std::vector<std::pair<int, int>>& corners, uint8_t colour);

    // Copies the area of source with its top-left at (x, y); a transparent
    // copy skips colour 0, as the game's sprite copies do.
    void paste(const Canvas& source, Rect from, int x, int y, bool transparent = false);

private:
    int width_, height_;
    const GlyphTable* glyphs_;
    std::vector<uint8_t> pixels_;
};
