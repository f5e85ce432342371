// EISK86A.MCP .. EISK86H.MCP: the rescue and the new order of the world,
// shown between the narrated pages. Pantra and the party leave through the
// gate, the sky flares, the people cheer her; then the castles of the land
// fall to ruins, the Salan's own castle rises out of the ash, and six
// dungeons open in the ice.
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"

namespace {

const FigureLook kPantra{ramp::kSalan, ramp::kGold, Hat::Crown, ramp::kGold.at(4), false};

void gate(Canvas& canvas, uint32_t seed) {
    drawWinterLandscape(canvas, canvas.bounds(), 130, seed);
    drawCastle(canvas, {40, 20, 280, 150}, ramp::kSnow, ramp::kIce.at(20));
}

void ruins(Canvas& canvas, int x, int baseY, int width) {
    for (int i = 0; i < width / 6; ++i) {
        const int height = 8 + (i * 11) % 19;
        canvas.fill({x + i * 6, baseY - height, x + i * 6 + 4, baseY}, ramp::kStone.at(5 + i % 3));
        canvas.fill({x + i * 6, baseY - height, x + i * 6 + 4, baseY - height}, ramp::kSnow.at(13));
    }
}

void keep(Canvas& canvas, int risen) {
    const Rect body{100, 150 - risen, 220, 150};
    canvas.fill(body, ramp::kSalan.at(2));
    for (int x = body.x0; x < body.x1; x += 20)
        canvas.polygon({{x, body.y0}, {x + 10, body.y0 - 16}, {x + 20, body.y0}}, ramp::kSalan.at(4));
    for (int x = body.x0 + 8; x < body.x1; x += 20) canvas.fill({x, body.y0 + 10, x + 3, body.y0 + 14}, ramp::kRed.at(11));
}

}  // namespace

std::vector<uint8_t> makeRescueGate(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    gate(canvas, 291);
    drawFigure(canvas, 160, 180, 60, kPantra);
    for (int x : {110, 130, 190, 210}) drawPerson(canvas, x, 182, 22, ramp::kIce);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeRescueFlare(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    gate(canvas, 291);
    verticalGradient(canvas, {0, 0, 319, 60}, ramp::kGlow, 0.9, 0.4);
    drawFigure(canvas, 160, 180, 60, kPantra);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeRescueCheers(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    gate(canvas, 291);
    drawFigure(canvas, 160, 170, 70, kPantra);
    for (int x = 14; x < 310; x += 16)
        if (x < 130 || x > 190) drawPerson(canvas, x, 188 + (x * 7) % 8, 20, x % 32 ? ramp::kRed : ramp::kPine);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCastlesFall(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 130, 293);
    drawCastle(canvas, {30, 90, 110, 150}, ramp::kStone, ramp::kIce.at(20));
    ruins(canvas, 130, 150, 60);
    drawCastle(canvas, {210, 90, 290, 150}, ramp::kStone, ramp::kIce.at(20));
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCastlesRuined(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 130, 293);
    for (int x : {30, 130, 210}) ruins(canvas, x, 150, 80);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeKeepRising(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    verticalGradient(canvas, {0, 0, 319, 130}, ramp::kRed, 0.05, 0.3);
    drawSnowField(canvas, {0, 130, 319, 199}, 295);
    canvas.ellipse(160, 150, 90, 12, ramp::kGrey.at(2));  // the ash field
    keep(canvas, 30);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeKeepRisen(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    verticalGradient(canvas, {0, 0, 319, 130}, ramp::kRed, 0.1, 0.45);
    drawSnowField(canvas, {0, 130, 319, 199}, 295);
    canvas.ellipse(160, 150, 90, 12, ramp::kGrey.at(2));
    keep(canvas, 80);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDungeonsOpen(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 90, 297);
    for (int i = 0; i < 6; ++i) {
        const int x = 30 + (i % 3) * 100, y = 120 + (i / 3) * 40;
        canvas.fill({x, y, x + 40, y + 22}, ramp::kStone.at(7));
        canvas.fill({x + 8, y + 6, x + 32, y + 22}, colour::kInk);
        canvas.fill({x - 2, y - 2, x + 42, y}, ramp::kSnow.at(13));
        drawLabelCentred(canvas, "VERLIES", {x - 10, y + 24, x + 50, y + 33}, colour::kWhite);
    }
    return mcpFile(canvas);
}
