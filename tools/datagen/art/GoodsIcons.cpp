/*
 * Paints small pictures of goods from plain shapes, at two sizes. A goods number picks a painter
 * from one table, and each painter draws at offsets from the top-left corner it is given, staying
 * inside a 32 x 32 cell and leaving the rest of the cell untouched. The full-size path lays a
 * plate first and paints straight onto the target canvas; the half-size path paints onto a scratch
 * canvas and reduces that, so both sizes follow one drawing. Within a painter later shapes cover
 * earlier ones, so the order of calls is part of the picture.
 */
#include "datagen/art/GoodsIcons.h"

#include <algorithm>

#include "datagen/Palette.h"
#include "datagen/art/Shading.h"

namespace {

void iceLolly(Canvas& c, int x, int y) {  // EIS AM STIEL
    c.fill({x + 14, y + 20, x + 17, y + 29}, ramp::kWood.at(11));
    // The ink ellipse is one pixel larger in both radii than the red one laid over it, and what
    // remains visible is the outline. It also hides the top of the stick.
    c.ellipse(x + 15, y + 12, 7, 10, colour::kInk);
    c.ellipse(x + 15, y + 12, 6, 9, ramp::kRed.at(10));
    c.ellipse(x + 13, y + 9, 2, 4, ramp::kRed.at(14));
    c.fill({x + 9, y + 15, x + 21, y + 17}, ramp::kWood.at(12));
}

void sundae(Canvas& c, int x, int y) {  // EISBECHER
    c.polygon({{x + 6, y + 14}, {x + 26, y + 14}, {x + 19, y + 26}, {x + 13, y + 26}}, ramp::kIce.at(22));
    c.fill({x + 15, y + 26, x + 17, y + 28}, ramp::kIce.at(18));
    c.fill({x + 10, y + 29, x + 22, y + 30}, ramp::kIce.at(18));
    c.ellipse(x + 11, y + 11, 5, 4, colour::kPaper);
    c.ellipse(x + 20, y + 11, 5, 4, ramp::kSkin.at(4));
    c.ellipse(x + 16, y + 7, 5, 4, ramp::kRed.at(12));
    c.ellipse(x + 17, y + 2, 2, 2, ramp::kRed.at(8));
}

void stickInIce(Canvas& c, int x, int y) {  // STIEL AM EIS
    c.fill({x + 5, y + 12, x + 26, y + 29}, ramp::kIce.at(24));
    c.fill({x + 5, y + 12, x + 26, y + 13}, ramp::kIce.at(30));
    c.fill({x + 23, y + 12, x + 26, y + 29}, ramp::kIce.at(18));
    c.frame({x + 5, y + 12, x + 26, y + 29}, colour::kInk);
    c.fill({x + 14, y + 2, x + 17, y + 22}, ramp::kWood.at(11));
    // The stick is drawn over the block and its lower part then repainted darker, so that it seems
    // to be seen through the ice from y + 14 down.
    c.fill({x + 14, y + 14, x + 17, y + 22}, ramp::kWood.at(8));
}

void fire(Canvas& c, int x, int y) {  // KAMINFEUER
    c.fill({x + 4, y + 24, x + 27, y + 29}, ramp::kStone.at(6));
    c.fill({x + 7, y + 22, x + 24, y + 25}, ramp::kWood.at(5));
    // The three flames are nested from the largest and darkest to the smallest and brightest; in
    // another order the big one would hide the others.
    c.polygon({{x + 8, y + 23}, {x + 12, y + 6}, {x + 16, y + 14}, {x + 20, y + 3}, {x + 24, y + 23}}, ramp::kWarm.at(6));
    c.polygon({{x + 11, y + 23}, {x + 14, y + 12}, {x + 17, y + 17}, {x + 20, y + 10}, {x + 21, y + 23}}, ramp::kWarm.at(12));
    c.polygon({{x + 14, y + 23}, {x + 16, y + 16}, {x + 19, y + 23}}, ramp::kWarm.at(15));
}

void iceBlock(Canvas& c, int x, int y) {  // NATUREIS
    // Three faces meet at (x + 16, y + 18). Their shades 29, 22 and 15 for top, left and right
    // make the block look solid, lit from the upper left.
    c.polygon({{x + 4, y + 12}, {x + 16, y + 6}, {x + 28, y + 12}, {x + 16, y + 18}}, ramp::kIce.at(29));
    c.polygon({{x + 4, y + 12}, {x + 16, y + 18}, {x + 16, y + 29}, {x + 4, y + 23}}, ramp::kIce.at(22));
    c.polygon({{x + 16, y + 18}, {x + 28, y + 12}, {x + 28, y + 23}, {x + 16, y + 29}}, ramp::kIce.at(15));
    c.line(x + 8, y + 16, x + 12, y + 24, colour::kWhite);
}

void iceWine(Canvas& c, int x, int y) {  // EISWEIN
    c.fill({x + 8, y + 12, x + 15, y + 29}, ramp::kPine.at(6));
    c.fill({x + 10, y + 4, x + 13, y + 12}, ramp::kPine.at(6));
    c.fill({x + 9, y + 17, x + 14, y + 23}, colour::kPaper);
    c.fill({x + 9, y + 5, x + 9, y + 27}, ramp::kPine.at(11));
    c.ellipse(x + 22, y + 14, 5, 5, ramp::kIce.at(28));
    c.ellipse(x + 22, y + 15, 4, 3, ramp::kGold.at(3));
    c.fill({x + 21, y + 19, x + 22, y + 27}, ramp::kIce.at(28));
    c.fill({x + 18, y + 28, x + 26, y + 29}, ramp::kIce.at(28));
}

void goldBars(Canvas& c, int x, int y) {  // GOLDBARREN
    auto bar = [&c](int bx, int by) {
        c.polygon({{bx, by + 8}, {bx + 3, by}, {bx + 13, by}, {bx + 16, by + 8}}, ramp::kGold.at(2));
        c.fill({bx + 3, by + 1, bx + 13, by + 2}, ramp::kGold.at(4));
        c.line(bx, by + 8, bx + 16, by + 8, ramp::kWood.at(3));
    };
    // A bar is 17 pixels wide and the lower two start 12 apart, so the right one overlaps the left
    // by 5. The third starts 9 higher and its base line falls on y + 19, just above them.
    bar(x + 2, y + 20);
    bar(x + 14, y + 20);
    bar(x + 8, y + 11);
}

void crate(Canvas& c, int x, int y) {  // ALLES MOEGLICHE
    c.fill({x + 4, y + 14, x + 27, y + 29}, ramp::kWood.at(9));
    c.frame({x + 4, y + 14, x + 27, y + 29}, ramp::kWood.at(3));
    c.line(x + 4, y + 14, x + 27, y + 29, ramp::kWood.at(5));
    c.ellipse(x + 10, y + 10, 4, 4, ramp::kRed.at(10));
    c.fill({x + 16, y + 4, x + 19, y + 13}, ramp::kSteel.at(10));
    c.ellipse(x + 24, y + 10, 3, 3, ramp::kGlow.at(3));
}

void chips(Canvas& c, int x, int y) {  // KOHLE
    for (int i = 0; i < 4; ++i) {
        // The stack grows upwards, with centres at y + 25, 21, 17 and 13, so each chip covers the
        // back of the one below and leaves its front edge showing.
        const int cy = y + 25 - i * 4;
        c.ellipse(x + 12, cy, 8, 3, colour::kInk);
        c.ellipse(x + 12, cy - 1, 7, 2, i % 2 ? ramp::kGold.at(3) : ramp::kGold.at(4));
    }
    c.ellipse(x + 22, y + 24, 7, 3, colour::kInk);
    c.ellipse(x + 22, y + 23, 6, 2, ramp::kGold.at(3));
    c.fill({x + 10, y + 10, x + 14, y + 11}, ramp::kGold.at(1));
}

// The position in this table is the goods number, and the chips must stay at index 8 to match
// kChipsIcon. The index is used unchecked, so callers must pass 0 to 8.
void (*const kPainters[])(Canvas&, int, int) = {iceLolly, sundae, stickInIce, fire, iceBlock, iceWine, goldBars, crate, chips};

}  // namespace

