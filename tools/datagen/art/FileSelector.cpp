// FILE.MCP: the file selector for loading and saving. A light list of six
// rows with scroll buttons, a field for the mode word, the chosen name and
// its number, the bottom row of buttons, the prompt band and the count line.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Sprites.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CoreLayout.h"

namespace {

// Every areaOf lookup below goes through this name, so those rectangles follow the layout header,
// while the rectangles typed in as numbers have to be kept in step with it by hand.
constexpr const char* kName = layout::fileSelector::kPicture.file;
constexpr uint8_t kListPaper = colour::kPaper;

void scrollButton(Canvas& canvas, const char* area, const SpriteRows& sign, bool down) {
    const Rect button = areaOf(kName, area);
    drawButton(canvas, button, "", look::kIce);
    SpriteRows rows = sign;
    if (down) rows.assign(rows.rbegin(), rows.rend());
    // The sign is centred vertically from its own row count, as the three signs are 4, 5 and 6
    // rows high. The inset of 3 from the left is fixed and centres a 7-wide sign only in a 13-wide
    // button.
    drawSprite(canvas, rows, {{'w', colour::kWhite}}, button.x0 + 3, button.y0 + (button.height() - int(rows.size())) / 2);
}

}  // namespace

std::vector<uint8_t> makeFileSelector(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, canvas.bounds(), 41);
    drawMountains(canvas, {0, 120, 319, 199}, ramp::kIce, 43);
    drawBevel(canvas, {2, 2, 317, 142}, ramp::kSteel);
    drawField(canvas, {6, 5, 25, 18}, kListPaper);
    drawTitle(canvas, "SPIELSTAENDE", 40, 3, ramp::kIce);
    drawField(canvas, {248, 19, 310, 34}, kListPaper);

    const Rect list = areaOf(kName, "list");
    drawField(canvas, list.grown(2), kListPaper);
    // Drawn after the field, so the ink line lies one pixel outside the list and takes nothing
    // from its rows.
    canvas.frame(list.grown(1), colour::kInk);
    for (int row = 1; row < 6; ++row) {
        // Each row is 11 pixels high and gives its last pixel to the line: with the list starting
        // at 31, row 1 starts at 42 and the line above it is at 41. Five lines part six rows.
        const int y = list.y0 + 11 * row - 1;  // row boundaries at 41, 52, 63, 74, 85
        canvas.fill({list.x0, y, list.x1, y}, ramp::kSnow.at(9));
    }
    canvas.fill({list.x0 + 8, list.y0, list.x0 + 8, list.y1}, ramp::kSnow.at(11));

    static const SpriteRows one = {"...w...", "..www..", ".wwwww.", "wwwwwww"};
    static const SpriteRows page = {"...w...", "..www..", ".wwwww.", "...w...", "..www..", ".wwwww."};
    static const SpriteRows end = {"wwwwwww", ".......", "...w...", "..www..", ".wwwww."};
    // The dark column goes down before the scroll buttons, since it would cover any that lie
    // within it if it were drawn later.
    canvas.fill({205, 50, 217, 74}, ramp::kSteel.at(3));
    canvas.frame({205, 50, 217, 74}, colour::kInk);
    scrollButton(canvas, "one up", one, false);
    scrollButton(canvas, "page up", page, false);
    scrollButton(canvas, "first page", end, false);
    scrollButton(canvas, "last page", end, true);
    scrollButton(canvas, "page down", page, true);
    scrollButton(canvas, "one down", one, true);

    drawShadowedLabel(canvas, "WAEHLE EINE", 228, 60, ramp::kSnow.at(12));
    drawShadowedLabel(canvas, "DATEI AUS", 228, 72, ramp::kSnow.at(12));
    drawField(canvas, {26, 110, 112, 122}, kListPaper);
    drawShadowedLabel(canvas, "GEWAEHLT", 118, 112, ramp::kSnow.at(12));

    drawButton(canvas, areaOf(kName, "main button"), "OK", look::kPine);
    drawButton(canvas, areaOf(kName, "new name"), "", ButtonLook{ramp::kSnow, colour::kInk});
    drawButton(canvas, areaOf(kName, "spare button"), "", look::kStone);
    drawButton(canvas, areaOf(kName, "cancel"), "ABBRUCH", look::kRed);

    const Rect prompt = areaOf(kName, "prompt");
    // Ink reaches one pixel further than the grey above and below, which leaves a thin dark line
    // along both edges of the prompt band. The count line at 181 to 196 is built the same way.
    canvas.fill({0, prompt.y0 - 3, 319, prompt.y1 + 3}, colour::kInk);
    canvas.fill({0, prompt.y0 - 2, 319, prompt.y1 + 2}, ramp::kGrey.at(10));
    canvas.fill({168, 164, 230, 175}, ramp::kGrey.at(6));
    canvas.fill({0, 181, 319, 196}, colour::kInk);
    canvas.fill({0, 182, 319, 195}, kListPaper);
    return mcpFile(canvas);
}
