// EISK161.MCP and EISK158.MCP: why the Salan's castle cannot be attacked
// yet. Its gate stays locked until the code lock in one of the dungeons is
// open; or too many Salan units still guard it. The picture says it;
// nothing is typed.
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"

namespace {

Canvas salanCastle(const BuildContext& context, uint32_t seed) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 130, seed);
    drawCastle(canvas, {100, 50, 220, 140}, ramp::kSalan, ramp::kRed.at(9));
    return canvas;
}

void caption(Canvas& canvas, const std::string& first, const std::string& second) {
    drawCalmBand(canvas, {20, 160, 299, 192}, ramp::kNight);
    drawLabelCentred(canvas, first, {20, 163, 299, 173}, colour::kWhite);
    drawLabelCentred(canvas, second, {20, 178, 299, 188}, ramp::kGold.at(4));
}

}  // namespace

std::vector<uint8_t> makeCastleLocked(const BuildContext& context) {
    Canvas canvas = salanCastle(context, 221);
    // The gate shut, chained across, a padlock on the chains.
    canvas.fill({150, 118, 170, 140}, ramp::kWood.at(3));
    for (int y : {123, 131}) canvas.fill({150, y, 170, y + 1}, ramp::kSteel.at(4));
    for (int i = 0; i < 2; ++i) {
        canvas.line(144 + i, 114, 176 + i, 144, ramp::kSteel.at(9));
        canvas.line(176 + i, 114, 144 + i, 144, ramp::kSteel.at(9));
    }
    canvas.ellipse(160, 124, 5, 6, colour::kInk);
    canvas.ellipse(160, 124, 3, 4, ramp::kWood.at(3));
    canvas.fill({153, 127, 167, 138}, colour::kInk);
    canvas.fill({154, 128, 166, 137}, ramp::kGold.at(3));
    canvas.fill({159, 131, 161, 135}, colour::kInk);
    caption(canvas, "DIE SALANBURG IST VERSCHLOSSEN", "OEFFNE ERST DAS CODESCHLOSS IN EINEM VERLIES !");
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTooManySalan(const BuildContext& context) {
    Canvas canvas = salanCastle(context, 223);
    for (int row = 0; row < 2; ++row)
        for (int x = 14 + row * 7; x < 310; x += 14) drawPerson(canvas, x, 146 + row * 10, 14 + row * 2, ramp::kSalan);
    caption(canvas, "NOCH STEHEN ZU VIELE SALAN-EINHEITEN", "SCHLAG SIE, BIS HOECHSTENS ZWEI BLEIBEN !");
    return mcpFile(canvas);
}
