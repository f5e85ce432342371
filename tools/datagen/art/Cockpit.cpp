// The snow crawler's cockpit EISK180: tank and magazine gauges with their
// loading keys, the compass with the two turning keys, the range dial, the
// target window and the fire, drive and get-out keys under a windscreen.
// EISK181 is the empty view through the gun sight; EISK182 the view of a
// target (top left 200 x 140) over the sheet of six explosion frames.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Vehicle.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CombatLayout.h"

namespace {

const std::string kCockpit = layout::cockpit::kPicture.file;
const std::string kShot = layout::targetView::kPicture.file;

// A gauge: a plate with its name, the number well and the two loading keys
// (back to the goods on the left, from the goods on the right).
void drawGauge(Canvas& canvas, Rect plate, const std::string& title, const std::string& goods, const std::string& figure,
               const std::string& back, const std::string& load) {
    drawPanel(canvas, plate, ramp::kSteel, ramp::kSteel.at(3));
    const Rect well = areaOf(kCockpit, figure);
    drawShadowedLabel(canvas, title, plate.x0 + 6, well.y0 - 13, tone::kGoldText);
    drawNumberWell(canvas, well.x1 + 2, well.y0, 3, true);
    drawButton(canvas, areaOf(kCockpit, back), "-", look::kRed);
    drawButton(canvas, areaOf(kCockpit, load), "+", look::kPine);
    const Rect keys = areaOf(kCockpit, back);
    drawLabel(canvas, goods, plate.x0 + 6, keys.y0 - 11, tone::kCaption);
    // A sight glass beside the number, lit from below.
    const Rect glass{plate.x0 + 6, well.y0 - 1, plate.x0 + 12, well.y1 + 12};
    drawField(canvas, glass, ramp::kNight.at(2));
    verticalGradient(canvas, {glass.x0 + 1, glass.y0 + 8, glass.x1 - 1, glass.y1 - 1}, ramp::kGlow, 0.2, 0.7);
}

void drawWindscreen(Canvas& canvas, Rect area) {
    drawWinterLandscape(canvas, area, area.y0 + 38, 201);
    for (int i = 0; i < 6; ++i) drawFir(canvas, area.x0 + 10 + 23 * i, area.y1 - 2 - (i % 2) * 3, 10 + (i % 3) * 3);
    canvas.frame(area, colour::kInk);
    canvas.frame(area.grown(1), ramp::kSteel.at(10));
}

void drawCompass(Canvas& canvas) {
    const Rect plate{262, 2, 317, 62};
    drawPanel(canvas, plate, ramp::kSteel, ramp::kSteel.at(3));
    const Rect heading = areaOf(kCockpit, "heading");
    canvas.ellipse(heading.centreX(), heading.centreY(), 13, 13, ramp::kSteel.at(7));
    canvas.ellipse(heading.centreX(), heading.centreY(), 11, 11, ramp::kNight.at(3));
    for (auto [dx, dy] : {std::pair{0, -1}, std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}})
        canvas.line(heading.centreX() + 8 * dx, heading.centreY() + 8 * dy, heading.centreX() + 10 * dx,
                    heading.centreY() + 10 * dy, dy == -1 ? ramp::kRed.at(10) : ramp::kSteel.at(12));
    drawField(canvas, heading.grown(3), tone::kWell);
    drawLabel(canvas, "KURS", 268, 48, tone::kCaption);
    drawButton(canvas, areaOf(kCockpit, "turn right"), "", look::kIce);
    drawArrowHead(canvas, areaOf(kCockpit, "turn right").grown(-3), Arrow::Right, colour::kWhite);
    drawButton(canvas, areaOf(kCockpit, "turn left"), "", look::kIce);
    drawArrowHead(canvas, areaOf(kCockpit, "turn left").grown(-3), Arrow::Left, colour::kWhite);
    drawLabel(canvas, "R", 296, 6, tone::kCaption);
    drawLabel(canvas, "L", 296, 44, tone::kCaption);
}

