/*
 * Paints troop portraits from ellipses, polygons and filled blocks, and battle figures from rows
 * of letters. A portrait is built back to front on the caller's canvas: a graded backdrop with
 * white specks, the body, the head, loose hair for troop type 4 and the weapon last, so a later
 * shape covers an earlier one. A figure takes another path: the unit class picks its rows, and a
 * legend made for that call turns letters into colours. The two paths share no changing state,
 * only constant tables, and callers must pass indices that lie inside them.
 */
#include "datagen/art/TroopArt.h"

#include "datagen/art/Shading.h"

namespace {

// Background ramp and coat of each troop type's portrait.
struct PortraitLook {
    Ramp backdrop;
    Ramp coat;
};

// Indexed directly by troop type 0..4, so the order must stay in step with the cases in weapon().
const PortraitLook kPortraits[5] = {
    {ramp::kIce, ramp::kRed}, {ramp::kStone, ramp::kSteel}, {ramp::kPine, ramp::kIce},
    {ramp::kNight, ramp::kWood}, {ramp::kSalan, ramp::kWarm},
};

// The cap reaches up to top - 2 and the ink round the face down to top + 19. The cap is painted
// over the face, so the eyes start at top + 9, one row below the cap's last row.
void head(Canvas& canvas, int cx, int top, const Ramp& hat) {
    canvas.ellipse(cx, top + 10, 8, 9, colour::kInk);
    canvas.ellipse(cx, top + 10, 7, 8, ramp::kSkin.at(6));
    canvas.ellipse(cx + 3, top + 11, 3, 6, ramp::kSkin.at(4));
    canvas.fill({cx - 3, top + 9, cx - 2, top + 10}, colour::kInk);
    canvas.fill({cx + 2, top + 9, cx + 3, top + 10}, colour::kInk);
    canvas.fill({cx - 2, top + 14, cx + 2, top + 14}, ramp::kSkin.at(2));
    canvas.ellipse(cx, top + 3, 9, 5, hat.at(hat.count / 2));
    canvas.fill({cx - 9, top + 3, cx + 9, top + 5}, ramp::kSnow.at(13));  // fur brim
}

// The ink shape is a pixel larger than the coat painted on it, which leaves the outline. The
// darkest index is count / 2 - 4, so a coat ramp needs at least 8 steps to keep it from going
// negative.
void body(Canvas& canvas, int cx, int top, int bottom, const Ramp& coat) {
    canvas.polygon({{cx - 16, bottom}, {cx - 10, top}, {cx + 10, top}, {cx + 17, bottom}}, colour::kInk);
    canvas.polygon({{cx - 15, bottom}, {cx - 9, top + 1}, {cx + 9, top + 1}, {cx + 16, bottom}}, coat.at(coat.count / 2));
    canvas.polygon({{cx + 3, bottom}, {cx + 4, top + 1}, {cx + 9, top + 1}, {cx + 16, bottom}}, coat.at(coat.count / 2 - 3));
    canvas.fill({cx - 1, top + 2, cx, bottom}, coat.at(coat.count / 2 - 4));
    canvas.fill({cx - 10, top, cx + 10, top + 3}, ramp::kSnow.at(12));  // collar
}

void weapon(Canvas& canvas, int troopType, int x, int y) {
    switch (troopType) {
        case 0:  // an ice stock: stone disc with a handle
            // The ink disc sits one row lower than the stone disc, so its rim shows below the
            // stone and not above it.
            canvas.ellipse(x + 38, y + 42, 8, 4, colour::kInk);
            canvas.ellipse(x + 38, y + 41, 7, 3, ramp::kStone.at(9));
            canvas.fill({x + 37, y + 33, x + 39, y + 39}, ramp::kWood.at(9));
            canvas.fill({x + 37, y + 33, x + 44, y + 34}, ramp::kWood.at(9));
            break;
        case 1:  // a snow chain swung overhead
            // The links sway by -1, 0, 1 pixels as they go down from y + 8 to y + 40, and
            // alternate between steel 12 and 8 so that neighbours stay distinct.
            for (int i = 0; i < 9; ++i) canvas.ellipse(x + 38 + (i % 3) - 1, y + 8 + i * 4, 2, 1, ramp::kSteel.at(12 - i % 2 * 4));
            break;
        case 2:  // snowballs in hand
            canvas.ellipse(x + 39, y + 34, 5, 5, colour::kInk);
            canvas.ellipse(x + 39, y + 34, 4, 4, colour::kWhite);
            canvas.ellipse(x + 10, y + 43, 4, 4, ramp::kSnow.at(12));
            break;
        case 3:  // a ski pole with its basket
            canvas.line(x + 40, y + 4, x + 40, y + 50, ramp::kSteel.at(12));
            canvas.line(x + 41, y + 4, x + 41, y + 50, ramp::kSteel.at(6));
            canvas.ellipse(x + 40, y + 44, 4, 1, colour::kInk);
            break;
        default:  // the sledge's runner and a scarf
            canvas.fill({x + 4, y + 46, x + 46, y + 48}, ramp::kWood.at(10));
            canvas.fill({x + 44, y + 42, x + 46, y + 46}, ramp::kWood.at(10));
            canvas.fill({x + 6, y + 49, x + 46, y + 49}, ramp::kSteel.at(11));
            break;
    }
}

// 13 rows of 13 letters for each class, all facing right. A new letter also needs an entry in
// drawUnit's legend; '.' has none and marks the empty cells.
const SpriteRows kFigures[6] = {
    // 1 ARBEITER: a worker with a shovel
    {"....hhh......", "...hhhhh.....", "...sssss.....", "...s.s.s.....", "...sssss..k..",
     "..ccccccc.k..", ".cccccccckk..", ".c.ccccc.k...", "...ccccc.k...", "...cc.cc.kk..",
     "...cc.cc.kk..", "..bbb.bbb....", "............."},
    // 2 EISSTOCKWERFER: holds an ice stock forward
    {"....hhh......", "...hhhhh.....", "...sssss.....", "...s.s.s.....", "...sssss.....",
     "..ccccccccc..", ".ccccccc..ss.", ".c.ccccc..kk.", "...ccccc.gggg", "...cc.cc.gggg",
     "...cc.cc.....", "..bbb.bbb....", "............."},
    // 3 SCHNEEKETTENSCHWINGER: chain over the head
    {"..........g..", "....hhh..g.g.", "...hhhhhg....", "...sssssg....", "...s.s.sg....",
     "...sssss.s...", "..cccccccs...", ".ccccccc.....", ".c.ccccc.....", "...ccccc.....",
     "...cc.cc.....", "..bbb.bbb....", "............."},
    // 4 SCHNEEBALLWERFER: a snowball raised
    {"....hhh...ww.", "...hhhhh..ww.", "...sssss..s..", "...s.s.s.s...", "...sssss.s...",
     "..cccccccc...", ".ccccccc.....", ".w.ccccc.....", "...ccccc.....", "...cc.cc.....",
     "...cc.cc.....", "..bbb.bbb....", "............."},
    // 5 SKISTOCKSTECHER: the pole thrust forward
    {"....hhh......", "...hhhhh.....", "...sssss.....", "...s.s.s.....", "...sssss.....",
     "..ccccccc....", ".ccccccccsggg", ".c.ccccc...g.", "...ccccc.....", "...cc.cc.....",
     "...cc.cc.....", "..bbb.bbb....", "............."},
    // 6 SCHLITTENFAHRERINNEN: on a sledge, hair flying
    {".............", "...hhh.......", "..hhhhhh.....", "hhhssss......", "h..s.s.s.....",
     "...sssss.....", "..ccccccc....", ".ccccccccc...", ".ccccccccc...", "wwwwwwwwwwww.",
     "w.k....k...w.", "gggggggggggg.", "............."},
};

}  // namespace

