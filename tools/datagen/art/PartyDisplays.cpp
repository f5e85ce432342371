// The party's own displays and the scouting pictures: the goods sack EISK3
// and the loot EISK3A, the troop list EISK12 with the gang joining
// (EISK12A) and the gang's demand (EISK12B), the status page EISK41, the
// scouting reports EISK14 (town), EISK13 (castle, gang, camp held) and
// EISK10 (Salan camp), and the pictures that only say no: EISK15, EISK65
// and EISK157.
#include <string>

#include "datagen/art/GoodsIcons.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/PartyLayout.h"

namespace {

// Paints the party's pages and the scouting and refusal pictures, mostly through shared builders:
// goodsSlots, troopRows, scoutReport and refusal set up a scene, and thin makers give them a
// picture name, texts and colours. Where areaOf finds the number areas, captions, wells and panels
// are placed relative to them and follow the layout; the status page uses fixed pixels throughout.
// The wells are left empty for the scene to write in. troopRows and refusal return a Canvas, so
// their callers encode it with mcpFile, after adding figures or buildings to a refusal.
const FigureLook kSalanSoldier{ramp::kSalan, ramp::kSteel, Hat::Helmet, ramp::kRed.at(10), false};
// The beard set here shows in the gang's demand alone, since troopRows sets its own beards.
const FigureLook kGangster{ramp::kWood, ramp::kStone, Hat::Fur, 0, true};

// The names of the five troop types over the wells the scene writes in,
// and, where the panel is wide enough, a fighter of each type at figureX.
void drawTroopRows(Canvas& canvas, const std::string& picture, int figureX = 0) {
    // The index ties the name, the coat and the area "troop 0" to "troop 4" together, so these
    // tables and the layout must keep the same order.
    for (int troop = 0; troop < 5; ++troop) {
        const Rect number = areaOf(picture, "troop " + std::to_string(troop));
        drawShadowedLabel(canvas, kTroopTypeNames[troop], number.x0, number.y0 - 10, tone::kCaption);
        drawNumberWell(canvas, number.x0, number.y0, 5);
        // The default figureX of 0 means no fighters. scoutReport relies on it because its panel
        // ends at x 196, while troopRows passes 298 inside a panel reaching 316.
        if (figureX > 0) drawFigure(canvas, figureX, number.y1 + 3, 17, {kTroopCoats[troop], ramp::kWood, Hat::Hood, 0, false});
    }
}

// Eight goods slots in two columns, numbers at x 40 and x 200.
std::vector<uint8_t> goodsSlots(const BuildContext& context, const std::string& picture, const std::string& title,
                                bool loot) {
    Canvas canvas = screenCanvas(context);
    if (loot) drawWinterLandscape(canvas, canvas.bounds(), 90, 111);
    else drawInterior(canvas, canvas.bounds(), 190, ramp::kWood, false, 113);
    drawLabelCentred(canvas, title, {0, 1, 319, 11}, tone::kGoldText);
    for (int goods = 0; goods < 8; ++goods) {
        const Rect number = areaOf(picture, "goods " + std::to_string(goods));
        // The slot is built outwards from the number. With numbers at x 40 and x 200 the slots
        // cover 4 to 154 and 164 to 314, so the columns stay clear of each other.
        const Rect slot{number.x0 - 36, number.y0 - 14, number.x0 + 114, number.y0 + 22};
        drawPanel(canvas, slot, loot ? ramp::kStone : ramp::kWood, loot ? tone::kPlate : ramp::kWood.at(6));
        // The backing runs from 5 to 29 inside the slot, so its middle is 17, the x at which the
        // goods picture is drawn next.
        canvas.fill({slot.x0 + 5, slot.y0 + 8, slot.x0 + 29, slot.y1 - 5}, ramp::kWood.at(loot ? 4 : 3));
        drawGoodsPicture(canvas, goods, slot.x0 + 17, slot.centreY() + 1);
        drawShadowedLabel(canvas, kGoodsNames[goods], number.x0, number.y0 - 11, tone::kCaption);
        drawNumberWell(canvas, number.x0, number.y0, 5);
    }
    return mcpFile(canvas);
}

// Troop rows with names over the numbers at x 120, and a picture of the men.
Canvas troopRows(const BuildContext& context, const std::string& picture, const std::string& title,
                 const FigureLook& men, uint32_t seed) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 90, seed);
    drawTitleCentred(canvas, title, 160, 12, ramp::kIce);
    const Rect first = areaOf(picture, "troop 0"), last = areaOf(picture, "troop 4");
    // Spans from the first to the last troop area, so "troop 0" must be the top one and "troop 4"
    // the bottom one. The 17 pixels above leave room for the caption, which starts 10 above its
    // number.
    drawPanel(canvas, {first.x0 - 8, first.y0 - 17, 316, last.y1 + 7}, ramp::kSteel, tone::kPlate);
    drawTroopRows(canvas, picture, 298);
    // Four men stand behind at x 16, 40, 64 and 88, and three in front at 28, 52 and 76, shifted
    // by 12 to fill the gaps. The front row is 34 lower and drawn later, so it overlaps the back
    // one.
    for (int i = 0; i < 7; ++i) {
        FigureLook look = men;
        // Men 1 and 4 get beards, whatever the look passed in says.
        look.beard = i % 3 == 1;
        drawFigure(canvas, 16 + 24 * (i % 4) + (i / 4) * 12, 150 + (i / 4) * 34, 34, look);
    }
    return canvas;
}

