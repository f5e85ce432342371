// EISK53..EISK57.MCP: the battle field, one picture per kind of battle. The
// 12 x 10 field of 16-pixel cells in the middle, the reserves of the six
// unit classes in both margins (the game writes the counts beside the
// figures), and at the bottom the place that is fought over.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/TroopArt.h"
#include "datagen/art/Widgets.h"

namespace {

// Builds five battle pictures through battleScreen; the makers differ only in the BattleLook they
// pass. The field, the strip below it and the two margins are painted in that order, and the
// margins overlap the top of the strip, so the order matters. The names here follow the class
// order of drawUnit, which counts from 1 where this array counts from 0.
const char* const kShortClassNames[6] = {"ARBEITER", "EISSTOCK", "KETTEN", "SCHNEEBALL", "SKISTOCK", "SCHLITTEN"};

// Selects what stands at the right of the bottom strip; a new value needs its own case in
// battleGround, or that corner shows only sky and snow.
enum class Ground { Castle, SalanCastle, NeutralCastle, Camp, Open };

// ownCoat dresses the left margin and the people in the bottom strip, otherCoat the right margin
// only. The coats are not derived from ground, so each maker must choose a matching set.
struct BattleLook {
    const char* title;
    Ramp ownCoat, otherCoat;
    Ground ground;
};

// Light snow with the cells marked at their corners, so the figures stand
// out; the rows that never fight are drifts.
void field(Canvas& canvas, uint32_t seed) {
    const Rect area{64, 0, 252, 156};
    canvas.fill(area, ramp::kSnow.at(12));
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x)
            if (valueNoise(x, y, 24, seed) > 0.7) canvas.set(x, y, ramp::kSnow.at(11));
    for (int row = 0; row <= 10; ++row)
        for (int column = 0; column <= 12; ++column) {
            // The mark sits just above and left of the cell, leaving the cell's own first pixel
            // free: row 1, column 1 marks (79, 15), (80, 15) and (79, 16), and the cell starts at
            // (80, 16). Column 12 lands at x = 255, where the right margin later covers it.
            const int x = 64 + 16 * column - 1, y = 16 * row - 1;
            canvas.set(x, y, ramp::kSnow.at(7));
            canvas.set(x + 1, y, ramp::kSnow.at(8));
            canvas.set(x, y + 1, ramp::kSnow.at(8));
        }
    // The value 0 grows a drift down from the top edge, 144 one up from row 156; it also picks a
    // different line of noise, so the two outlines differ.
    for (int y : {0, 144})
        for (int x = area.x0; x <= area.x1; ++x) {
            const int drift = 5 + int(6 * valueNoise(x, y, 12, seed + 1));
            // The snow darkens one step every 4 pixels, from 14 at the edge to 12 at d = 8, which
            // is the field's base tone, so a deep drift blends in.
            for (int d = 0; d < drift; ++d) canvas.set(x, y == 0 ? d : 156 - d, ramp::kSnow.at(14 - d / 4));
        }
    canvas.frame(area.grown(1), colour::kInk);
}

// Six slots, 27 pixels apart, run down the margin, the last starting at y = 140. The right side
// mirrors the left: its figures stand at the outer edge and face left towards the field, and its
// labels are aligned to end near x = 317, whatever their width.
void reserves(Canvas& canvas, bool own, const Ramp& coat) {
    const Rect margin = own ? Rect{0, 0, 62, 163} : Rect{254, 0, 319, 163};
    canvas.fill(margin, ramp::kNight.at(3));
    canvas.frame(margin, ramp::kNight.at(8));
    for (int i = 0; i < 6; ++i) {
        const int y = 5 + 27 * i;
        const Rect well = own ? Rect{18, y - 2, 50, y + 9} : Rect{267, y - 2, 299, y + 9};
        drawField(canvas, well, colour::kInk);
        drawUnit(canvas, i + 1, own ? 3 : 303, y - 3, coat, !own);
        const std::string name = kShortClassNames[i];
        const int labelX = own ? 3 : 317 - labelWidth(name);
        drawShadowedLabel(canvas, name, labelX, y + 12, ramp::kSnow.at(11));
    }
}

// The castles share one box and differ in wall and accent colours. The tents start at x = 232,
// 254, 276 and 298, so the last ends at 318, still on the screen.
void battleGround(Canvas& canvas, const BattleLook& look) {
    drawNightSky(canvas, {0, 158, 319, 185}, 71);
    drawSnowField(canvas, {0, 186, 319, 199}, 73);
    canvas.fill({63, 157, 253, 157}, colour::kInk);
    switch (look.ground) {
        case Ground::Castle: drawCastle(canvas, {230, 160, 300, 196}, ramp::kStone, ramp::kIce.at(20)); break;
        case Ground::SalanCastle: drawCastle(canvas, {230, 160, 300, 196}, ramp::kSalan, ramp::kRed.at(9)); break;
        case Ground::NeutralCastle: drawCastle(canvas, {230, 160, 300, 196}, ramp::kSnow, ramp::kGold.at(4)); break;
        case Ground::Camp:
            for (int x = 232; x < 310; x += 22) {
                canvas.polygon({{x, 196}, {x + 10, 172}, {x + 20, 196}}, ramp::kSalan.at(7));
                // Repainting the right half in a darker tone gives the tent a shaded side.
                canvas.polygon({{x + 10, 196}, {x + 10, 172}, {x + 20, 196}}, ramp::kSalan.at(4));
            }
            break;
        case Ground::Open:
            for (int x = 236; x < 316; x += 13) drawFir(canvas, x, 196, 16 + x % 7);
            break;
    }
    for (int x = 6; x < 60; x += 12) drawPerson(canvas, x, 196, 13, look.ownCoat);
    drawTitle(canvas, look.title, 66, 172, ramp::kSnow);
}

// The margins reach down to y = 163 while the sky starts at 158 across the full width, so
// battleGround has to run before reserves.
std::vector<uint8_t> battleScreen(const BuildContext& context, const BattleLook& look) {
    Canvas canvas = screenCanvas(context);
    field(canvas, 61);
    battleGround(canvas, look);
    reserves(canvas, true, look.ownCoat);
    reserves(canvas, false, look.otherCoat);
    return mcpFile(canvas);
}

}  // namespace

// Here the left side wears the Salan coat; the other four pictures put the ice coat there.
std::vector<uint8_t> makeBattleForCastle(const BuildContext& context) {
    return battleScreen(context, {"BURG IN NOT", ramp::kSalan, ramp::kStone, Ground::Castle});
}

std::vector<uint8_t> makeBattleSalanCastle(const BuildContext& context) {
    return battleScreen(context, {"SALANBURG", ramp::kIce, ramp::kSalan, Ground::SalanCastle});
}

std::vector<uint8_t> makeBattleNeutralCastle(const BuildContext& context) {
    return battleScreen(context, {"DIE BURG", ramp::kIce, ramp::kGold, Ground::NeutralCastle});
}

std::vector<uint8_t> makeBattleCamp(const BuildContext& context) {
    return battleScreen(context, {"FEINDLAGER", ramp::kIce, ramp::kSalan, Ground::Camp});
}

std::vector<uint8_t> makeBattleOpenField(const BuildContext& context) {
    return battleScreen(context, {"FREIES FELD", ramp::kIce, ramp::kCrimson, Ground::Open});
}
