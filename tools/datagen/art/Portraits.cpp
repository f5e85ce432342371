/*
 * Paints head-and-shoulder busts from a BustLook, and one larger bearded face with a choice of
 * mouth and eyes. drawBust works from back to front, with headwearBehind before the shoulders and
 * headwearOver after the face, so later shapes hide the edges of earlier ones. drawSpeakerStrip
 * and drawBustPair first lay the ground with stripGround, then hand their busts to bustInNiche,
 * which draws on a spare canvas and pastes back only what lies inside the frame. drawKeeperFace
 * stands apart and uses none of these helpers.
 */
#include "datagen/art/Portraits.h"

#include <algorithm>

#include "datagen/art/Layouts.h"
#include "datagen/art/Shading.h"

namespace bust {
// The values go by position: coat, hair, headwear, skin, eyes, beard, trim. Three of them are
// ramps, so swapping two would still compile. The extern declarations in the header give these
// constants external linkage; a plain const here would stay local to this file.
const BustLook kPantra{ramp::kSalan, ramp::kGold, Headwear::Crown, ramp::kSkin, ramp::kIce.at(10), false, ramp::kGold.at(3)};
const BustLook kPrince{ramp::kIce, ramp::kSnow, Headwear::Crown, ramp::kSkin, ramp::kIce.at(8), true, ramp::kGold.at(3)};
// Skin takes the same ramp as the coat, and Spikes turns off the red lips in drawBust although
// beard is false.
const BustLook kSalanEnvoy{ramp::kSalan, ramp::kSteel, Headwear::Spikes, ramp::kSalan, ramp::kRed.at(12), false,
                           ramp::kRed.at(8)};
const BustLook kCleaningLady{ramp::kSteel, ramp::kRed, Headwear::Kerchief, ramp::kSkin, ramp::kWood.at(4), false,
                             ramp::kSnow.at(6)};
const BustLook kNewspaperWoman{ramp::kWood, ramp::kStone, Headwear::Cap, ramp::kSkin, ramp::kPine.at(6), false,
                               ramp::kSnow.at(5)};
const BustLook kActress{ramp::kSalan, ramp::kRed, Headwear::Hair, ramp::kSkin, ramp::kSalan.at(9), false,
                        ramp::kSteel.at(10)};
const BustLook kDancer{ramp::kRed, ramp::kGold, Headwear::Hair, ramp::kSkin, ramp::kIce.at(9), false, ramp::kGold.at(3)};
}  // namespace bust

