/*
 * Paints the outdoor backdrops pixel by pixel and builds the objects that stand in them from
 * filled shapes. Backdrops fill or overlay a rectangle, while most objects are placed by their
 * foot, baseY, and grow upwards. drawCastle composes its towers with drawTower. The castle and the
 * lamp also read the canvas back and recolour what they find, so they depend on what was painted
 * before them; a lamp needs its snow first.
 */
#include "datagen/art/Scenery.h"

#include <algorithm>
#include <cmath>

#include "datagen/art/Lettering.h"
#include "datagen/art/Shading.h"

void drawNightSky(Canvas& canvas, Rect area, uint32_t seed) {
    verticalGradient(canvas, area, ramp::kNight, 0.05, 0.85);
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x) {
            // One hash decides both whether a pixel is a star and how bright it is, so a seed
            // gives the same sky each time.
            const double chance = hashUnit(x, y, seed);
            // The chance times 1000 is 0 to 3 here, which picks tones 12 to 15.
            if (chance < 0.004) canvas.set(x, y, ramp::kSnow.at(12 + int(chance * 1000)));
            else if (chance < 0.0055) canvas.set(x, y, ramp::kIce.at(24));
        }
}

// Works column by column over a finished sky and leaves that sky visible wherever the light is
// weak.
void drawAurora(Canvas& canvas, Rect area, uint32_t seed) {
    const int height = area.height();
    for (int x = area.x0; x <= area.x1; ++x) {
        // The sine repeats about every 180 columns; the noise breaks up its regular swing.
        const double wave = std::sin(x * 0.035 + seed) * 0.5 + valueNoise(x, 0, 40, seed) * 0.8;
        // With no wave the band's centre lies a quarter of the way down the area.
        const int centre = area.y0 + int(height * (0.25 + 0.2 * wave));
        const int reach = 6 + int(10 * valueNoise(x, 7, 25, seed + 3));
        // The band reaches twice as far up as down, so it fades out above and ends abruptly below.
        for (int y = centre - reach; y <= centre + reach / 2; ++y) {
            const double strength = 1.0 - std::abs(y - centre) / double(reach + 1);
            if (y < area.y0 || y > area.y1) continue;
            // With a reach of 11, the two rows on either side of the centre are solid, and the
            // rows from three to seven away are painted in a checkerboard that lets the sky
            // through.
            if (strength > 0.75) canvas.set(x, y, ditheredShade(ramp::kGlow, 0.35 + strength * 0.3, x, y));
            else if (strength > 0.4 && ((x + y) & 1)) canvas.set(x, y, ramp::kGlow.at(1));
        }
    }
}

// Each column is filled from its ridge line down to the bottom of the area, hiding whatever lay
// there.
void drawMountains(Canvas& canvas, Rect area, const Ramp& rock, uint32_t seed) {
    const int middle = area.y0 + area.height() / 2;
    // Layered noise stays near 0.5; stretched, the peaks use the full height.
    auto ridgeAt = [&](int x) { return std::clamp((layeredNoise(x, 0, 40, seed) - 0.3) * 2.5, 0.0, 1.0); };
    for (int x = area.x0; x <= area.x1; ++x) {
        // A ridge of 1 touches the top of the area and anything up to 0.375 stays flat at the
        // middle. With the top at 45 and the middle at 70, a ridge of 0.5 starts at row 65.
        const double ridge = ridgeAt(x);
        // Never below the middle, so a sky painted down to there meets it.
        const int top = std::min(middle, area.y0 + int((middle - area.y0) * (1.0 - ridge) * 1.6));
        // Faces turned to the left catch the light; the slope is taken over a
        // few columns so that the faces are broad.
        const bool lit = ridgeAt(x + 3) < ridgeAt(x - 3);
        for (int y = std::max(top, area.y0); y <= area.y1; ++y) {
            const int depth = y - top;
            // The noise varies the depth of the snow cap, giving it a ragged lower edge.
            const bool snowy = depth < 3 + int(8 * valueNoise(x, y, 7, seed + 5)) && top < middle + 4;
            // Light falls by 0.008 a row, so a face is 0.2 darker 25 rows below its ridge.
            const double light = (lit ? 0.75 : 0.4) - depth * 0.008 + 0.1 * valueNoise(x, y, 5, seed + 9);
            canvas.set(x, y, snowy ? ramp::kSnow.shade(light + 0.25) : rock.shade(light));
        }
    }
}

