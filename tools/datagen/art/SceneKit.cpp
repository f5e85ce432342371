/*
 * Paints reusable scene parts, such as backdrops, frames, people and props, straight into the
 * caller's canvas with tones from the palette ramps. Each routine works from back to front and
 * later strokes cover earlier ones, so the order of the calls is part of the picture. Rectangles
 * include their last row and column. People and the sack are built upwards from a base line and
 * scaled by height, while the automaton scales by width. The routines that frame an area hand back
 * the rectangle left inside for content, and irregular textures vary with the caller's seed.
 * Nothing is remembered between calls.
 */
#include "datagen/art/SceneKit.h"

#include <algorithm>

#include "datagen/art/Lettering.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"

// Whole ramps rather than single tones, because drawFigure takes a middle, a dark and a light tone
// from one coat.
const std::array<Ramp, 5> kTroopCoats = {ramp::kIce, ramp::kSteel, ramp::kSnow, ramp::kPine, ramp::kRed};

// Layers run from the sky forward, each with its own seed offset so that their patterns differ.
// With area.y0 = 0 and horizon = 90 the aurora ends at 60, the far ridge spans 45 to 94, the near
// one 68 to 96, and the snow starts at 94.
void drawWinterLandscape(Canvas& canvas, Rect area, int horizon, uint32_t seed) {
    drawNightSky(canvas, {area.x0, area.y0, area.x1, horizon}, seed);
    drawAurora(canvas, {area.x0, area.y0, area.x1, area.y0 + (horizon - area.y0) * 2 / 3}, seed + 1);
    // Under a sky of fewer than 24 rows the ridge keeps 12 rows, so the peaks do not flatten away.
    const int ridgeHeight = std::max(12, (horizon - area.y0) / 2);
    drawMountains(canvas, {area.x0, horizon - ridgeHeight, area.x1, horizon + 4}, ramp::kStone, seed + 2);
    drawMountains(canvas, {area.x0, horizon - ridgeHeight / 2, area.x1, horizon + 6}, ramp::kIce, seed + 3);
    // Must come after the mountains: their boxes reach below the horizon, and the snow covers the
    // feet of the nearer ridge.
    drawSnowField(canvas, {area.x0, horizon + 4, area.x1, area.y1}, seed + 4);
}

// The wall fills the rows above floorY and the floor the rest, so floorY should lie within the
// area. The stone flag picks masonry, otherwise the wall gets a dark upright seam every 14
// columns.
void drawInterior(Canvas& canvas, Rect area, int floorY, const Ramp& wall, bool stone, uint32_t seed) {
    for (int y = area.y0; y < floorY; ++y)
        for (int x = area.x0; x <= area.x1; ++x) {
            double level = 0.3 + 0.25 * valueNoise(x, y, 9, seed);
            if (stone) {
                const int row = (y - area.y0) / 12;
                // Odd courses shift by half a block of 22. In course 0 the joints fall at offsets
                // 0, 22 and 44, in course 1 at 11, 33 and 55, as in a bonded wall.
                const int joint = (x - area.x0 + (row % 2) * 11) % 22;
                if ((y - area.y0) % 12 == 0 || joint == 0) level = 0.1;
            } else if ((x - area.x0) % 14 == 0) {
                level = 0.08;
            }
            canvas.set(x, y, ditheredShade(wall, level, x, y));
        }
    for (int y = floorY; y <= area.y1; ++y) {
        // Runs from 0 at the wall to 1 at the bottom edge, so the boards brighten towards the
        // viewer. The lower bound of 1 avoids dividing by zero when the floor is a single row.
        const double depth = double(y - floorY) / std::max(1, area.y1 - floorY);
        for (int x = area.x0; x <= area.x1; ++x) {
            const bool seam = (y - floorY) % 7 == 0;
            canvas.set(x, y, seam ? ramp::kWood.at(2) : ditheredShade(ramp::kWood, 0.3 + 0.3 * depth, x, y));
        }
    }
    // The skirting replaces the lowest two rows of the wall, so it has to follow the wall loop.
    canvas.fill({area.x0, floorY - 2, area.x1, floorY - 1}, ramp::kWood.at(3));
}

