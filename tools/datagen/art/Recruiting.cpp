// EISK9.MCP: the recruiting office. Five troop portraits along the wall
// that are also the buttons, a stage for the chosen portrait and the
// payment icon, dark fields for the offer, the keypad and the way out.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Shading.h"
#include "datagen/art/TroopArt.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/TownLayout.h"

namespace {

constexpr const char* kName = layout::recruiting::kPicture.file;

void stoneWall(Canvas& canvas, Rect area) {
    canvas.fill(area, ramp::kStone.at(5));
    for (int y = area.y0; y <= area.y1; y += 10) {
        canvas.fill({area.x0, y, area.x1, y}, ramp::kStone.at(2));
        for (int x = area.x0 + (y / 10 % 2) * 12; x <= area.x1; x += 24) canvas.fill({x, y, x, y + 9}, ramp::kStone.at(2));
    }
}

// A field for the game's words, framed like the portraits.
void darkField(Canvas& canvas, Rect area) {
    canvas.fill(area.grown(2), ramp::kWood.at(7));
    drawField(canvas, area, colour::kInk);
}

}  // namespace

std::vector<uint8_t> makeRecruitingOffice(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    stoneWall(canvas, canvas.bounds());
    canvas.fill({0, 36, 319, 97}, ramp::kWood.at(4));  // the board the portraits hang on
    canvas.fill({0, 36, 319, 37}, ramp::kWood.at(9));
    for (int type = 0; type < 5; ++type) {
        const Rect portrait = areaOf(kName, "portrait " + std::to_string(type));
        drawTroopPortrait(canvas, type, portrait.x0, portrait.y0);
        canvas.frame({portrait.x0, portrait.y0, portrait.x1 + 1, portrait.y1 + 1}, colour::kInk);
    }
    darkField(canvas, {8, 6, 146, 32});
    drawTitle(canvas, "WERBEBUERO", 160, 8, ramp::kWarm);

    const Rect chosen = areaOf(kName, "chosen portrait");
    canvas.fill(chosen.grown(3), ramp::kWood.at(8));
    canvas.frame(chosen.grown(3), colour::kInk);
    drawLabelCentred(canvas, "WAEHLE", chosen.moved(0, -6), colour::kWhite);
    drawLabelCentred(canvas, "OBEN", chosen.moved(0, 6), colour::kWhite);
    darkField(canvas, {66, 104, 190, 159});
    const Rect icon = areaOf(kName, "payment icon");
    canvas.frame(icon.grown(1), ramp::kGold.at(3));
    drawShadowedLabel(canvas, "DEINE", 104, 110, ramp::kSnow.at(11));
    darkField(canvas, {18, 167, 140, 189});

    drawKeypad(canvas, 99, {true, false}, look::kWood);
    drawButton(canvas, areaOf(kName, "leave"), "ZURUECK", look::kWood);
    return mcpFile(canvas);
}
