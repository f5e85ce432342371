// The talks in the town houses, the host's bust framed under the room:
// the newspaper woman among her presses (EISK122), the Salan actress in
// her dressing room (EISK123) and the dancer on her little stage (EISK125).
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Portraits.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "screen/layout/DialogueLayout.h"

namespace {

// Paints three rooms, each with a speaker strip under it. Every picture starts from a fresh
// canvas, lays the interior into the area below, adds its props from back to front and finishes
// with the strip for its host, whose place comes from the dialogue layout. Since later drawing
// covers earlier, the order of the props is what puts one thing in front of another. The helpers
// place a prop relative to the point or area they are given, so a whole prop moves by changing its
// call.
const Rect kRoom{0, 0, 319, 129};

// A sheet of the paper pegged on the line, its headline in block letters.
void newspaper(Canvas& canvas, int x, int y) {
    // The ink rectangle is one pixel larger on each side than the paper laid over it, which leaves
    // a thin outline.
    canvas.fill({x - 1, y - 1, x + 47, y + 30}, colour::kInk);
    canvas.fill({x, y, x + 46, y + 29}, colour::kPaper);
    drawLabel(canvas, "ZEITUNG", x + 3, y + 2, colour::kInk);
    canvas.fill({x + 3, y + 11, x + 43, y + 11}, colour::kInk);
    canvas.fill({x + 3, y + 14, x + 18, y + 26}, ramp::kStone.at(9));  // a picture of the Salan
    canvas.ellipse(x + 10, y + 20, 3, 4, ramp::kSalan.at(6));
    // Lines of print, one pixel high and three apart. Odd ones end six pixels earlier, at x + 37,
    // for a ragged edge.
    for (int line = 0; line < 4; ++line) canvas.fill({x + 22, y + 14 + line * 3, x + 43 - (line % 2) * 6, y + 14 + line * 3}, ramp::kStone.at(8));
    canvas.fill({x + 22, y - 3, x + 24, y + 1}, ramp::kWood.at(10));
}

// x is the left edge and baseY the foot; all parts are measured up from there over a width of 60.
void press(Canvas& canvas, int x, int baseY) {
    canvas.fill({x, baseY - 70, x + 6, baseY}, ramp::kSteel.at(4));
    canvas.fill({x + 54, baseY - 70, x + 60, baseY}, ramp::kSteel.at(4));
    canvas.fill({x, baseY - 76, x + 60, baseY - 68}, ramp::kSteel.at(6));
    canvas.fill({x + 28, baseY - 68, x + 32, baseY - 40}, ramp::kSteel.at(9));  // the screw
    // The thread sticks out one pixel either side of the screw. Its last stroke ends at baseY -
    // 40, where the plate drawn next covers it.
    for (int y = baseY - 66; y < baseY - 40; y += 4) canvas.line(x + 27, y, x + 33, y + 2, ramp::kSteel.at(3));
    canvas.fill({x + 10, baseY - 40, x + 50, baseY - 34}, ramp::kSteel.at(7));
    canvas.fill({x + 4, baseY - 24, x + 56, baseY - 18}, ramp::kWood.at(8));
    canvas.fill({x + 12, baseY - 27, x + 48, baseY - 24}, colour::kPaper);
    canvas.line(x + 30, baseY - 70, x + 52, baseY - 90, ramp::kSteel.at(10));  // the lever
    canvas.ellipse(x + 52, baseY - 90, 3, 3, ramp::kRed.at(7));
    canvas.frame({x, baseY - 76, x + 60, baseY}, colour::kInk);
}

// A Salan mask on the wall: the violet face with its spikes.
void mask(Canvas& canvas, int cx, int cy, int size) {
    // With size 8 the outline has radii 8 and 10 and the face 7 and 9, leaving a rim of one pixel.
    canvas.ellipse(cx, cy, size, size + size / 3, colour::kInk);
    canvas.ellipse(cx, cy, size - 1, size + size / 3 - 1, ramp::kSalan.at(8));
    canvas.ellipse(cx + size / 3, cy + 1, size / 2, size, ramp::kSalan.at(6));
    for (int side : {-1, 1}) canvas.ellipse(cx + side * size / 2, cy - size / 4, size / 4 + 1, size / 5 + 1, colour::kInk);
    // Size 8 gives spikes at -6, -2, 2 and 6 from the centre, with tips at cy - 12.
    for (int x = -size + 2; x <= size - 2; x += size / 2)
        canvas.polygon({{x + cx - 2, cy - size}, {x + cx, cy - size - size / 2}, {x + cx + 2, cy - size}}, ramp::kSteel.at(10));
}

void mirror(Canvas& canvas, Rect area) {
    // The gold goes down first and the glass over its middle, so a border of four pixels remains.
    canvas.fill(area.grown(4), ramp::kGold.at(2));
    canvas.frame(area.grown(4), colour::kInk);
    verticalGradient(canvas, area, ramp::kIce, 0.55, 0.25);
    canvas.line(area.x0 + 4, area.y1 - 6, area.x0 + 14, area.y0 + 4, ramp::kIce.at(26));
    // Bulbs sit seven pixels outside the glass, clear of the border, on three sides only; the
    // dressing table lies below.
    for (int x = area.x0; x <= area.x1; x += 10) canvas.ellipse(x, area.y0 - 7, 2, 2, ramp::kWarm.at(14));
    for (int y = area.y0 + 4; y <= area.y1; y += 12) {
        canvas.ellipse(area.x0 - 7, y, 2, 2, ramp::kWarm.at(14));
        canvas.ellipse(area.x1 + 7, y, 2, 2, ramp::kWarm.at(14));
    }
}

void curtain(Canvas& canvas, int x0, int x1, int bottom) {
    for (int x = x0; x <= x1; ++x) {
        // Folds repeat every ten columns: three in tone 5, four in tone 7, three in tone 9.
        // Counting from x0 starts each curtain with the same fold.
        const int fold = (x - x0) % 10;
        const uint8_t cloth = ramp::kRed.at(fold < 3 ? 5 : fold < 7 ? 7 : 9);
        canvas.fill({x, 0, x, bottom}, cloth);
    }
    canvas.line(x1, 0, x1, bottom, colour::kInk);
}

}  // namespace

