// EISK59A.MCP, EISK59C.MCP, EISK59D.MCP: the battle sprite sheets. Unit
// figures of 13 x 13 in rows 1, 17, 33 and 49 for the sides a sheet serves,
// the eight 33 x 15 signs below them, the battle menu (copied to the
// screen at (78, 32)) and the talk panel with the speaker (at (63, 0)).
#include <string>

#include "datagen/art/Faces.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Sprites.h"
#include "datagen/art/TroopArt.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CombatLayout.h"

namespace {

// Three sheets share one painter and differ only in their unit rows, speaker and title. Each make
// function fills a SheetLook and passes it to battleSheet, which draws the units, the signs, the
// menu and the talk panel on one canvas and encodes it. The parts occupy separate regions: units
// above y = 64, signs at x 0 to 32, menu at x 33 to 125 and talk panel from x 127. Moving or
// enlarging one part can therefore overwrite another.
struct UnitRow {
    int y;
    Ramp coat;
    bool facingLeft;
};

// The name is also the key for areaOf, so it must be a layout file that defines the menu buttons,
// "icon slot" and "taunts".
struct SheetLook {
    std::string name;
    std::vector<UnitRow> rows;
    Speaker speaker;
    const char* speakerTitle;
};

// The signs are solid plates, so one laid over another never shows holes.
void sign(Canvas& canvas, int k, const char* word, const ButtonLook& look) {
    // k counts from 1: sign 1 starts at y = 64 and sign 8 at y = 176. A step of 16 with plates 15
    // high leaves one free row between them.
    const Rect plate = block(0, 64 + 16 * (k - 1), 33, 15);
    drawButton(canvas, plate, word, look);
}

// Fills the block first, then places each button by its layout area.
void battleMenu(Canvas& canvas, const std::string& name) {
    const Rect menu = block(33, 64, 93, 136);
    canvas.fill(menu, ramp::kNight.at(3));
    canvas.frame(menu, colour::kInk);
    const struct {
        const char* area;
        const char* first;
        const char* second;
        ButtonLook look;
    } buttons[] = {
        {"retreat", "RUECKZUG", "", look::kStone},
        {"talk", "VERHANDELN", "", look::kIce},
        {"fight", "KAEMPFEN", "", look::kRed},
    };
    for (const auto& button : buttons) {
        const Rect area = areaOf(name, button.area);
        // The button gets an empty label because the text is placed separately below, on top of
        // the finished plate.
        drawButton(canvas, area, "", button.look);
        const int lines = button.second[0] ? 2 : 1;
        // With one line, top is centreY - 4, so the 9-row label box is centred on the button. With
        // two, the second text takes the upper line and the first sits 11 rows lower.
        const int top = area.centreY() - lines * 5 + 1;
        if (lines == 2) drawLabelCentred(canvas, button.second, {area.x0, top, area.x1, top + 8}, ramp::kSnow.at(13));
        drawLabelCentred(canvas, button.first, {area.x0, top + (lines - 1) * 11, area.x1, top + (lines - 1) * 11 + 8},
                         colour::kWhite);
    }
}

// The order matters: backdrop before face, and face before title, so the title stays readable
// where they meet.
void talkPanel(Canvas& canvas, const SheetLook& look) {
    const Rect panel = block(127, 0, 193, 200);
    drawBevel(canvas, panel, ramp::kSteel);
    const Rect picture{131, 4, 315, 160};
    verticalGradient(canvas, picture, look.speaker == Speaker::SalanCommander ? ramp::kSalan : ramp::kNight, 0.35, 0.05);
    canvas.frame(picture, colour::kInk);
    drawSpeakerFace(canvas, look.speaker, 200, 58);
    drawShadowedLabel(canvas, look.speakerTitle, 136, 8, ramp::kGold.at(4));
    const Rect slot = areaOf(look.name, "icon slot");
    // The ink reaches 2 pixels past the slot and stays visible as a border once the button covers
    // the middle.
    canvas.fill(slot.grown(2), colour::kInk);
    drawButton(canvas, slot, "...", look::kSteel);
    drawField(canvas, areaOf(look.name, "taunts").grown(1), colour::kInk);
}

std::vector<uint8_t> battleSheet(const BuildContext& context, const SheetLook& look) {
    Canvas canvas = screenCanvas(context);
    // Unit class sets the column and side sets the row: class 1 starts at x = 17, class 6 at x =
    // 97.
    for (const UnitRow& row : look.rows)
        for (int unitClass = 1; unitClass <= 6; ++unitClass)
            drawUnit(canvas, unitClass, 16 * unitClass + 1, row.y, row.coat, row.facingLeft);
    sign(canvas, 1, "ANGR.", look::kRed);
    sign(canvas, 2, "HALT!", ButtonLook{ramp::kSnow, colour::kInk});
    sign(canvas, 3, "WEG", look::kStone);
    sign(canvas, 4, "REDEN", look::kGold);
    sign(canvas, 5, "SIEG", look::kPine);
    sign(canvas, 6, "TOT", look::kStone);
    sign(canvas, 7, "GELD", look::kGold);
    sign(canvas, 8, "?", look::kIce);
    battleMenu(canvas, look.name);
    talkPanel(canvas, look);
    return mcpFile(canvas);
}

// The party's row is the same on all three sheets, so a change here affects each of them.
const UnitRow kParty{1, ramp::kIce, false};

}  // namespace

// Fills all four unit rows, with the second and fourth sides facing left towards the others.
std::vector<uint8_t> makeBattleSheet(const BuildContext& context) {
    return battleSheet(context,
                       {layout::battleSheet::kFirstSheet.file,
                        {kParty, {17, ramp::kSalan, true}, {33, ramp::kCrimson, false}, {49, ramp::kStone, true}},
                        Speaker::SalanCommander,
                        "DER SALAN-FUEHRER"});
}

// The opponent stays in the fourth row at y = 49, and the rows at 17 and 33 get no figures.
std::vector<uint8_t> makeNeutralCastleSheet(const BuildContext& context) {
    return battleSheet(context, {layout::battleSheet::kNeutralCastleSheet.file,
                                 {kParty, {49, ramp::kGold, true}},
                                 Speaker::CastleCaptain,
                                 "DER HAUPTMANN"});
}

// Here the opponent uses the second row at y = 17, and the two rows below it get no figures.
std::vector<uint8_t> makeGangSheet(const BuildContext& context) {
    return battleSheet(
        context,
        {layout::battleSheet::kGangSheet.file, {kParty, {17, ramp::kWood, true}}, Speaker::GangBoss, "DER BANDENBOSS"});
}
