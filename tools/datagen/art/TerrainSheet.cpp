// EISK1.MCP: the terrain sheet. Sixty 32 x 32 ground tiles as data/tiles.tsv
// assigns them, the vehicle in its four headings, and the mouse arrow.
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>

#include "datagen/art/Layouts.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Sprites.h"
#include "datagen/world/TileTable.h"
#include "datagen/art/Vehicle.h"
#include "screen/layout/CoreLayout.h"

namespace {

// Builds the terrain sheet by walking the tile table and handing each terrain entry's cell to a
// painter looked up by the entry's name. Painters receive the whole sheet and the cell's
// rectangle, whose corners are inclusive, and draw straight into the sheet. Most lay a ground from
// noise first and put cracks, trees or tracks over it, so the ground has to come first. Noise and
// speckle are taken from coordinates within the tile and fixed seeds, which makes a picture
// independent of its place in the sheet and the same on each run. The mouse arrow goes in after
// the tiles.
constexpr int kTile = 32;

using TilePainter = std::function<void(Canvas&, Rect)>;

// Noise that repeats with the tile, so neighbouring cells join.
double tileNoise(Rect tile, int x, int y, double scale, uint32_t seed) {
    // Measuring from the tile's corner gives a ground the same pattern in whatever cell it lands.
    // The last argument is the repeat length. The scales used here, 8, 16 and 32, all divide it
    // evenly.
    return layeredNoise(x - tile.x0, y - tile.y0, scale, seed, kTile);
}

// Sets every pixel of the tile, so it wipes whatever was there and has to run before any detail.
// colourAt gets the noise value and the canvas position; the painters here use only the noise.
void paintByNoise(Canvas& canvas, Rect tile, double scale, uint32_t seed,
                  const std::function<uint8_t(double, int, int)>& colourAt) {
    for (int y = tile.y0; y <= tile.y1; ++y)
        for (int x = tile.x0; x <= tile.x1; ++x) canvas.set(x, y, colourAt(tileNoise(tile, x, y, scale, seed), x, y));
}

// The seed is a parameter because snow also lies under road, forest and hills, each with its own
// drift pattern.
void snow(Canvas& canvas, Rect tile, uint32_t seed) {
    paintByNoise(canvas, tile, 16, seed, [](double n, int, int) { return ramp::kSnow.shade(0.55 + 0.4 * n); });
}

// The hash of the position decides, not a running random generator, so the same pixels glint on
// each run. With an even spread over 0 to 1, about 12 of the 1024 pixels turn white.
void sparkle(Canvas& canvas, Rect tile, uint32_t seed) {
    for (int y = tile.y0; y <= tile.y1; ++y)
        for (int x = tile.x0; x <= tile.x1; ++x)
            if (hashUnit(x - tile.x0, y - tile.y0, seed) < 0.012) canvas.set(x, y, colour::kWhite);
}

void sea(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 16, 11, [](double n, int, int) { return ramp::kIce.shade(0.05 + 0.22 * n); });
    // Wave rows start at 4, 12, 20 and 28, and the one-pixel dip reaches 29 at most, inside the
    // tile.
    for (int row = 4; row < kTile; row += 8)
        for (int x = 0; x < kTile; ++x) {
            // Groups of four pixels dip by one, and dashes of five repeat every eleven. In row 4
            // the pixel x = 7 is drawn at y 4, while x = 8 to 11 have x / 4 = 2, (2 + 4) % 3 = 0,
            // and land on y 5.
            const int wave = row + ((x / 4 + row) % 3 == 0 ? 1 : 0);
            if ((x + row) % 11 < 5) canvas.set(tile.x0 + x, tile.y0 + wave, ramp::kIce.at(14));
        }
}

void ice(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 16, 21, [](double n, int, int) { return ramp::kIce.shade(0.62 + 0.25 * n); });
    // The three cracks share the point (14, 14), so they read as one branching break.
    canvas.line(tile.x0 + 3, tile.y0 + 9, tile.x0 + 14, tile.y0 + 14, ramp::kIce.at(17));
    canvas.line(tile.x0 + 14, tile.y0 + 14, tile.x0 + 20, tile.y0 + 26, ramp::kIce.at(17));
    canvas.line(tile.x0 + 14, tile.y0 + 14, tile.x0 + 27, tile.y0 + 11, ramp::kIce.at(30));
}

void coast(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 16, 31, [](double n, int, int) {
        // The tests run upwards, so the second one catches only 0.42 to 0.47, a thin shoreline
        // between water and snow. Water reaches shade 0.246 at most and snow starts at 0.735,
        // which keeps the two sides clearly apart.
        if (n < 0.42) return ramp::kIce.shade(0.12 + 0.3 * n);
        if (n < 0.47) return ramp::kIce.at(22);
        return ramp::kSnow.shade(0.5 + 0.5 * n);
    });
}

