// EIST0.MCP .. EIST5.MCP: the title, six frames shown one after another.
// Night over the ice; the aurora wakes, the moon rises over the Salan's
// mountains, the name stands in the sky, then the tagline, and last the
// call to click.
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"

namespace {

std::vector<uint8_t> titleFrame(const BuildContext& context, int frame) {
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, {0, 0, 319, 130}, 211);
    if (frame >= 1) drawAurora(canvas, {0, 10, 319, frame >= 2 ? 90 : 50}, 213);
    if (frame >= 2) {
        canvas.ellipse(262, 38, 12, 12, ramp::kSnow.at(14));
        canvas.ellipse(267, 35, 11, 11, ramp::kNight.at(3));
    }
    drawMountains(canvas, {0, 70, 319, 150}, ramp::kStone, 215);
    drawMountains(canvas, {0, 110, 319, 160}, ramp::kIce, 217);
    drawSnowField(canvas, {0, 150, 319, 199}, 219);
    drawCastle(canvas, {138, 118, 182, 152}, ramp::kSalan, ramp::kRed.at(9));
    for (int i = 0; i < 10; ++i) drawFir(canvas, 10 + i * 32 + (i % 3) * 5, 176 + (i % 2) * 9, 18 + (i % 3) * 4);
    if (frame >= 3) drawTitleCentred(canvas, "FROSTMARK", 160, 30, ramp::kIce, 4);
    if (frame >= 4) drawTitleCentred(canvas, "DIE SCHLACHT UM DIE EISWELT", 160, 74, ramp::kGold);
    if (frame >= 5) {
        canvas.fill({70, 184, 250, 196}, colour::kInk);
        drawLabelCentred(canvas, "MAUSKLICK ZUM SPIELEN", {70, 184, 250, 196}, colour::kWhite);
    }
    return mcpFile(canvas);
}

}  // namespace

std::vector<uint8_t> makeTitleNight(const BuildContext& context) { return titleFrame(context, 0); }
std::vector<uint8_t> makeTitleAurora(const BuildContext& context) { return titleFrame(context, 1); }
std::vector<uint8_t> makeTitleMoon(const BuildContext& context) { return titleFrame(context, 2); }
std::vector<uint8_t> makeTitleName(const BuildContext& context) { return titleFrame(context, 3); }
std::vector<uint8_t> makeTitleTagline(const BuildContext& context) { return titleFrame(context, 4); }
std::vector<uint8_t> makeTitleClick(const BuildContext& context) { return titleFrame(context, 5); }
