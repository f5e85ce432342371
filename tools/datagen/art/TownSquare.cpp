// EISK6.MCP: the town square at night. Three buildings with their doors:
// the recruiting office, a dwelling and the shop; the way out at the
// bottom left; a dark board at the top left for the town's name.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/TownLayout.h"

namespace {

// Paints the square from back to front: sky and mountains, firs, the snow with its trodden paths,
// then the three houses, lamps, people, and finally the name board and the way out. The doors, the
// board and the exit take their rectangles from the layout file under this name, so the drawn
// doors, the paths leading from them and the areas known to the screen agree. Everything else has
// fixed positions chosen around those areas.
constexpr const char* kName = layout::townSquare::kPicture.file;
// Walls and snow follow this value, but the door areas come from the layout and do not move with
// it.
constexpr int kGround = 143;  // the doors' sills

// A facade from `left` to `right` with a gable roof, windows left and right
// of the door and a signboard over it.
void facade(Canvas& canvas, int left, int right, int top, Rect door, const HouseLook& look, const std::string& sign) {
    const Rect wall{left, top, right, kGround};
    canvas.fill(wall, look.wall.at(look.wall.count / 2));
    // Boards every six pixels, two tones below the wall. The shaded right edge goes four below the
    // middle, so a wall ramp needs at least eight tones to keep that index from going negative.
    for (int y = top + 6; y < kGround; y += 6) canvas.fill({left, y, right, y}, look.wall.at(look.wall.count / 2 - 2));
    canvas.fill({right - 5, top, right, kGround}, look.wall.at(look.wall.count / 2 - 4));
    // The roof rises by a third of the width: a house from 26 to 114 with its top at 60 has its
    // peak at 60 - 29 = 31.
    const int peak = top - (right - left) / 3;
    canvas.polygon({{left - 6, top + 1}, {(left + right) / 2, peak}, {right + 7, top + 1}}, look.roof.at(look.roof.count / 2 - 2));
    // Snow lies on the left slope only, a wedge five pixels deep at the ridge, over the finished
    // roof.
    canvas.polygon({{left - 6, top + 1}, {(left + right) / 2, peak}, {(left + right) / 2, peak + 5}, {left, top + 1}},
                   ramp::kSnow.at(13));
    canvas.fill({left - 6, top, right + 6, top + 2}, ramp::kSnow.at(14));
    // The right window ends at right - 8, clear of the shaded edge that starts at right - 5.
    for (int x : {left + 6, right - 22}) {
        const Rect window{x, top + 5, x + 14, top + 19};
        canvas.fill(window.grown(1), colour::kInk);
        verticalGradient(canvas, window, ramp::kWarm, 0.95, 0.6);
        canvas.fill({window.centreX(), window.y0, window.centreX(), window.y1}, look.wall.at(2));
        canvas.fill({window.x0, window.centreY(), window.x1, window.centreY()}, look.wall.at(2));
        canvas.fill({window.x0 - 2, window.y1 + 1, window.x1 + 2, window.y1 + 2}, ramp::kSnow.at(14));
    }
    // The surround goes down before the door and shows three pixels on each side and above.
    canvas.fill({door.x0 - 3, door.y0 - 3, door.x1 + 3, kGround}, look.wall.at(3));
    drawDoor(canvas, door, ramp::kWood);
    drawSignboard(canvas, door.centreX(), door.y0 - 20, sign, ramp::kWood);
}

void snowSquare(Canvas& canvas) {
    drawSnowField(canvas, {0, kGround + 1, 319, 199}, 61);
    for (const char* door : {"recruiting door", "house door", "shop door"}) {
        const Rect area = areaOf(kName, door);
        for (int y = kGround + 1; y < 200; ++y) {
            // The path widens by a pixel each side every three rows, 18 at the bottom of the
            // screen, and its tone rises from 7 to 11. One pixel in five keeps the untrodden snow.
            // The field must already be there.
            const int spread = (y - kGround) / 3;
            for (int x = area.x0 - spread; x <= area.x1 + spread; ++x)
                if ((x + y) % 5 != 0) canvas.set(x, y, ramp::kSnow.at(7 + (y - kGround) / 12));
        }
    }
}

}  // namespace

std::vector<uint8_t> makeTownSquare(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, {0, 0, 319, 90}, 51);
    drawAurora(canvas, {0, 0, 319, 50}, 9);
    drawMountains(canvas, {0, 40, 319, 100}, ramp::kIce, 53);
    drawSnowField(canvas, {0, 96, 319, kGround}, 57);
    // Standing behind the houses, these show only where no facade covers them, so they have to
    // come first.
    for (int i = 0; i < 16; ++i) drawFir(canvas, 8 + i * 21, 104 + (i % 3) * 3, 16 + (i % 4) * 4);
    snowSquare(canvas);
    facade(canvas, 26, 114, 60, areaOf(kName, "recruiting door"), HouseLook{ramp::kStone, ramp::kRed, true}, "WERBEBUERO");
    facade(canvas, 128, 197, 70, areaOf(kName, "house door"), HouseLook{ramp::kWood, ramp::kWood, true}, "WOHNHAUS");
    facade(canvas, 211, 292, 64, areaOf(kName, "shop door"), HouseLook{ramp::kWood, ramp::kPine, true}, "LADEN");
    // The first two lamps stand in the gaps between houses, 114 to 128 and 197 to 211.
    drawLamp(canvas, 119, 150, 34);
    drawLamp(canvas, 203, 150, 34);
    drawLamp(canvas, 304, 152, 30);
    drawPerson(canvas, 100, 170, 18, ramp::kRed);
    drawPerson(canvas, 140, 181, 20, ramp::kIce);
    drawPerson(canvas, 262, 176, 19, ramp::kSalan);
    drawPerson(canvas, 272, 178, 15, ramp::kPine);

    // The board for the town's name, and the way out.
    const Rect name = areaOf(kName, "town name");
    // Grown by five and then by two, the board keeps a wooden rim three pixels wide.
    drawBevel(canvas, name.grown(5), ramp::kWood);
    drawField(canvas, name.grown(2), colour::kInk);
    // The two chains start at the rim's upper edge and run to the top of the screen.
    canvas.line(name.x0 + 4, name.y0 - 5, name.x0 + 4, 0, ramp::kSteel.at(6));
    canvas.line(name.x1 - 4, name.y0 - 5, name.x1 - 4, 0, ramp::kSteel.at(6));
    const Rect leave = areaOf(kName, "leave");
    // The post starts at the button's lower edge, so the button drawn next covers the join.
    canvas.fill({leave.x0 + 26, leave.y1, leave.x0 + 28, 199}, ramp::kWood.at(3));
    drawButton(canvas, leave, "RAUS", look::kWood);
    return mcpFile(canvas);
}
