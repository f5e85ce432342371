// EISK110D.MCP .. EISK110F.MCP: the neutral castle is beaten. The party's
// banners in its courtyard, Pantra behind the bars of its dungeon, and
// Pantra stepping out free among the party.
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"

namespace {

// Shared by the cell and the freedom picture, so Pantra looks the same in both.
const FigureLook kPantra{ramp::kSalan, ramp::kGold, Hat::Crown, ramp::kGold.at(4), false};

}  // namespace

std::vector<uint8_t> makeCastleTaken(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 120, 281);
    drawCastle(canvas, {60, 20, 260, 150}, ramp::kSnow, ramp::kIce.at(20));
    // Fourteen people, from x 30 to 290, painted after the castle.
    for (int x = 30; x < 300; x += 20) drawPerson(canvas, x, 178 + (x * 3) % 10, 18, ramp::kIce);
    return mcpFile(canvas);
}

std::vector<uint8_t> makePantraInCell(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 170, ramp::kStone, true, 283);
    const Rect cell{90, 40, 230, 170};
    canvas.fill(cell, ramp::kStone.at(1));
    // Pantra is drawn after the cell's dark back wall and before the bars, which is what puts the
    // figure behind them.
    drawFigure(canvas, 160, 165, 90, kPantra);
    // Eleven bars, each 4 pixels wide with 10 of wall showing between them. The last starts on the
    // cell's right edge at 230 and so reaches 233, 3 pixels beyond it.
    for (int x = cell.x0; x <= cell.x1; x += 14) canvas.fill({x, cell.y0, x + 3, cell.y1}, ramp::kSteel.at(7));
    // The two crosspieces come last and run over the bars.
    canvas.fill({cell.x0, cell.y0, cell.x1, cell.y0 + 4}, ramp::kSteel.at(5));
    canvas.fill({cell.x0, 100, cell.x1, 103}, ramp::kSteel.at(5));
    return mcpFile(canvas);
}

std::vector<uint8_t> makePantraFree(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 170, ramp::kStone, true, 285);
    drawWarmWindow(canvas, {40, 40, 80, 100});
    drawWarmWindow(canvas, {240, 40, 280, 100});
    drawFigure(canvas, 160, 172, 96, kPantra);
    // Two pairs mirrored about Pantra at x 160, 50 and 90 pixels away. They are painted later and
    // so cover Pantra wherever they overlap. Only the companion at 110 has the look's last flag
    // set.
    for (int x : {70, 110, 210, 250}) drawFigure(canvas, x, 180, 60, FigureLook{ramp::kIce, ramp::kWood, Hat::Fur, 0, x == 110});
    return mcpFile(canvas);
}
