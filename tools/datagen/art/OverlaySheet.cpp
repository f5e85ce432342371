// EISK2.MCP: the overlay sheet. The party marker, the fog over unexplored
// cells and one picture for every kind of place, as data/tiles.tsv assigns
// them, all on colour 0 (see-through); plus the blocks that scenes cut out:
// the shop's selection frame, the depot marks and the raid dice.
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Sprites.h"
#include "datagen/world/TileTable.h"
#include "screen/layout/CoreLayout.h"

namespace {

using TilePainter = std::function<void(Canvas&, Rect)>;

const uint8_t kShadow = ramp::kSnow.at(2);  // blue shade on snow, never colour 0

// Centre and base are offsets within the tile. The ellipse reaches two rows either way, so a base
// of 29 ends on row 31, the last of the tile. Painters call this first so that their figure stands
// on top of the shadow.
void groundShadow(Canvas& canvas, Rect tile, int centreX, int baseY, int halfWidth) {
    canvas.ellipse(tile.x0 + centreX, tile.y0 + baseY, halfWidth, 2, kShadow);
}

void party(Canvas& canvas, Rect tile) {
    groundShadow(canvas, tile, 16, 28, 12);
    // The pole goes in before the people, so the figure at column 24 stands in front of it.
    canvas.line(tile.x0 + 21, tile.y0 + 28, tile.x0 + 21, tile.y0 + 3, ramp::kWood.at(3));
    canvas.fill({tile.x0 + 22, tile.y0 + 3, tile.x0 + 30, tile.y0 + 9}, ramp::kIce.at(18));
    // The stripe lies on row 6, the middle of the flag's rows 3 to 9. The ink frame follows and
    // closes over the stripe's ends.
    canvas.fill({tile.x0 + 22, tile.y0 + 6, tile.x0 + 30, tile.y0 + 6}, colour::kWhite);
    canvas.frame({tile.x0 + 22, tile.y0 + 3, tile.x0 + 30, tile.y0 + 9}, colour::kInk);
    drawPerson(canvas, tile.x0 + 9, tile.y0 + 28, 14, ramp::kRed);
    drawPerson(canvas, tile.x0 + 16, tile.y0 + 29, 15, ramp::kIce);
    drawPerson(canvas, tile.x0 + 24, tile.y0 + 29, 13, ramp::kPine);
}

void unexplored(Canvas& canvas, Rect tile) {
    for (int y = tile.y0; y <= tile.y1; ++y)
        for (int x = tile.x0; x <= tile.x1; ++x) {
            // Noise is sampled from the tile's own corner, not from the sheet, so the fog looks
            // the same wherever the table places this tile.
            const double cloud = layeredNoise(x - tile.x0, y - tile.y0, 16, 301, 32);
            // For cloud values from 0 to 1 the shade runs from 0.02 to 0.52, which keeps the fog
            // in the darker half of the ramp. Each pixel of the tile is set, so no gaps are left
            // as there are around the other figures.
            canvas.set(x, y, ramp::kNight.shade(0.02 + 0.5 * cloud));
        }
}

// The first look serves the left house and the tower wall, the second the right and front houses.
// The flag is read just when tower is true, so styles without a tower pass 0.
struct TownStyle {
    HouseLook first, second;
    bool tower;
    uint8_t flag;
};

void town(Canvas& canvas, Rect tile, const TownStyle& style) {
    groundShadow(canvas, tile, 16, 28, 14);
    // Painting runs from back to front: tower, the two side houses on row 27, then the front house
    // on row 30, which overlaps both neighbours. Another order would put the tower in front of the
    // roofs.
    if (style.tower) drawTower(canvas, tile.x0 + 13, tile.y0 + 22, 7, 18, style.first.wall, style.flag);
    drawHouse(canvas, tile.x0 + 2, tile.y0 + 27, 11, 13, style.first);
    drawHouse(canvas, tile.x0 + 19, tile.y0 + 27, 11, 12, style.second);
    drawHouse(canvas, tile.x0 + 10, tile.y0 + 30, 12, 10, style.second);
}

// Both variants share the left house and the fir. The flag decides what stands on the right: a
// second house for a village, a fence for a hamlet.
void village(Canvas& canvas, Rect tile, bool hamlet) {
    const HouseLook timber{ramp::kWood, ramp::kWood, true};
    groundShadow(canvas, tile, 16, 27, 12);
    drawHouse(canvas, tile.x0 + 4, tile.y0 + 26, 12, 12, timber);
    if (!hamlet) drawHouse(canvas, tile.x0 + 17, tile.y0 + 28, 11, 11, HouseLook{ramp::kWood, ramp::kRed, true});
    else
        for (int x = 18; x < 30; x += 3) canvas.fill({tile.x0 + x, tile.y0 + 21, tile.x0 + x, tile.y0 + 27}, ramp::kWood.at(5));
    // The rail ties together the four posts at columns 18, 21, 24 and 27. It is drawn after them
    // so that it crosses in front.
    if (hamlet) canvas.line(tile.x0 + 18, tile.y0 + 23, tile.x0 + 29, tile.y0 + 23, ramp::kWood.at(7));
    drawFir(canvas, tile.x0 + 26, tile.y0 + 14, 9);
}

void depot(Canvas& canvas, Rect tile) {
    groundShadow(canvas, tile, 16, 28, 14);
    drawHouse(canvas, tile.x0 + 3, tile.y0 + 27, 18, 16, HouseLook{ramp::kWood, ramp::kStone, false});
    for (int i = 0; i < 3; ++i) {
        const Rect crate = block(tile.x0 + 20 + (i % 2) * 5, tile.y0 + 18 + (i / 2) * 5 + (i == 2 ? 0 : 5), 5, 5);
        canvas.fill(crate, ramp::kWood.at(9));
        canvas.frame(crate, ramp::kWood.at(3));
    }
}

// Besides its own entry in the painter table, this picture is the fallback for overlays without a
// painter, so a change here also changes how unknown places look.
void runeStone(Canvas& canvas, Rect tile) {
    groundShadow(canvas, tile, 16, 28, 8);
    canvas.polygon({{tile.x0 + 11, tile.y0 + 28}, {tile.x0 + 12, tile.y0 + 6}, {tile.x0 + 16, tile.y0 + 2},
                    {tile.x0 + 20, tile.y0 + 6}, {tile.x0 + 21, tile.y0 + 28}},
                   ramp::kStone.at(7));
    // A dark strip on the right and a light line on the left give the flat polygon its depth. Both
    // must follow the polygon, and the digits come last so that the strip does not cut them.
    canvas.fill({tile.x0 + 17, tile.y0 + 6, tile.x0 + 20, tile.y0 + 27}, ramp::kStone.at(4));
    canvas.line(tile.x0 + 13, tile.y0 + 5, tile.x0 + 13, tile.y0 + 27, ramp::kStone.at(11));
    drawLabel(canvas, "7", tile.x0 + 14, tile.y0 + 10, ramp::kGlow.at(4));
    drawLabel(canvas, "3", tile.x0 + 14, tile.y0 + 19, ramp::kGlow.at(3));
}

void watchTower(Canvas& canvas, Rect tile) {
    groundShadow(canvas, tile, 16, 29, 9);
    // The legs lean inwards because the distance from column 16 shrinks to a third at the top.
    // Integer division rounds towards zero: column 10 ends at 14 and column 21 at 17. The
    // platform, painted later, hides the upper ends.
    for (int x : {10, 21}) canvas.line(tile.x0 + x, tile.y0 + 29, tile.x0 + 16 + (x - 16) / 3, tile.y0 + 10, ramp::kWood.at(5));
    canvas.line(tile.x0 + 11, tile.y0 + 22, tile.x0 + 20, tile.y0 + 16, ramp::kWood.at(7));
    canvas.line(tile.x0 + 11, tile.y0 + 16, tile.x0 + 20, tile.y0 + 22, ramp::kWood.at(7));
    canvas.fill({tile.x0 + 10, tile.y0 + 7, tile.x0 + 22, tile.y0 + 11}, ramp::kWood.at(6));
    canvas.polygon({{tile.x0 + 8, tile.y0 + 7}, {tile.x0 + 16, tile.y0 + 1}, {tile.x0 + 24, tile.y0 + 7}}, ramp::kSnow.at(13));
    canvas.fill({tile.x0 + 14, tile.y0 + 8, tile.x0 + 17, tile.y0 + 10}, ramp::kWarm.at(12));
}

void mine(Canvas& canvas, Rect tile) {
    canvas.polygon({{tile.x0 + 1, tile.y0 + 28}, {tile.x0 + 10, tile.y0 + 6}, {tile.x0 + 20, tile.y0 + 4},
                    {tile.x0 + 31, tile.y0 + 28}},
                   ramp::kStone.at(6));
    // The snow cap reuses the hill's two summit points, so moving the summit means changing both
    // polygons.
    canvas.polygon({{tile.x0 + 10, tile.y0 + 6}, {tile.x0 + 20, tile.y0 + 4}, {tile.x0 + 17, tile.y0 + 9}}, ramp::kSnow.at(13));
    canvas.fill({tile.x0 + 11, tile.y0 + 15, tile.x0 + 20, tile.y0 + 28}, ramp::kWood.at(4));
    // The ink opening is two pixels narrower on each side and starts two rows lower than the
    // timber behind it, which leaves the wood visible as a door frame.
    canvas.fill({tile.x0 + 13, tile.y0 + 17, tile.x0 + 18, tile.y0 + 28}, colour::kInk);
    canvas.line(tile.x0 + 12, tile.y0 + 29, tile.x0 + 4, tile.y0 + 31, ramp::kSteel.at(8));
    canvas.line(tile.x0 + 19, tile.y0 + 29, tile.x0 + 27, tile.y0 + 31, ramp::kSteel.at(8));
    canvas.fill({tile.x0 + 22, tile.y0 + 22, tile.x0 + 28, tile.y0 + 26}, ramp::kGold.at(2));
}

void cave(Canvas& canvas, Rect tile) {
    canvas.ellipse(tile.x0 + 16, tile.y0 + 22, 15, 12, ramp::kIce.at(22));
    canvas.ellipse(tile.x0 + 13, tile.y0 + 19, 9, 7, ramp::kIce.at(28));
    canvas.ellipse(tile.x0 + 16, tile.y0 + 27, 7, 7, colour::kInk);
    // Both radii are two smaller than those of the ink ellipse, so a dark rim remains around the
    // icy inside of the mouth.
    canvas.ellipse(tile.x0 + 16, tile.y0 + 27, 5, 5, ramp::kIce.at(2));
    canvas.fill({tile.x0 + 1, tile.y0 + 30, tile.x0 + 31, tile.y0 + 31}, colour::kClear);
}

void generator(Canvas& canvas, Rect tile) {
    groundShadow(canvas, tile, 16, 28, 12);
    canvas.fill({tile.x0 + 8, tile.y0 + 20, tile.x0 + 24, tile.y0 + 28}, ramp::kSteel.at(6));
    canvas.frame({tile.x0 + 8, tile.y0 + 20, tile.x0 + 24, tile.y0 + 28}, colour::kInk);
    canvas.fill({tile.x0 + 15, tile.y0 + 8, tile.x0 + 17, tile.y0 + 20}, ramp::kSteel.at(10));
    canvas.ellipse(tile.x0 + 16, tile.y0 + 8, 5, 5, ramp::kGlow.at(3));
    canvas.ellipse(tile.x0 + 15, tile.y0 + 7, 2, 2, colour::kWhite);
    for (int y = 2; y < 30; ++y)
        for (int x = 1; x < 31; ++x) {
            const int dx = x - 16, dy = y - 20;
            // Doubling the vertical part flattens the circle into an ellipse, about 14 to 15
            // pixels wide and 10 high from its centre at (16, 20).
            const int distance = dx * dx + dy * dy * 2;
            // Comparing squares avoids a root and keeps a thin band. Column 2, row 18 gives 196 +
            // 8 = 204 and is drawn; the centre gives 0 and is not. The limit on y cuts the ring
            // off above row 28, where the housing ends.
            if (distance > 200 && distance < 230 && y < 28) canvas.set(tile.x0 + x, tile.y0 + y, ramp::kGlow.at(2));
        }
    canvas.fill({tile.x0 + 11, tile.y0 + 23, tile.x0 + 13, tile.y0 + 25}, ramp::kRed.at(11));
}

// Cloth and flag tell the owners apart, as won and enemy camps share this shape. The cloth ramp
// needs at least six shades, because the shaded side uses the middle index minus 3.
void tents(Canvas& canvas, Rect tile, const Ramp& cloth, uint8_t flag) {
    groundShadow(canvas, tile, 16, 28, 14);
    for (auto [x, base, half] : {std::tuple{9, 27, 8}, std::tuple{23, 28, 7}, std::tuple{16, 22, 6}}) {
        canvas.polygon({{tile.x0 + x - half, tile.y0 + base}, {tile.x0 + x, tile.y0 + base - half - 5},
                        {tile.x0 + x + half + 1, tile.y0 + base}},
                       cloth.at(cloth.count / 2));
        // The right half is painted again three shades lower, from the ridge to the right corner,
        // so the tent appears lit from the left.
        canvas.polygon({{tile.x0 + x, tile.y0 + base}, {tile.x0 + x, tile.y0 + base - half - 5},
                        {tile.x0 + x + half + 1, tile.y0 + base}},
                       cloth.at(cloth.count / 2 - 3));
        canvas.fill({tile.x0 + x - 1, tile.y0 + base - 4, tile.x0 + x, tile.y0 + base}, colour::kInk);
    }
    // The pole starts on row 12, one below the tip of the middle tent: base 22 minus half width 6
    // minus 5 gives row 11. Changing that tent's numbers means moving the pole too.
    canvas.line(tile.x0 + 16, tile.y0 + 12, tile.x0 + 16, tile.y0 + 2, ramp::kWood.at(3));
    canvas.fill({tile.x0 + 17, tile.y0 + 2, tile.x0 + 23, tile.y0 + 6}, flag);
}

// Wall ramp and flag are the sole difference between the party's castle and the Salan's, so both
// keep the same outline.
void castle(Canvas& canvas, Rect tile, const Ramp& wall, uint8_t flag) {
    groundShadow(canvas, tile, 16, 29, 15);
    drawCastle(canvas, {tile.x0 + 1, tile.y0 + 6, tile.x0 + 30, tile.y0 + 29}, wall, flag);
}

// Broken walls that run out at both edges, so two ruins side by side join.
void ruin(Canvas& canvas, Rect tile) {
    canvas.fill({tile.x0, tile.y0 + 24, tile.x1, tile.y0 + 29}, ramp::kStone.at(5));
    // These are heights in rows above the wall's top at row 24, so 17 reaches up to row 7. Eight
    // stubs of four columns fill the 32 columns exactly; another count needs another width.
    const int heights[] = {8, 14, 5, 11, 17, 9, 4, 12};
    for (int i = 0; i < 8; ++i) {
        const Rect stub{tile.x0 + i * 4, tile.y0 + 24 - heights[i], tile.x0 + i * 4 + 3, tile.y0 + 24};
        canvas.fill(stub, ramp::kStone.at(6 + i % 3));
        canvas.fill({stub.x0, stub.y0, stub.x1, stub.y0}, ramp::kSnow.at(13));
    }
    canvas.fill({tile.x0 + 9, tile.y0 + 17, tile.x0 + 11, tile.y0 + 24}, colour::kInk);
    canvas.fill({tile.x0, tile.y0 + 29, tile.x1, tile.y0 + 29}, ramp::kStone.at(2));
    for (int x = 0; x < 32; x += 5) canvas.fill({tile.x0 + x, tile.y0 + 27, tile.x0 + x + 2, tile.y0 + 28}, ramp::kSnow.at(12));
}

void burntTown(Canvas& canvas, Rect tile) {
    canvas.ellipse(tile.x0 + 16, tile.y0 + 25, 14, 5, ramp::kGrey.at(2));
    for (int i = 0; i < 4; ++i) {
        const int x = tile.x0 + 4 + i * 7;
        canvas.fill({x, tile.y0 + 18 + (i % 2) * 3, x + 3, tile.y0 + 26}, ramp::kGrey.at(4 + i));
        canvas.line(x - 1, tile.y0 + 26, x + 5, tile.y0 + 20 + i % 3, ramp::kWood.at(1));
    }
    // Multiplying and taking remainders scatters the embers the same way in each build. As 7 and
    // 22 share no factor, the 14 embers get 14 different columns; number 4 lands on column 5 + 6 =
    // 11, row 22 + 2 = 24.
    for (int i = 0; i < 14; ++i) canvas.set(tile.x0 + 5 + (i * 7) % 22, tile.y0 + 22 + (i * 5) % 6, ramp::kWarm.at(6 + i % 5));
    // The smoke is a stack of flat ellipses. The remainder makes it waver by up to two pixels, and
    // the last term pushes it right as it rises: the centre is column 13 on row 16 and column 19
    // on row 2.
    for (int y = 2; y < 17; ++y)
        canvas.ellipse(tile.x0 + 14 + (y % 5) - 2 + (17 - y) / 3, tile.y0 + y, 2 + y / 6, 1, ramp::kGrey.at(6 + y / 3));
}

// Gangs use this picture as well, with their own coat and banner. The fighting flag adds a steel
// weapon to each figure, so talking and fighting groups differ in more than colour.
void salanWarriors(Canvas& canvas, Rect tile, bool fighting, const Ramp& coat, uint8_t banner) {
    groundShadow(canvas, tile, 16, 29, 13);
    canvas.line(tile.x0 + 5, tile.y0 + 29, tile.x0 + 5, tile.y0 + 2, ramp::kWood.at(2));
    canvas.polygon({{tile.x0 + 6, tile.y0 + 2}, {tile.x0 + 14, tile.y0 + 5}, {tile.x0 + 6, tile.y0 + 9}}, banner);
    for (auto [x, base, height] : {std::tuple{10, 29, 14}, std::tuple{18, 28, 15}, std::tuple{26, 29, 13}}) {
        drawPerson(canvas, tile.x0 + x, tile.y0 + base, height, coat);
        // Counting from the ramp's end picks a tone near its last shade whatever the ramp's
        // length, so the spike works for each coat passed in.
        canvas.set(tile.x0 + x, tile.y0 + base - height - 1, coat.at(coat.count - 2));  // helmet spike
        if (fighting) canvas.line(tile.x0 + x + 3, tile.y0 + base - height + 4, tile.x0 + x + 6, tile.y0 + base - height - 1, ramp::kSteel.at(12));
    }
}

void person(Canvas& canvas, Rect tile) {
    groundShadow(canvas, tile, 14, 29, 6);
    drawPerson(canvas, tile.x0 + 14, tile.y0 + 29, 18, ramp::kWarm);
    canvas.fill({tile.x0 + 20, tile.y0 + 3, tile.x0 + 30, tile.y0 + 10}, colour::kWhite);
    canvas.frame({tile.x0 + 20, tile.y0 + 3, tile.x0 + 30, tile.y0 + 10}, colour::kInk);
    // The tail starts one row below the bubble's frame and points down towards the speaker's head,
    // and the three dots inside stand for talk.
    canvas.line(tile.x0 + 21, tile.y0 + 11, tile.x0 + 19, tile.y0 + 13, colour::kInk);
    for (int x = 22; x <= 28; x += 3) canvas.set(tile.x0 + x, tile.y0 + 6, colour::kInk);
}

void dungeon(Canvas& canvas, Rect tile) {
    canvas.fill({tile.x0 + 4, tile.y0 + 12, tile.x0 + 27, tile.y0 + 29}, ramp::kStone.at(8));
    canvas.fill({tile.x0 + 8, tile.y0 + 15, tile.x0 + 23, tile.y0 + 29}, colour::kInk);
    // Each step is one pixel shorter at both ends, three rows lower and one shade down the ramp:
    // columns 9 to 22 on row 17, then 10 to 21 on row 20, ending with 12 to 19 on row 26. That
    // makes the stairs recede into the dark.
    for (int step = 0; step < 4; ++step)
        canvas.fill({tile.x0 + 9 + step, tile.y0 + 17 + step * 3, tile.x0 + 22 - step, tile.y0 + 17 + step * 3}, ramp::kStone.at(4 - step));
    canvas.frame({tile.x0 + 4, tile.y0 + 12, tile.x0 + 27, tile.y0 + 29}, colour::kInk);
    canvas.fill({tile.x0 + 3, tile.y0 + 11, tile.x0 + 28, tile.y0 + 12}, ramp::kSnow.at(13));
    canvas.line(tile.x0 + 16, tile.y0 + 11, tile.x0 + 16, tile.y0 + 2, ramp::kWood.at(4));
    // The board is painted over the post, so the post shows just below it.
    canvas.fill({tile.x0 + 10, tile.y0 + 2, tile.x0 + 22, tile.y0 + 7}, ramp::kWood.at(9));
    canvas.frame({tile.x0 + 10, tile.y0 + 2, tile.x0 + 22, tile.y0 + 7}, ramp::kWood.at(2));
}

void palace(Canvas& canvas, Rect area) {
    canvas.ellipse(area.x0 + 48, area.y0 + 29, 46, 2, kShadow);
    canvas.fill({area.x0 + 6, area.y0 + 14, area.x0 + 89, area.y0 + 29}, ramp::kSnow.at(11));
    canvas.fill({area.x0 + 6, area.y0 + 26, area.x0 + 89, area.y0 + 29}, ramp::kSnow.at(6));
    // The windows go in before the towers, which then cover parts of those next to them. Drawn
    // later, the windows would show through the tower walls.
    for (int x = 10; x < 88; x += 8) canvas.fill({area.x0 + x, area.y0 + 18, area.x0 + x + 2, area.y0 + 22}, ramp::kWarm.at(12));
    for (auto [x, height] : {std::pair{4, 24}, std::pair{44, 28}, std::pair{84, 24}}) {
        canvas.fill({area.x0 + x, area.y0 + 30 - height, area.x0 + x + 7, area.y0 + 29}, ramp::kSnow.at(13));
        canvas.ellipse(area.x0 + x + 3, area.y0 + 30 - height, 4, 4, ramp::kGold.at(3));
        canvas.line(area.x0 + x + 3, area.y0 + 30 - height - 4, area.x0 + x + 3, area.y0 + 30 - height - 8, ramp::kWood.at(3));
        canvas.fill({area.x0 + x + 4, area.y0 + 30 - height - 8, area.x0 + x + 7, area.y0 + 30 - height - 6}, ramp::kGold.at(4));
    }
    canvas.fill({area.x0 + 45, area.y0 + 22, area.x0 + 50, area.y0 + 29}, ramp::kWood.at(4));
}

void salanKeep(Canvas& canvas, Rect area) {
    canvas.ellipse(area.x0 + 48, area.y0 + 29, 46, 2, ramp::kGrey.at(1));
    canvas.fill({area.x0 + 4, area.y0 + 14, area.x0 + 91, area.y0 + 29}, ramp::kSalan.at(1));
    for (int x = 4; x < 92; x += 6) canvas.polygon({{area.x0 + x, area.y0 + 14}, {area.x0 + x + 3, area.y0 + 9}, {area.x0 + x + 6, area.y0 + 14}}, ramp::kSalan.at(2));
    for (auto [x, height] : {std::pair{2, 26}, std::pair{30, 22}, std::pair{43, 31}, std::pair{58, 22}, std::pair{86, 26}}) {
        canvas.fill({area.x0 + x, area.y0 + 30 - height, area.x0 + x + 8, area.y0 + 29}, ramp::kSalan.at(3));
        canvas.polygon({{area.x0 + x - 1, area.y0 + 30 - height}, {area.x0 + x + 4, area.y0 + 30 - height - 6},
                        {area.x0 + x + 10, area.y0 + 30 - height}},
                       ramp::kSalan.at(5));
        // The window hangs from the tower's top, not from the ground: four to six rows below it. A
        // height of 26 puts the top on row 4 and the window on rows 8 to 10.
        canvas.fill({area.x0 + x + 3, area.y0 + 34 - height, area.x0 + x + 5, area.y0 + 36 - height}, ramp::kRed.at(11));
    }
    // The gate comes last because it lies on the middle tower, which spans columns 43 to 51.
    canvas.fill({area.x0 + 44, area.y0 + 21, area.x0 + 51, area.y0 + 29}, ramp::kRed.at(5));
}

// A wide building painted once and cut into three tiles for side-by-side cells.
void paintThird(Canvas& canvas, Rect tile, int third, void (*paint)(Canvas&, Rect)) {
    // The whole building is painted anew for each tile, and one 32-column piece is copied out:
    // third 1 takes columns 32 to 63. Since the painters use fixed numbers, the pieces meet at the
    // cuts. The painter gets the wide canvas's own bounds, not the tile's place on the sheet.
    Canvas wide(96, 32, canvas.glyphs());
    paint(wide, wide.bounds());
    canvas.paste(wide, block(32 * third, 0, 32, 32), tile.x0, tile.y0);
}

// Keys must match the overlay names in tiles.tsv. The table is built on the first call and kept,
// so the returned reference stays valid and iterators from separate calls can be compared.
const std::map<std::string, TilePainter>& overlayPainters() {
    // These looks are locals, while the table outlives the call. The town painters therefore
    // capture them by value; capturing by reference would leave them pointing at dead variables.
    const HouseLook timber{ramp::kWood, ramp::kRed, true}, stone{ramp::kStone, ramp::kGold, true};
    const HouseLook blue{ramp::kSnow, ramp::kIce, true}, log{ramp::kWood, ramp::kPine, true};
    const HouseLook violet{ramp::kStone, ramp::kSalan, true}, ice{ramp::kIce, ramp::kSnow, true};
    static const std::map<std::string, TilePainter> painters = {
        {"party", party},
        {"unexplored", unexplored},
        {"town1", [=](Canvas& c, Rect t) { town(c, t, {timber, timber, false, 0}); }},
        {"town2", [=](Canvas& c, Rect t) { town(c, t, {stone, stone, true, ramp::kGold.at(4)}); }},
        {"town3", [=](Canvas& c, Rect t) { town(c, t, {blue, blue, true, ramp::kIce.at(20)}); }},
        {"town4", [=](Canvas& c, Rect t) { town(c, t, {ice, timber, false, 0}); }},
        {"town5", [=](Canvas& c, Rect t) { town(c, t, {log, log, true, ramp::kPine.at(10)}); }},
        {"town6", [=](Canvas& c, Rect t) { town(c, t, {violet, stone, true, ramp::kRed.at(9)}); }},
        {"depot", depot},
        {"digits", runeStone},
        {"tower", watchTower},
        {"village", [](Canvas& c, Rect t) { village(c, t, false); }},
        {"hamlet", [](Canvas& c, Rect t) { village(c, t, true); }},
        {"mine", mine},
        {"cave", cave},
        {"generator", generator},
        {"camp-won", [](Canvas& c, Rect t) { tents(c, t, ramp::kPine, ramp::kIce.at(20)); }},
        {"castle", [](Canvas& c, Rect t) { castle(c, t, ramp::kStone, ramp::kIce.at(20)); }},
        {"ruin", ruin},
        {"pantra-left", [](Canvas& c, Rect t) { paintThird(c, t, 0, palace); }},
        {"pantra-middle", [](Canvas& c, Rect t) { paintThird(c, t, 1, palace); }},
        {"pantra-right", [](Canvas& c, Rect t) { paintThird(c, t, 2, palace); }},
        {"town-gone", burntTown},
        {"salan-unit", [](Canvas& c, Rect t) { salanWarriors(c, t, true, ramp::kSalan, ramp::kRed.at(9)); }},
        {"enemy-camp", [](Canvas& c, Rect t) { tents(c, t, ramp::kSalan, ramp::kRed.at(9)); }},
        {"salan-castle", [](Canvas& c, Rect t) { castle(c, t, ramp::kSalan, ramp::kRed.at(9)); }},
        {"salan-keep-left", [](Canvas& c, Rect t) { paintThird(c, t, 0, salanKeep); }},
        {"salan-keep-middle", [](Canvas& c, Rect t) { paintThird(c, t, 1, salanKeep); }},
        {"salan-keep-right", [](Canvas& c, Rect t) { paintThird(c, t, 2, salanKeep); }},
        {"dungeon", dungeon},
        {"person", person},
        {"gang-talks", [](Canvas& c, Rect t) { salanWarriors(c, t, false, ramp::kWood, ramp::kWood.at(10)); }},
        {"gang-fights", [](Canvas& c, Rect t) { salanWarriors(c, t, true, ramp::kCrimson, ramp::kGrey.at(12)); }},
    };
    return painters;
}

// A frame of the given thickness with see-through inside.
void selectionFrame(Canvas& canvas, Rect area, const Ramp& ramp, int thickness) {
    // The rings alternate between the ramp's entries count - 2 and count - 5, working inwards, so
    // the ramp needs at least five shades.
    for (int i = 0; i < thickness; ++i) canvas.frame(area.grown(-i), ramp.at(ramp.count - 2 - 3 * (i % 2)));
    // Ink replaces ring 0 and adds one more ring at the given depth. Thickness 3 thus gives ink,
    // two coloured rings and ink, four pixels in all; thickness 2 gives ink, one coloured ring and
    // ink.
    canvas.frame(area, colour::kInk);
    canvas.frame(area.grown(-thickness), colour::kInk);
}

// A die of the raid: white with a red hit star, or grey and blank for a miss.
void die(Canvas& canvas, Rect area, bool hit) {
    const Rect face = area.grown(-1);
    canvas.fill(face, hit ? colour::kWhite : ramp::kGrey.at(9));
    // Shading on the lower and right edges starts two pixels in from the corner, which suggests a
    // raised block. The ink frame must follow, as it covers the outermost line of both strips.
    canvas.fill({face.x0 + 2, face.y1 - 2, face.x1, face.y1}, hit ? ramp::kSnow.at(6) : ramp::kGrey.at(5));
    canvas.fill({face.x1 - 2, face.y0 + 2, face.x1, face.y1}, hit ? ramp::kSnow.at(6) : ramp::kGrey.at(5));
    canvas.frame(face, colour::kInk);
    // The mark sits one pixel up and left of the centre, to balance the shaded edges on the right
    // and at the bottom.
    const int cx = face.centreX() - 1, cy = face.centreY() - 1;
    if (hit) {
        for (int d = -7; d <= 7; ++d) {
            // Two bars, three pixels thick and 15 long, cross at right angles. Dividing by 3 tilts
            // them: at d = 7 the first has dropped by 2 rows and the second has moved 2 columns
            // left, while from -2 to 2 both run straight.
            canvas.fill({cx + d, cy - 1 + d / 3, cx + d, cy + 1 + d / 3}, ramp::kRed.at(9));
            canvas.fill({cx - 1 - d / 3, cy + d, cx + 1 - d / 3, cy + d}, ramp::kRed.at(9));
        }
        canvas.ellipse(cx, cy, 3, 3, ramp::kRed.at(12));
    } else {
        canvas.fill({cx - 6, cy - 1, cx + 6, cy + 1}, ramp::kGrey.at(3));
    }
}

}  // namespace

