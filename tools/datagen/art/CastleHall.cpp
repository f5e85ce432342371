// EISK84a.MCP: the hall of a friendly castle. A dark table on the left for
// the location lines the lord reads out (the two towns labelled with what
// they are good for), a plate for the castle's name and
// the warning, the three buttons on the right: help, the store, leave.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/PantraLayout.h"

namespace {

constexpr const char* kName = layout::castleHall::kPicture.file;

}  // namespace

std::vector<uint8_t> makeCastleHall(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 150, ramp::kStone, true, 111);
    drawWarmWindow(canvas, {190, 40, 220, 90});
    drawWarmWindow(canvas, {232, 40, 262, 90});
    drawFigure(canvas, 214, 150, 56, FigureLook{ramp::kIce, ramp::kWood, Hat::Fur, ramp::kGold.at(4), true});

    // The news: over each town line what the town is good for, so the
    // player knows the cheap one from the dear one.
    const Rect lines = areaOf(kName, "location lines");
    drawPanel(canvas, {lines.x0 - 8, lines.y0 - 26, lines.x1 + 8, lines.y1 + 6}, ramp::kWood, colour::kInk);
    drawShadowedLabel(canvas, "NACHRICHTEN", lines.x0, lines.y0 - 22, tone::kGoldText);
    const layout::Point cheap = layout::castleHall::kCheapTown, dear = layout::castleHall::kDearTown;
    drawLabel(canvas, "BILLIG EINKAUFEN:", cheap.x, cheap.y - 10, ramp::kGold.at(2));
    drawLabel(canvas, "TEUER VERKAUFEN:", dear.x, dear.y - 10, ramp::kGold.at(2));
    const Rect top{areaOf(kName, "danger").x0, areaOf(kName, "castle name").y0, areaOf(kName, "danger").x1,
                   areaOf(kName, "danger").y1};
    drawPanel(canvas, top.grown(3), ramp::kWood, colour::kInk);
    canvas.fill({70, 187, 262, 199}, colour::kInk);

    const struct {
        const char* area;
        const char* label;
        ButtonLook look;
    } buttons[] = {{"help", "HILFE", look::kPine}, {"enter", "LAGER", look::kWood}, {"leave", "RAUS", look::kStone}};
    canvas.fill({268, 150, 315, 199}, colour::kInk);
    for (const auto& button : buttons) drawButton(canvas, areaOf(kName, button.area), button.label, button.look);
    return mcpFile(canvas);
}
