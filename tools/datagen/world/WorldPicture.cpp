/*
 * Paints a world into an RGB image, one square per map cell, with a legend column to the right of
 * the map. drawWorldPicture works in layers, and a later layer covers an earlier one: terrain,
 * overlay marks, two framed cells, the dotted grid with its numbers, place names, then the legend.
 * All drawing goes through Painter, whose pixel method clips at the image border, so the layers
 * need no bounds checks of their own.
 */
#include "datagen/world/WorldPicture.h"

#include <cstring>
#include <string>

#include "ground/World.h"

namespace {

constexpr int kCellPixels = 10;
constexpr int kMargin = 24;  // room for the grid numbers
// The step from one character to the next. Glyphs are 8 columns wide, so columns 6 and 7 share
// their pixels with the start of the next character.
constexpr int kGlyphWidth = 6;
constexpr int kLegendWidth = 200;
constexpr int kLegendRow = 12;
constexpr uint32_t kBackground = 0x101018;
constexpr uint32_t kGridColour = 0x000000;
// Stands in for a tile that has no table entry or whose entry has no colour, so gaps in the table
// show up on the picture.
constexpr uint32_t kUnknownColour = 0xff00ff;
constexpr uint32_t kLabelColour = 0xffffff;
constexpr uint32_t kShadowColour = 0x000000;
constexpr uint32_t kStartColour = 0x00ff00;
constexpr uint32_t kVehicleColour = 0xff8000;

class Painter {
public:
    Painter(int width, int height, const GlyphTable& glyphs) : glyphs_(glyphs) {
        image_.width = width;
        image_.height = height;
        image_.pixels.resize(size_t(width) * height * 3);
        fill(0, 0, width, height, kBackground);
    }

    // Pixels outside the image are dropped silently; long names and legend lines may run over the
    // edge.
    void pixel(int x, int y, uint32_t colour) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
        // Three bytes per pixel, row by row: in an image 1258 wide, pixel (2, 1) starts at byte
        // (1258 + 2) * 3 = 3780.
        uint8_t* p = &image_.pixels[(size_t(y) * image_.width + x) * 3];
        p[0] = uint8_t(colour >> 16), p[1] = uint8_t(colour >> 8), p[2] = uint8_t(colour);
    }

    void fill(int x, int y, int w, int h, uint32_t colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) pixel(i, j, colour);
    }

    void frame(int x, int y, int w, int h, uint32_t colour) {
        fill(x, y, w, 1, colour), fill(x, y + h - 1, w, 1, colour);
        fill(x, y, 1, h, colour), fill(x + w - 1, y, 1, h, colour);
    }

    void text(int x, int y, const std::string& s, uint32_t colour) {
        for (size_t i = 0; i < s.size(); ++i) {
            // Each character has 8 bytes, one per row. The cast keeps characters from 128 up from
            // becoming negative indexes.
            const uint8_t* glyph = &glyphs_[size_t(static_cast<unsigned char>(s[i])) * 8];
            // The lowest bit of a row byte is its leftmost pixel.
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 8; ++col)
                    if ((glyph[row] >> col) & 1) pixel(x + int(i) * kGlyphWidth + col, y + row, colour);
        }
    }

    void shadowedText(int x, int y, const std::string& s) {
        text(x + 1, y + 1, s, kShadowColour);
        text(x, y, s, kLabelColour);
    }

    // Moves the image out, so it must be the last call on a painter.
    RgbImage take() { return std::move(image_); }

private:
    // Held by reference: the table must outlive the painter.
    const GlyphTable& glyphs_;
    RgbImage image_;
};

int left(int x) { return kMargin + x * kCellPixels; }
int top(int y) { return kMargin + y * kCellPixels; }

uint32_t terrainColour(const TileTable& tiles, int value) {
    const TileEntry* entry = tiles.find(Sheet::Terrain, value);
    return entry && entry->colour ? *entry->colour : kUnknownColour;
}

