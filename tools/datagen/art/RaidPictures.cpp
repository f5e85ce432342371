// The raid on a town: the costume sheet EISK30, the costume choice EISK31,
// the disguise choice EISK32, the loot choice EISK33, the three guards
// EISK35..EISK37 with their dice trays, the fight lost (EISK38) and won
// (EISK39), the loot EISK42/EISK42A and the town raided too often EISK15A.
// Disguise k wears the colour of guard k, so a sharp eye can match them.
#include <algorithm>
#include <array>

#include "datagen/art/GoodsIcons.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/TownLayout.h"

namespace {

// Number of costume columns on the sheet and of entries in kCostumeLooks. makeCostumeChoice also
// looks up one area for each, "costume 0" to "costume 4", so the layout, the table and this number
// have to change together.
constexpr int kCostumes = 5;
constexpr int kDisguises = 3;
// Columns on the sheet start 50 pixels apart from x 1, so the fifth ends at 250 and leaves the
// right margin for the caption. Three rows of 52 take 156 of the 200 rows.
constexpr int kCellWidth = 50;
constexpr int kCellHeight = 52;

// The colours of the three guards and of the disguises that fool them.
const std::array<Ramp, kDisguises> kGuardColours = {ramp::kSalan, ramp::kPine, ramp::kRed};

// What sets one raider apart from the next, whatever the disguise. The disguise colour is kept out
// of it and comes from kGuardColours, so five looks and three colours make the fifteen cells.
struct Costume {
    Ramp coat;
    Hat hat;
    bool beard;
};
const std::array<Costume, kCostumes> kCostumeLooks = {{
    {ramp::kSteel, Hat::Helmet, false},  // soldier
    {ramp::kWood, Hat::Fur, true},       // fur trader
    {ramp::kStone, Hat::Pointed, true},  // sect monk
    {ramp::kSnow, Hat::Hood, false},     // snow walker
    {ramp::kIce, Hat::Bare, false},      // skater
}};

// Paints one cell from the back forwards: night sky, snow, colour swatch, frame, figure, sash. The
// swatch, parts of the figure and the sash take their colours from the same guard ramp, so a cell
// shows its disguise in more than one place.
void drawDisguise(Canvas& canvas, int x, int y, int costume, int disguise) {
    const Rect cell = block(x, y, kCellWidth, kCellHeight);
    verticalGradient(canvas, cell, ramp::kNight, 0.35, 0.6);
    // The snow is eight rows deep, because both corners of a rectangle belong to it, and its top
    // row is then drawn lighter as an edge. The figure's base lies four rows above the cell's
    // bottom, so it stands in the snow and not on its rim.
    canvas.fill({cell.x0, cell.y1 - 7, cell.x1, cell.y1}, ramp::kSnow.at(9));
    canvas.fill({cell.x0, cell.y1 - 7, cell.x1, cell.y1 - 7}, ramp::kSnow.at(13));
    const Ramp& mark = kGuardColours[disguise];
    // Counting from the middle of the ramp, not from a fixed entry, keeps the swatch in the same
    // part of the scale when guard ramps differ in length. With 16 entries it takes entry 10.
    canvas.fill({cell.x0 + 3, cell.y0 + 3, cell.x0 + 6, cell.y0 + 12}, mark.at(mark.count / 2 + 2));
    canvas.frame(cell, colour::kInk);
    const Costume& look = kCostumeLooks[costume];
    // Two pixels right of the true centre, away from the swatch in the upper left corner.
    const int centre = cell.centreX() + 2, base = cell.y1 - 4;
    drawFigure(canvas, centre, base, 44, {look.coat, mark, look.hat, mark.at(mark.count - 3), look.beard});
    // A sash in the disguise's colour across the coat.
    for (int i = 0; i < 2; ++i) canvas.line(centre - 7, base - 30 + i, centre + 6, base - 17 + i, mark.at(mark.count / 2 + 1));
}

Canvas costumeSheet(const BuildContext& context) {
    Canvas canvas = screenCanvas(context, ramp::kNight.at(2));
    // Costume picks the column and disguise the row, so costume 3 in disguise 1 starts at x 151, y
    // 52. The step of 50 is the cell width, and makeCostumeChoice cuts its cells out at the same
    // columns; a shift here has to be repeated there.
    for (int costume = 0; costume < kCostumes; ++costume)
        for (int disguise = 0; disguise < kDisguises; ++disguise)
            drawDisguise(canvas, 50 * costume + 1, kCellHeight * disguise, costume, disguise);
    drawLabel(canvas, "KOSTUEME", 260, 4, tone::kCaption);
    return canvas;
}

// A town wall with its gate at night, the common ground of the raid.
void drawTownGate(Canvas& canvas, bool open) {
    // Fixed numbers go in here, so the guard pictures and the results of the raid stand before the
    // same landscape and differ only in the gate and in what is drawn over it.
    drawWinterLandscape(canvas, canvas.bounds(), 100, 41);
    const Rect wall{0, 62, 319, 150};
    for (int y = wall.y0; y <= wall.y1; ++y)
        for (int x = wall.x0; x <= wall.x1; ++x) {
            // Each tenth row is a joint, and upright joints stand 18 pixels apart, shifted by 9 in
            // every other course. In the first course they fall on x 0, 18 and 36; from row 72 on
            // the shift puts them on 9, 27 and 45, which gives the brick bond.
            const bool joint = (y - wall.y0) % 10 == 0 || (x + ((y - wall.y0) / 10 % 2) * 9) % 18 == 0;
            canvas.set(x, y, joint ? ramp::kStone.at(2) : ditheredShade(ramp::kStone, 0.4 + 0.2 * valueNoise(x, y, 8, 5), x, y));
        }
    // Battlements nine pixels wide with gaps of seven, sharing their lowest row with the top of
    // the wall so that no seam shows.
    for (int x = 0; x < 320; x += 16) canvas.fill({x, wall.y0 - 6, x + 8, wall.y0}, ramp::kStone.at(7));
    canvas.fill({0, wall.y0 - 7, 319, wall.y0 - 7}, ramp::kSnow.at(13));
    const Rect gate{128, 82, 192, 150};
    // The upper half of this ellipse makes the arch, reaching 14 rows above the gate to row 68.
    // The rectangle filled next in the same colour swallows the lower half.
    canvas.ellipse(gate.centreX(), gate.y0, gate.width() / 2, 14, ramp::kStone.at(1));
    canvas.fill(gate, ramp::kStone.at(1));
    if (open) {
        // The light stops three pixels short of the sides, which leaves dark stone as the door
        // frame. The three houses start at x 134, 152 and 170, each 14 wide, and so stay inside
        // that frame.
        verticalGradient(canvas, {gate.x0 + 3, gate.y0, gate.x1 - 3, gate.y1}, ramp::kWarm, 0.9, 0.5);
        for (int i = 0; i < 3; ++i) drawHouse(canvas, gate.x0 + 6 + 18 * i, gate.y1 - 4, 14, 18, {ramp::kWood, ramp::kRed, true});
    } else {
        // Shrinking by three pixels leaves the same dark frame as the open gate has. Plank seams
        // follow every seven pixels, and the two steel bands come last so that they run across the
        // seams.
        canvas.fill(gate.grown(-3), ramp::kWood.at(5));
        for (int x = gate.x0 + 5; x < gate.x1 - 3; x += 7) canvas.fill({x, gate.y0, x + 1, gate.y1 - 3}, ramp::kWood.at(2));
        for (int y : {gate.y0 + 14, gate.y1 - 18}) canvas.fill({gate.x0 + 3, y, gate.x1 - 3, y + 2}, ramp::kSteel.at(5));
    }
    drawTower(canvas, 96, 150, 24, 96, ramp::kStone, ramp::kRed.at(9));
    drawTower(canvas, 200, 150, 24, 96, ramp::kStone, ramp::kRed.at(9));
    for (int x : {48, 260}) drawWarmWindow(canvas, block(x, 96, 10, 12));
    // Starts on the row directly below the wall and gate, so the ground closes up to both without
    // a gap.
    drawSnowField(canvas, {0, 151, 319, 199}, 43);
}

// A dark felt tray the dice are thrown onto.
void drawDiceTray(Canvas& canvas, Rect area) {
    // The wood reaches four pixels beyond the area and the felt only one, so a rim of three pixels
    // stays visible. The tray therefore needs four free pixels around the area it is given.
    drawBevel(canvas, area.grown(4), ramp::kWood);
    canvas.fill(area.grown(1), ramp::kPine.at(1));
    // Covers the same rectangle as the felt, one pixel beyond the area on each side, and lightens
    // about 8 pixels in 100 so that the cloth does not look flat.
    for (int y = area.y0 - 1; y <= area.y1 + 1; ++y)
        for (int x = area.x0 - 1; x <= area.x1 + 1; ++x)
            if (hashUnit(x, y, 9) < 0.08) canvas.set(x, y, ramp::kPine.at(2));
}

// `name` finds the areas in the layout and `guard` picks the colours and the beard; nothing here
// checks that the two belong together, so the callers must pass a matching pair. Trays, panel and
// figure are painted over the gate and have to follow it.
std::vector<uint8_t> guardPicture(const BuildContext& context, const std::string& name, int guard) {
    Canvas canvas = screenCanvas(context);
    drawTownGate(canvas, false);
    drawDiceTray(canvas, areaOf(name, "dice top"));
    // The bottom tray also holds the verdict, typed over it once the dice are gone.
    const Rect dice = areaOf(name, "dice bottom"), verdict = areaOf(name, "verdict");
    // Takes its width from the verdict, its top from the dice and its bottom from whichever
    // reaches lower. With dice ending at row 150 and the verdict at 160, the felt goes down to
    // 160. The dice must lie within the verdict's width, or they would fall outside the tray.
    drawDiceTray(canvas, {verdict.x0, dice.y0, verdict.x1, std::max(dice.y1, verdict.y1)});
    const Rect disguise = areaOf(name, "disguise");
    drawPanel(canvas, disguise.grown(3), ramp::kWood, ramp::kNight.at(3));
    drawNumberWell(canvas, 10, 10, 1, true);
    const Ramp& colours = kGuardColours[guard];
    // Counting from the end of the ramp, as in drawDisguise, gives guard and disguise the same
    // accent colour. Only the third guard has a beard.
    drawFigure(canvas, 288, 176, 78, {ramp::kSteel, colours, Hat::Helmet, colours.at(colours.count - 3), guard == 2});
    canvas.line(306, 60, 306, 176, ramp::kWood.at(4));
    canvas.polygon({{306, 58}, {312, 70}, {306, 74}, {300, 70}}, ramp::kSteel.at(12));
    // A patch in the middle tone of the guard's ramp repeats his colour beside him, large enough
    // to compare with the disguise.
    canvas.fill({264, 64, 280, 90}, colours.at(colours.count / 2));
    canvas.frame({264, 64, 280, 90}, colour::kInk);
    drawShadowedLabel(canvas, "WACHE", 258, 44, tone::kGoldText);
    return mcpFile(canvas);
}

// `open` alone decides how the gate looks: makeRaidLost and makeRaidedEnough pass false,
// makeRaidWon passes true. Callers add figures and words to the canvas they get back and encode it
// themselves.
Canvas closedGateWithTitle(const BuildContext& context, bool open, const std::string& title, const Ramp& letters) {
    Canvas canvas = screenCanvas(context);
    drawTownGate(canvas, open);
    drawTitleCentred(canvas, title, 160, 14, letters);
    return canvas;
}

// A plain street at night for the loot pictures, calm under the text line.
Canvas lootStreet(const BuildContext& context, int textY) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 70, 53);
    const HouseLook timber{ramp::kWood, ramp::kRed, true}, stone{ramp::kStone, ramp::kWood, true};
    // Six houses of 46 pixels at steps of 54 fill the width exactly, the last from 274 to 319.
    // Material and base line alternate by two while the heights go round by three, so no two
    // houses are alike.
    for (int i = 0; i < 6; ++i) drawHouse(canvas, 4 + 54 * i, 112 + (i % 2) * 6, 46, 40 + (i % 3) * 6, i % 2 ? stone : timber);
    drawCalmBand(canvas, {40, textY - 5, 279, textY + 13}, ramp::kNight);
    return canvas;
}

}  // namespace

