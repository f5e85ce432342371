// EISK50.MCP: a castle is attacked. Salan troops storm a castle in the
// distance under a red sky; the castle's location is typed on the band.
#include "datagen/art/Layouts.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "screen/layout/PantraLayout.h"

std::vector<uint8_t> makeCastleAttackNotice(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    verticalGradient(canvas, {0, 0, 319, 110}, ramp::kRed, 0.05, 0.45);
    drawMountains(canvas, {0, 50, 319, 130}, ramp::kStone, 151);
    drawSnowField(canvas, {0, 120, 319, 199}, 153);
    drawCastle(canvas, {120, 60, 220, 128}, ramp::kStone, ramp::kIce.at(20));
    for (int i = 0; i < 5; ++i)
        for (int y = 20; y < 80; y += 3) canvas.ellipse(130 + i * 20 + (y % 5) + (80 - y) / 5, y, 2 + (80 - y) / 15, 1, ramp::kGrey.at(5 + y % 4));
    for (int x = 10; x < 310; x += 14) drawPerson(canvas, x + (x % 4), 150 + (x * 7) % 23, 15, ramp::kSalan);
    drawCalmBand(canvas, areaOf(layout::castleAttackNotice::kPicture.file, "location line").grown(3), ramp::kNight);
    return mcpFile(canvas);
}