namespace {

// The bust's tones over most of each ramp, lit from the left.
uint8_t tone(const Ramp& ramp, double level) { return ramp.shade(0.08 + level * 0.8); }

// Runs before the shoulders, so the coat covers the lower ends of the hair, and before the head,
// so only a rim shows around the face. Headwear not named here has nothing behind the head.
void headwearBehind(Canvas& canvas, int cx, int headY, const BustLook& look) {
    const uint8_t hair = tone(look.hair, 0.55), hairDark = tone(look.hair, 0.3);
    if (look.headwear == Headwear::Crown || look.headwear == Headwear::Hair) {
        // An ink shape one pixel larger goes down first; what stays visible around the coloured
        // one is the outline. The same pairing is used throughout the bust.
        canvas.ellipse(cx, headY - 1, 16, 17, colour::kInk);
        canvas.ellipse(cx, headY - 1, 15, 16, hair);
        canvas.fill({cx - 16, headY, cx - 9, headY + 20}, hair);  // falling to the shoulders
        canvas.fill({cx + 9, headY, cx + 16, headY + 20}, hairDark);
    } else if (look.headwear == Headwear::Hood) {
        canvas.ellipse(cx, headY, 17, 18, colour::kInk);
        canvas.ellipse(cx, headY, 16, 17, tone(look.coat, 0.4));
    }
}

// Must come last in drawBust, since it covers the top of the finished head and brow. Its rows
// count from top, the upper edge of the head's ink ellipse, whose vertical radius is 14.
void headwearOver(Canvas& canvas, int cx, int headY, const BustLook& look) {
    const uint8_t hair = tone(look.hair, 0.6), hairLight = tone(look.hair, 0.85), hairDark = tone(look.hair, 0.3);
    const int top = headY - 14;
    switch (look.headwear) {
        case Headwear::Crown:
            canvas.ellipse(cx, top + 4, 12, 5, hair);
            canvas.fill({cx - 11, top - 2, cx + 11, top + 1}, ramp::kGold.at(2));
            for (int i = -1; i <= 1; ++i)
                canvas.polygon({{cx + i * 8 - 3, top - 1}, {cx + i * 8, top - 7}, {cx + i * 8 + 3, top - 1}}, ramp::kGold.at(2));
            canvas.line(cx - 11, top - 2, cx + 11, top - 2, ramp::kGold.at(3));
            canvas.set(cx, top - 4, ramp::kRed.at(9));
            break;
        case Headwear::Fur:
            canvas.fill({cx - 15, top - 6, cx + 15, top + 5}, colour::kInk);
            canvas.fill({cx - 14, top - 5, cx + 14, top + 4}, hair);
            canvas.fill({cx + 6, top - 5, cx + 14, top + 4}, hairDark);
            canvas.fill({cx - 15, top + 3, cx + 15, top + 6}, hairLight);
            break;
        case Headwear::Kerchief:
            // The hair field colours the kerchief itself, so the strands beside the face take the
            // wood ramp instead. The cap below does the same.
            canvas.fill({cx - 12, top + 6, cx - 9, headY + 6}, tone(ramp::kWood, 0.6));
            canvas.fill({cx + 9, top + 6, cx + 12, headY + 6}, tone(ramp::kWood, 0.4));
            canvas.polygon({{cx - 15, top + 8}, {cx, top - 5}, {cx + 15, top + 8}}, colour::kInk);
            canvas.polygon({{cx - 14, top + 7}, {cx, top - 4}, {cx + 14, top + 7}}, hair);
            for (int x = cx - 9; x <= cx + 9; x += 6) canvas.fill({x, top + 2, x + 1, top + 3}, hairLight);
            canvas.polygon({{cx + 12, top + 6}, {cx + 20, top + 10}, {cx + 15, top + 13}}, hairDark);  // the knot
            break;
        case Headwear::Hair:
            canvas.ellipse(cx, top + 4, 13, 7, hair);
            canvas.fill({cx - 12, top + 4, cx - 8, headY + 2}, hair);
            canvas.fill({cx + 8, top + 4, cx + 12, headY + 2}, hairDark);
            canvas.line(cx - 6, top + 1, cx + 2, top - 1, hairLight);
            break;
        case Headwear::Spikes:
            canvas.ellipse(cx, top + 5, 14, 9, colour::kInk);
            canvas.ellipse(cx, top + 5, 13, 8, hair);
            canvas.fill({cx - 14, top + 7, cx + 14, top + 9}, hairDark);
            // Five spikes whose tips follow the curve of the head. Integer division lowers the
            // outer ones: x = 0 ends at top - 7, x = 5 at top - 6 and x = 10 at top - 4, with the
            // sign dropped so both sides match.
            for (int x = -10; x <= 10; x += 5)
                canvas.polygon({{cx + x - 2, top + 1}, {cx + x, top - 7 + (x < 0 ? -x : x) / 3}, {cx + x + 2, top + 1}}, hairLight);
            break;
        case Headwear::Cap:
            canvas.ellipse(cx, top + 3, 14, 6, colour::kInk);
            canvas.ellipse(cx, top + 3, 13, 5, hair);
            canvas.fill({cx - 16, top + 6, cx + 4, top + 7}, hairDark);  // the peak
            canvas.fill({cx - 12, top + 7, cx - 9, headY + 4}, tone(ramp::kWood, 0.5));  // hair below it
            break;
        case Headwear::Hood:
            // The front edge of the hood over the brow; it takes the coat's ramp, as the part in
            // headwearBehind does, so the two read as one garment.
            canvas.polygon({{cx - 13, top + 9}, {cx, top - 2}, {cx + 13, top + 9}, {cx + 10, top + 3}, {cx, top + 1}, {cx - 10, top + 3}},
                           tone(look.coat, 0.55));
            break;
    }
}

}  // namespace