// The area is the glass alone. The frame adds two pixels on each side and the snow on the sill one
// more row below, so leave that margin free. The glazing bars go over the gradient, which would
// otherwise hide them.
void drawWarmWindow(Canvas& canvas, Rect area) {
    canvas.fill(area.grown(2), ramp::kWood.at(3));
    verticalGradient(canvas, area, ramp::kWarm, 0.95, 0.55);
    canvas.fill({area.centreX(), area.y0, area.centreX(), area.y1}, ramp::kWood.at(2));
    canvas.fill({area.x0, area.centreY(), area.x1, area.centreY()}, ramp::kWood.at(2));
    canvas.fill({area.x0 - 2, area.y1 + 2, area.x1 + 2, area.y1 + 3}, ramp::kSnow.at(14));
}

Rect drawPlate(Canvas& canvas, Rect area, const std::string& title, const DialogLook& look) {
    // The dialog is drawn at the origin of a canvas of its own, which borrows the target's glyphs,
    // and is then pasted into place.
    Canvas plate(area.width(), area.height(), canvas.glyphs());
    const Rect field = drawDialog(plate, title, look);
    canvas.paste(plate, plate.bounds(), area.x0, area.y0);
    // drawDialog reports its field relative to the plate. Shifting it by the plate's corner gives
    // coordinates the caller can use on the target canvas.
    return field.moved(area.x0, area.y0);
}

// Returns the usable inside, four pixels in from each edge: three for the bevel and one for the
// field's border. An area from 0,0 to 99,39 leaves 4,4 to 95,35.
Rect drawPanel(Canvas& canvas, Rect area, const Ramp& frame, uint8_t field) {
    drawBevel(canvas, area, frame);
    const Rect inner = area.grown(-3);
    drawField(canvas, inner, field);
    return inner.grown(-1);
}

// Draws only the recess, at six columns per digit. For three digits at x = 100 it spans 97 to 120
// when x is the left end, and 78 to 101 when rightEnd is set.
void drawNumberWell(Canvas& canvas, int x, int y, int digits, bool rightEnd) {
    const int width = 6 * digits;
    const int left = rightEnd ? x - 1 - width : x;
    drawField(canvas, {left - 3, y - 1, left + width + 2, y + 9}, tone::kWell);
}

// The level is constant, so the dither is even and leaves a quiet ground. The light frame lies one
// pixel outside the area, and its tone is the third from the ramp's end, so the ramp needs at
// least three.
void drawCalmBand(Canvas& canvas, Rect area, const Ramp& ramp, double level) {
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x) canvas.set(x, y, ditheredShade(ramp, level, x, y));
    canvas.frame(area, colour::kInk);
    canvas.frame(area.grown(1), ramp.at(ramp.count - 3));
}

namespace {

// Head, eyes and mouth or beard; the eyes grow with the head.
void drawFace(Canvas& canvas, int x, int headY, int head, bool beard) {
    canvas.ellipse(x, headY, head - 1, head, ramp::kSkin.at(5));
    canvas.ellipse(x - 1, headY - 1, head - 3, head - 2, ramp::kSkin.at(6));
    // The eye is a square that grows in steps: 1 pixel for a head of 3, 2 for 6 and 3 for 10. Both
    // eyes mirror about the line between columns x - 1 and x, which is why the left one carries an
    // extra -1.
    const int eye = std::max(1, (head + 2) / 4);
    canvas.fill({x - head / 3 - eye, headY - eye / 2, x - head / 3 - 1, headY - eye / 2 + eye - 1}, colour::kInk);
    canvas.fill({x + head / 3, headY - eye / 2, x + head / 3 + eye - 1, headY - eye / 2 + eye - 1}, colour::kInk);
    // Smaller heads have no room for cheeks beside the eyes.
    if (head >= 6) {
        canvas.set(x - head / 2 - 1, headY + head / 3, ramp::kSkin.at(8));
        canvas.set(x + head / 2, headY + head / 3, ramp::kSkin.at(8));
    }
    // The beard hangs three pixels below the chin and takes the place of the mouth.
    if (beard) canvas.polygon({{x - head + 1, headY + 1}, {x + head - 1, headY + 1}, {x, headY + head + 3}}, ramp::kSnow.at(12));
    else canvas.line(x - std::max(1, head / 4), headY + head / 2 + 1, x + std::max(1, head / 4), headY + head / 2 + 1, ramp::kSkin.at(2));
}

}  // namespace