void drawGoodsIcon(Canvas& canvas, int goods, int x, int y) {
    const Rect plate = block(x, y, 32, 32);
    verticalGradient(canvas, plate, ramp::kNight, 0.5, 0.15);
    canvas.frame(plate, ramp::kNight.at(14));
    kPainters[goods](canvas, x, y);
}

void drawGoodsPicture(Canvas& canvas, int goods, int centreX, int centreY) {
    // The icon's own drawing at half its size: of each 2 x 2 block the
    // colour most of it shows, ink where an outline runs through it.
    Canvas icon(32, 32, canvas.glyphs());
    // Painted without the plate, because the reduction below takes kClear to mean that nothing was
    // drawn there.
    kPainters[goods](icon, 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t colours[4];
            int drawn = 0, ink = 0;
            for (int k = 0; k < 4; ++k) {
                // k walks the block row by row: for x = 5, y = 3 it reads (10, 6), (11, 6), (10,
                // 7) and (11, 7).
                const uint8_t c = icon.at(2 * x + k % 2, 2 * y + k / 2);
                if (c == colour::kClear) continue;
                colours[drawn++] = c;
                ink += c == colour::kInk;
            }
            // A block with fewer than two painted pixels is left out, so the target shows through
            // and the silhouette does not grow.
            if (drawn < 2) continue;
            uint8_t pick = colours[0];
            int best = 0;
            for (int i = 0; i < drawn; ++i) {
                const int count = int(std::count(colours, colours + drawn, colours[i]));
                // Ink has no vote here, and the strict comparison lets the colour read first win a
                // tie: red, wood, wood, red gives red.
                if (colours[i] != colour::kInk && count > best) best = count, pick = colours[i];
            }
            // Two ink pixels of four turn the block to ink and keep the outline whole, while a
            // single one gives way to the other colour.
            if (ink >= 2 || best == 0) pick = colour::kInk;
            canvas.set(centreX - 8 + x, centreY - 8 + y, pick);
        }
}