void drawRangeDial(Canvas& canvas) {
    const Rect target = areaOf(kCockpit, "target cell");
    drawPanel(canvas, {target.x0 - 8, 140, 118, 199}, ramp::kSteel, ramp::kSteel.at(3));
    drawField(canvas, target.grown(2), colour::kInk);
    drawLabel(canvas, "ZIEL", target.x0, 143, tone::kCaption);
    drawArrowButton(canvas, areaOf(kCockpit, "range up"), Arrow::Up, look::kIce);
    drawArrowButton(canvas, areaOf(kCockpit, "range down"), Arrow::Down, look::kIce);
    const Rect range = areaOf(kCockpit, "range");
    drawNumberWell(canvas, range.x1 + 2, range.y0, 2, true);
    drawLabel(canvas, "WEITE", 86, 144, tone::kCaption);
    const Rect fire = areaOf(kCockpit, "fire");
    drawButton(canvas, fire, "", look::kRed);
    canvas.ellipse(fire.centreX(), fire.centreY(), 4, 4, ramp::kWarm.at(12));
    drawLabel(canvas, "FEUER", fire.centreX() - 14, fire.y0 - 11, tone::kGoldText);
}

void drawDriveKeys(Canvas& canvas) {
    drawPanel(canvas, {236, 140, 317, 199}, ramp::kSteel, ramp::kSteel.at(3));
    const Rect drive = areaOf(kCockpit, "drive"), out = areaOf(kCockpit, "get out");
    drawArrowButton(canvas, drive, Arrow::Up, look::kPine);
    drawButton(canvas, out, "", look::kWood);
    drawArrowHead(canvas, out.grown(-3), Arrow::Down, colour::kWhite);
    drawLabel(canvas, "FAHREN", drive.centreX() - 17, drive.y0 - 11, tone::kCaption);
    drawLabel(canvas, "AUS", out.centreX() - 8, out.y0 - 11, tone::kCaption);
    // The steering wheel between the dials.
    canvas.ellipse(178, 186, 38, 16, colour::kInk);
    canvas.ellipse(178, 186, 36, 14, ramp::kStone.at(4));
    canvas.ellipse(178, 186, 31, 11, ramp::kSteel.at(5));
    for (int dx : {-30, 0, 30}) canvas.line(178, 186, 178 + dx, dx == 0 ? 198 : 184, ramp::kStone.at(4));
    canvas.ellipse(178, 186, 7, 4, ramp::kStone.at(6));
    canvas.ellipse(178, 186, 3, 2, ramp::kRed.at(8));
}

// The view of the field ahead: a flat dim field under a strip of sky, so
// that black and white loss rows both read on it.
void drawTargetView(Canvas& canvas, Rect view, uint32_t seed) {
    const Rect losses = areaOf(kShot, "losses");
    drawNightSky(canvas, {view.x0, view.y0, view.x1, losses.y0 - 1}, seed);
    drawMountains(canvas, {view.x0, view.y0 + 4, view.x1, losses.y0 - 1}, ramp::kStone, seed + 1);
    const uint8_t field = ramp::kDusk.at(3), furrow = ramp::kDusk.at(2), sight = ramp::kRed.at(6);
    canvas.fill({view.x0, losses.y0, view.x1, view.y1}, field);
    for (int y = losses.y0 + 3; y <= view.y1; y += 7)
        for (int x = view.x0; x <= view.x1; ++x)
            if (valueNoise(x, y, 16, seed + 2) > 0.45) canvas.set(x, y, furrow);
    // Cross hairs of the gun sight through the target spot.
    const Rect spot = areaOf(kShot, "target");
    canvas.fill(spot, field);
    for (int x = view.x0; x <= view.x1; x += 4) canvas.set(x, spot.centreY(), sight);
    for (int y = losses.y0; y <= view.y1; y += 4) canvas.set(spot.centreX(), y, sight);
    // Snow drifts and firs in front, below the loss rows.
    drawSnowField(canvas, {view.x0, losses.y1 + 2, view.x1, view.y1}, seed + 3);
    for (int i = 0; i < 7; ++i) drawFir(canvas, view.x0 + 12 + 28 * i + (i % 2) * 6, view.y1 - 1 - (i % 2) * 2, 8 + (i % 3) * 2);
    canvas.frame(view, colour::kInk);
}

// A fireball `stage` of five, growing and then breaking up, centred in the block.
void drawExplosion(Canvas& canvas, Rect area, int stage) {
    const int cx = area.centreX(), cy = area.centreY();
    const int radius = 6 + stage * 5;
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x) {
            const double distance = std::hypot(x - cx, y - cy) / radius;
            const double flicker = 0.35 * valueNoise(x, y, 5, 300 + stage);
            const double heat = 1.0 - distance + flicker - (stage > 2 ? 0.15 * (stage - 2) : 0.0);
            if (heat <= 0.05) continue;
            if (stage >= 3 && heat < 0.25) canvas.set(x, y, ramp::kGrey.at(4 + (x + y) % 3));
            else canvas.set(x, y, ramp::kWarm.shade(std::min(1.0, heat)));
        }
}