void drawSnowField(Canvas& canvas, Rect area, uint32_t seed) {
    for (int y = area.y0; y <= area.y1; ++y) {
        // Goes from 0 at the far edge to 1 at the near one, and the max keeps a field of one row
        // from dividing by zero.
        const double distance = double(y - area.y0) / std::max(1, area.height() - 1);
        for (int x = area.x0; x <= area.x1; ++x) {
            // Tripling y squeezes the noise vertically, which turns round patches into long, flat
            // drifts.
            const double drift = valueNoise(x, y * 3, 30, seed);
            canvas.set(x, y, ramp::kSnow.shade(0.25 + 0.45 * distance + 0.25 * drift));
        }
    }
}

// Here height measures the tiers alone and the trunk comes on top of it: a height of 24 gives a
// trunk of 6 rows and a tree that rises 30 above baseY.
void drawFir(Canvas& canvas, int x, int baseY, int height) {
    const int trunk = std::max(1, height / 8);
    canvas.fill({x - trunk / 2, baseY - trunk * 2, x + trunk / 2, baseY}, ramp::kWood.at(3));
    const int tiers = std::max(2, height / 8);
    for (int tier = 0; tier < tiers; ++tier) {
        // Each tier begins halfway down the one before and is painted over it. For a height of 24
        // the three tops lie 30, 24 and 18 rows above baseY, and the last tier ends where the
        // trunk begins.
        const int top = baseY - trunk * 2 - height + height * tier / (tiers + 1);
        const int bottom = top + height * 2 / (tiers + 1);
        const int half = std::max(2, height * (tier + 2) / (2 * (tiers + 1)));
        canvas.polygon({{x, top}, {x + half + 1, bottom}, {x - half, bottom}}, ramp::kPine.at(3));
        // Darkens the right half, as the light comes from the left.
        canvas.polygon({{x, top}, {x + half + 1, bottom}, {x + 1, bottom}}, ramp::kPine.at(1));
        canvas.line(x - half, bottom, x - 1, bottom - 1, ramp::kSnow.at(13));
        canvas.line(x, top, x - half / 2, top + (bottom - top) / 2, ramp::kSnow.at(10));
    }
}

// x is the left edge of the wall, not the middle. The roof takes half the height, so with 20 rows
// the eaves lie 10 above baseY and the ridge 20.
void drawHouse(Canvas& canvas, int x, int baseY, int width, int height, const HouseLook& look) {
    const int roofHeight = std::max(3, height / 2);
    const Rect wall{x, baseY - height + roofHeight, x + width - 1, baseY};
    canvas.fill(wall, look.wall.at(look.wall.count / 2));
    canvas.fill({wall.x1 - width / 4, wall.y0, wall.x1, wall.y1}, look.wall.at(look.wall.count / 2 - 3));
    // The roof reaches past the wall on both sides, so neighbours need some space between them.
    canvas.polygon({{x - 2, wall.y0}, {x + width / 2, wall.y0 - roofHeight}, {x + width + 2, wall.y0}},
                   look.roof.at(look.roof.count / 2));
    canvas.polygon({{x - 2, wall.y0}, {x + width / 2, wall.y0 - roofHeight}, {x + width / 2, wall.y0 - roofHeight + 2},
                    {x, wall.y0}},
                   ramp::kSnow.at(14));
    canvas.line(x - 2, wall.y0, x + width + 1, wall.y0, ramp::kSnow.at(12));
    const uint8_t window = look.lit ? ramp::kWarm.at(12) : ramp::kNight.at(4);
    // Windows repeat every five pixels and stop short of the right edge and the ground: a width of
    // 12 has room for two columns.
    for (int wx = x + 2; wx + 2 < x + width - 1; wx += 5)
        for (int wy = wall.y0 + 2; wy + 2 < baseY - 1; wy += 5) canvas.fill({wx, wy, wx + 1, wy + 2}, window);
    // The door comes after the windows and may cover one; a narrow house goes without.
    if (width >= 10) canvas.fill({x + width / 2 - 1, baseY - 4, x + width / 2 + 1, baseY}, ramp::kWood.at(2));
}