// troopType must be 0..4, since it indexes kPortraits before anything is drawn.
void drawTroopPortrait(Canvas& canvas, int troopType, int x, int y) {
    const PortraitLook& look = kPortraits[troopType];
    const Rect area = block(x, y, 50, 52);
    verticalGradient(canvas, area, look.backdrop, 0.6, 0.2);
    // The specks are scattered by arithmetic, so they fall alike in each portrait: i = 4 gives x +
    // 32 and y + 3 + 20 % 17 = y + 6. They go in before the figure, which hides those behind it.
    for (int i = 0; i < 7; ++i) canvas.set(x + 4 + i * 7, y + 3 + (i * 5) % 17, colour::kWhite);
    const int cx = x + 24;
    body(canvas, cx, y + 30, y + 51, look.coat);
    head(canvas, cx, y + 10, troopType == 4 ? ramp::kRed : look.coat);
    if (troopType == 4) {  // long hair under the cap
        // The strands start at y + 16, the row under the fur brim, and are painted after the body
        // so that they fall over the collar.
        canvas.fill({cx - 10, y + 16, cx - 8, y + 32}, ramp::kGold.at(3));
        canvas.fill({cx + 8, y + 16, cx + 10, y + 32}, ramp::kGold.at(3));
    }
    weapon(canvas, troopType, x, y);
}

// Classes count from 1, hence the shift; 0 or 7 would read outside the table. Troop type t is
// class t + 2, because the worker comes first. The reference points to static data and stays
// valid.
const SpriteRows& unitFigure(int unitClass) { return kFigures[unitClass - 1]; }

void drawUnit(Canvas& canvas, int unitClass, int x, int y, const Ramp& coat, bool facingLeft) {
    // Only 'c' and 'h' follow the side's ramp. With 16 steps the coat takes index 8 and the hat
    // 12; a ramp needs at least 9 steps for the hat's index to exist.
    const Legend legend = {
        {'c', coat.at(coat.count / 2)}, {'h', coat.at(coat.count / 2 + 4)}, {'s', ramp::kSkin.at(6)},
        {'k', ramp::kWood.at(8)},       {'g', ramp::kSteel.at(10)},         {'w', colour::kWhite},
        {'b', colour::kInk},
    };
    drawSprite(canvas, unitFigure(unitClass), legend, x, y, 1, facingLeft);
}