std::vector<uint8_t> makeCostumeSheet(const BuildContext& context) { return mcpFile(costumeSheet(context)); }

std::vector<uint8_t> makeCostumeChoice(const BuildContext& context) {
    // The file name doubles as the key under which areaOf finds this picture's rectangles.
    const std::string name = layout::raidCostumes::kPicture.file;
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 160, ramp::kWood, false, 61);
    drawWarmWindow(canvas, {196, 40, 236, 90});
    drawPlate(canvas, {4, 4, 161, 152}, "KOSTUEME", dialog::kTown);
    const Canvas sheet = costumeSheet(context);
    for (int costume = 0; costume < kCostumes; ++costume) {
        const Rect area = areaOf(name, "costume " + std::to_string(costume));
        // Copies from the top row of the sheet, which is the first disguise, since only the
        // costume is chosen here. The size comes from the layout area: one wider than a cell would
        // bring in part of the neighbouring costume.
        canvas.paste(sheet, block(50 * costume + 1, 0, area.width(), area.height()), area.x0, area.y0);
        canvas.frame(area.grown(1), colour::kInk);
        canvas.frame(area, ramp::kWarm.at(9));
    }
    drawLabelCentred(canvas, "WAEHLT", {108, 50, 156, 62}, tone::kCaption);
    drawLabelCentred(canvas, "EUER", {108, 64, 156, 76}, tone::kCaption);
    drawLabelCentred(canvas, "KOSTUEM", {108, 78, 156, 90}, tone::kCaption);
    drawTitleCentred(canvas, "ZUM RAUB", 250, 110, ramp::kWarm);
    drawLabelCentred(canvas, "WIE WOLLT IHR", {170, 140, 319, 150}, colour::kWhite);
    drawLabelCentred(canvas, "GEHEN ?", {170, 152, 319, 162}, colour::kWhite);
    // Drawn in the rectangle the layout names, so a button moved there moves in the picture as
    // well.
    drawButton(canvas, areaOf(name, "give up"), "AUFGEBEN", look::kRed);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDisguiseChoice(const BuildContext& context) {
    const std::string name = layout::raidDisguise::kPicture.file;
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 166, ramp::kWood, false, 67);
    // A mirror on the wall and a chest of clothes.
    const Rect mirror{40, 40, 120, 150};
    // Gold first, then glass four pixels smaller each way, which leaves the rim. The figure goes
    // on top of the glass and the glint over the figure, so that it reads as a reflection.
    canvas.ellipse(mirror.centreX(), mirror.centreY(), 42, 57, ramp::kGold.at(2));
    canvas.ellipse(mirror.centreX(), mirror.centreY(), 38, 53, ramp::kIce.at(10));
    canvas.ellipse(mirror.centreX() - 8, mirror.centreY() - 12, 18, 30, ramp::kIce.at(16));
    drawFigure(canvas, mirror.centreX(), mirror.y1 - 12, 70, {ramp::kIce, ramp::kIce, Hat::Hood, 0, false});
    canvas.line(mirror.x0 + 20, mirror.y0 + 20, mirror.x0 + 34, mirror.y0 + 6, ramp::kIce.at(28));
    const Rect chest{140, 150, 220, 185};
    drawBevel(canvas, chest, ramp::kWood);
    canvas.fill({chest.x0, chest.y0 + 10, chest.x1, chest.y0 + 12}, ramp::kGold.at(2));
    drawTitleCentred(canvas, "TARNUNG", 165, 12, ramp::kWarm);
    drawLabelCentred(canvas, "WAEHLT EINE", {132, 60, 236, 70}, colour::kWhite);
    drawLabelCentred(canvas, "DER DREI", {132, 72, 236, 82}, colour::kWhite);
    drawLabelCentred(canvas, "TARNUNGEN", {132, 84, 236, 94}, colour::kWhite);
    drawArrowHead(canvas, {222, 100, 234, 120}, Arrow::Right, ramp::kWarm.at(12));
    const Rect column = areaOf(name, "costume column");
    drawBevel(canvas, column.grown(4), ramp::kGold);
    // Areas count from 0 and the player from 1: the area "disguise 0" carries the button "1".
    for (int disguise = 0; disguise < kDisguises; ++disguise)
        drawButton(canvas, areaOf(name, "disguise " + std::to_string(disguise)), std::to_string(disguise + 1), look::kWood);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeLootChoice(const BuildContext& context) {
    const std::string name = layout::raidLoot::kPicture.file;
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 60, 71);
    const HouseLook timber{ramp::kWood, ramp::kRed, true};
    // Three houses stand in the lower row and two in the upper, 24 rows higher, which is just one
    // house height, so the rows meet without overlapping.
    for (int i = 0; i < 5; ++i) drawHouse(canvas, 226 + 20 * (i % 3), 180 - 24 * (i / 3), 18, 24, timber);
    const Rect disguise = areaOf(name, "disguise");
    drawPanel(canvas, disguise.grown(3), ramp::kWood, ramp::kNight.at(3));
    drawTitle(canvas, "BEUTE", 80, 14, ramp::kGold);
    const Rect plate{58, 40, 228, 150};
    drawPanel(canvas, plate, ramp::kWood, ramp::kWood.at(2));
    drawLabelCentred(canvas, "WAS WOLLT IHR RAUBEN ?", {plate.x0, 50, plate.x1, 62}, colour::kWhite);
    drawButton(canvas, areaOf(name, "goods"), "WAREN", look::kWood);
    drawButton(canvas, areaOf(name, "volunteers"), "FREIWILLIGE", look::kWood);
    drawButton(canvas, areaOf(name, "chips"), "CHIPS", look::kGold);
    drawGoodsPicture(canvas, 7, 78, 89);
    drawGoodsPicture(canvas, 6, 78, 135);
    // The raiders in their disguises wait in the street below.
    for (int i = 0; i < 4; ++i) {
        const Costume& look = kCostumeLooks[i];
        // Four raiders share three colours, so the fourth wears the first again. The costumes need
        // no such wrap, as four is less than the five in the table.
        const Ramp& mark = kGuardColours[i % kDisguises];
        drawFigure(canvas, 30 + 34 * i, 192 - (i % 2) * 5, 36, {look.coat, mark, look.hat, mark.at(mark.count - 3), look.beard});
    }
    return mcpFile(canvas);
}