// The height ends at the top of the wall. Battlements add two rows and the flagpole eight, which
// the caller has to leave free.
void drawTower(Canvas& canvas, int x, int baseY, int width, int height, const Ramp& wall, uint8_t flag) {
    const Rect body{x, baseY - height, x + width - 1, baseY};
    canvas.fill(body, wall.at(wall.count / 2));
    canvas.fill({body.x0, body.y0, body.x0 + 1, body.y1}, wall.at(wall.count / 2 + 3));
    canvas.fill({body.x1 - 1, body.y0, body.x1, body.y1}, wall.at(wall.count / 2 - 3));
    // Two pixels of stone and one of gap; the min trims the last block at the edge of the wall.
    for (int bx = body.x0; bx <= body.x1; bx += 3) canvas.fill({bx, body.y0 - 2, std::min(bx + 1, body.x1), body.y0 - 1}, wall.at(wall.count / 2));
    canvas.fill({body.centreX() - 1, body.y0 + 3, body.centreX(), body.y0 + 5}, ramp::kWarm.at(11));
    canvas.line(body.centreX(), body.y0 - 2, body.centreX(), body.y0 - 8, ramp::kWood.at(2));
    canvas.fill({body.centreX() + 1, body.y0 - 8, body.centreX() + 4, body.y0 - 6}, flag);
}

void drawCastle(Canvas& canvas, Rect area, const Ramp& wall, uint8_t flag) {
    const int towerWidth = std::max(5, area.width() / 5);
    const int wallTop = area.y0 + area.height() / 3 + 4;
    // The wall runs from the middle of one outer tower to the middle of the other, so the towers
    // drawn later cover its ends.
    canvas.fill({area.x0 + towerWidth / 2, wallTop, area.x1 - towerWidth / 2, area.y1}, wall.at(wall.count / 2 - 1));
    for (int bx = area.x0 + towerWidth / 2; bx <= area.x1 - towerWidth / 2; bx += 4)
        canvas.fill({bx, wallTop - 2, bx + 1, wallTop - 1}, wall.at(wall.count / 2 - 1));
    canvas.fill({area.x0 + towerWidth / 2, wallTop, area.x1 - towerWidth / 2, wallTop}, ramp::kSnow.at(12));
    const int gateWidth = std::max(3, area.width() / 6);
    canvas.fill({area.centreX() - gateWidth / 2, area.y1 - area.height() / 4, area.centreX() + gateWidth / 2, area.y1},
                ramp::kWood.at(2));
    // One pixel smaller at the top and sides, which leaves the wood showing as a door frame.
    canvas.fill({area.centreX() - gateWidth / 2 + 1, area.y1 - area.height() / 4 + 1, area.centreX() + gateWidth / 2 - 1,
                 area.y1},
                ramp::kWarm.at(6));
    // Ten rows less than the area leave room for the flag, whose pole then ends one row below the
    // top edge.
    drawTower(canvas, area.x0, area.y1, towerWidth, area.height() - 10, wall, flag);
    drawTower(canvas, area.x1 - towerWidth + 1, area.y1, towerWidth, area.height() - 10, wall, flag);
    // The middle tower stands on the wall, and its body rises three rows above the outer pair.
    drawTower(canvas, area.centreX() - towerWidth / 2, wallTop + 2, towerWidth, area.height() / 3, wall, flag);
    if (area.height() < 60) return;
    // Seen close, the walls show their blocks: courses and staggered joints
    // a few shades darker than the block they cut.
    const int course = std::max(6, area.height() / 16), length = course * 2;
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x) {
            const uint8_t here = canvas.at(x, y);
            // Picks out the walls by their range of palette indexes, so windows and gate in other
            // ramps keep their colours. Ground of the same ramp inside the area would get joints
            // too.
            if (here < wall.first || here > wall.last()) continue;
            const int row = (y - area.y0) / course;
            // Odd courses shift by half a block. The tone drops by three and stops at the darkest
            // one of the ramp.
            if ((y - area.y0) % course == 0 || (x - area.x0 + (row % 2) * course) % length == 0)
                canvas.set(x, y, wall.at(std::max(0, here - wall.first - 3)));
        }
    // Arrow slits in the towers and an arch over the gate.
    for (int tx : {area.x0 + towerWidth / 2, area.x1 - towerWidth / 2})
        for (int y = wallTop + course * 2; y < area.y1 - course * 3; y += course * 3) canvas.fill({tx - 1, y, tx, y + course}, colour::kInk);
    // The arch follows the joints, which would otherwise cut through its stone.
    const int gateTop = area.y1 - area.height() / 4, gateHalf = gateWidth / 2;
    canvas.ellipse(area.centreX(), gateTop, gateHalf + 2, gateHalf / 2 + 2, wall.at(wall.count / 2 - 4));
    canvas.ellipse(area.centreX(), gateTop, gateHalf, gateHalf / 2, ramp::kWarm.at(6));
    for (int x = area.centreX() - gateHalf + 3; x < area.centreX() + gateHalf; x += 4)
        canvas.fill({x, gateTop - gateHalf / 2 + 2, x, area.y1}, ramp::kWood.at(2));  // the portcullis
}

