// EISB60.MCB, box 60: the view options, three buttons in one row.
#include "datagen/art/Dialog.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Widgets.h"

// Draws the dialog, then for each button looks up its place by area key and writes two centred
// lines of explanation in the button's column before drawing the button itself; the question at
// the top comes last and the canvas is packed under the box's file name.
std::vector<uint8_t> makeOptionsBox(const BuildContext& context) {
    constexpr const char* kName = "EISB60.MCB";
    Canvas canvas = boxCanvas(context, 228, 112);
    const Rect field = drawDialog(canvas, "OPTIONEN", dialog::kIce);
    const struct {
        const char* area;
        const char* label;
        const char* first;
        const char* second;
    } buttons[] = {
        {"view", "ANSICHT", "KARTE NAH", "ODER WEIT"},
        {"fog", "NEBEL", "NEBEL AN", "ODER AUS"},
        {"close", "ZURUECK", "ZUR KARTE", ""},
    };
    for (const auto& button : buttons) {
        const Rect area = boxArea(kName, button.area);
        // Only the x range comes from the button; the rows hang from the top of the field, so all
        // three notes line up.
        const Rect note{area.x0, field.y0 + 24, area.x1, field.y0 + 34};
        drawLabelCentred(canvas, button.first, note, ramp::kSnow.at(12));
        drawLabelCentred(canvas, button.second, note.moved(0, 11), ramp::kSnow.at(12));
        drawButton(canvas, area, button.label, look::kIce);
    }
    drawLabelCentred(canvas, "WAS SOLL DIE KARTE ZEIGEN ?", {field.x0, field.y0 + 4, field.x1, field.y0 + 14},
                     ramp::kGold.at(3));
    return mcbFile(canvas, kName);
}