// A scouting report: numbers down the left panel, the place on the right.
std::vector<uint8_t> scoutReport(const BuildContext& context, const std::string& picture, const std::string& title,
                                 void (*drawPlace)(Canvas&, Rect)) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 120, 131);
    drawTitle(canvas, title, 12, 4, ramp::kIce);
    // "workers" must lie above the troop areas, because the panel takes its top from the one and
    // its bottom from "troop 4".
    const Rect workers = areaOf(picture, "workers"), last = areaOf(picture, "troop 4");
    const Rect strength = areaOf(picture, "strength");
    drawPanel(canvas, {workers.x0 - 8, workers.y0 - 14, 196, last.y1 + 7}, ramp::kSteel, tone::kPlate);
    // Entry 5 follows the five troop types in the name table and is the workers' name, which is
    // why the loop in drawTroopRows stops before it.
    drawShadowedLabel(canvas, kTroopTypeNames[5], workers.x0, workers.y0 - 10, tone::kCaption);
    drawNumberWell(canvas, workers.x0, workers.y0, 5);
    drawTroopRows(canvas, picture);
    drawPanel(canvas, {strength.x0 - 36, strength.y0 - 14, strength.x1 + 10, strength.y1 + 6}, ramp::kSteel, tone::kPlate);
    // Subtracting the text width sets the caption flush with the right end of the number area.
    drawShadowedLabel(canvas, "STAERKE", strength.x1 - labelWidth("STAERKE"), strength.y0 - 10, tone::kGoldText);
    drawNumberWell(canvas, strength.x1 + 2, strength.y0, 5, true);
    // The callback paints into this fixed box, right of the panel that ends at 196. It comes
    // before the time machine field and the ring, so those stay on top of it.
    drawPlace(canvas, {206, 92, 314, 176});
    const Rect machine = areaOf(picture, "time machine");
    drawField(canvas, machine.grown(2), tone::kWell);
    // A spyglass ring around the scene's edge.
    canvas.frame(canvas.bounds(), colour::kInk);
    // Drawn last and one pixel further in, so the steel line sits inside the ink one and no
    // scenery crosses either.
    canvas.frame(canvas.bounds().grown(-1), ramp::kSteel.at(5));
    return mcpFile(canvas);
}

void scoutedTown(Canvas& canvas, Rect area) {
    const HouseLook timber{ramp::kWood, ramp::kRed, true}, stone{ramp::kStone, ramp::kWood, true};
    // The tower comes first so that the houses stand in front of it. In the report's box, starting
    // at x 206, the houses go to 210, 236, 262 and 288, every second one 6 pixels higher.
    drawTower(canvas, area.centreX() - 5, area.y1 - 6, 10, 44, ramp::kStone, ramp::kRed.at(9));
    for (int i = 0; i < 4; ++i)
        drawHouse(canvas, area.x0 + 4 + 26 * i, area.y1 - (i % 2) * 6, 22, 24, i % 2 ? stone : timber);
}

// Fixes the colours so that the castle fits the two-argument callback scoutReport takes.
void scoutedCastle(Canvas& canvas, Rect area) { drawCastle(canvas, area, ramp::kStone, ramp::kPine.at(9)); }

// Four violet tents and three guards, scaled to the area's width.
void scoutedSalanCamp(Canvas& canvas, Rect area) {
    // The multiplication must come before the division, as 4 / 9 alone is 0 in whole numbers. A
    // report box gives step 27 and half 12, so tents are 24 wide and 24 high with 3 pixels
    // between. The height of the area is not used, so a wide, flat one could let tents rise above
    // its top.
    const int step = area.width() / 4, half = step * 4 / 9;
    for (int i = 0; i < 4; ++i) {
        // Odd tents are set back by two thirds of half, 8 pixels when half is 12.
        const int x = area.x0 + step / 2 + step * i, base = area.y1 - (i % 2) * half * 2 / 3;
        canvas.polygon({{x - half, base}, {x, base - half * 2}, {x + half, base}}, ramp::kSalan.at(6 + i % 3));
        canvas.polygon({{x - 2, base}, {x, base - half * 2 / 3}, {x + 2, base}}, ramp::kNight.at(1));
    }
    // The guards stand between neighbouring tents and 4 pixels below the area's bottom edge, so
    // callers need room there.
    for (int i = 0; i < 3; ++i) drawFigure(canvas, area.x0 + step * (i + 1), area.y1 + 4, half * 2, kSalanSoldier);
}

