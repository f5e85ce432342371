// EISD1.MCP and EISD2.MCP: talking with Castor and with the ice automaton.
// The speaker at the top left, a light plate for the name, the list of
// topics on the right, a dark area below for the typed answers, and the
// buttons to leave and to turn the page.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"

namespace {

// Both colours are offsets from the first entry of the night ramp, two steps apart, so the odd
// rows stand out from the ground the canvas starts with.
constexpr uint8_t kListGround = ramp::kNight.first + 2;
constexpr uint8_t kListStripe = ramp::kNight.first + 4;

// Painted back to front: room, stove, coat, head, then beard and hat over the head. The face
// reaches from y 25 to 63, the brim ends at 34 and the beard starts at 50, which leaves the gap
// for the eyes at 40 to 42.
void castor(Canvas& canvas) {
    const Rect room{0, 0, 131, 106};
    canvas.fill(room, ramp::kWood.at(4));
    for (int y = 6; y < 106; y += 8) canvas.fill({0, y, 131, y}, ramp::kWood.at(2));
    canvas.fill({86, 40, 126, 100}, ramp::kStone.at(5));  // the stove
    canvas.fill({94, 66, 118, 92}, colour::kInk);
    canvas.polygon({{96, 92}, {101, 72}, {106, 82}, {111, 70}, {116, 92}}, ramp::kWarm.at(10));
    canvas.fill({100, 20, 112, 40}, ramp::kStone.at(3));
    const int cx = 48;
    // The ink shape comes first and the coat, a little smaller, goes over it, so a dark rim
    // remains at the sides and shoulders. The head below gets its outline the same way, with radii
    // one pixel apart.
    canvas.polygon({{cx - 34, 106}, {cx - 24, 62}, {cx + 24, 62}, {cx + 34, 106}}, colour::kInk);
    canvas.polygon({{cx - 32, 106}, {cx - 23, 64}, {cx + 23, 64}, {cx + 32, 106}}, ramp::kWood.at(9));
    canvas.fill({cx - 23, 64, cx + 23, 70}, ramp::kSnow.at(12));
    canvas.ellipse(cx, 44, 17, 20, colour::kInk);
    canvas.ellipse(cx, 44, 16, 19, ramp::kSkin.at(6));
    canvas.polygon({{cx - 15, 50}, {cx + 15, 50}, {cx + 10, 74}, {cx - 10, 74}}, ramp::kSnow.at(14));  // beard
    canvas.fill({cx - 8, 40, cx - 4, 42}, colour::kInk);
    canvas.fill({cx + 4, 40, cx + 8, 42}, colour::kInk);
    canvas.ellipse(cx, 27, 19, 10, ramp::kWood.at(12));  // fur hat
    canvas.fill({cx - 19, 30, cx + 19, 34}, ramp::kWood.at(7));
    canvas.fill({10, 76, 24, 96}, ramp::kWood.at(11));  // the goods sack
    canvas.fill({13, 72, 21, 76}, ramp::kWood.at(8));
}

// Keeps to the same 132 x 107 corner as castor, because conversation() draws one fixed frame
// around either speaker.
void iceAutomaton(Canvas& canvas) {
    const Rect room{0, 0, 131, 106};
    verticalGradient(canvas, room, ramp::kIce, 0.55, 0.15);
    const Rect body{24, 8, 104, 106};
    drawBevel(canvas, body, ramp::kSteel);
    const Rect window{34, 18, 94, 58};
    canvas.fill(window.grown(1), colour::kInk);
    verticalGradient(canvas, window, ramp::kIce, 0.9, 0.5);
    // Four pieces 13 pixels apart, starting at x 40, 53, 66 and 79. The last ends at 86, still
    // inside the window, whose right edge is 94.
    for (int i = 0; i < 4; ++i) {
        canvas.fill({40 + i * 13, 46, 47 + i * 13, 56}, ramp::kRed.at(8 + i));
        canvas.fill({42 + i * 13, 32, 45 + i * 13, 46}, ramp::kWood.at(11));
    }
    canvas.fill({34, 64, 94, 74}, ramp::kGlow.at(1));
    canvas.fill({36, 66, 40, 72}, ramp::kGlow.at(4));
    canvas.fill({46, 66, 50, 72}, ramp::kGlow.at(4));  // eyes on the display
    canvas.fill({56, 70, 86, 71}, ramp::kGlow.at(3));
    for (int i = 0; i < 3; ++i) canvas.ellipse(44 + i * 20, 86, 5, 5, ramp::kGold.at(2 + i));
    canvas.fill({46, 96, 82, 102}, colour::kInk);
}

// Builds the page both talks share. The name is the key for the layout areas as well, so the
// layouts need "topics", "leave", "answer" and "next page" under each name passed in. The speaker
// function may paint only the top left corner, since the frame and the list are laid around it
// afterwards.
std::vector<uint8_t> conversation(const BuildContext& context, const std::string& name, void (*speaker)(Canvas&)) {
    Canvas canvas = screenCanvas(context, kListGround);
    speaker(canvas);
    canvas.frame({0, 0, 131, 106}, colour::kInk);

    const Rect plate{150, 1, 228, 14};
    drawBevel(canvas, plate.grown(1), ramp::kWood);
    // The paper is left blank here; no name is drawn on it.
    canvas.fill(plate.grown(-1), colour::kPaper);

    const Rect topics = areaOf(name, "topics");
    canvas.frame(topics.grown(1), colour::kInk);
    // Rows are 10 pixels high without a gap: row 3 fills y0 + 30 to y0 + 39. Even rows keep the
    // ground colour.
    for (int row = 0; row < 10; ++row) {
        const int top = topics.y0 + 10 * row;
        if (row % 2) canvas.fill({topics.x0, top, topics.x1, top + 9}, kListStripe);
        // A bullet per row of the persons' topics (rows 0..7); the last rows
        // share the answer area and stay plain.
        if (row < 8) canvas.fill({topics.x0 + 5, top + 4, topics.x0 + 7, top + 5}, ramp::kIce.at(20));
    }
    drawShadowedLabel(canvas, "THEMEN", 270, 8, ramp::kGold.at(3));
    const Rect leave = areaOf(name, "leave");
    canvas.fill(leave.grown(1), colour::kInk);
    drawButton(canvas, leave, "ZURUECK", look::kIce);
    // Comes after the stripes, which would otherwise paint over the frame where the last rows meet
    // the answer area.
    canvas.frame(areaOf(name, "answer").grown(2), ramp::kNight.at(8));
    drawShadowedLabel(canvas, "WEITER", 214, 186, ramp::kSnow.at(11));
    const Rect next = areaOf(name, "next page");
    drawBevel(canvas, next, ramp::kIce);
    drawArrowHead(canvas, next.grown(-3), Arrow::Right, colour::kWhite);
    return mcpFile(canvas);
}

}  // namespace

std::vector<uint8_t> makeCastorTalk(const BuildContext& context) { return conversation(context, "EISD1.MCP", castor); }

std::vector<uint8_t> makeAutomatonTalk(const BuildContext& context) {
    return conversation(context, "EISD2.MCP", iceAutomaton);
}
