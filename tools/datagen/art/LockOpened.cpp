// EISK151.MCP .. EISK152A.MCP: the code lock is open. The dungeon door
// swings open (151) onto the stair down (151A); on EISK152 an old stone
// tablet fills the left half, and over its right half rise the two images
// of EISK152A: the lock's works turning, and the Salan's castle laid open.
#include <cmath>
#include <tuple>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "screen/layout/CombatLayout.h"

namespace {

void doorway(Canvas& canvas, bool open) {
    drawInterior(canvas, canvas.bounds(), 170, ramp::kStone, true, 271);
    const Rect arch{110, 50, 210, 170};
    canvas.ellipse(arch.centreX(), arch.y0, 50, 30, ramp::kStone.at(2));
    canvas.fill(arch, ramp::kStone.at(2));
    if (open) {
        verticalGradient(canvas, arch.grown(-6), ramp::kWarm, 0.9, 0.5);
        canvas.polygon({{arch.x0 + 6, arch.y0}, {arch.x0 - 30, arch.y0 + 10}, {arch.x0 - 30, arch.y1 + 6}, {arch.x0 + 6, arch.y1}},
                       ramp::kWood.at(5));  // the door, swung out
    } else {
        canvas.fill(arch.grown(-6), colour::kInk);
        for (int step = 0; step < 6; ++step)
            canvas.fill({arch.x0 + 10 + step * 3, arch.y1 - 10 - step * 14, arch.x1 - 10 - step * 3, arch.y1 - 6 - step * 14},
                        ramp::kStone.at(7 - step));
        for (int x : {arch.x0 - 16, arch.x1 + 10}) {  // torches
            canvas.fill({x, 80, x + 4, 100}, ramp::kWood.at(4));
            canvas.ellipse(x + 2, 76, 4, 6, ramp::kWarm.at(12));
        }
    }
}

}  // namespace

std::vector<uint8_t> makeLockOpening(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    doorway(canvas, true);
    drawTitleCentred(canvas, "OFFEN !", 160, 12, ramp::kGold);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeLockStair(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    doorway(canvas, false);
    drawCalmBand(canvas, {40, 178, 279, 194}, ramp::kNight);
    drawLabelCentred(canvas, "UNTEN WARTET PANTRA - SIE IST FREI !", {40, 178, 279, 194}, colour::kWhite);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeLockTablet(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    // The rock of the vault, the tablet set into it.
    noiseTexture(canvas, canvas.bounds(), ramp::kStone, 0.05, 0.3, 14, 751);
    const Rect tablet{14, 20, 146, 180};
    canvas.fill(tablet.grown(4), ramp::kStone.at(4));
    canvas.frame(tablet.grown(4), colour::kInk);
    canvas.fill(tablet.grown(2), colour::kInk);
    noiseTexture(canvas, tablet, ramp::kStone, 0.45, 0.7, 9, 753);
    canvas.fill({tablet.x0, tablet.y0, tablet.x1, tablet.y0 + 1}, ramp::kStone.at(13));
    canvas.fill({tablet.x0, tablet.y0, tablet.x0 + 1, tablet.y1}, ramp::kStone.at(12));
    // Frost along its top, a crack down one corner.
    for (int x = tablet.x0; x <= tablet.x1; ++x)
        canvas.fill({x, tablet.y0 - 3, x, tablet.y0 - 2 + int(hashUnit(x, 0, 755) * 4)}, ramp::kSnow.at(13));
    canvas.line(tablet.x1 - 20, tablet.y1, tablet.x1 - 12, tablet.y1 - 18, ramp::kStone.at(2));
    canvas.line(tablet.x1 - 12, tablet.y1 - 18, tablet.x1 - 16, tablet.y1 - 30, ramp::kStone.at(2));
    // The words cut into the stone: dark, with the light catching the lower edge.
    const char* lines[] = {"WER DIE DREI", "ZAHLEN KENNT,", "DEM OEFFNET SICH", "DIE BURG DER", "SALAN."};
    for (int i = 0; i < 5; ++i) {
        const Rect row{tablet.x0, 50 + i * 14, tablet.x1, 60 + i * 14};
        drawLabelCentred(canvas, lines[i], row.moved(1, 1), ramp::kStone.at(12), false);
        drawLabelCentred(canvas, lines[i], row, ramp::kStone.at(1), false);
    }
    // Three wheels carved under the words, for the three numbers.
    for (int i = 0; i < 3; ++i) {
        const int cx = tablet.centreX() - 34 + i * 34;
        canvas.ellipse(cx + 1, 147, 12, 12, ramp::kStone.at(12));
        canvas.ellipse(cx, 146, 12, 12, ramp::kStone.at(2));
        canvas.ellipse(cx, 146, 9, 9, ramp::kStone.at(7));
        drawLabelCentred(canvas, "?", {cx - 6, 142, cx + 6, 150}, ramp::kStone.at(1), false);
    }
    // The dark right half, where the two images rise.
    noiseTexture(canvas, areaOf(layout::lockOpened::kPicture.file, "stage"), ramp::kNight, 0.0, 0.12, 18, 757);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeLockImages(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    const Rect first = areaOf(layout::lockOpenedImages::kPicture.file, "first image"),
               second = areaOf(layout::lockOpenedImages::kPicture.file, "second image");
    // The lock's works: wheels turning behind the door.
    canvas.fill(first.grown(-4), ramp::kStone.at(3));
    for (auto [x, y, r] : {std::tuple{50, 60, 30}, std::tuple{104, 100, 24}, std::tuple{60, 140, 20}}) {
        for (int tooth = 0; tooth < 12; ++tooth) {
            const double angle = tooth * 3.14159265 / 6;
            const int tx = first.x0 + x + int((r + 3) * std::cos(angle)), ty = first.y0 + y + int((r + 3) * std::sin(angle));
            canvas.fill({tx - 2, ty - 2, tx + 2, ty + 2}, ramp::kGold.at(1));
        }
        canvas.ellipse(first.x0 + x, first.y0 + y, r + 2, r + 2, colour::kInk);
        canvas.ellipse(first.x0 + x, first.y0 + y, r, r, ramp::kGold.at(2));
        canvas.ellipse(first.x0 + x, first.y0 + y, r / 3, r / 3, ramp::kWood.at(4));
    }
    drawLabelCentred(canvas, "DAS SCHLOSS DREHT SICH", {first.x0, 170, first.x1, 180}, colour::kWhite);
    // The Salan's castle laid open.
    Canvas view = screenCanvas(context);
    drawWinterLandscape(view, {0, 0, 151, 180}, 120, 273);
    drawCastle(view, {26, 50, 126, 120}, ramp::kSalan, ramp::kRed.at(9));
    view.fill({66, 100, 86, 120}, ramp::kWarm.at(12));
    canvas.paste(view, {0, 0, 151, 180}, second.x0 + 4, second.y0 + 4);
    drawCalmBand(canvas, {second.x0 + 8, 166, second.x1 - 8, 183}, ramp::kNight);
    drawLabelCentred(canvas, "DER WEG IST FREI !", {second.x0, 170, second.x1, 180}, colour::kWhite);
    return mcpFile(canvas);
}