// Builds a person upwards from baseY with all proportions taken from height. At 66 the head radius
// is 6, the neck sits 48 rows above the base, the hem 13 and the crown of the head 60. The row or
// two beyond that are for the hat, yet a pointed hat rises above the nominal height, so leave
// space over it.
void drawFigure(Canvas& canvas, int x, int baseY, int height, const FigureLook& look) {
    const int head = std::max(3, height / 11);  // the head's radius
    const int shoulders = std::max(4, height / 6);
    // Three head radii below the nominal top: one for the hat and two for the head itself.
    const int neckY = baseY - height + head * 3;
    const int hemY = baseY - height / 5;
    // The coat's tones lie at offsets -4, 0 and +3 from the middle of its ramp, so a coat ramp
    // needs at least eight tones to keep these indices in range. The hat's light tone at +4 asks
    // for nine.
    const uint8_t coat = look.coat.at(look.coat.count / 2), coatDark = look.coat.at(look.coat.count / 2 - 4),
                  coatLight = look.coat.at(look.coat.count / 2 + 3);
    // Boots and legs below the coat.
    canvas.fill({x - shoulders / 2 - 1, hemY, x - 1, baseY - 2}, ramp::kStone.at(4));
    canvas.fill({x + 1, hemY, x + shoulders / 2 + 1, baseY - 2}, ramp::kStone.at(3));
    canvas.fill({x - shoulders / 2 - 2, baseY - 2, x - 1, baseY}, ramp::kWood.at(1));
    canvas.fill({x + 1, baseY - 2, x + shoulders / 2 + 2, baseY}, ramp::kWood.at(1));
    // Coat, flaring towards the hem, lit from the left.
    canvas.polygon({{x - shoulders, neckY}, {x + shoulders, neckY}, {x + shoulders + 3, hemY}, {x - shoulders - 3, hemY}},
                   coat);
    // Repaints the right side of the coat in the dark tone, which must follow the full coat shape
    // and precede the hem.
    canvas.polygon({{x + shoulders / 3, neckY}, {x + shoulders, neckY}, {x + shoulders + 3, hemY}, {x + shoulders / 3 + 1, hemY}},
                   coatDark);
    canvas.line(x - shoulders + 1, neckY + 1, x - shoulders - 2, hemY - 1, coatLight);
    canvas.fill({x - shoulders - 3, hemY - 2, x + shoulders + 3, hemY}, ramp::kSnow.at(13));
    canvas.line(x, neckY + 2, x, hemY - 3, coatDark);
    // Arms hanging at the sides with mittens.
    const int armBottom = neckY + (hemY - neckY) * 2 / 3;
    // The arms use the dark tone so that they stand out against the lit side of the coat.
    canvas.polygon({{x - shoulders, neckY + 1}, {x - shoulders - 3, armBottom}, {x - shoulders + 1, armBottom},
                    {x - shoulders + 2, neckY + 3}},
                   coatDark);
    canvas.polygon({{x + shoulders, neckY + 1}, {x + shoulders + 3, armBottom}, {x + shoulders - 1, armBottom},
                    {x + shoulders - 2, neckY + 3}},
                   coatDark);
    const int mitten = std::max(2, height / 36);
    canvas.ellipse(x - shoulders - 1, armBottom + mitten - 1, mitten, mitten, ramp::kRed.at(6));
    canvas.ellipse(x + shoulders + 1, armBottom + mitten - 1, mitten, mitten, ramp::kRed.at(6));
    // A belt and a fur collar once the figure is large enough to show them.
    if (height >= 40) {
        const int beltY = neckY + (hemY - neckY) * 2 / 5, belt = std::max(1, height / 40);
        canvas.fill({x - shoulders, beltY, x + shoulders, beltY + belt}, ramp::kWood.at(2));
        canvas.fill({x - belt, beltY - 1, x + belt, beltY + belt + 1}, ramp::kGold.at(3));
        // Drawn before the face, so the chin overlaps the collar.
        canvas.ellipse(x, neckY + 1, shoulders - 1, std::max(1, head / 3), ramp::kSnow.at(13));
    }
    // kClear stands for no badge. Otherwise a square of four by four pixels sits on the left of
    // the chest as seen by the viewer.
    if (look.badge != colour::kClear) canvas.fill({x - shoulders / 2 - 1, neckY + 4, x - shoulders / 2 + 2, neckY + 7}, look.badge);
    // One radius above the neck, so the chin meets the coat without a gap.
    const int headY = neckY - head;
    drawFace(canvas, x, headY, head, look.beard);
    const uint8_t hat = look.hat.at(look.hat.count / 2), hatLight = look.hat.at(look.hat.count / 2 + 4);
    const int top = headY - head;
    switch (look.hatKind) {
        case Hat::Hood:
            // The lower edge turns inward at eye level and the sides run down to the chin, which
            // leaves the face open.
            canvas.polygon({{x - head - 1, headY + head}, {x - head, top}, {x, top - 2}, {x + head, top}, {x + head + 1, headY + head},
                            {x + head - 1, headY - 1}, {x - head + 1, headY - 1}},
                           hat);
            canvas.line(x - head + 1, headY - 2, x + head - 1, headY - 2, ramp::kSnow.at(14));
            break;
        case Hat::Fur:
            canvas.fill({x - head, top - 3, x + head, headY - head / 2}, hat);
            canvas.fill({x - head - 1, headY - head / 2 - 1, x + head + 1, headY - head / 2 + 1}, ramp::kSnow.at(13));
            break;
        case Hat::Helmet:
            canvas.ellipse(x, headY - head / 2, head + 1, head / 2 + 2, hat);
            canvas.fill({x - head - 2, headY - 1, x + head + 2, headY}, hatLight);
            canvas.line(x, top - 3, x, top - 6, hatLight);
            break;
        case Hat::Pointed:
            canvas.polygon({{x - head - 1, headY - 1}, {x + head + 1, headY - 1}, {x + 2, top - head * 2}}, hat);
            canvas.set(x + 2, top - head * 2 - 1, colour::kWhite);
            break;
        // A bare head still uses the hat ramp, for a strip across the top and one down each side.
        case Hat::Bare:
            canvas.fill({x - head + 1, top, x + head - 1, top + 1}, hat);
            canvas.fill({x - head, top + 1, x - head + 1, headY + 2}, hat);
            canvas.fill({x + head - 1, top + 1, x + head, headY + 2}, hat);
            break;
        case Hat::Crown:
            canvas.polygon({{x - head - 1, top + 1}, {x + head + 1, top + 1}, {x + head + 3, neckY + head}, {x - head - 3, neckY + head}},
                           hat);
            // The shape behind the head was painted over the first face, so the face is drawn
            // again before the gold goes on.
            drawFace(canvas, x, headY, head, look.beard);
            canvas.fill({x - head + 1, top - 2, x + head - 1, top + 1}, ramp::kGold.at(3));
            // Three points, at the middle and at head - 2 columns to either side, so they follow
            // the head's size.
            for (int i = -1; i <= 1; ++i) canvas.fill({x + i * (head - 2) - 1, top - 5, x + i * (head - 2), top - 2}, ramp::kGold.at(4));
            break;
    }
}