// A picture that only refuses: a scene, a title and two lines.
Canvas refusal(const BuildContext& context, const std::string& title, const std::string& first, const std::string& second,
               uint32_t seed) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 110, seed);
    drawTitleCentred(canvas, title, 160, 14, ramp::kIce);
    // The band begins at row 164, so whatever a caller adds afterwards should end above that row
    // to keep the two lines readable.
    drawCalmBand(canvas, {30, 164, 289, 192}, ramp::kNight);
    drawLabelCentred(canvas, first, {30, 166, 289, 177}, colour::kWhite);
    drawLabelCentred(canvas, second, {30, 179, 289, 190}, ramp::kWarm.at(13));
    return canvas;
}

}  // namespace

std::vector<uint8_t> makeGoodsSack(const BuildContext& context) {
    return goodsSlots(context, layout::goodsSack::kPicture.file, "DEIN WARENSACK", false);
}

std::vector<uint8_t> makeLoot(const BuildContext& context) {
    return goodsSlots(context, layout::goodsSack::kLoot.file, "DIE BEUTE GEHOERT EUCH", true);
}

std::vector<uint8_t> makeTroopList(const BuildContext& context) {
    return mcpFile(troopRows(context, layout::troopList::kPicture.file, "TRUPPEN",
                             {ramp::kIce, ramp::kRed, Hat::Hood, 0, false}, 141));
}

std::vector<uint8_t> makeGangJoins(const BuildContext& context) {
    return mcpFile(troopRows(context, layout::troopList::kGang.file, "DIE BANDE", kGangster, 143));
}

