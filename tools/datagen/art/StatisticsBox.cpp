// EISB5.MCB, box 99: the strength of both sides. The game writes the
// figures; the box carries their labels, friends above and foes below.
#include "datagen/art/Dialog.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CoreLayout.h"

namespace {

constexpr const char* kName = layout::statisticsBox::kPicture.file;

// Labels are placed in screen pixels, like the figures they go with.
void label(Canvas& canvas, const std::string& text, int screenX, int screenY, uint8_t colour) {
    const BoxOrigin origin = boxOrigin(kName);
    drawShadowedLabel(canvas, text, screenX - origin.x, screenY - origin.y, colour);
}

void labelEndingAt(Canvas& canvas, const std::string& text, int screenRight, int screenY, uint8_t colour) {
    label(canvas, text, screenRight - labelWidth(text), screenY, colour);
}

}  // namespace

std::vector<uint8_t> makeStatisticsBox(const BuildContext& context) {
    Canvas canvas = boxCanvas(context, 240, 116);
    const Rect field = drawDialog(canvas, "STAERKEVERHAELTNIS", dialog::kIce);
    const uint8_t friends = ramp::kIce.at(24), foes = ramp::kSalan.at(14);
    canvas.fill({field.x0, 58, field.x1, 58}, ramp::kSteel.at(6));  // between friends and foes
    label(canvas, "BURGEN", 52, 45, friends);
    label(canvas, "DAVON STARK", 52, 55, colour::kGreen);
    labelEndingAt(canvas, "UNSERE KRAFT", 188, 45, friends);
    label(canvas, "LAGER EROBERT", 80, 70, friends);
    label(canvas, "SALAN", 30, 90, foes);
    label(canvas, "EINHEITEN", 104, 90, foes);
    labelEndingAt(canvas, "FEINDKRAFT", 188, 80, foes);
    label(canvas, "FEINDLAGER:", 30, 100, foes);  // the count follows below at (60, 110)
    const Rect ok = boxArea(kName, "ok");
    canvas.fill(ok.grown(2), colour::kInk);
    drawButton(canvas, ok, "OK", look::kPine);
    return mcbFile(canvas, kName);
}