void drawCrystal(Canvas& canvas, int x, int y, int radius) {
    // Shrinking discs, each covering all but the rim of the last; growing ones would hide
    // everything beneath. With radius 9 the level starts at 0 for ring 12 and reaches 0.25 at ring
    // 9, where the glow gives way to ice of shade 0.59.
    for (int ring = radius + 3; ring > 0; --ring) {
        const double level = 1.0 - double(ring) / (radius + 3);
        // The dither is asked once per ring, at its rightmost point, so a glow ring has one tone
        // throughout.
        canvas.ellipse(x, y, ring, ring, ring > radius ? ditheredShade(ramp::kGlow, level * 0.6, x + ring, y)
                                                       : ramp::kIce.shade(0.45 + 0.55 * level));
    }
    canvas.polygon({{x, y - radius}, {x + radius * 2 / 3, y}, {x, y + radius}, {x - radius * 2 / 3, y}}, ramp::kIce.at(28));
    // A white upper right quarter makes the flat diamond read as a cut stone.
    canvas.polygon({{x, y - radius}, {x + radius * 2 / 3, y}, {x, y}}, colour::kWhite);
    canvas.line(x - radius * 2 / 3, y, x + radius * 2 / 3, y, ramp::kIce.at(18));
}

void drawGoodsSack(Canvas& canvas, int cx, int baseY, int height) {
    // Turns a fraction of the height into whole pixels. Adding 0.5 before the cut rounds properly
    // only for positive values, so left and right are made by subtracting or by a sign outside the
    // call.
    const auto at = [&](double u) { return int(u * height + 0.5); };
    // The minimums keep a tiny sack from losing its body or neck.
    const int bodyRx = std::max(3, at(0.42)), bodyRy = std::max(3, at(0.36)), neck = std::max(1, at(0.08));
    const int bodyY = baseY - bodyRy, neckY = baseY - at(0.74), topY = baseY - height + 1;
    const uint8_t cloth = ramp::kWood.at(9);
    // The frayed cloth above the knot, then the body with its shoulders up to the neck.
    const std::vector<std::pair<int, int>> frill = {{cx - neck, neckY}, {cx - at(0.2), topY + at(0.05)}, {cx - at(0.1), topY},
                                                    {cx - at(0.02), topY + at(0.06)}, {cx + at(0.07), topY}, {cx + at(0.19), topY + at(0.04)},
                                                    {cx + neck, neckY}};
    const std::vector<std::pair<int, int>> shoulders = {{cx - neck - 1, neckY + 1}, {cx - bodyRx + at(0.08), bodyY - at(0.12)},
                                                        {cx + bodyRx - at(0.08), bodyY - at(0.12)}, {cx + neck + 1, neckY + 1}};
    canvas.ellipse(cx + at(0.08), baseY, bodyRx + at(0.06), std::max(1, at(0.05)), ramp::kStone.at(1));  // its shadow
    // Ink shapes come first and the cloth goes over them slightly smaller, so the ink left showing
    // forms the outline.
    canvas.polygon(frill, colour::kInk);
    canvas.ellipse(cx, bodyY, bodyRx + 1, bodyRy + 1, colour::kInk);
    canvas.polygon({{cx - neck - 2, neckY}, {cx - bodyRx + at(0.06), bodyY - at(0.12)}, {cx + bodyRx - at(0.06), bodyY - at(0.12)},
                    {cx + neck + 2, neckY}},
                   colour::kInk);
    // The same seven points in the same order, pulled in by a pixel. These indices depend on the
    // order of the list above.
    canvas.polygon({{frill[0].first + 1, frill[0].second}, {frill[1].first + 1, frill[1].second + 1}, {frill[2].first, frill[2].second + 1},
                    {frill[3].first, frill[3].second + 1}, {frill[4].first, frill[4].second + 1}, {frill[5].first - 1, frill[5].second + 1},
                    {frill[6].first - 1, frill[6].second}},
                   cloth);
    canvas.polygon(shoulders, cloth);
    canvas.ellipse(cx, bodyY, bodyRx, bodyRy, cloth);
    shadeRound(canvas, {cx - bodyRx, topY, cx + bodyRx, baseY}, cloth, ramp::kWood, 0.3, 0.85);
    // The weave, the folds drawn up to the neck, a patch with its stitches.
    for (int y = topY; y <= baseY; y += 3)
        for (int x = cx - bodyRx; x <= cx + bodyRx; x += 3) {
            // Odd rows of the weave shift by one column. The test reads back what was painted, so
            // this must follow the shading: only wood tones from the fifth up go one step darker,
            // and the ink outline stays as it is.
            const uint8_t here = canvas.at(x + (y / 3) % 2, y);
            if (here >= ramp::kWood.first + 5 && here <= ramp::kWood.last()) canvas.set(x + (y / 3) % 2, y, here - 1);
        }
    // Folds appear from a height of 24 and the patch from 40, as smaller sacks lack the pixels for
    // them.
    if (height >= 24)
        for (int side : {-1, 1}) canvas.line(cx + side * neck, neckY + 2, cx + side * at(0.2), bodyY, ramp::kWood.at(5));
    if (height >= 40) {
        const Rect patch{cx + at(0.06), bodyY + at(0.04), cx + at(0.22), bodyY + at(0.18)};
        canvas.fill(patch, ramp::kWood.at(6));
        for (int x = patch.x0; x <= patch.x1; x += 2) {
            canvas.set(x, patch.y0, ramp::kWood.at(12));
            canvas.set(x, patch.y1, ramp::kWood.at(12));
        }
    }
    // The rope round the neck, its knot and loose end.
    const int rope = std::max(1, height / 24);
    // The rope goes on last because it hides the seam between the frill and the shoulders.
    canvas.fill({cx - neck - 2, neckY - rope, cx + neck + 2, neckY + rope}, ramp::kRed.at(5));
    canvas.line(cx - neck - 2, neckY - rope, cx + neck + 2, neckY - rope, ramp::kRed.at(9));
    canvas.ellipse(cx + neck + 2, neckY, rope + 1, rope + 1, ramp::kRed.at(6));
    canvas.line(cx + neck + 2, neckY + rope, cx + neck + 2 + at(0.06), neckY + at(0.18), ramp::kRed.at(5));
}

