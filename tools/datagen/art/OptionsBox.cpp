// EISB60.MCB, box 60: the view options, and EISB61.MCB, box 61: the question
// before the window closes; three buttons in one row with two lines of note
// above each.
#include "datagen/art/Dialog.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CoreLayout.h"

namespace {

// Here area is the name under which boxArea finds the button's rectangle, so it must match the
// layout; first and second are the two note lines above the button.
struct BoxButton {
    const char* area;
    const char* label;
    const char* first;
    const char* second;
};

// The array reference fixes the count at three. A longer list does not compile, but a shorter one
// would, leaving null pointers in the last entry.
std::vector<uint8_t> threeButtonBox(const BuildContext& context, const char* name, const char* title,
                                    const char* question, const BoxButton (&buttons)[3]) {
    Canvas canvas = boxCanvas(context, 228, 112);
    const Rect field = drawDialog(canvas, title, dialog::kIce);
    for (const BoxButton& button : buttons) {
        const Rect area = boxArea(name, button.area);
        // The columns come from the button and the rows from the dialog field, so the notes line
        // up even if the buttons' heights differ.
        const Rect note{area.x0, field.y0 + 24, area.x1, field.y0 + 34};
        drawLabelCentred(canvas, button.first, note, ramp::kSnow.at(12));
        // The first note covers 11 rows, field.y0 + 24 to + 34, so moving it by 11 puts the second
        // directly below at + 35 to + 45.
        drawLabelCentred(canvas, button.second, note.moved(0, 11), ramp::kSnow.at(12));
        drawButton(canvas, area, button.label, look::kIce);
    }
    drawLabelCentred(canvas, question, {field.x0, field.y0 + 4, field.x1, field.y0 + 14}, ramp::kGold.at(3));
    return mcbFile(canvas, name);
}

}  // namespace

std::vector<uint8_t> makeOptionsBox(const BuildContext& context) {
    return threeButtonBox(context, layout::optionsBox::kPicture.file, "OPTIONEN", "WAS SOLL DIE KARTE ZEIGEN ?",
                          {{"view", "ANSICHT", "KARTE NAH", "ODER WEIT"},
                           {"fog", "NEBEL", "NEBEL AN", "ODER AUS"},
                           {"close", "ZURUECK", "ZUR KARTE", ""}});
}

std::vector<uint8_t> makeCloseBox(const BuildContext& context) {
    return threeButtonBox(context, layout::closeBox::kPicture.file, "FENSTER ZU", "DAS SPIEL IST NICHT GESPEICHERT !",
                          {{"save", "SICHERN", "SPEICHERN", "UND ENDE"},
                           {"quit", "ENDE", "OHNE", "SPEICHERN"},
                           {"go on", "WEITER", "WEITER", "SPIELEN"}});
}
