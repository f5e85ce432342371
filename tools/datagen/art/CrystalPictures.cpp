// Crystals and the secret digits: the party's crystals EIS205, the crystal
// trader in his hut (EIS200), his offer with the keys to buy or decline
// (EIS201) and his shrug (EIS202), and the old woman at her fire who tells
// one digit of the lock (EISK154).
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
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"

namespace {

// Both versions of the hut draw him from this one look, so he stays the same figure from picture
// to picture.
const FigureLook kTrader{ramp::kSalan, ramp::kSalan, Hat::Hood, ramp::kGlow.at(3), true};

// The trader's hut: a dark timber room lit by the crystals on his table.
Canvas traderHut(const BuildContext& context, bool offering) {
    // Returns the bare canvas, not a finished file: each caller paints its own words over the hut
    // and only then encodes it with mcpFile.
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 150, ramp::kWood, false, 241);
    drawWarmWindow(canvas, {24, 30, 60, 74});
    // He comes before the table, whose top then covers whatever of him reaches rows 126 to 136.
    drawFigure(canvas, 200, 150, 96, kTrader);
    const Rect table{110, 126, 300, 136};
    drawBevel(canvas, table, ramp::kWood);
    canvas.fill({126, 137, 132, 172}, ramp::kWood.at(3));
    canvas.fill({278, 137, 284, 172}, ramp::kWood.at(3));
    // An offer shows one larger crystal at x 150; otherwise four smaller ones lie at x 128, 146,
    // 164 and 182.
    for (int i = 0; i < (offering ? 1 : 4); ++i) drawCrystal(canvas, offering ? 150 : 128 + 18 * i, 118, offering ? 7 : 5);
    return canvas;
}

}  // namespace

std::vector<uint8_t> makeCrystalDisplay(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, canvas.bounds(), 251);
    drawAurora(canvas, {0, 0, 319, 90}, 252);
    const Rect cushion{70, 110, 250, 160};
    canvas.ellipse(cushion.centreX(), cushion.centreY(), 90, 22, ramp::kRed.at(4));
    // The lighter ellipse sits 3 rows higher and is smaller: it spans rows 114 to 150 against 113
    // to 157, so the dark one shows mostly as a rim below.
    canvas.ellipse(cushion.centreX(), cushion.centreY() - 3, 84, 18, ramp::kRed.at(7));
    // The crystals stand at x 96 to 224, centred on the cushion's 160; the odd ones are raised 6
    // rows, to 122.
    for (int i = 0; i < 5; ++i) drawCrystal(canvas, 96 + 32 * i, 128 - (i % 2) * 6, 9);
    drawTitleCentred(canvas, "KRISTALLE", 160, 30, ramp::kIce);
    const Rect line = areaOf(layout::crystals::kPicture.file, "count line");
    // The band is derived from the layout's area and follows it when that moves; no count is
    // painted here.
    drawCalmBand(canvas, {line.x0 - 10, line.y0 - 5, line.x1 + 10, line.y1 + 5}, ramp::kNight);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCrystalTrader(const BuildContext& context) {
    Canvas canvas = traderHut(context, false);
    drawTitleCentred(canvas, "DER KRISTALLHAENDLER", 160, 8, ramp::kIce);
    drawCalmBand(canvas, {40, 178, 279, 194}, ramp::kNight);
    drawLabelCentred(canvas, "ICH HABE WAS FUER DICH ...", {40, 180, 279, 192}, colour::kWhite);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCrystalOffer(const BuildContext& context) {
    const std::string name = layout::crystalTrader::kPicture.file;
    Canvas canvas = traderHut(context, true);
    drawPlate(canvas, {12, 84, 108, 140}, "ANGEBOT", dialog::kIce);
    drawLabelCentred(canvas, "1 KRISTALL", {12, 104, 108, 114}, colour::kWhite);
    // Amount and price are fixed text in the picture, so a changed price has to be changed here
    // too.
    drawLabelCentred(canvas, "80000 CHIPS", {12, 118, 108, 128}, tone::kGoldText);
    drawPanel(canvas, {0, 174, 319, 199}, ramp::kSteel, ramp::kSteel.at(3));
    // Purse and buttons take their places from the layout by name, but the panel under them is
    // fixed at rows 174 to 199 and must be painted first.
    drawField(canvas, areaOf(name, "purse").grown(2), tone::kWell);
    drawButton(canvas, areaOf(name, "buy"), "KAUFEN", look::kGold);
    drawButton(canvas, areaOf(name, "no"), "NEIN DANKE", look::kRed);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCrystalDeclined(const BuildContext& context) {
    Canvas canvas = traderHut(context, false);
    drawCalmBand(canvas, {40, 176, 279, 194}, ramp::kNight);
    drawLabelCentred(canvas, "DANN EBEN NICHT !", {40, 179, 279, 191}, colour::kWhite);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDigitPlace(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 96, 261);
    // The old woman's fire in front of her tent.
    canvas.polygon({{200, 140}, {250, 60}, {300, 140}}, ramp::kWood.at(6));
    // Shares the tent's peak and right foot, darkening that side from x 258 on. The opening
    // crosses this edge and so comes last.
    canvas.polygon({{250, 60}, {300, 140}, {258, 140}}, ramp::kWood.at(4));
    canvas.polygon({{240, 140}, {250, 110}, {262, 140}}, ramp::kNight.at(2));
    drawFigure(canvas, 120, 142, 70, {ramp::kStone, ramp::kRed, Hat::Hood, 0, false});
    // Largest ring first, or it would hide the smaller ones. The shade climbs from 0.0 at ring 16
    // through 0.5 at ring 8 to about 0.94 at ring 1; the divisor 16.0 keeps the fraction.
    for (int ring = 16; ring > 0; --ring) canvas.ellipse(170, 132, ring * 2, ring, ditheredShade(ramp::kWarm, 1.0 - ring / 16.0, ring, 0));
    // Picture 3 uses the same numbering as the goods rows of the depot pages.
    drawGoodsPicture(canvas, 3, 170, 132);
    drawTitleCentred(canvas, "DAS ORAKEL", 160, 10, ramp::kWarm);
    const Rect lines = areaOf(layout::digitPlace::kPicture.file, "digit lines");
    drawCalmBand(canvas, {lines.x0 - 12, lines.y0 - 5, lines.x1 + 12, lines.y1 + 4}, ramp::kNight);
    // Three oracles share this picture: each one's number names its wheel of the code lock.
    drawCalmBand(canvas, {20, 186, 299, 197}, ramp::kNight);
    drawLabelCentred(canvas, "DIE NUMMER DES ORAKELS IST DIE DES RADES", {20, 187, 299, 196}, ramp::kGold.at(4));
    return mcpFile(canvas);
}
