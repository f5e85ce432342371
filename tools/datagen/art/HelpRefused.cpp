// EISK82.PIC: the castle's lord waves the help away. The game's one raw
// page, shown in the hall's palette; its answer is typed on the dark band.
#include "datagen/art/Layouts.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "screen/layout/PantraLayout.h"

std::vector<uint8_t> makeHelpRefused(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 150, ramp::kStone, true, 121);
    drawWarmWindow(canvas, {40, 40, 70, 90});
    drawWarmWindow(canvas, {250, 40, 280, 90});
    drawFigure(canvas, 160, 150, 90, FigureLook{ramp::kIce, ramp::kWood, Hat::Fur, ramp::kGold.at(4), true});
    const Rect answer = areaOf(layout::refusalPage::kPicture.file, "answer");
    drawCalmBand(canvas, answer.grown(4), ramp::kNight);
    return picFile(canvas);
}
