// EISK81.MCP: the hall of a castle that will not help. A cold hall, the
// lord turned away with his arms crossed, a plate for the castle's name.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/PantraLayout.h"

std::vector<uint8_t> makeHostileHall(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 150, ramp::kStone, true, 181);
    for (int x : {30, 270}) canvas.fill({x, 20, x + 18, 150}, ramp::kStone.at(3));  // pillars
    drawFigure(canvas, 160, 160, 80, FigureLook{ramp::kCrimson, ramp::kSteel, Hat::Helmet, ramp::kGrey.at(4), true});
    drawFigure(canvas, 90, 165, 50, FigureLook{ramp::kSteel, ramp::kSteel, Hat::Helmet, 0, false});
    drawFigure(canvas, 230, 165, 50, FigureLook{ramp::kSteel, ramp::kSteel, Hat::Helmet, 0, false});
    drawPanel(canvas, areaOf(layout::castleArrival::kPicture.file, "castle name").grown(4), ramp::kStone, colour::kInk);
    drawShadowedLabel(canvas, "KEIN WILLKOMMEN", 14, 8, ramp::kRed.at(12));
    return mcpFile(canvas);
}
