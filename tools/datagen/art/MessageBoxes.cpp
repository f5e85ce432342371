// The numbered message boxes drawn at (20, 20): the game types its message
// across the middle (y 86 on the screen) and waits for the OK button. Box
// 20 (EISB30) carries its refusal in the picture and has no button.
#include "datagen/art/Dialog.h"
#include "datagen/art/Icons.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CoreLayout.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 116;

struct MessageBoxLook {
    std::string name;
    std::string title;
    DialogLook look;
    Icon emblem;
};

// The emblem sits twice in the upper field, left and right, leaving the
// middle free for the message (and for the two-line vehicle message).
Canvas messageBox(const BuildContext& context, const MessageBoxLook& box) {
    Canvas canvas = boxCanvas(context, kWidth, kHeight);
    const Rect field = drawDialog(canvas, box.title, box.look);
    for (int x : {field.x0 + 4, field.x1 - 16}) {
        const Rect spot = block(x, field.y0 + 4, 14, 13);
        drawButton(canvas, spot, "", ButtonLook{box.look.accent, colour::kWhite});
        drawIcon(canvas, box.emblem, spot);
    }
    const Rect ok = boxArea(box.name, "ok");
    canvas.fill(ok.grown(2), colour::kInk);
    drawButton(canvas, ok, "OK", look::kPine);
    return canvas;
}

std::vector<uint8_t> messageBoxFile(const BuildContext& context, const MessageBoxLook& box) {
    return mcbFile(messageBox(context, box), box.name);
}

}  // namespace

std::vector<uint8_t> makeGeneralMessageBox(const BuildContext& context) {
    return messageBoxFile(context, {layout::messageBox::kGeneralBox.file, "NACHRICHT", dialog::kIce, Icon::Talk});
}

std::vector<uint8_t> makeTownMessageBox(const BuildContext& context) {
    return messageBoxFile(context, {layout::messageBox::kTownBox.file, "IN DER STADT", dialog::kTown, Icon::Goods});
}

std::vector<uint8_t> makeSalanGatherBox(const BuildContext& context) {
    return messageBoxFile(context,
                          {layout::messageBox::kUnitsMergeBox.file, "MELDUNG DER SPAEHER", dialog::kSalan, Icon::Raid});
}

std::vector<uint8_t> makeSalanAbsorbBox(const BuildContext& context) {
    return messageBoxFile(
        context, {layout::messageBox::kUnitAbsorbsBox.file, "DIE SALAN RUECKEN VOR", dialog::kSalan, Icon::Attack});
}

std::vector<uint8_t> makeTimeMachineBox(const BuildContext& context) {
    return messageBoxFile(context, {layout::messageBox::kTimeMachineBox.file, "ALARM", dialog::kAlarm, Icon::Destroy});
}

// Any click closes this one: the refusal is painted, with the closed door.
std::vector<uint8_t> makeRecruitingClosedBox(const BuildContext& context) {
    Canvas canvas = boxCanvas(context, kWidth, kHeight);
    const Rect field = drawDialog(canvas, "WERBEBUERO", dialog::kTown);
    const Rect door{field.x0 + 12, field.y0 + 12, field.x0 + 52, field.y1 - 10};
    drawBevel(canvas, door.grown(3), ramp::kStone);
    canvas.fill(door, ramp::kWood.at(5));
    for (int x = door.x0 + 5; x < door.x1; x += 7) canvas.fill({x, door.y0, x, door.y1}, ramp::kWood.at(3));
    canvas.line(door.x0, door.y0, door.x1, door.y1, ramp::kWood.at(11));
    canvas.line(door.x1, door.y0, door.x0, door.y1, ramp::kWood.at(11));
    canvas.fill({door.x0 - 4, door.centreY() - 7, door.x1 + 4, door.centreY() + 7}, colour::kPaper);
    canvas.frame({door.x0 - 4, door.centreY() - 7, door.x1 + 4, door.centreY() + 7}, colour::kInk);
    drawLabelCentred(canvas, "ZU", {door.x0 - 4, door.centreY() - 7, door.x1 + 4, door.centreY() + 7}, colour::kChosen, false);
    const int textX = door.x1 + 16;
    // Why the office is shut, and where men come from until it opens.
    const struct {
        const char* words;
        int y;
        uint8_t colour;
    } lines[] = {{"HIER WIRD NOCH NIEMAND", 4, colour::kWhite},   {"ANGEWORBEN !", 13, colour::kWhite},
                 {"DIE JUNGEN MAENNER SIND", 25, ramp::kWarm.at(12)}, {"VERSCHLEPPT. KOMM WIEDER,", 34, ramp::kWarm.at(12)},
                 {"WENN SIE FREI SIND !", 43, ramp::kWarm.at(12)},   {"MAENNER GIBT ES BIS DAHIN", 55, ramp::kSnow.at(12)},
                 {"BEI BANDEN UND IN LAGERN.", 64, ramp::kSnow.at(12)}};
    for (const auto& line : lines) drawShadowedLabel(canvas, line.words, textX, field.y0 + line.y, line.colour);
    drawShadowedLabel(canvas, "- KLICK -", textX + 20, field.y1 - 12, ramp::kSnow.at(9));
    return mcbFile(canvas, layout::messageBox::kRecruitingBox.file);
}
