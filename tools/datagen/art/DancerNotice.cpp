// EISK158A.MCP: the notice that the dancer is in town. A poster on the
// town's board under a lamp; the notice and the town's name are typed on
// the band below.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "screen/layout/PantraLayout.h"

std::vector<uint8_t> makeDancerNotice(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 110, 161);
    const Rect board{90, 20, 230, 140};
    canvas.fill({board.x0 + 8, board.y1, board.x0 + 12, 168}, ramp::kWood.at(3));
    canvas.fill({board.x1 - 12, board.y1, board.x1 - 8, 168}, ramp::kWood.at(3));
    canvas.fill(board.grown(3), ramp::kWood.at(5));
    canvas.frame(board.grown(3), colour::kInk);
    canvas.fill(board, colour::kPaper);
    drawTitleCentred(canvas, "HEUTE !", board.centreX(), board.y0 + 6, ramp::kRed);
    drawFigure(canvas, board.centreX(), board.y1 - 18, 64, FigureLook{ramp::kRed, ramp::kGold, Hat::Bare, ramp::kGold.at(4), false});
    drawLabelCentred(canvas, "DIE TAENZERIN", {board.x0, board.y1 - 14, board.x1, board.y1 - 4}, colour::kChosen, false);
    drawLamp(canvas, 262, 170, 60);
    drawCalmBand(canvas, areaOf(layout::dancerNotice::kPicture.file, "notice").grown(3), ramp::kNight);
    return mcpFile(canvas);
}
