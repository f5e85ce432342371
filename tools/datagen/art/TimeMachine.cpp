// EISK130.MCP .. EISK130H.MCP: the Salan's time machine. Its hall at rest
// (EISK130, also the last frame of each flash), the operator at the levers
// (130C), the machine charging and flashing (130A, 130B), a town fading
// out of time (130D); after the third raid it overloads (130E), bursts
// (130H), lies in pieces (130F), and the Salan give it up (130G).
#include <cmath>

#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"

namespace {

// Draws the pictures of the time machine from one shared hall. hall() paints the room, whitens the
// wall if the machine is flashing, and lets machine() draw the apparatus in the given state; the
// state picks the colours, the number of rings, or wreckage instead of a machine. The make
// functions then add figures, fire or smoke, put the caption on last where there is one, and
// encode the canvas with mcpFile. Burst starts from the overloaded hall, and both closing pictures
// from the broken one. The vanishing town has a landscape of its own and shares only the caption.
enum class Machine { Resting, Charging, Flashing, Overloaded, Broken };

// Radii grow by 12 from 30, and the factor 0.45 flattens each circle, so the first ring is 30 wide
// and 13 high from its centre. A point every two degrees leaves gaps in the outer rings, which
// appear dotted. The cast to int cuts towards zero, so opposite halves mirror each other.
void rings(Canvas& canvas, int cx, int cy, int count, uint8_t colour) {
    for (int i = 0; i < count; ++i) {
        const int r = 30 + i * 12;
        for (int a = 0; a < 360; a += 2) {
            const double t = a * 3.14159265 / 180.0;
            canvas.set(cx + int(r * std::cos(t)), cy + int(r * 0.45 * std::sin(t)), colour);
        }
    }
}

void machine(Canvas& canvas, Machine state) {
    const int cx = 160;
    canvas.fill({cx - 50, 150, cx + 50, 165}, ramp::kSteel.at(5));
    canvas.fill({cx - 50, 150, cx + 50, 151}, ramp::kSteel.at(11));
    // The plinth is already drawn and survives; pillars, core and rings are skipped by the early
    // return. Seven shards, 18 pixels apart, get uneven tips from (i * 13) % 15: y 130, 143, 141,
    // 139 and so on.
    if (state == Machine::Broken) {
        for (int i = 0; i < 7; ++i)
            canvas.polygon({{cx - 60 + i * 18, 150}, {cx - 52 + i * 18, 130 + (i * 13) % 15}, {cx - 44 + i * 18, 150}},
                           ramp::kSteel.at(3 + i % 4));
        return;
    }
    for (int side : {-1, 1}) {
        canvas.fill({cx + side * 40 - 6, 40, cx + side * 40 + 6, 150}, ramp::kSteel.at(6));
        canvas.fill({cx + side * 40 - 6, 40, cx + side * 40 - 4, 150}, ramp::kSteel.at(11));
        canvas.ellipse(cx + side * 40, 38, 9, 9, state == Machine::Resting ? ramp::kSteel.at(9) : ramp::kGlow.at(3));
    }
    // Charging and flashing share this colour; they differ in the ring count and in the bright
    // wall.
    const uint8_t core = state == Machine::Resting ? ramp::kSalan.at(5)
                         : state == Machine::Overloaded ? ramp::kRed.at(11)
                                                        : ramp::kGlow.at(4);
    // The ink ellipse is two pixels larger all round and comes first, so its rim remains as the
    // core's outline.
    canvas.ellipse(cx, 100, 22, 34, colour::kInk);
    canvas.ellipse(cx, 100, 20, 32, core);
    canvas.ellipse(cx - 6, 88, 6, 10, state == Machine::Resting ? ramp::kSalan.at(9) : colour::kWhite);
    // Three rings reach radius 54, the flash's five reach 78. They come last and pass in front of
    // the pillars and core.
    if (state != Machine::Resting) rings(canvas, cx, 100, state == Machine::Flashing ? 5 : 3, state == Machine::Overloaded ? ramp::kWarm.at(12) : ramp::kGlow.at(2));
}

Canvas hall(const BuildContext& context, Machine state) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 165, ramp::kSalan, true, 241);
    // The flash has to fall between room and machine: earlier the room would cover it, later it
    // would wipe out the machine. It stops at 164, so the floor from 165 on keeps its colour.
    if (state == Machine::Flashing) canvas.fill({0, 0, 319, 164}, ramp::kGlow.at(4));
    machine(canvas, state);
    return canvas;
}

