// QOR0.MCP and QOR2.MCP: the studio's logo at the start. QOR0 holds two
// strips on see-through black: the big EISWERK logo (rows 0..39), which
// rises onto a black screen, and the small PRAESENTIERT (100 x 16 at
// (0, 155)), which rises onto QOR2's frozen valley into its dark spot.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "screen/layout/CoreLayout.h"

std::vector<uint8_t> makeLogoStrips(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    const Rect studio = areaOf(layout::studioLogo::kPicture.file, "studio logo");
    drawTitleCentred(canvas, "EISWERK", studio.centreX(), studio.y0 + 3, ramp::kIce, 4);
    const Rect presents = areaOf(layout::studioLogo::kPicture.file, "presents");
    canvas.fill({presents.x0 + 4, presents.y0 + 7, presents.x1 - 4, presents.y0 + 8}, ramp::kIce.at(14));
    drawLabelCentred(canvas, "PRAESENTIERT", presents, colour::kWhite);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeLogoValley(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 120, 201);
    const Rect spot = areaOf(layout::studioValley::kPicture.file, "presents");
    canvas.fill(spot.grown(3), colour::kInk);
    return mcpFile(canvas);
}
