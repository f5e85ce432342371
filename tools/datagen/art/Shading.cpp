/*
 * Turns levels from 0 to 1 into palette entries for gradients, textures, specks and rounded
 * shapes. Randomness comes from hashing position and seed, so no state is kept and the same
 * arguments give the same pixels in whatever order they are visited. Noise blends hashed lattice
 * corners, and three layers of it are summed before a texture maps the result onto a ramp.
 */
#include "datagen/art/Shading.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

uint32_t mixBits(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return value;
}

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

// The upper 24 bits of the hash are divided by 2^24, so the result can be 0 but stays below 1.
double hashUnit(int x, int y, uint32_t seed) {
    const uint32_t h = mixBits(uint32_t(x) * 0x9E3779B1u ^ mixBits(uint32_t(y) * 0x85EBCA77u ^ seed));
    return (h >> 8) / double(1u << 24);
}

// With 5 entries and level 0.6 the position is 2.4: 6 of the 16 matrix cells have a threshold
// under 0.4 and take entry 3, the others entry 2. At level 1 the fraction is 0, under the lowest
// threshold, so base + 1 cannot run past the ramp.
uint8_t ditheredShade(const Ramp& ramp, double level, int x, int y) {
    const double position = std::clamp(level, 0.0, 1.0) * (ramp.count - 1);
    const int base = static_cast<int>(position);
    const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
    return ramp.at(position - base > threshold ? base + 1 : base);
}

void verticalGradient(Canvas& canvas, Rect area, const Ramp& ramp, double top, double bottom) {
    const int rows = std::max(area.height() - 1, 1);
    for (int y = area.y0; y <= area.y1; ++y) {
        const double level = top + (bottom - top) * (y - area.y0) / rows;
        for (int x = area.x0; x <= area.x1; ++x) canvas.set(x, y, ditheredShade(ramp, level, x, y));
    }
}

double valueNoise(int x, int y, double scale, uint32_t seed, int period) {
    const double fx = x / scale, fy = y / scale;
    const int cellX = static_cast<int>(std::floor(fx)), cellY = static_cast<int>(std::floor(fy));
    const double tx = smooth(fx - cellX), ty = smooth(fy - cellY);
    // Corners wrap by whole cells: period 64 at scale 16 gives 4, so corner 4 reuses corner 0 and
    // corner -1 becomes 3.
    const int cells = period > 0 ? std::max(1, static_cast<int>(std::lround(period / scale))) : 0;
    auto corner = [cells, seed](int cx, int cy) {
        if (cells > 0) {
            cx = ((cx % cells) + cells) % cells;
            cy = ((cy % cells) + cells) % cells;
        }
        return hashUnit(cx, cy, seed);
    };
    const double a = corner(cellX, cellY), b = corner(cellX + 1, cellY);
    const double c = corner(cellX, cellY + 1), d = corner(cellX + 1, cellY + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double layeredNoise(int x, int y, double scale, uint32_t seed, int period) {
    // The weights 4, 2 and 1 add up to 7, which keeps the sum within 0..1.
    return (valueNoise(x, y, scale, seed, period) * 4 + valueNoise(x, y, scale / 2, seed + 1, period) * 2 +
            valueNoise(x, y, scale / 4, seed + 2, period)) / 7.0;
}

void noiseTexture(Canvas& canvas, Rect area, const Ramp& ramp, double low, double high, double scale,
                  uint32_t seed, int period) {
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x)
            canvas.set(x, y, ramp.shade(low + (high - low) * layeredNoise(x, y, scale, seed, period)));
}

void sprinkle(Canvas& canvas, Rect area, uint8_t colour, double density, uint32_t seed) {
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x)
            if (hashUnit(x, y, seed) < density) canvas.set(x, y, colour);
}

void shadeRound(Canvas& canvas, Rect box, uint8_t base, const Ramp& ramp, double low, double high, double lift) {
    const double cx = (box.x0 + box.x1) / 2.0, cy = (box.y0 + box.y1) / 2.0;
    const double rx = std::max(1.0, box.width() / 2.0), ry = std::max(1.0, box.height() / 2.0);
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) {
            if (canvas.at(x, y) != base) continue;
            // The surface's slant towards a light up and to the left of the viewer.
            const double nx = std::clamp((x - cx) / rx, -1.0, 1.0), ny = std::clamp((y - cy) / ry, -1.0, 1.0);
            // In the corners of the box the squares add up to more than 1; the floor of 0 keeps
            // the root real.
            const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            const double light = -0.55 * nx - 0.45 * ny + 0.7 * nz + lift;
            // With lift 0 the middle has light 0.7 and gets step 2; at nx = ny = -0.5 it is about
            // 0.99, step 3, and at the opposite point about 0, step 0.
            const int step = light > 0.8 ? 3 : light > 0.5 ? 2 : light > 0.15 ? 1 : 0;
            canvas.set(x, y, ramp.shade(low + (high - low) * step / 3.0));
        }
}