void road(Canvas& canvas, Rect tile) {
    snow(canvas, tile, 41);
    // Each lane is ten pixels wide with eleven left free on either side, and runs to both edges.
    // Any two road tiles therefore meet, whichever sides touch. Where the lanes cross, pixels are
    // set twice to the same colour, since the noise depends only on position.
    const Rect across{tile.x0, tile.y0 + 11, tile.x1, tile.y0 + 20};
    const Rect along{tile.x0 + 11, tile.y0, tile.x0 + 20, tile.y1};
    for (Rect lane : {across, along})
        for (int y = lane.y0; y <= lane.y1; ++y)
            for (int x = lane.x0; x <= lane.x1; ++x)
                canvas.set(x, y, ramp::kWood.shade(0.62 + 0.2 * tileNoise(tile, x, y, 8, 43)));
    // Wheel tracks at 13 and 18 lie symmetrically in the tile. Three pixels on and one off repeats
    // every four, and 32 is a multiple of four, so the dashes run on unbroken into the next road
    // tile.
    for (int i = 0; i < kTile; ++i) {
        if (i % 4 == 3) continue;
        canvas.set(tile.x0 + i, tile.y0 + 13, ramp::kWood.at(8));
        canvas.set(tile.x0 + i, tile.y0 + 18, ramp::kWood.at(8));
        canvas.set(tile.x0 + 13, tile.y0 + i, ramp::kWood.at(8));
        canvas.set(tile.x0 + 18, tile.y0 + i, ramp::kWood.at(8));
    }
}

void lake(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 32, 51, [](double n, int, int) { return ramp::kIce.shade(0.4 + 0.2 * n); });
    canvas.line(tile.x0 + 5, tile.y0 + 6, tile.x0 + 12, tile.y0 + 4, ramp::kIce.at(26));
    canvas.line(tile.x0 + 18, tile.y0 + 22, tile.x0 + 27, tile.y0 + 19, ramp::kIce.at(26));
    canvas.line(tile.x0 + 8, tile.y0 + 25, tile.x0 + 11, tile.y0 + 24, ramp::kIce.at(24));
}

void forest(Canvas& canvas, Rect tile) {
    snow(canvas, tile, 61);
    // Later firs cover earlier ones, so the two with the larger y come last and look nearer.
    drawFir(canvas, tile.x0 + 8, tile.y0 + 15, 14);
    drawFir(canvas, tile.x0 + 23, tile.y0 + 12, 12);
    drawFir(canvas, tile.x0 + 15, tile.y0 + 29, 15);
    drawFir(canvas, tile.x0 + 28, tile.y0 + 29, 11);
}

void hills(Canvas& canvas, Rect tile) {
    snow(canvas, tile, 71);
    // Each tuple is a mound's centre and radius, relative to the tile.
    for (auto [cx, cy, r] : {std::tuple{10, 13, 8}, std::tuple{23, 25, 8}}) {
        canvas.ellipse(tile.x0 + cx + 2, tile.y0 + cy + 1, r + 3, 3, ramp::kSnow.at(4));  // the mound's shadow
        for (int dy = -r; dy <= 0; ++dy)
            for (int dx = -r - 2; dx <= r + 2; ++dx) {
                // Only the upper half of a flattened ellipse is filled. With r = 8 the limit is
                // 64: at dy = 0 it admits dx up to 10, the edge of the loop, and at dx = 0 it
                // admits dy down to -5. A larger r would need a wider dx range.
                if (dx * dx / 1.6 + dy * dy * 2.0 > r * r) continue;
                // Light falls from the left: 0.98 on that half, 0.45 on the other.
                const double light = dx < 0 ? 0.98 : 0.45;
                canvas.set(tile.x0 + cx + dx, tile.y0 + cy + dy, ramp::kSnow.shade(light + dy * 0.015));
            }
    }
}

void rocks(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 8, 81, [](double n, int, int) {
        if (n > 0.62) return ramp::kSnow.shade(0.6 + 0.4 * n);
        return ramp::kStone.shade(0.25 + 0.75 * n);
    });
}

void glacier(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 16, 91, [](double n, int, int) { return ramp::kIce.shade(0.78 + 0.2 * n); });
    // Each pair of lines steps ten down and five right. The last ends at (24, 30), still inside
    // the tile.
    for (int i = 0; i < 3; ++i) {
        const int y = tile.y0 + 6 + i * 10;
        canvas.line(tile.x0 + 2 + i * 5, y, tile.x0 + 14 + i * 5, y + 3, ramp::kIce.at(12));
        canvas.line(tile.x0 + 3 + i * 5, y + 1, tile.x0 + 14 + i * 5, y + 4, ramp::kIce.at(20));
    }
}