void drawIceCave(Canvas& canvas, Rect area, uint32_t seed) {
    verticalGradient(canvas, area, ramp::kIce, 0.5, 0.12);
    // One unit per 132 columns, so a cave 264 wide gets icicles of twice the size and spacing.
    const int unit = std::max(1, area.width() / 132);
    for (int x = area.x0 + 4; x < area.x1; x += 15 * unit) {  // icicles from the roof
        // The second argument separates the two draws, so sideways shift and length vary
        // independently. Both depend on the absolute column, hence moving the area changes the
        // icicles even with the same seed.
        const int at = x + int(5 * hashUnit(x, 0, seed)), length = (8 + int(13 * hashUnit(x, 1, seed))) * unit;
        canvas.polygon({{at - 3 * unit, area.y0}, {at, area.y0 + length}, {at + 3 * unit, area.y0}}, ramp::kIce.at(26));
        canvas.line(at - 1, area.y0, at, area.y0 + length - 2, ramp::kIce.at(31));
    }
    sprinkle(canvas, area, ramp::kIce.at(31), 0.004, seed + 1);
    // The floor takes a sixteenth of the height. Below 16 rows the division gives 0 and only the
    // last row remains.
    const int floor = area.y1 - area.height() / 16;
    canvas.fill({area.x0, floor, area.x1, area.y1}, ramp::kIce.at(20));
    canvas.fill({area.x0, floor, area.x1, floor}, ramp::kIce.at(28));
}