// Table entries decide which tile gets which picture, and the cut-out blocks are added afterwards
// at the places the layout names. Moving a place to another tile therefore takes a change in the
// table, not here.
std::vector<uint8_t> makeOverlaySheet(const BuildContext& context) {
    Canvas sheet = screenCanvas(context);
    const TileTable table = readTileTable(context.source / "tiles.tsv");
    for (const TileEntry& entry : table.tiles) {
        // Entries for other sheets must drop out before the lookup, or their names would be
        // reported as missing pictures.
        if (entry.sheet != Sheet::Overlay) continue;
        const auto painter = overlayPainters().find(entry.name);
        if (painter != overlayPainters().end()) {
            // Painters draw relative to the rectangle they receive, so the tile number alone
            // decides where the picture lands.
            painter->second(sheet, tileArea(entry.tile));
        } else {  // a place the artwork does not know yet: the rune stone marks it
            // A missing picture does not stop the build: the message names the entry, and the tile
            // still gets a visible marker instead of staying empty.
            std::fprintf(stderr, "datagen: EISK2.MCP has no picture for overlay '%s'\n", entry.name.c_str());
            runeStone(sheet, tileArea(entry.tile));
        }
    }
    selectionFrame(sheet, areaOf(layout::overlaySheet::kPicture.file, "shop frame"), ramp::kGold, 3);
    selectionFrame(sheet, areaOf(layout::overlaySheet::kPicture.file, "goods depot mark"), ramp::kGlow, 2);
    selectionFrame(sheet, areaOf(layout::overlaySheet::kPicture.file, "depot frame"), ramp::kGold, 2);
    die(sheet, areaOf(layout::overlaySheet::kPicture.file, "die hit"), true);
    die(sheet, areaOf(layout::overlaySheet::kPicture.file, "die miss"), false);
    return mcpFile(sheet);
}
