// EISK4.MCP: the teleporter's console. Seven mark rows, each with a select
// key, a store key, the mark's X/Y window and a jump key; above them the
// label window of the selected mark, the party's position on a light
// strip, and the selection marker whose sample the scene cuts out.
#include <string>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/PartyLayout.h"

namespace {

constexpr int kMarks = 7;
constexpr int kRowPitch = 13;

// The marker: a lit green lamp pointing at the chosen row.
void drawSelectionMarker(Canvas& canvas, Rect area) {
    drawBevel(canvas, area, ramp::kSteel);
    drawArrowHead(canvas, area.grown(-3), Arrow::Right, ramp::kGlow.at(4));
}

// The ring of the teleporter with the party's light in it.
void drawTeleporterRing(Canvas& canvas, int x, int y) {
    for (int ring = 46; ring > 0; ring -= 2)
        canvas.ellipse(x, y, ring, ring * 2 / 3, ditheredShade(ramp::kGlow, 1.0 - ring / 46.0, x + ring, y));
    canvas.ellipse(x, y, 48, 32, ramp::kSteel.at(4));
    canvas.ellipse(x, y, 42, 28, ramp::kNight.at(2));
    for (int ring = 40; ring > 0; ring -= 3)
        canvas.ellipse(x, y, ring, ring * 2 / 3, ditheredShade(ramp::kIce, 1.0 - ring / 40.0, x, y + ring));
    drawFigure(canvas, x, y + 20, 34, {ramp::kIce, ramp::kRed, Hat::Hood, 0, false});
    canvas.fill({x - 50, y + 32, x + 50, y + 36}, ramp::kSteel.at(6));
}

}  // namespace

std::vector<uint8_t> makeTeleporter(const BuildContext& context) {
    const std::string name = layout::teleporter::kPicture.file;
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, canvas.bounds(), 171);
    drawTeleporterRing(canvas, 256, 110);
    drawTitleCentred(canvas, "TELEPORTER", 256, 18, ramp::kIce);

    const Rect console{30, 4, 194, 176};
    drawPanel(canvas, console, ramp::kSteel, ramp::kSteel.at(3));
    // The selected mark: the marker sample and the label of its place.
    const Rect marker = areaOf(name, "marker"), label = areaOf(name, "label");
    drawLabel(canvas, "ZIEL", 38, 19, tone::kCaption);
    drawField(canvas, {label.x0 - 3, label.y0 - 2, label.x1 + 16, label.y1 + 1}, tone::kWell);
    drawSelectionMarker(canvas, marker);
    // The party's position on a light strip, written in black.
    const Rect position = areaOf(name, "party position");
    drawLabel(canvas, "DU", 38, position.y0, tone::kCaption);
    drawField(canvas, {position.x0 - 16, position.y0 - 2, position.x0 + 22, position.y1 + 1}, ramp::kSnow.at(12));
    drawField(canvas, {position.x0 + 34, position.y0 - 2, position.x1 + 4, position.y1 + 1}, ramp::kSnow.at(12));
    drawLabel(canvas, "X", position.x0 - 12, position.y0, ramp::kSteel.at(3));
    drawLabel(canvas, "Y", position.x0 + 38, position.y0, ramp::kSteel.at(3));

    const Rect select = areaOf(name, "select"), store = areaOf(name, "store"), jump = areaOf(name, "jump");
    for (int mark = 0; mark < kMarks; ++mark) {
        const int top = select.y0 + kRowPitch * mark;
        const int bottom = mark == kMarks - 1 ? select.y1 : top + kRowPitch - 2;
        drawButton(canvas, {select.x0, top, select.x1, bottom}, std::to_string(mark + 1), look::kSteel);
        drawButton(canvas, {store.x0, top, store.x1, bottom}, "", look::kIce);
        drawArrowHead(canvas, Rect{store.x0, top, store.x1, bottom}.grown(-3), Arrow::Down, colour::kWhite);
        drawField(canvas, {store.x1 + 2, top, jump.x0 - 2, bottom}, tone::kWell);
        drawButton(canvas, {jump.x0, top, jump.x1, bottom}, "LOS", look::kPine);
    }
    drawLabel(canvas, "NR", select.x0 + 1, select.y1 + 3, tone::kCaption);
    drawLabel(canvas, "HIER", store.x0, select.y1 + 3, tone::kCaption);
    drawLabel(canvas, "X     Y", 100, select.y1 + 3, tone::kCaption);
    drawLabel(canvas, "HIN", jump.x0 + 7, select.y1 + 3, tone::kCaption);
    drawButton(canvas, areaOf(name, "close"), "ZURUECK", look::kRed);
    return mcpFile(canvas);
}