std::vector<uint8_t> makeGangDemand(const BuildContext& context) {
    const std::string name = layout::gangDemand::kPicture.file;
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 100, 145);
    // The men stand at x 20 to 92, left of the plate at 104, and are drawn before it, so a wide
    // figure goes behind the plate. Coats alternate stone and wood.
    for (int i = 0; i < 5; ++i) {
        FigureLook look = kGangster;
        look.coat = i % 2 ? ramp::kWood : ramp::kStone;
        drawFigure(canvas, 20 + 18 * i, 186 - (i % 2) * 8, 48 + (i % 3) * 6, look);
    }
    drawTitle(canvas, "EINE BANDE", 120, 8, ramp::kRed);
    const Rect plate{104, 38, 316, 160};
    drawPanel(canvas, plate, ramp::kWood, ramp::kWood.at(6));
    drawLabel(canvas, "SIE FORDERN :", 120, 47, tone::kGoldText);
    drawLabel(canvas, "UND DU ?", 120, 92, tone::kGoldText);
    // These strings are area names, not captions. The field is grown by 2 so that the text area
    // has a margin.
    for (const char* line : {"demand", "stock"}) drawField(canvas, areaOf(name, line).grown(2), tone::kWell);
    drawButton(canvas, areaOf(name, "leave"), "GEHEN", look::kIce);
    drawButton(canvas, areaOf(name, "pay"), "GEBEN", look::kGold);
    drawButton(canvas, areaOf(name, "refuse"), "NEIN", look::kRed);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeStatusPage(const BuildContext& context) {
    Canvas canvas = screenCanvas(context, ramp::kSteel.at(4));
    drawPanel(canvas, {2, 2, 317, 197}, ramp::kSteel, tone::kPlate);
    // The divider keeps the long troop names on the left above and makes
    // room for the war figures at x 185 below.
    const uint8_t divider = ramp::kSteel.at(12);
    // The divider runs down at x 199, steps left to 176 at row 110 and goes on down from there.
    // The thin line at row 78 parts the troops, whose last row is 69, from the goods, which start
    // at 82.
    canvas.fill({199, 5, 200, 111}, divider);
    canvas.fill({176, 110, 200, 111}, divider);
    canvas.fill({176, 110, 177, 194}, divider);
    canvas.fill({5, 78, 199, 78}, divider);
    for (int troop = 0; troop < 5; ++troop) {
        const int y = 17 + 13 * troop;
        // The well is placed by its right end, x 65, which keeps it clear of the name starting at
        // 70.
        drawNumberWell(canvas, 65, y, 5, true);
        drawLabel(canvas, kTroopTypeNames[troop], 70, y, tone::kCaption);
    }
    for (int goods = 0; goods < 8; ++goods) {
        // Eight rows of 13 pixels end at 173, level with the chips line on the right.
        const int y = 82 + 13 * goods;
        drawNumberWell(canvas, 65, y, 5, true);
        drawLabel(canvas, kGoodsNames[goods], 70, y, tone::kCaption);
    }
    drawLabel(canvas, "TRUPPEN", 70, 5, tone::kGoldText);
    drawLabel(canvas, "LAGE", 206, 5, tone::kGoldText);
    drawLabel(canvas, "BURGEN", 206, 20, tone::kCaption);
    drawNumberWell(canvas, 300, 20, 4, true);
    drawLabel(canvas, "EROBERTE", 206, 41, tone::kCaption);
    drawLabel(canvas, "LAGER", 206, 50, tone::kCaption);
    drawNumberWell(canvas, 300, 50, 4, true);
    // A window on the war between the figures: a castle held and a Salan camp.
    const Rect view{206, 62, 311, 106};
    drawField(canvas, view.grown(1), colour::kInk);
    // The horizon is a screen row, not an offset into the view: 88 lies between its top, 62, and
    // its bottom, 106.
    drawWinterLandscape(canvas, view, 88, 161);
    drawCastle(canvas, {212, 70, 250, 100}, ramp::kStone, ramp::kPine.at(9));
    // The narrow box gives step 13 and half 5, so the tents are 10 high. The guards reach down to
    // row 104, still inside the view.
    scoutedSalanCamp(canvas, {256, 84, 308, 100});
    drawLabel(canvas, "ERFOLGE", 184, 114, tone::kGoldText);
    // The caption boxes end at x 215 and 285, the same right ends the two wells below are given.
    drawLabelCentred(canvas, "LAGER", {184, 123, 215, 132}, tone::kCaption);
    drawLabelCentred(canvas, "SALAN", {254, 123, 285, 132}, tone::kCaption);
    drawNumberWell(canvas, 215, 135, 4, true);
    drawNumberWell(canvas, 285, 135, 5, true);
    drawLabel(canvas, "CHIPS", 184, 173, tone::kGoldText);
    drawNumberWell(canvas, 300, 173, 8, true);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeScoutTown(const BuildContext& context) {
    return scoutReport(context, layout::scoutReport::kTown.file, "STADT", scoutedTown);
}

std::vector<uint8_t> makeScoutCastle(const BuildContext& context) {
    return scoutReport(context, layout::scoutReport::kCastle.file, "KUNDSCHAFT", scoutedCastle);
}

std::vector<uint8_t> makeScoutSalanCamp(const BuildContext& context) {
    return scoutReport(context, layout::scoutReport::kCamp.file, "SALANLAGER", scoutedSalanCamp);
}

std::vector<uint8_t> makeNoAttackOnTowns(const BuildContext& context) {
    Canvas canvas = refusal(context, "FRIEDLICHE STADT", "STAEDTE GREIFT MAN NICHT AN", "HIER WIRD GEHANDELT", 151);
    const HouseLook timber{ramp::kWood, ramp::kRed, true};
    for (int i = 0; i < 6; ++i) drawHouse(canvas, 20 + 48 * i, 150 - (i % 2) * 6, 40, 40, timber);
    // The townsfolk stand on row 160, just above the text band; the third of them, at x 182, has
    // the beard.
    for (int i = 0; i < 4; ++i) drawFigure(canvas, 70 + 56 * i, 160, 26, {ramp::kRed, ramp::kWood, Hat::Fur, 0, i == 2});
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCastleClosed(const BuildContext& context) {
    Canvas canvas = refusal(context, "KEIN EINLASS", "DIE BURG OEFFNET IHR TOR NICHT", "ERST MIT PANTRAS AUFTRAG", 153);
    drawCastle(canvas, {80, 60, 240, 156}, ramp::kStone, ramp::kPine.at(9));
    // One guard 30 pixels to either side of x 160, the middle of the castle, and drawn after it to
    // stand in front.
    for (int x : {130, 190}) drawFigure(canvas, x, 160, 30, {ramp::kSteel, ramp::kPine, Hat::Helmet, ramp::kPine.at(12), false});
    return mcpFile(canvas);
}

std::vector<uint8_t> makeNeedDisguise(const BuildContext& context) {
    Canvas canvas = refusal(context, "ZU GEFAEHRLICH", "OHNE TARNUNG KOMMST DU", "NICHT NAEHER HERAN", 155);
    // At this width the step is 50 and half is 22, so the tents are 44 high and the guards end at
    // row 154, clear of the text band.
    scoutedSalanCamp(canvas, {60, 80, 260, 150});
    return mcpFile(canvas);
}
