/*
 * Draws the clickable controls on the caller's canvas and keeps no state between calls. Everything
 * raised starts from drawBevel: a button adds a label, an arrow button adds a triangle, and the
 * keypad is assembled from buttons on a grid with one sunken field. Later strokes overwrite
 * earlier ones, so the order of the fills decides how edges and corners look.
 */
#include "datagen/art/Widgets.h"

#include <algorithm>
#include <vector>

#include "datagen/art/Lettering.h"

namespace {

constexpr int kKeypadLeft = 225;
constexpr int kKeySize = 15;

}  // namespace

// The edges are two pixels wide, but the ink frame comes last and covers the outer one. Indices
// run from middle - 4 to middle + 5, so a ramp needs at least 11 steps to hold them all.
void drawBevel(Canvas& canvas, Rect area, const Ramp& ramp) {
    const int middle = ramp.count / 2;
    canvas.fill(area, ramp.at(middle));
    canvas.fill({area.x0, area.y0, area.x1, area.y0 + 1}, ramp.at(middle + 3));
    canvas.fill({area.x0, area.y0, area.x0 + 1, area.y1}, ramp.at(middle + 3));
    canvas.fill({area.x0, area.y1 - 1, area.x1, area.y1}, ramp.at(middle - 4));
    canvas.fill({area.x1 - 1, area.y0 + 1, area.x1, area.y1}, ramp.at(middle - 4));
    canvas.set(area.x0 + 1, area.y0 + 1, ramp.at(middle + 5));
    canvas.frame(area, colour::kInk);
}

void drawButton(Canvas& canvas, Rect area, const std::string& label, const ButtonLook& look) {
    drawBevel(canvas, area, look.ramp);
    // An empty label leaves a plain slab, which drawKeypad uses for keys without a function.
    if (!label.empty()) drawLabelCentred(canvas, label, area, look.label, look.label != colour::kInk);
}

void drawField(Canvas& canvas, Rect area, uint8_t face) {
    canvas.fill(area, face);
    canvas.fill({area.x0, area.y0, area.x1, area.y0}, colour::kInk);
    canvas.fill({area.x0, area.y0, area.x0, area.y1}, colour::kInk);
    // The light lines start one pixel in, which leaves the top right and bottom left corners to
    // the ink.
    canvas.fill({area.x0 + 1, area.y1, area.x1, area.y1}, ramp::kGrey.at(11));
    canvas.fill({area.x1, area.y0 + 1, area.x1, area.y1}, ramp::kGrey.at(11));
}

void drawArrowHead(Canvas& canvas, Rect area, Arrow direction, uint8_t colour) {
    const int l = area.x0, r = area.x1, t = area.y0, b = area.y1, cx = area.centreX(), cy = area.centreY();
    std::vector<std::pair<int, int>> corners;
    switch (direction) {
        case Arrow::Left: corners = {{r, t}, {r, b + 1}, {l, cy}}; break;
        case Arrow::Right: corners = {{l, t}, {l, b + 1}, {r + 1, cy}}; break;
        case Arrow::Up: corners = {{l, b}, {r + 1, b}, {cx, t}}; break;
        case Arrow::Down: corners = {{l, t}, {r + 1, t}, {cx, b + 1}}; break;
    }
    std::vector<std::pair<int, int>> outline = corners;
    for (auto& corner : outline) {
        // Pushes each corner one pixel away from the centre and leaves a coordinate on the centre
        // line alone. For Left in an area 0..10 with its centre at 5, (10, 0) becomes (11, -1) and
        // the tip (0, 5) becomes (-1, 5), so the ink reaches outside the area.
        corner.first += corner.first < cx ? -1 : corner.first > cx ? 1 : 0;
        corner.second += corner.second < cy ? -1 : corner.second > cy ? 1 : 0;
    }
    canvas.polygon(outline, colour::kInk);
    canvas.polygon(corners, colour);
}

void drawArrowButton(Canvas& canvas, Rect area, Arrow direction, const ButtonLook& look) {
    drawBevel(canvas, area, look.ramp);
    // A quarter of the shorter side, but at least 3 to clear the two-pixel bevel: a 15 x 15 key
    // gets 3, a 40 x 20 button 5.
    const int inset = std::max(3, std::min(area.width(), area.height()) / 4);
    drawArrowHead(canvas, area.grown(-inset), direction, look.label);
}

void drawKeypad(Canvas& canvas, int top, KeypadKeys keys, const ButtonLook& look) {
    // Turns a grid cell into pixels, with span widening it to the right. Digit 7 is column 2, row
    // 1, so its key starts at x 255, top + 15.
    auto key = [top](int column, int row, int span = 1) {
        return block(kKeypadLeft + kKeySize * column, top + kKeySize * row, kKeySize * span, kKeySize);
    };
    canvas.fill({kKeypadLeft - 2, top - 2, kKeypadLeft + 6 * kKeySize + 1, top + 4 * kKeySize + 1}, colour::kInk);
    for (int digit = 0; digit < 10; ++digit)
        drawButton(canvas, key(digit % 5, digit / 5), std::string(1, char('0' + digit)), look);
    // Joins the cells of rows 0 and 1 in the last column into one tall key.
    drawButton(canvas, {key(5, 0).x0, key(5, 0).y0, key(5, 1).x1, key(5, 1).y1}, "C", look::kRed);
    drawField(canvas, key(0, 2, 5).grown(-1), colour::kInk);
    drawButton(canvas, key(5, 2), keys.ok ? "OK" : "", keys.ok ? look::kPine : look);
    drawButton(canvas, key(0, 3, 3), keys.page ? "SEITE" : "", look);
    drawButton(canvas, key(3, 3, 3), "ALLES", look);
}