namespace {

// A rounded part of the bust in four steps of its ramp, as tone() spans it.
void lightShape(Canvas& canvas, Rect box, uint8_t base, const Ramp& ramp, double lift = 0.0) {
    // The limits are tone(0.25) and tone(0.97) written out, 0.28 and 0.856 of the ramp. Change
    // them together with the factors in tone(), or the rounded parts drift from the flat ones.
    shadeRound(canvas, box, base, ramp, 0.08 + 0.25 * 0.8, 0.08 + 0.97 * 0.8, lift);
}

}  // namespace

// All rows hang from bottom: the head's centre is 40 above it, its chin 26 above, and the middle
// point of a crown 61 above, which gives the height of 62 rows.
void drawBust(Canvas& canvas, int cx, int bottom, const BustLook& look) {
    const int headY = bottom - 40;
    headwearBehind(canvas, cx, headY, look);
    // Shoulders, lit from the left, with the collar and a fold or two.
    canvas.polygon({{cx - 30, bottom}, {cx - 26, bottom - 18}, {cx - 13, bottom - 25}, {cx + 13, bottom - 25},
                    {cx + 26, bottom - 18}, {cx + 30, bottom}},
                   colour::kInk);
    const uint8_t coatBase = tone(look.coat, 0.5);
    canvas.polygon({{cx - 29, bottom}, {cx - 25, bottom - 17}, {cx - 13, bottom - 24}, {cx + 13, bottom - 24},
                    {cx + 25, bottom - 17}, {cx + 29, bottom}},
                   coatBase);
    // The box runs 20 rows below the shoulders, so its middle lies at bottom - 2 and the coat
    // takes the light of the upper part of a larger form.
    lightShape(canvas, {cx - 29, bottom - 24, cx + 29, bottom + 20}, coatBase, look.coat);
    canvas.line(cx - 18, bottom - 8, cx - 14, bottom, tone(look.coat, 0.2));
    canvas.line(cx + 16, bottom - 10, cx + 19, bottom, tone(look.coat, 0.1));
    canvas.line(cx - 25, bottom - 16, cx - 28, bottom - 1, tone(look.coat, 1.0));
    canvas.polygon({{cx - 8, bottom - 24}, {cx, bottom - 12}, {cx + 8, bottom - 24}}, tone(look.skin, 0.45));
    // kClear means no trim, which leaves out both collar lines and the badge. The lines start one
    // pixel outside the skin triangle and meet one row below its tip, so they edge it.
    if (look.trim != colour::kClear) {
        canvas.line(cx - 9, bottom - 24, cx, bottom - 11, look.trim);
        canvas.line(cx + 9, bottom - 24, cx, bottom - 11, look.trim);
        canvas.fill({cx - 18, bottom - 12, cx - 15, bottom - 9}, look.trim);
        canvas.set(cx - 17, bottom - 11, colour::kWhite);
    }
    // Neck and head.
    canvas.fill({cx - 5, headY + 10, cx + 5, bottom - 22}, tone(look.skin, 0.4));
    canvas.fill({cx + 2, headY + 10, cx + 5, bottom - 22}, tone(look.skin, 0.25));
    canvas.fill({cx - 5, headY + 12, cx + 5, headY + 13}, tone(look.skin, 0.2));  // under the chin
    // Drawn before the head, whose edge lies at cx - 12 and cx + 12, so the inner half of each ear
    // disappears behind it.
    for (int side : {-1, 1}) {  // the ears
        canvas.ellipse(cx + side * 12, headY + 1, 3, 4, colour::kInk);
        canvas.ellipse(cx + side * 12, headY + 1, 2, 3, tone(look.skin, side < 0 ? 0.6 : 0.4));
        canvas.set(cx + side * 12, headY + 1, tone(look.skin, 0.2));
    }
    canvas.ellipse(cx, headY, 12, 14, colour::kInk);
    const uint8_t skinBase = tone(look.skin, 0.6);
    canvas.ellipse(cx, headY, 11, 13, skinBase);
    lightShape(canvas, {cx - 11, headY - 13, cx + 11, headY + 13}, skinBase, look.skin, 0.1);
    // Eyes under their brows, nose and mouth.
    for (int side : {-1, 1}) {
        // The offsets from ex are the same for both eyes, not mirrored: the whites cover cx - 7 to
        // cx - 4 and cx + 3 to cx + 6, and both pupils sit left in the iris, so the eyes look the
        // same way.
        const int ex = cx + side * 5;
        canvas.fill({ex - 2, headY - 2, ex + 1, headY - 1}, ramp::kSnow.at(13));
        canvas.fill({ex - 1, headY - 2, ex, headY - 1}, look.eyes);
        canvas.set(ex - 1, headY - 2, colour::kInk);  // the pupil
        canvas.line(ex - 2, headY - 3, ex + 1, headY - 3, tone(look.skin, 0.05));  // the lid
        canvas.line(ex - 3, headY - 5, ex + 2, headY - 5, tone(look.hair, 0.2));
        canvas.set(side < 0 ? ex - 3 : ex + 2, headY - 6, tone(look.hair, 0.2));
    }
    canvas.line(cx + 1, headY - 1, cx + 2, headY + 3, tone(look.skin, 0.2));
    canvas.line(cx - 1, headY + 4, cx + 2, headY + 4, tone(look.skin, 0.15));
    canvas.set(cx - 1, headY + 3, tone(look.skin, 1.0));
    // Red lips go only to beardless looks without Fur or Spikes; the others get a dark line in
    // their skin's ramp and a soft shadow below it.
    const bool lips = !look.beard && look.headwear != Headwear::Fur && look.headwear != Headwear::Spikes;
    canvas.line(cx - 3, headY + 8, cx + 3, headY + 8, lips ? ramp::kRed.at(4) : tone(look.skin, 0.1));
    if (lips) {
        canvas.line(cx - 2, headY + 9, cx + 2, headY + 9, ramp::kRed.at(8));
        canvas.set(cx - 1, headY + 9, ramp::kRed.at(11));
    } else {
        canvas.line(cx - 2, headY + 10, cx + 2, headY + 10, tone(look.skin, 0.3));
    }
    if (look.beard) {
        const uint8_t beardBase = tone(look.hair, 0.55);
        canvas.polygon({{cx - 11, headY + 3}, {cx - 7, headY + 6}, {cx + 7, headY + 6}, {cx + 11, headY + 3}, {cx + 7, headY + 17},
                        {cx, headY + 19}, {cx - 7, headY + 17}},
                       beardBase);
        lightShape(canvas, {cx - 11, headY + 3, cx + 11, headY + 19}, beardBase, look.hair);
        for (int x = cx - 6; x <= cx + 6; x += 3) canvas.line(x, headY + 11, x + (x < cx ? -1 : 1), headY + 16, tone(look.hair, 0.3));
        // The beard has just covered the mouth line at headY + 8, so the opening is painted again
        // on top.
        canvas.fill({cx - 3, headY + 7, cx + 3, headY + 8}, tone(look.skin, 0.1));
    }
    headwearOver(canvas, cx, headY, look);
}

