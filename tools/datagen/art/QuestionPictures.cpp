// EISK110.MCP, EISK120.MCP, EISK126.MCP: the pictures that ask. The one who
// asks stands in the upper part, over a calm band where the question and
// the reaction are typed; below, five answer bars across the screen.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/DialogueLayout.h"

namespace {

// What differs between the pictures; questionPicture supplies the rest. It is filled by position
// and holds plain pointers, so the texts must outlive the call.
struct Asker {
    // The picture's file name, which is also the key under which areaOf finds the question band
    // and the answer bars.
    const char* name;
    const char* caption;
    Ramp wall;
    bool stone;
    FigureLook look;
};

// Paints from back to front: room, windows, figure, caption, then the band, which therefore covers
// whatever of the figure it meets.
std::vector<uint8_t> questionPicture(const BuildContext& context, const Asker& asker) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, {0, 0, 319, 129}, 98, asker.wall, asker.stone, 141);
    drawWarmWindow(canvas, {30, 20, 58, 60});
    drawWarmWindow(canvas, {262, 20, 290, 60});
    drawFigure(canvas, 160, 98, 84, asker.look);
    drawShadowedLabel(canvas, asker.caption, 10, 6, tone::kGoldText);
    drawCalmBand(canvas, areaOf(asker.name, "question").grown(3), ramp::kNight);
    // Inks the whole lower part first, so the gaps between the bars stay dark.
    canvas.fill({0, 130, 319, 199}, colour::kInk);
    // Counts from 1 because the number becomes part of the area's name, "answer 1" to "answer 5";
    // the layout needs all five for each picture.
    for (int answer = 1; answer <= 5; ++answer) {
        const Rect bar = areaOf(asker.name, "answer " + std::to_string(answer));
        drawBevel(canvas, bar, ramp::kSteel);
        // The inset of 2 leaves a steel border two pixels wide around a flat, dark field.
        canvas.fill({bar.x0 + 2, bar.y0 + 2, bar.x1 - 2, bar.y1 - 2}, ramp::kNight.at(4));
    }
    return mcpFile(canvas);
}

}  // namespace

std::vector<uint8_t> makePantraQuestions(const BuildContext& context) {
    return questionPicture(context, {layout::question::kPantraAsks.file,
                                     "PANTRA FRAGT",
                                     ramp::kStone,
                                     true,
                                     {ramp::kSalan, ramp::kGold, Hat::Crown, ramp::kGold.at(4), false}});
}

std::vector<uint8_t> makeLastraQuestions(const BuildContext& context) {
    return questionPicture(context, {layout::question::kLastraAsks.file,
                                     "LASTRA FRAGT",
                                     ramp::kWood,
                                     false,
                                     {ramp::kPine, ramp::kWood, Hat::Hood, 0, false}});
}

std::vector<uint8_t> makeDancerQuestion(const BuildContext& context) {
    return questionPicture(context, {layout::question::kDancerAsks.file,
                                     "DIE TAENZERIN FRAGT",
                                     ramp::kWood,
                                     false,
                                     {ramp::kRed, ramp::kGold, Hat::Bare, ramp::kGold.at(4), false}});
}