std::vector<uint8_t> makeNewspaperTalk(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, kRoom, 112, ramp::kWood, false, 801);
    canvas.line(0, 16, 319, 20, ramp::kStone.at(10));  // the drying line
    // Each sheet hangs one pixel lower than the last to follow the sloping line, so every peg
    // still crosses it. At 54 apart the fourth ends at x 219, short of the press at 230.
    for (int i = 0; i < 4; ++i) newspaper(canvas, 10 + i * 54, 18 + i);
    press(canvas, 230, 126);
    drawWarmWindow(canvas, {14, 58, 40, 92});
    canvas.fill({60, 112, 170, 118}, ramp::kWood.at(9));  // a table stacked with sheets
    canvas.frame({60, 112, 170, 118}, colour::kInk);
    // Odd stacks are three pixels higher, but all end at y 111, directly on the table.
    for (int i = 0; i < 4; ++i) canvas.fill({70 + i * 24, 106 - (i % 2) * 3, 90 + i * 24, 111}, colour::kPaper);
    drawSpeakerStrip(canvas, layout::speakers::kNewspaperWoman.file, bust::kNewspaperWoman);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeActressTalk(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, kRoom, 110, ramp::kSalan, false, 803);
    mirror(canvas, {128, 22, 190, 88});
    // Alternate masks hang 22 lower, a zigzag that fits four on the wall left of the mirror.
    for (int i = 0; i < 4; ++i) mask(canvas, 26 + i * 26, 40 + (i % 2) * 22, 8);
    // A rack of costumes on the right.
    canvas.fill({224, 18, 310, 20}, ramp::kSteel.at(9));
    for (int i = 0; i < 6; ++i) {
        // Colours repeat every three costumes. Taking half of count gives the middle tone whatever
        // the ramp's length.
        const Ramp& cloth = i % 3 == 0 ? ramp::kSalan : i % 3 == 1 ? ramp::kRed : ramp::kGold;
        // Hems are wider than the step of 13, so each costume overlaps the one to its left.
        canvas.polygon({{230 + i * 13, 22}, {240 + i * 13, 22}, {244 + i * 13, 100}, {226 + i * 13, 100}}, cloth.at(cloth.count / 2));
        canvas.line(235 + i * 13, 20, 235 + i * 13, 23, ramp::kSteel.at(4));
    }
    canvas.fill({112, 96, 206, 102}, ramp::kWood.at(9));  // the table under the mirror
    canvas.frame({112, 96, 206, 102}, colour::kInk);
    // Both pots have their lowest point at y 96, the table's top edge.
    canvas.ellipse(140, 94, 5, 2, ramp::kRed.at(9));
    canvas.ellipse(176, 93, 4, 3, ramp::kGold.at(3));
    drawSpeakerStrip(canvas, layout::speakers::kActress.file, bust::kActress);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDancerTalk(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, kRoom, 118, ramp::kWood, false, 805);
    // The stage: boards, curtains, footlights, the dancer in the light.
    canvas.fill({40, 96, 280, 118}, ramp::kWood.at(7));
    canvas.fill({40, 96, 280, 97}, ramp::kWood.at(11));
    canvas.frame({40, 96, 280, 118}, colour::kInk);
    canvas.fill({40, 0, 280, 95}, ramp::kNight.at(5));
    // The pool of light shrinks and warms from tone 2 to 6. The largest ellipse reaches y 110, so
    // it has to come after the boards to light them too.
    for (int r = 40; r > 0; r -= 8) canvas.ellipse(160, 90, r + 20, r / 2, ramp::kWarm.at(2 + (40 - r) / 8));
    curtain(canvas, 40, 96, 95);
    curtain(canvas, 224, 280, 95);
    // The valance follows the curtains because it hides their upper ends.
    canvas.fill({40, 0, 280, 10}, ramp::kRed.at(6));
    canvas.fill({40, 10, 280, 11}, ramp::kGold.at(3));
    for (int x = 60; x <= 260; x += 20) canvas.ellipse(x, 116, 3, 2, ramp::kWarm.at(14));
    // Last on the stage, so that the dancer stands in front of the light.
    drawFigure(canvas, 160, 96, 70, FigureLook{ramp::kRed, ramp::kGold, Hat::Bare, ramp::kGold.at(4), false});
    drawSpeakerStrip(canvas, layout::speakers::kDancer.file, bust::kDancer);
    return mcpFile(canvas);
}
