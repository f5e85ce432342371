/*
 * Paints a speaker's head and shoulders onto the canvas from ellipses, polygons and fills. One set
 * of shapes serves each speaker: lookOf turns the speaker into colour ramps and two switches, and
 * drawSpeakerFace lays the shapes down from back to front, shoulders, head, features, then
 * headgear. Later shapes cover earlier ones, so that order has to stay.
 */
#include "datagen/art/Faces.h"

#include <cstdlib>

#include "datagen/Palette.h"

namespace {

struct FaceLook {
    Ramp skin;
    Ramp helmet;
    Ramp coat;
    uint8_t eyes;
    bool spikes;  // the Salan's spiked helmet
    bool beard;
};

FaceLook lookOf(Speaker speaker) {
    switch (speaker) {
        case Speaker::SalanCommander: return {ramp::kSalan, ramp::kSteel, ramp::kSalan, ramp::kRed.at(12), true, false};
        case Speaker::CastleCaptain: return {ramp::kSkin, ramp::kGold, ramp::kIce, ramp::kIce.at(8), false, true};
        case Speaker::GangBoss: return {ramp::kSkin, ramp::kWood, ramp::kWood, ramp::kPine.at(6), false, true};
    }
    return {ramp::kSkin, ramp::kSteel, ramp::kSteel, colour::kInk, false, false};
}

}  // namespace

void drawSpeakerFace(Canvas& canvas, Speaker speaker, int cx, int top) {
    const FaceLook look = lookOf(speaker);
    // The base step in the skin ramp. The shaded side takes two steps less and the nose three, so
    // a base below 3 would give a negative index.
    const int skin = speaker == Speaker::SalanCommander ? 9 : 6;
    // Shoulders.
    canvas.polygon({{cx - 36, top + 82}, {cx - 28, top + 56}, {cx + 28, top + 56}, {cx + 37, top + 82}}, colour::kInk);
    canvas.polygon({{cx - 34, top + 82}, {cx - 27, top + 58}, {cx + 27, top + 58}, {cx + 35, top + 82}}, look.coat.at(look.coat.count / 2));
    canvas.polygon({{cx + 8, top + 82}, {cx + 10, top + 58}, {cx + 27, top + 58}, {cx + 35, top + 82}}, look.coat.at(look.coat.count / 2 - 3));
    canvas.fill({cx - 12, top + 56, cx + 12, top + 62}, look.helmet.at(look.helmet.count / 2 + 2));
    // Head.
    canvas.ellipse(cx, top + 34, 20, 25, colour::kInk);
    canvas.ellipse(cx, top + 34, 19, 24, look.skin.at(skin));
    canvas.ellipse(cx + 8, top + 38, 9, 18, look.skin.at(skin - 2));
    // Eyes and brows.
    for (int side : {-1, 1}) {
        canvas.fill({cx + side * 8 - 3, top + 30, cx + side * 8 + 3, top + 33}, colour::kWhite);
        canvas.fill({cx + side * 8 - 1, top + 30, cx + side * 8 + 1, top + 33}, look.eyes);
        canvas.line(cx + side * 4, top + 27 - (look.spikes ? 2 : 0), cx + side * 12, top + 25 + (look.spikes ? 2 : 0), colour::kInk);
    }
    canvas.fill({cx - 1, top + 34, cx + 1, top + 41}, look.skin.at(skin - 3));
    canvas.fill({cx - 6, top + 47, cx + 6, top + 48}, look.skin.at(1));
    // The beard covers the mouth painted just above, so the mouth is painted again over it, one
    // row taller. The beard shares the helmet's ramp.
    if (look.beard) {
        canvas.polygon({{cx - 16, top + 40}, {cx + 17, top + 40}, {cx + 10, top + 60}, {cx - 9, top + 60}}, look.helmet.at(3));
        canvas.fill({cx - 6, top + 46, cx + 6, top + 48}, look.skin.at(1));
    }
    // Helmet or hat.
    canvas.ellipse(cx, top + 16, 22, 14, colour::kInk);
    canvas.ellipse(cx, top + 16, 21, 13, look.helmet.at(look.helmet.count / 2));
    canvas.ellipse(cx - 7, top + 11, 8, 5, look.helmet.at(look.helmet.count / 2 + 3));
    canvas.fill({cx - 22, top + 18, cx + 22, top + 22}, look.helmet.at(look.helmet.count / 2 - 3));
    // Five spikes follow the curve of the dome: the middle one runs from top + 6 up to top - 6,
    // the outer ones from top + 11 up to top + 2. A spiked face therefore needs six free rows
    // above top.
    if (look.spikes)
        for (int x = -16; x <= 16; x += 8)
            canvas.polygon({{cx + x - 3, top + 6 + std::abs(x) / 3}, {cx + x, top - 6 + std::abs(x) / 2}, {cx + x + 4, top + 6 + std::abs(x) / 3}},
                           ramp::kSteel.at(12));
}
