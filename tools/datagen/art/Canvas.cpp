/*
 * Draws into one row-major array of colour indices. Lines, ellipses, polygons and pastes write
 * through set, frames through fill, and both clip to the surface, so shapes may run over the
 * edges.
 */
#include "datagen/art/Canvas.h"

#include <algorithm>
#include <cstdlib>

// Only the address of the glyph table is kept, so the table must outlive the canvas.
Canvas::Canvas(int width, int height, const GlyphTable& glyphs, uint8_t background)
    : width_(width), height_(height), glyphs_(&glyphs), pixels_(size_t(width) * size_t(height), background) {}

// Outside the surface this returns 0, the colour a transparent paste skips.
uint8_t Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Canvas::set(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = colour;
}

// Clipping the bounds first spares a test per pixel; a rectangle whose end lies before its start
// paints nothing.
void Canvas::fill(Rect area, uint8_t colour) {
    const int x0 = std::max(area.x0, 0), x1 = std::min(area.x1, width_ - 1);
    for (int y = std::max(area.y0, 0); y <= std::min(area.y1, height_ - 1); ++y)
        for (int x = x0; x <= x1; ++x) pixels_[size_t(y) * size_t(width_) + size_t(x)] = colour;
}

void Canvas::frame(Rect area, uint8_t colour) {
    fill({area.x0, area.y0, area.x1, area.y0}, colour);
    fill({area.x0, area.y1, area.x1, area.y1}, colour);
    fill({area.x0, area.y0, area.x0, area.y1}, colour);
    fill({area.x1, area.y0, area.x1, area.y1}, colour);
}

// Bresenham's method with both ends included: (0, 0) to (4, 2) sets (0, 0), (1, 1), (2, 1), (3, 2)
// and (4, 2). dy is kept negative, and twice is taken once so that both tests see the same error.
void Canvas::line(int x0, int y0, int x1, int y1, uint8_t colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        const int twice = 2 * error;
        if (twice >= dy) { error += dy; x0 += stepX; }
        if (twice <= dx) { error += dx; y0 += stepY; }
    }
}

// The added quarter rounds out flat shapes: with radii 5 and 1 the limit is 31 instead of 25, so
// the top row is 5 pixels wide instead of 1.
void Canvas::ellipse(int centreX, int centreY, int radiusX, int radiusY, uint8_t colour) {
    const long rx2 = long(radiusX) * radiusX, ry2 = long(radiusY) * radiusY;
    for (int dy = -radiusY; dy <= radiusY; ++dy)
        for (int dx = -radiusX; dx <= radiusX; ++dx)
            if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2 + (rx2 + ry2) / 4) set(centreX + dx, centreY + dy, colour);
}

// Rows are sampled at their middle, so integer corners never lie on the scan line. The right and
// bottom edges stay unpainted: corners (0, 0), (4, 0), (4, 4), (0, 4) fill 4 x 4 pixels, where
// fill with the same bounds paints 5 x 5.
void Canvas::polygon(const std::vector<std::pair<int, int>>& corners, uint8_t colour) {
    if (corners.size() < 3) return;
    int top = corners[0].second, bottom = top;
    for (const auto& corner : corners) {
        top = std::min(top, corner.second);
        bottom = std::max(bottom, corner.second);
    }
    for (int y = top; y <= bottom; ++y) {
        const double scan = y + 0.5;
        std::vector<double> crossings;
        for (size_t i = 0; i < corners.size(); ++i) {
            const auto& a = corners[i];
            const auto& b = corners[(i + 1) % corners.size()];
            // An edge with both ends on one side of the scan is skipped, which also keeps level
            // edges from dividing by zero.
            if ((a.second <= scan) == (b.second <= scan)) continue;
            crossings.push_back(a.first + (scan - a.second) * (b.first - a.first) / double(b.second - a.second));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = int(crossings[i] + 0.5); x < int(crossings[i + 1] + 0.5); ++x) set(x, y, colour);
    }
}

void Canvas::paste(const Canvas& source, Rect from, int x, int y, bool transparent) {
    for (int row = 0; row < from.height(); ++row)
        for (int column = 0; column < from.width(); ++column) {
            const uint8_t colour = source.at(from.x0 + column, from.y0 + row);
            if (transparent && colour == 0) continue;
            set(x + column, y + row, colour);
        }
}
