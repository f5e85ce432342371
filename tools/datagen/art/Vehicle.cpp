/*
 * Draws the crawler once, facing right, and derives the other headings by moving its pixels, so a
 * change to the drawing reaches all four.
 */
#include "datagen/art/Vehicle.h"

#include "datagen/Palette.h"

namespace {

// Facing right: two tracks, the hull, the turret and the barrel.
Canvas crawlerFacingRight(const GlyphTable& glyphs) {
    Canvas tile(32, 32, glyphs);
    // The tracks come before the hull, whose outline then covers their inner ink rows at y 9 and
    // 22.
    for (int side : {5, 22}) {
        tile.fill({3, side, 26, side + 4}, colour::kInk);
        tile.fill({4, side + 1, 25, side + 3}, ramp::kSteel.at(3));
        for (int x = 5; x < 25; x += 3) tile.fill({x, side + 1, x, side + 3}, ramp::kSteel.at(8));
    }
    tile.fill({5, 9, 25, 22}, colour::kInk);
    tile.fill({6, 10, 24, 21}, ramp::kRed.at(8));
    tile.fill({6, 10, 24, 11}, ramp::kRed.at(12));
    tile.fill({6, 20, 24, 21}, ramp::kRed.at(4));
    tile.fill({21, 12, 23, 19}, ramp::kWarm.at(11));  // driver's window
    tile.ellipse(13, 15, 5, 4, colour::kInk);
    tile.ellipse(13, 15, 4, 3, ramp::kSteel.at(9));
    tile.fill({11, 13, 13, 14}, ramp::kSteel.at(13));
    tile.fill({17, 14, 30, 17}, colour::kInk);
    tile.fill({18, 15, 29, 16}, ramp::kSteel.at(6));
    return tile;
}

}  // namespace

// The barrel tip at (30, 15) goes to (1, 15) for Left, (15, 1) for Up and (15, 30) for Down. Left
// is a mirror and Down a swap of axes, not turns, so the hull's light edge stays at the top or the
// left in all headings.
Canvas vehicleTopDown(const GlyphTable& glyphs, Heading heading) {
    const Canvas right = crawlerFacingRight(glyphs);
    Canvas turned(32, 32, glyphs);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            switch (heading) {
                case Heading::Right: turned.set(x, y, right.at(x, y)); break;
                case Heading::Left: turned.set(31 - x, y, right.at(x, y)); break;
                case Heading::Up: turned.set(y, 31 - x, right.at(x, y)); break;
                case Heading::Down: turned.set(y, x, right.at(x, y)); break;
            }
        }
    return turned;
}