namespace {

// The band along the bottom: an ink and steel rule under the picture above,
// then flat ground.
void stripGround(Canvas& canvas) {
    // The ground fills row 130 downwards, including the three rows of the rule, so it has to come
    // before them.
    canvas.fill({0, 130, 319, 199}, ramp::kNight.at(3));
    canvas.fill({0, 130, 319, 130}, colour::kInk);
    canvas.fill({0, 131, 319, 131}, ramp::kSteel.at(7));
    canvas.fill({0, 132, 319, 132}, colour::kInk);
}

// A bust framed in gilt wood, over a lamp-lit backdrop, cut to the frame.
void bustInNiche(Canvas& canvas, Rect niche, const BustLook& look) {
    // Three nested one-pixel frames, each one step further in, leave the picture area 3 pixels
    // inside the niche on every side.
    canvas.frame(niche, colour::kInk);
    canvas.frame(niche.grown(-1), ramp::kGold.at(3));
    canvas.frame(niche.grown(-2), ramp::kWood.at(5));
    const Rect inside = niche.grown(-3);
    // The spare canvas has the full size of the target, so the same coordinates serve on both. The
    // bust is wider than the niche, and drawing it here keeps its shoulders off the frame.
    Canvas sitter(canvas.width(), canvas.height(), canvas.glyphs());
    verticalGradient(sitter, inside, ramp::kNight, 0.55, 0.2);
    const int cx = inside.centreX();
    for (int y = inside.y0; y <= inside.y1; ++y)  // the lamp's glow behind the head
        for (int x = inside.x0; x <= inside.x1; ++x) {
            // An ellipse with radii 22 and 26, centred 6 left of the middle and 18 rows down; d is
            // 0 at its centre and 1 at its edge. The level falls from 0.75 to 0.45, so a pixel 11
            // to the side has d = 0.25 and gets 0.675.
            const double d = double((x - cx + 6) * (x - cx + 6)) / (22 * 22) + double((y - inside.y0 - 18) * (y - inside.y0 - 18)) / (26 * 26);
            if (d < 1.0) sitter.set(x, y, ditheredShade(ramp::kNight, 0.75 - 0.3 * d, x, y));
        }
    // The shoulders stand 6 rows below the opening and are cut there. For the niche at rows
    // 134..197 the opening is 137..194, bottom is 200 and a crown's tip reaches row 139, two rows
    // clear of the frame.
    drawBust(sitter, cx + 1, inside.y1 + 6, look);
    canvas.paste(sitter, inside, inside.x0, inside.y0);
}

}  // namespace