void tundra(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 8, 101, [](double n, int, int) {
        // Highest threshold first: n = 0.5 fails the snow test, passes 0.4 and becomes pine at
        // shade 0.70.
        if (n > 0.55) return ramp::kSnow.shade(0.55 + 0.3 * n);
        if (n > 0.4) return ramp::kPine.shade(0.45 + 0.5 * n);
        return ramp::kWood.shade(0.3 + 0.6 * n);
    });
}

void ash(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 8, 111, [](double n, int, int) { return ramp::kGrey.shade(0.12 + 0.3 * n); });
    for (int y = tile.y0; y <= tile.y1; ++y)
        for (int x = tile.x0; x <= tile.x1; ++x)
            if (hashUnit(x - tile.x0, y - tile.y0, 113) < 0.015) canvas.set(x, y, ramp::kWarm.at(4));
}

void crevasse(Canvas& canvas, Rect tile) {
    paintByNoise(canvas, tile, 16, 121, [](double n, int, int) { return ramp::kIce.shade(0.6 + 0.3 * n); });
    for (auto [x0, y0, x1, y1] : {std::tuple{2, 5, 26, 12}, std::tuple{6, 20, 30, 27}}) {
        // The third corner lies four left of and two below the right end, so the gap starts as a
        // point on the left and opens to the right. The pale lip goes on afterwards, one pixel
        // higher.
        canvas.polygon({{tile.x0 + x0, tile.y0 + y0}, {tile.x0 + x1, tile.y0 + y1}, {tile.x0 + x1 - 4, tile.y0 + y1 + 2}},
                       ramp::kIce.at(2));
        canvas.line(tile.x0 + x0, tile.y0 + y0 - 1, tile.x0 + x1, tile.y0 + y1 - 1, ramp::kIce.at(31));
    }
}

void vehicleTile(Canvas& canvas, Rect tile, Heading heading) {
    const Canvas vehicle = vehicleTopDown(canvas.glyphs(), heading);
    canvas.paste(vehicle, vehicle.bounds(), tile.x0, tile.y0);
}

// Keys have to match the names in tiles.tsv exactly. The map is built on the first call and shared
// from then on, so the find() and end() that makeTerrainSheet compares belong to the same
// container.
const std::map<std::string, TilePainter>& terrainPainters() {
    static const std::map<std::string, TilePainter> painters = {
        {"sea", sea},
        {"snow", [](Canvas& c, Rect t) { snow(c, t, 1); sparkle(c, t, 2); }},
        {"ice", ice},
        {"vehicle-left", [](Canvas& c, Rect t) { vehicleTile(c, t, Heading::Left); }},
        {"vehicle-up", [](Canvas& c, Rect t) { vehicleTile(c, t, Heading::Up); }},
        {"vehicle-right", [](Canvas& c, Rect t) { vehicleTile(c, t, Heading::Right); }},
        {"vehicle-down", [](Canvas& c, Rect t) { vehicleTile(c, t, Heading::Down); }},
        {"coast", coast},
        {"road", road},
        {"lake", lake},
        {"forest", forest},
        {"hills", hills},
        {"rocks", rocks},
        {"glacier", glacier},
        {"tundra", tundra},
        {"ash", ash},
        {"crevasse", crevasse},
    };
    return painters;
}

// The arrow's tip is its top-left pixel: the mouse position.
void mouseArrow(Canvas& canvas, Rect area) {
    static const SpriteRows arrow = {
        "kk......",
        "kwk.....",
        "kwwk....",
        "kwwwk...",
        "kwwwwk..",
        "kwwkkk..",
        "kkkwk...",
        "....kk..",
    };
    drawSprite(canvas, arrow, {{'k', colour::kInk}, {'w', colour::kWhite}}, area.x0, area.y0);
}

}  // namespace

std::vector<uint8_t> makeTerrainSheet(const BuildContext& context) {
    Canvas sheet = screenCanvas(context);
    const TileTable table = readTileTable(context.source / "tiles.tsv");
    for (const TileEntry& entry : table.tiles) {
        if (entry.sheet != Sheet::Terrain) continue;
        const auto painter = terrainPainters().find(entry.name);
        // A missing painter is reported but does not stop the build, so each terrain entry still
        // gets a picture.
        if (painter != terrainPainters().end()) {
            painter->second(sheet, tileArea(entry.tile));
        } else {  // a ground the artwork does not know yet: plain snow until it is drawn
            std::fprintf(stderr, "datagen: EISK1.MCP has no picture for terrain '%s'\n", entry.name.c_str());
            snow(sheet, tileArea(entry.tile), 1);
        }
    }
    // The arrow's place comes from the screen layout, not from the tile table.
    mouseArrow(sheet, areaOf(layout::terrainSheet::kPicture.file, "mouse arrow"));
    return mcpFile(sheet);
}