// The index stands here twice, once for the layout entry and once for the colours. The two must
// agree, or a guard would appear with another guard's areas.
std::vector<uint8_t> makeGuardSalan(const BuildContext& context) {
    return guardPicture(context, layout::raidGuard::kGuards[0].file, 0);
}
std::vector<uint8_t> makeGuardPine(const BuildContext& context) {
    return guardPicture(context, layout::raidGuard::kGuards[1].file, 1);
}
std::vector<uint8_t> makeGuardRed(const BuildContext& context) {
    return guardPicture(context, layout::raidGuard::kGuards[2].file, 2);
}

std::vector<uint8_t> makeRaidLost(const BuildContext& context) {
    Canvas canvas = closedGateWithTitle(context, false, "VERJAGT !", ramp::kRed);
    for (int i = 0; i < 3; ++i) drawFigure(canvas, 40 + 20 * i, 190 - 3 * i, 34, {ramp::kPine, ramp::kWood, Hat::Fur, 0, false});
    drawFigure(canvas, 250, 186, 60, {ramp::kSteel, ramp::kRed, Hat::Helmet, ramp::kRed.at(10), true});
    drawLabelCentred(canvas, "DIE WACHE WAR STAERKER", {0, 40, 319, 50}, colour::kWhite);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeRaidWon(const BuildContext& context) {
    Canvas canvas = closedGateWithTitle(context, true, "GESCHAFFT !", ramp::kGold);
    // The raiders stand across the width of the open gate, every second one four rows higher,
    // which breaks up the line.
    for (int i = 0; i < 4; ++i) drawFigure(canvas, 130 + 20 * i, 192 - (i % 2) * 4, 36, {ramp::kPine, ramp::kWood, Hat::Fur, 0, i == 1});
    drawLabelCentred(canvas, "DAS TOR STEHT OFFEN", {0, 40, 319, 50}, colour::kWhite);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeVolunteersFound(const BuildContext& context) {
    const std::string name = layout::raidVolunteers::kPicture.file;
    // Looked up before anything is painted, because lootStreet needs its top row to place the
    // band.
    const Rect line = areaOf(name, "volunteers line");
    Canvas canvas = lootStreet(context, line.y0);
    // One coat for each of the six volunteers drawn below; the loop indexes this array directly,
    // so the two counts must stay equal.
    const Ramp coats[] = {ramp::kRed, ramp::kIce, ramp::kPine, ramp::kWood, ramp::kSalan, ramp::kSteel};
    for (int i = 0; i < 6; ++i)
        drawFigure(canvas, 60 + 40 * i, 190 - (i % 2) * 5, 40 + (i % 3) * 4, {coats[i], ramp::kWood, i % 2 ? Hat::Hood : Hat::Fur, 0, i == 4});
    drawTitleCentred(canvas, "FREIWILLIGE", 160, 20, ramp::kWarm);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeGoodsRobbed(const BuildContext& context) {
    const std::string name = layout::raidSpoils::kPicture.file;
    const Rect line = areaOf(name, "loot line");
    Canvas canvas = lootStreet(context, line.y0);
    // A sledge heaped with the spoils, pulled off by two raiders.
    const Rect sledge{40, 176, 220, 184};
    drawBevel(canvas, sledge, ramp::kWood);
    canvas.line(sledge.x0 - 6, sledge.y1 + 5, sledge.x1 + 6, sledge.y1 + 5, ramp::kSteel.at(12));
    canvas.line(sledge.x1 + 6, sledge.y1 + 5, sledge.x1 + 10, sledge.y0, ramp::kSteel.at(12));
    // Crates are 21 pixels wide at steps of 22, so one pixel stays between them. The first is
    // centred on x 52 and the last on 206, and they end on the row above the sledge. Each goods
    // picture follows its own crate, which would otherwise cover it.
    for (int goods = 0; goods < 8; ++goods) {
        const int x = sledge.x0 + 12 + goods * 22, y = sledge.y0 - 10;
        canvas.fill({x - 10, y - 8, x + 10, y + 9}, ramp::kWood.at(3 + goods % 4));
        canvas.frame({x - 10, y - 8, x + 10, y + 9}, ramp::kWood.at(1));
        drawGoodsPicture(canvas, goods, x, y);
    }
    // The rope runs from the front of the sledge to the first raider and is drawn before him, so
    // his figure covers its end.
    canvas.line(sledge.x1 + 8, sledge.y0 + 2, 262, 160, ramp::kWood.at(8));
    for (int i = 0; i < 2; ++i) drawFigure(canvas, 262 + 26 * i, 190 - 4 * i, 44, {ramp::kPine, ramp::kWood, Hat::Fur, 0, i == 1});
    drawTitleCentred(canvas, "REICHE BEUTE", 160, 20, ramp::kGold);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeRaidedEnough(const BuildContext& context) {
    Canvas canvas = closedGateWithTitle(context, false, "NICHTS ZU HOLEN", ramp::kIce);
    for (int x : {32, 288}) drawFigure(canvas, x, 192, 60, {ramp::kSteel, ramp::kRed, Hat::Helmet, ramp::kRed.at(10), false});
    // Lies between the two guards and holds both lines of words, which end two rows above its
    // lower edge.
    drawCalmBand(canvas, {60, 160, 259, 192}, ramp::kNight);
    drawLabelCentred(canvas, "DIESE STADT IST WACHSAM", {60, 162, 259, 175}, colour::kWhite);
    drawLabelCentred(canvas, "GENUG GERAUBT !", {60, 177, 259, 190}, ramp::kWarm.at(13));
    return mcpFile(canvas);
}