uint32_t overlayColour(const TileTable& tiles, int tile) {
    const TileEntry* entry = tiles.find(Sheet::Overlay, tile);
    return entry && entry->colour ? *entry->colour : kUnknownColour;
}

// Places worth a name on the review map; the armies are many and speak through their colour.
bool labelled(int kind) {
    return (kind >= 1 && kind <= 9) || kind == 30 || kind == 60 || kind == 70 || kind == 80 || kind == 100 ||
           (kind >= 150 && kind <= 156);
}

// Every coloured tile of the table with its name, terrain first.
void drawLegend(Painter& painter, const TileTable& tiles, int left) {
    int y = kMargin;
    for (Sheet sheet : {Sheet::Terrain, Sheet::Overlay}) {
        painter.shadowedText(left, y, sheet == Sheet::Terrain ? "TERRAIN" : "OVERLAY");
        y += kLegendRow;
        for (const TileEntry& entry : tiles.tiles) {
            // The table is walked once per sheet, which groups the entries whatever their order in
            // the table.
            if (entry.sheet != sheet || !entry.colour) continue;
            painter.fill(left, y, kCellPixels, kCellPixels, *entry.colour);
            painter.text(left + kCellPixels + 4, y + 1, std::to_string(entry.tile) + " " + entry.name, kLabelColour);
            y += kLegendRow;
        }
        y += kLegendRow;
    }
}

}  // namespace

RgbImage drawWorldPicture(const GameState& world, const TileTable& tiles, const GlyphTable& glyphs) {
    // A margin on both sides of the map: with 101 cells, 48 + 1010 = 1058 pixels. The legend
    // widens the image but not its height.
    const int side = 2 * kMargin + kMapSize * kCellPixels;
    Painter painter(side + kLegendWidth, side, glyphs);
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            painter.fill(left(x), top(y), kCellPixels, kCellPixels, terrainColour(tiles, world.terrainMap[cellIndex(x, y)]));
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            // Only the tile bits choose the mark; a byte with nothing but other bits set draws
            // none.
            const int tile = world.objectMap[cellIndex(x, y)] & kOverlayBits;
            if (tile == 0) continue;
            // A dark 8 x 8 square under a coloured 6 x 6 one leaves a dark rim, with one pixel of
            // terrain still visible around it.
            painter.fill(left(x) + 1, top(y) + 1, kCellPixels - 2, kCellPixels - 2, kShadowColour);
            painter.fill(left(x) + 2, top(y) + 2, kCellPixels - 4, kCellPixels - 4, overlayColour(tiles, tile));
        }
    painter.frame(left(8), top(7), kCellPixels, kCellPixels, kStartColour);
    painter.frame(left(11), top(13), kCellPixels, kCellPixels, kVehicleColour);
    for (int i = 0; i <= kMapSize; i += 10) {
        const int line = kMargin + i * kCellPixels;
        // Every second pixel only, so that the terrain shows through the grid lines.
        for (int p = kMargin; p < side - kMargin; p += 2) {
            painter.pixel(line, p, kGridColour);
            painter.pixel(p, line, kGridColour);
        }
        if (i < kMapSize) {
            painter.text(line + 1, 8, std::to_string(i), kLabelColour);
            painter.text(2, line + 1, std::to_string(i), kLabelColour);
        }
    }
    for (int n = 1; n < kObjectCount; ++n) {
        const WorldObject& o = world.objectTable[n];
        // A key past the last map cell has no place in the picture.
        if (!labelled(o.kind) || o.cellKey >= kMapCells) continue;
        const Cell cell = keyToCell(o.cellKey);
        // A name may fill its whole array without a closing zero, so the length is bounded by the
        // array size.
        const std::string name(o.name.data(), strnlen(o.name.data(), o.name.size()));
        painter.shadowedText(left(cell.x) + kCellPixels + 1, top(cell.y) + 1, name);
    }
    drawLegend(painter, tiles, side);
    return painter.take();
}
