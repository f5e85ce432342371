// EISK161.MCP and EISK158.MCP: why the Salan's castle cannot be attacked
// yet. Its shield still stands while the code lock is closed; or too many
// Salan troops still guard it. The picture says it; nothing is typed.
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

std::vector<uint8_t> makeShieldStillUp(const BuildContext& context) {
    Canvas canvas = salanCastle(context, 221);
    for (int y = 20; y < 150; ++y)
        for (int x = 60; x < 260; ++x) {
            const double dx = (x - 160) / 100.0, dy = (y - 145) / 125.0;
            const double d = dx * dx + dy * dy;
            if (d > 0.92 && d < 1.0) canvas.set(x, y, ramp::kGlow.at(3));
            else if (d < 0.92 && (x + y) % 4 == 0) canvas.set(x, y, ramp::kGlow.at(1));
        }
    caption(canvas, "EIN SCHUTZFELD UMGIBT DIE BURG", "ERST DAS CODESCHLOSS OEFFNEN !");
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTooManySalan(const BuildContext& context) {
    Canvas canvas = salanCastle(context, 223);
    for (int row = 0; row < 2; ++row)
        for (int x = 14 + row * 7; x < 310; x += 14) drawPerson(canvas, x, 146 + row * 10, 14 + row * 2, ramp::kSalan);
    caption(canvas, "NOCH ZU VIELE SALAN-TRUPPEN", "SCHLAGE ERST IHRE EINHEITEN !");
    return mcpFile(canvas);
}