void drawIceAutomaton(Canvas& canvas, Rect body) {
    // The machine is laid out on a grid 84 units wide and 96 tall. The vertical scale also comes
    // from the width, so body.y1 has no effect: a body 168 wide gives two pixels per unit and a
    // cabinet about 192 rows tall.
    const double u = body.width() / 84.0;
    const auto X = [&](double x) { return body.x0 + int(x * u + 0.5); };
    const auto Y = [&](double y) { return body.y0 + int(y * u + 0.5); };
    const auto box = [&](double x0, double y0, double x1, double y1) { return Rect{X(x0), Y(y0), X(x1), Y(y1)}; };
    // Never below one pixel, which keeps small details visible and also guarantees that the frost
    // loop advances.
    const auto R = [&](double r) { return std::max(1, int(r * u + 0.5)); };
    // The cabinet, rounded at the top, its steel lit from the left, frost on its crown.
    const uint8_t steel = ramp::kSteel.at(8);
    canvas.ellipse(X(42), Y(16), R(42) + 1, R(16) + 1, colour::kInk);
    canvas.fill(box(0, 16, 84, 96).grown(1), colour::kInk);
    canvas.ellipse(X(42), Y(16), R(42), R(16), steel);
    canvas.fill(box(0, 16, 84, 96), steel);
    shadeRound(canvas, box(0, 0, 84, 96), steel, ramp::kSteel, 0.25, 0.9);
    for (int x = X(4); x <= X(80); x += R(4)) {
        const double d = (x - X(42)) / u;
        // The parabola bends the frost along the rounded roof: row 2 at the middle and about row
        // 14 at the ends, where d is 38.
        canvas.set(x, Y(2 + d * d / 120), ramp::kSnow.at(15));
    }
    for (double y : {24.0, 90.0})
        for (double x : {5.0, 79.0}) canvas.set(X(x), Y(y), ramp::kSteel.at(14));  // rivets
    // The window with four ices on a shelf.
    const Rect glass = box(12, 14, 72, 48);
    canvas.fill(glass.grown(1), colour::kInk);
    verticalGradient(canvas, glass, ramp::kIce, 0.85, 0.45);
    canvas.line(glass.x0 + 3, glass.y0 + 2, glass.x0 + glass.width() / 6, glass.y0 + 2, ramp::kSnow.at(15));
    canvas.fill(box(12, 44, 72, 45), ramp::kSteel.at(5));
    for (int i = 0; i < 4; ++i) {
        const double x = 21 + i * 14;
        // The stick comes before the ice, whose ink outline then overlaps its top end. It stops
        // just above the shelf at row 44.
        canvas.fill(box(x, 35, x + 1, 43), ramp::kWood.at(11));
        canvas.ellipse(X(x), Y(28), R(5), R(8), colour::kInk);
        // Each ice is one red tone lighter than its left neighbour, from 9 to 12.
        canvas.ellipse(X(x), Y(28), R(4), R(7), ramp::kRed.at(9 + i));
        canvas.line(X(x - 2), Y(24), X(x - 2), Y(30), ramp::kRed.at(15));
    }
    // The face: two eyes of green light and a speaking grille.
    const Rect face = box(12, 54, 72, 70);
    canvas.fill(face.grown(1), colour::kInk);
    canvas.fill(face, ramp::kNight.at(2));
    for (int side : {-1, 1}) {
        canvas.ellipse(X(42 + side * 14), Y(60), R(5), R(3), ramp::kGlow.at(1));
        canvas.ellipse(X(42 + side * 14), Y(60), R(3), R(2), ramp::kGlow.at(4));
        // The glint is offset by whole pixels rather than grid units, so it stays a single dot at
        // any scale.
        canvas.set(X(42 + side * 14) - 1, Y(60) - 1, colour::kWhite);
    }
    for (double x = 32; x <= 52; x += 3) canvas.line(X(x), Y(66), X(x), Y(68), ramp::kGlow.at(2));
    // Buttons, the coin slot and the tray the ices drop into.
    for (int i = 0; i < 3; ++i) {
        const int bx = X(20 + 12 * i), by = Y(79);
        canvas.ellipse(bx, by, R(4), R(4), colour::kInk);
        // Red, gold and green from left to right, chosen by index.
        canvas.ellipse(bx, by, R(3), R(3), i == 0 ? ramp::kRed.at(9) : i == 1 ? ramp::kGold.at(3) : ramp::kPine.at(10));
        canvas.set(bx - 1, by - 1, colour::kWhite);
    }
    canvas.fill(box(60, 74, 68, 84), colour::kInk);
    canvas.fill(box(63, 76, 64, 82), ramp::kSteel.at(1));
    canvas.fill(box(22, 87, 62, 93), colour::kInk);
    canvas.fill(box(23, 88, 61, 89), ramp::kSteel.at(3));
}