// Frame 6: the smoke after the blast, puffs thinning as they rise.
void drawSmoke(Canvas& canvas, Rect area) {
    const int cx = area.centreX();
    for (int puff = 0; puff < 5; ++puff) {
        const int y = area.y1 - 8 - puff * 8, radius = 10 - puff;
        const int x = cx + (puff % 2 ? 3 : -2);
        for (int py = y - radius; py <= y + radius; ++py)
            for (int px = x - radius; px <= x + radius; ++px) {
                const double distance = std::hypot(px - x, py - y) / radius;
                if (distance > 1.0 || hashUnit(px, py, 81) < puff * 0.12) continue;
                canvas.set(px, py, ramp::kGrey.at(9 - puff - int(3 * distance)));
            }
    }
}

}  // namespace

std::vector<uint8_t> makeCockpit(const BuildContext& context) {
    Canvas canvas = screenCanvas(context, ramp::kSteel.at(5));
    drawBevel(canvas, canvas.bounds(), ramp::kSteel);
    verticalGradient(canvas, canvas.bounds().grown(-2), ramp::kSteel, 0.42, 0.22);
    // Rivets along the struts above and below the windscreen.
    for (int x = 8; x < 312; x += 12) {
        canvas.set(x, 93, ramp::kSteel.at(13));
        canvas.set(x + 1, 94, ramp::kSteel.at(2));
        canvas.set(x, 139, ramp::kSteel.at(13));
        canvas.set(x + 1, 140, ramp::kSteel.at(2));
    }
    drawWindscreen(canvas, {3, 96, 316, 137});
    // The head-up strip on the glass where the warnings appear.
    const Rect message = areaOf(kCockpit, "message");
    canvas.fill(message.grown(4), ramp::kNight.at(1));
    canvas.frame(message.grown(4), ramp::kGlow.at(1));
    drawGauge(canvas, {30, 2, 100, 92}, "TANK", "EISWEIN", "fuel", "fuel to goods", "goods to fuel");
    drawGauge(canvas, {150, 2, 228, 92}, "MUNITION", "NATUREIS", "ammunition", "ammunition to goods",
              "goods to ammunition");
    const Rect shots = areaOf(kCockpit, "shots");
    drawNumberWell(canvas, shots.x1 + 2, shots.y0, 2, true);
    drawLabel(canvas, "SCHUSS", 156, shots.y0, tone::kCaption);
    drawCompass(canvas);
    drawRangeDial(canvas);
    drawDriveKeys(canvas);
    const Canvas crawler = vehicleTopDown(canvas.glyphs(), Heading::Up);
    drawField(canvas, {108, 20, 143, 55}, ramp::kSnow.at(10));
    canvas.paste(crawler, crawler.bounds(), 110, 22, true);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCannonMiss(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 100, 211);
    // The round field of the gun sight over an empty snowfield.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (std::hypot(x - 160, (y - 100) * 1.3) > 110) canvas.set(x, y, ramp::kSteel.at(((x + y) / 2) % 3 + 2));
    canvas.line(60, 100, 260, 100, ramp::kRed.at(8));
    canvas.line(160, 20, 160, 180, ramp::kRed.at(8));
    drawTitleCentred(canvas, "KEIN ZIEL", 160, 60, ramp::kRed);
    drawLabelCentred(canvas, "DA IST NICHTS ZUM SCHIESSEN", {0, 132, 319, 142}, colour::kWhite);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCannonShot(const BuildContext& context) {
    Canvas canvas = screenCanvas(context, ramp::kSteel.at(3));
    drawTargetView(canvas, {0, 0, 199, 139}, 221);
    drawLabel(canvas, "EXPLOSION", 220, 60, tone::kCaption);
    canvas.fill({0, 140, 319, 199}, colour::kClear);
    for (int frame = 0; frame < 5; ++frame) drawExplosion(canvas, areaOf(kShot, "explosion " + std::to_string(frame + 1)), frame);
    drawSmoke(canvas, areaOf(kShot, "explosion 6"));
    return mcpFile(canvas);
}
