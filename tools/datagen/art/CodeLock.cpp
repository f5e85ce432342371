// The dungeon doors and the code lock: the door with the keypad of the
// lock beside it (EISK142A), a door that stays shut (EISK142B), and the
// lock panel with three wheels of six digits and, below the part that is
// shown, the marker lamp the scene lays on each digit set (EISK142C).
#include <string>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CombatLayout.h"

namespace {

const std::string kPanel = layout::lockPanel::kPicture.file;

// A vault of stone with an iron-bound door in its middle.
Canvas dungeonDoor(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 176, ramp::kStone, true, 271);
    const Rect door{100, 40, 220, 176};
    canvas.ellipse(door.centreX(), door.y0 + 10, door.width() / 2 + 8, 28, ramp::kStone.at(2));
    canvas.fill({door.x0 - 8, door.y0 + 10, door.x1 + 8, door.y1}, ramp::kStone.at(2));
    canvas.ellipse(door.centreX(), door.y0 + 10, door.width() / 2, 22, ramp::kWood.at(4));
    canvas.fill({door.x0, door.y0 + 10, door.x1, door.y1}, ramp::kWood.at(4));
    for (int x = door.x0 + 12; x < door.x1; x += 15) canvas.fill({x, door.y0, x + 1, door.y1}, ramp::kWood.at(2));
    for (int y : {door.y0 + 30, door.y0 + 80, door.y1 - 20}) {
        canvas.fill({door.x0, y, door.x1, y + 4}, ramp::kSteel.at(4));
        for (int x = door.x0 + 6; x < door.x1; x += 18) canvas.set(x, y + 2, ramp::kSteel.at(12));
    }
    canvas.ellipse(door.x1 - 18, door.centreY() + 10, 6, 6, ramp::kSteel.at(8));
    canvas.ellipse(door.x1 - 18, door.centreY() + 10, 3, 3, ramp::kSteel.at(3));
    // Torches on both sides.
    for (int x : {60, 260}) {
        canvas.fill({x - 1, 80, x + 1, 100}, ramp::kWood.at(3));
        canvas.ellipse(x, 76, 4, 7, ramp::kWarm.at(10));
        canvas.ellipse(x, 78, 2, 4, ramp::kWarm.at(15));
    }
    drawTitleCentred(canvas, "VERLIES", 160, 6, ramp::kStone);
    return canvas;
}

// The marker lamp: a red light in a steel ring, 20 x 16.
void drawMarker(Canvas& canvas, Rect area) {
    drawBevel(canvas, area, ramp::kSteel);
    canvas.ellipse(area.centreX(), area.centreY(), 5, 5, ramp::kRed.at(8));
    canvas.ellipse(area.centreX() - 1, area.centreY() - 1, 2, 2, ramp::kWarm.at(14));
}

}  // namespace

std::vector<uint8_t> makeLockedDoor(const BuildContext& context) {
    Canvas canvas = dungeonDoor(context);
    const Rect lock = areaOf(layout::lockDoor::kPicture.file, "lock");
    drawPanel(canvas, {lock.x0 - 8, lock.y0 - 18, lock.x1 + 8, lock.y1 + 16}, ramp::kSteel, ramp::kNight.at(2));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            canvas.fill(block(lock.x0 - 2 + 6 * column, lock.y0 - 13 + 5 * row, 4, 3), ramp::kGlow.at(2 + row));
    drawButton(canvas, lock, "", look::kRed);
    drawLabel(canvas, "CODE", lock.x0 - 6, lock.y1 + 20, tone::kCaption);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeClosedDoor(const BuildContext& context) {
    Canvas canvas = dungeonDoor(context);
    canvas.fill({146, 110, 174, 116}, ramp::kSteel.at(6));
    canvas.fill({152, 104, 168, 122}, ramp::kSteel.at(4));
    drawCalmBand(canvas, {90, 182, 229, 197}, ramp::kNight);
    drawLabelCentred(canvas, "DIE TUER IST ZU", {90, 184, 229, 195}, colour::kWhite);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeLockPanel(const BuildContext& context) {
    Canvas canvas = dungeonDoor(context);
    const Rect plate{190, 20, 288, 160};
    drawPanel(canvas, plate, ramp::kSteel, ramp::kSteel.at(2));
    drawLabelCentred(canvas, "SCHLOSS", {plate.x0, plate.y0 + 6, plate.x1, plate.y0 + 16}, tone::kGoldText);
    const char* wheels[] = {"wheel a", "wheel b", "wheel c"};
    for (int number = 1; number <= 3; ++number) {
        const Rect area = areaOf(kPanel, wheels[number - 1]);
        const int left = area.x0 - 2;
        drawField(canvas, {left - 1, 51, left + 20, 143}, ramp::kNight.at(2));
        for (int digit = 1; digit <= 6; ++digit) {
            const Rect position = block(left, 15 * digit + 37, 20, 16);
            drawButton(canvas, position.grown(-1), std::to_string(digit), look::kSteel);
        }
        // The wheel's number, the number of the oracle that tells its digit.
        drawLabelCentred(canvas, std::to_string(number) + ".", {left, 40, left + 19, 49}, tone::kGoldText);
    }
    drawLabelCentred(canvas, "RECHTS: ZURUECK", {plate.x0, plate.y1 - 14, plate.x1, plate.y1 - 4}, tone::kCaption);
    drawPlate(canvas, {8, 120, 92, 172}, "CODE", dialog::kIce);
    drawLabelCentred(canvas, "ZAHLEN DER", {8, 140, 92, 150}, colour::kWhite);
    drawLabelCentred(canvas, "ORAKEL 1-3", {8, 152, 92, 162}, colour::kWhite);
    // Below the shown part: the marker lamp the scene copies.
    canvas.fill({0, 180, 319, 199}, ramp::kNight.at(1));
    drawMarker(canvas, areaOf(kPanel, "marker"));
    return mcpFile(canvas);
}