// Call it after all other drawing, or the scene would run over the words. Band and text use the
// same rectangle.
void caption(Canvas& canvas, const std::string& words) {
    drawCalmBand(canvas, {30, 176, 289, 192}, ramp::kNight);
    drawLabelCentred(canvas, words, {30, 176, 289, 192}, colour::kWhite);
}

}  // namespace

std::vector<uint8_t> makeTimeMachineHall(const BuildContext& context) { return mcpFile(hall(context, Machine::Resting)); }

std::vector<uint8_t> makeTimeMachineCharging(const BuildContext& context) {
    return mcpFile(hall(context, Machine::Charging));
}

std::vector<uint8_t> makeTimeMachineFlash(const BuildContext& context) { return mcpFile(hall(context, Machine::Flashing)); }

std::vector<uint8_t> makeTimeMachineOperator(const BuildContext& context) {
    Canvas canvas = hall(context, Machine::Resting);
    drawFigure(canvas, 250, 165, 60, FigureLook{ramp::kSalan, ramp::kSteel, Hat::Helmet, ramp::kRed.at(11), false});
    canvas.fill({214, 120, 232, 165}, ramp::kSteel.at(4));  // the lever desk
    // The lever rises from the desk's top edge and leans towards the operator at x 250.
    canvas.line(222, 120, 230, 104, ramp::kSteel.at(12));
    caption(canvas, "DIE SALAN RAECHEN SICH MIT DER ZEITMASCHINE");
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTimeMachineTownGone(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 130, 243);
    const HouseLook faded{ramp::kSnow, ramp::kIce, false};
    for (int i = 0; i < 5; ++i) drawHouse(canvas, 60 + i * 42, 150, 26, 24, faded);
    // Every third pixel along each row takes the glow colour, offset from row to row, so the
    // houses show through the other two thirds. The tone changes every seven rows and cycles
    // through 1, 2 and 3: y 105 gives 15 % 3 = 0 and tone 1. It has to follow the houses it
    // dissolves.
    for (int y = 100; y < 152; ++y)
        for (int x = 50; x < 280; ++x)
            if ((x + y) % 3 == 0) canvas.set(x, y, ramp::kGlow.at(1 + (y / 7) % 3));
    caption(canvas, "STAEDTE VERSCHWINDEN IN DER ZEIT");
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTimeMachineOverload(const BuildContext& context) {
    Canvas canvas = hall(context, Machine::Overloaded);
    caption(canvas, "DIE ZEITMASCHINE GLUEHT ...");
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTimeMachineBurst(const BuildContext& context) {
    Canvas canvas = hall(context, Machine::Overloaded);
    // Largest first, so each smaller, hotter ellipse stays visible on the one before. r runs from
    // 90 down to 15 and the tone from 9 up to 14.
    for (int r = 90; r > 0; r -= 15) canvas.ellipse(160, 100, r + 20, r, ramp::kWarm.at(15 - r / 15));
    caption(canvas, "UND ZERSPRINGT !");
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTimeMachineBroken(const BuildContext& context) {
    Canvas canvas = hall(context, Machine::Broken);
    // Four smoke columns widen and drift right as they rise. At y 139 a puff has radius 2 and no
    // drift; at y 40 it has radius 6 and lies 16 pixels further right. y % 5 adds a small sway.
    for (int i = 0; i < 4; ++i)
        for (int y = 40; y < 140; y += 3) canvas.ellipse(110 + i * 30 + (y % 5) + (140 - y) / 6, y, 2 + (140 - y) / 25, 1, ramp::kGrey.at(6 + y % 3));
    caption(canvas, "VON DER ZEITMASCHINE IST NICHTS GEBLIEBEN");
    return mcpFile(canvas);
}

std::vector<uint8_t> makeTimeMachineGivenUp(const BuildContext& context) {
    Canvas canvas = hall(context, Machine::Broken);
    // The two Salan are centred just outside the shards, which span x 100 to 224.
    drawFigure(canvas, 90, 165, 56, FigureLook{ramp::kSalan, ramp::kSteel, Hat::Helmet, ramp::kRed.at(11), false});
    drawFigure(canvas, 230, 165, 56, FigureLook{ramp::kSalan, ramp::kSteel, Hat::Helmet, ramp::kRed.at(11), false});
    caption(canvas, "DIE SALAN MUESSEN ES ANDERS VERSUCHEN");
    return mcpFile(canvas);
}
