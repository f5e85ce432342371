// EISB4.MCB, box 4 at (5, 5): the list of the places on the map, six rows
// of name, X, Y and type with six scroll buttons and a close button.
#include "datagen/art/Dialog.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Sprites.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CoreLayout.h"

namespace {

constexpr const char* kName = layout::inspectionBox::kPicture.file;

// The sign is chosen by the button's layout name. Any name not tested here gets the end sign,
// which is how "first" and "last" reach it.
const SpriteRows& scrollSign(const std::string& button) {
    static const SpriteRows one = {"...w...", "..www..", ".wwwww.", "wwwwwww"};
    static const SpriteRows page = {"...w...", "..www..", ".wwwww.", "...w...", "..www..", ".wwwww."};
    static const SpriteRows end = {"wwwwwww", ".......", "...w...", "..www..", ".wwwww."};
    if (button == "up one" || button == "down one") return one;
    if (button == "page up" || button == "page down") return page;
    return end;
}

void scrollButton(Canvas& canvas, const std::string& button, bool down) {
    // boxArea gives the place within the box's own canvas, so unlike the label positions it needs
    // no origin taken off.
    const Rect area = boxArea(kName, button);
    drawButton(canvas, area, "", look::kIce);
    SpriteRows sign = scrollSign(button);
    if (down) sign.assign(sign.rbegin(), sign.rend());
    drawSprite(canvas, sign, {{'w', colour::kWhite}}, area.x0 + 3, area.y0 + (area.height() - int(sign.size())) / 2);
}

// Takes screen coordinates and shifts them into the box: with the origin at (5, 5), a text at (24,
// 25) lands on canvas pixel (19, 20).
void label(Canvas& canvas, const std::string& text, int screenX, int screenY, uint8_t colour) {
    const BoxOrigin origin = boxOrigin(kName);
    drawShadowedLabel(canvas, text, screenX - origin.x, screenY - origin.y, colour);
}

}  // namespace

std::vector<uint8_t> makeInspectionBox(const BuildContext& context) {
    Canvas canvas = boxCanvas(context, 246, 140);
    // This frames the whole canvas, so it has to come before everything else in the box.
    drawDialog(canvas, "", dialog::kIce);
    const BoxOrigin origin = boxOrigin(kName);
    // The title strip carries the first row's number on the left.
    canvas.fill({4, 3, 41, 13}, colour::kInk);
    label(canvas, "NR", 9, 10, ramp::kSnow.at(12));
    label(canvas, "ORTE AUF DER KARTE", 70, 10, colour::kWhite);
    const uint8_t heading = ramp::kGold.at(3);
    label(canvas, "NAME", 24, 25, heading);
    label(canvas, "X", 84, 25, heading);
    label(canvas, "Y", 102, 25, heading);
    label(canvas, "ART", 118, 25, heading);
    const Rect rows = boxArea(kName, "rows");
    drawField(canvas, rows.grown(3), colour::kInk);
    for (int row = 1; row < 6; ++row) {
        // The rows are 11 pixels apart and each dotted line lies two above the next row's start:
        // y0 + 9 for the first, y0 + 53 for the fifth. Setting every second pixel keeps the lines
        // faint on the ink.
        const int y = rows.y0 + 11 * row - 2;
        for (int x = rows.x0; x <= rows.x1; x += 2) canvas.set(x, y, dialog::kNightField);
    }
    // These corners are screen coordinates too, but fill works on the canvas, so the origin is
    // taken off here by hand. The column comes before the buttons so that it stays behind them.
    canvas.fill({208 - origin.x, 53 - origin.y, 220 - origin.x, 79 - origin.y}, ramp::kSteel.at(3));
    canvas.frame({208 - origin.x, 53 - origin.y, 220 - origin.x, 79 - origin.y}, colour::kInk);
    // These names serve twice, for finding the area and for choosing the sign, so a renamed button
    // must be changed in the layout, here and in scrollSign.
    for (const char* up : {"up one", "page up", "first"}) scrollButton(canvas, up, false);
    for (const char* down : {"last", "page down", "down one"}) scrollButton(canvas, down, true);
    label(canvas, "BLAETTERN MIT DEN", 24, 112, ramp::kSnow.at(10));
    label(canvas, "PFEILEN RECHTS", 24, 122, ramp::kSnow.at(10));
    const Rect close = boxArea(kName, "close");
    // Laid under the button first, this leaves a dark border two pixels wide around it.
    canvas.fill(close.grown(2), colour::kInk);
    drawButton(canvas, close, "ZURUECK", look::kIce);
    return mcbFile(canvas, kName);
}