// A simple figure that fits within height, hat included. At 20 rows the head has a radius of 3 and
// the coat begins 15 above baseY.
void drawPerson(Canvas& canvas, int x, int baseY, int height, const Ramp& coat) {
    const int head = std::max(2, height / 5);
    const int bodyTop = baseY - height + head + 1;
    const int half = std::max(1, height / 6);
    canvas.polygon({{x - half, baseY - 2}, {x + half + 1, baseY - 2}, {x + half, bodyTop}, {x - half + 1, bodyTop}},
                   coat.at(coat.count / 2));
    canvas.fill({x + half / 2 + 1, bodyTop, x + half, baseY - 2}, coat.at(coat.count / 2 - 3));
    canvas.fill({x - half + 1, baseY - 1, x - 1, baseY}, ramp::kWood.at(1));
    canvas.fill({x + 1, baseY - 1, x + half, baseY}, ramp::kWood.at(1));
    canvas.ellipse(x, baseY - height + head / 2 + 1, head / 2 + 1, head / 2 + 1, ramp::kSkin.at(6));
    // The hat goes over the top of the head, two tones lighter than the coat.
    canvas.fill({x - head / 2 - 1, baseY - height, x + head / 2 + 1, baseY - height + 1}, coat.at(coat.count / 2 + 2));
}

void drawDoor(Canvas& canvas, Rect area, const Ramp& wood) {
    canvas.fill(area, wood.at(wood.count / 2));
    for (int x = area.x0 + 4; x < area.x1 - 1; x += 4) canvas.fill({x, area.y0 + 1, x, area.y1 - 1}, wood.at(wood.count / 2 - 3));
    canvas.fill({area.x0 + 1, area.y0 + 1, area.x1 - 1, area.y0 + 1}, wood.at(wood.count / 2 + 3));
    // The pane is inset by three columns, so a door needs at least seven to show one.
    const Rect pane{area.x0 + 3, area.y0 + 4, area.x1 - 3, area.y0 + 4 + std::max(3, area.height() / 5)};
    canvas.fill(pane, ramp::kWarm.at(12));
    canvas.fill({pane.centreX(), pane.y0, pane.centreX(), pane.y1}, wood.at(2));
    canvas.frame(pane, wood.at(2));
    canvas.fill({area.x1 - 4, area.centreY() + 2, area.x1 - 3, area.centreY() + 3}, ramp::kGold.at(4));
    // Drawn last so that the outline closes over the edges.
    canvas.frame(area, colour::kInk);
}

void drawSignboard(Canvas& canvas, int centreX, int y, const std::string& word, const Ramp& wood) {
    const int width = labelWidth(word) + 8;
    // The right edge is worked out from the left one, so an odd width is not lost to rounding: 41
    // columns run from centreX - 20 to centreX + 20.
    const Rect board{centreX - width / 2, y, centreX - width / 2 + width - 1, y + 11};
    canvas.fill(board, wood.at(wood.count / 2 + 2));
    canvas.fill({board.x0, board.y1 - 1, board.x1, board.y1}, wood.at(wood.count / 2 - 2));
    canvas.frame(board, colour::kInk);
    // Covers the top of the frame and adds one row above y.
    canvas.fill({board.x0 + 1, board.y0 - 1, board.x1 - 1, board.y0}, ramp::kSnow.at(14));
    drawLabelCentred(canvas, word, board, colour::kWhite);
}

// The lantern sits on top of the post and its snow ends seven rows above height.
void drawLamp(Canvas& canvas, int x, int baseY, int height) {
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -18; dx <= 18; ++dx) {
            // Keeps to a flat ellipse 18 columns to each side; in the outermost rows just 8
            // remain.
            if (dx * dx + dy * dy * 16 > 18 * 18) continue;
            const uint8_t under = canvas.at(x + dx, baseY + dy);
            // Tints snow alone, so paths or figures within the pool of light keep their colours.
            if (under >= ramp::kSnow.first && under <= ramp::kSnow.last()) canvas.set(x + dx, baseY + dy, ramp::kWarm.at(14));
        }
    canvas.fill({x, baseY - height, x + 1, baseY}, ramp::kSteel.at(3));
    // The post is two columns wide, so the lantern reaches three to the left of x and four to the
    // right to stay centred.
    canvas.fill({x - 3, baseY - height - 6, x + 4, baseY - height}, colour::kInk);
    canvas.fill({x - 2, baseY - height - 5, x + 3, baseY - height - 1}, ramp::kWarm.at(13));
    canvas.fill({x - 4, baseY - height - 7, x + 5, baseY - height - 7}, ramp::kSnow.at(14));
}