void drawSpeakerStrip(Canvas& canvas, const std::string& picture, const BustLook& first) {
    stripGround(canvas);
    bustInNiche(canvas, areaOf(picture, "first speaker's bust"), first);
}

void drawBustPair(Canvas& canvas, const BustLook& left, const BustLook& right) {
    stripGround(canvas);
    // Both niches are 57 by 64 and stand 30 pixels from their side of the screen, below the rule
    // that ends at row 132.
    bustInNiche(canvas, {30, 134, 86, 197}, left);
    bustInNiche(canvas, {233, 134, 289, 197}, right);
}

// The fixed parts depend only on x and y, so calls at one place differ in eyes and mouth alone.
// The beard's tip at cy + 34 is row y + 70, the last of the area. Pixels outside the shapes keep
// what the canvas held.
void drawKeeperFace(Canvas& canvas, int x, int y, Mouth mouth, bool eyesClosed) {
    const int cx = x + 34, cy = y + 36;
    const Ramp& robe = ramp::kIce;
    // The hood around the head.
    canvas.ellipse(cx, cy - 2, 29, 32, colour::kInk);
    canvas.ellipse(cx, cy - 2, 28, 31, robe.at(6));
    canvas.ellipse(cx + 6, cy, 20, 28, robe.at(4));
    canvas.ellipse(cx - 12, cy - 12, 8, 12, robe.at(9));
    // The face, lit from the left.
    canvas.ellipse(cx, cy, 20, 24, colour::kInk);
    canvas.ellipse(cx, cy, 19, 23, ramp::kSkin.at(6));
    canvas.ellipse(cx + 7, cy + 2, 11, 20, ramp::kSkin.at(5));
    canvas.ellipse(cx - 8, cy - 8, 5, 4, ramp::kSkin.at(7));
    // Wrinkles on the brow.
    canvas.line(cx - 10, cy - 16, cx + 8, cy - 16, ramp::kSkin.at(4));
    canvas.line(cx - 8, cy - 13, cx + 10, cy - 13, ramp::kSkin.at(4));
    // Eyes under bushy white brows.
    for (int side : {-1, 1}) {
        const int ex = cx + side * 8;
        if (eyesClosed) {
            canvas.fill({ex - 4, cy - 6, ex + 3, cy - 4}, ramp::kSkin.at(4));
            canvas.line(ex - 4, cy - 4, ex + 3, cy - 4, ramp::kSkin.at(1));
        } else {
            canvas.fill({ex - 4, cy - 7, ex + 3, cy - 4}, ramp::kSnow.at(13));
            canvas.fill({ex - 1, cy - 7, ex + 1, cy - 4}, ramp::kIce.at(10));
            canvas.set(ex, cy - 6, colour::kInk);
            canvas.line(ex - 4, cy - 8, ex + 3, cy - 8, ramp::kSkin.at(2));
        }
        canvas.fill({ex - 6, cy - 11, ex + 5, cy - 9}, ramp::kSnow.at(12));
        canvas.line(ex - 6, cy - 9, ex + 5, cy - 9, ramp::kSnow.at(8));
    }
    // The nose.
    canvas.polygon({{cx + 1, cy - 6}, {cx + 5, cy + 6}, {cx - 2, cy + 6}}, ramp::kSkin.at(4));
    canvas.line(cx - 2, cy + 6, cx + 5, cy + 6, ramp::kSkin.at(2));
    // The long white beard, and the mouth in it.
    canvas.polygon({{cx - 19, cy + 2}, {cx - 14, cy + 22}, {cx - 4, cy + 34}, {cx + 4, cy + 34}, {cx + 14, cy + 22}, {cx + 19, cy + 2},
                    {cx + 12, cy + 10}, {cx - 12, cy + 10}},
                   ramp::kSnow.at(11));
    canvas.polygon({{cx + 4, cy + 10}, {cx + 12, cy + 10}, {cx + 19, cy + 2}, {cx + 14, cy + 22}, {cx + 4, cy + 34}},
                   ramp::kSnow.at(6));
    // Strands start 5 apart but end 4 apart, from cx - 12..cx + 8 above to cx - 10..cx + 6 below,
    // so they draw together towards the tip.
    for (int i = 0; i < 5; ++i) canvas.line(cx - 12 + i * 5, cy + 16, cx - 10 + i * 4, cy + 30, ramp::kSnow.at(8));
    const int my = cy + 13;
    switch (mouth) {
        case Mouth::Shut: canvas.line(cx - 5, my, cx + 5, my, ramp::kSkin.at(1)); break;
        case Mouth::Half:
            canvas.ellipse(cx, my, 4, 1, ramp::kRed.at(1));
            break;
        case Mouth::Open:
            canvas.ellipse(cx, my + 1, 5, 3, ramp::kRed.at(1));
            canvas.fill({cx - 3, my + 3, cx + 3, my + 3}, ramp::kRed.at(6));
            break;
        case Mouth::Wide:
            // The teeth at my - 2 sit just under the middle of the moustache, whose lower edge
            // there is my - 3. Since the moustache is painted afterwards, it trims the top of the
            // mouth.
            canvas.ellipse(cx, my + 2, 6, 5, ramp::kRed.at(1));
            canvas.fill({cx - 4, my - 2, cx + 4, my - 2}, ramp::kSnow.at(14));
            canvas.ellipse(cx, my + 5, 3, 1, ramp::kRed.at(6));
            break;
    }
    // The moustache over it.
    canvas.polygon({{cx - 11, my - 1}, {cx - 2, my - 5}, {cx + 2, my - 5}, {cx + 11, my - 1}, {cx + 6, my - 2}, {cx, my - 3},
                    {cx - 6, my - 2}},
                   ramp::kSnow.at(13));
}
