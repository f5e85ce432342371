// The store rooms where men and goods change hands one row at a time: the
// depot's troop page EISK70 and goods pages EISK71 (camp) and EISK159
// (castle), the reinforcement EISK72, and the goods depots EISK155/EISK156.
// Every page: the other side's column on the left, the party's on the
// right, a strip of row buttons between them under the two arrows, the
// keypad and the exit on the right.
#include <string>
#include <vector>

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

namespace {

// The rows' labels end left of the row strip, where the game lays its
// selection frame; the two longest troop names are shortened to fit.
const char* const kDepotTroopLabels[5] = {"EISSTOCKWERFER", "KETTENSCHWINGER", "SCHNEEBALLWERFER", "SKISTOCKSTECHER",
                                          "FAHRERINNEN"};
constexpr int kLabelX = 2;

struct DepotPage {
    std::string picture;
    std::string title;     // over the right-hand top corner
    std::string placeSide; // heading of the left column
    bool troops;
    bool pageKey;          // the keypad's page key switches troops and goods
    Ramp wall;
    bool stone;
};

// A row's picture: the goods, or a fighter in the troop type's colour.
void drawRowPicture(Canvas& canvas, const DepotPage& page, int row, Rect slot) {
    if (!page.troops) {
        drawGoodsPicture(canvas, row, slot.centreX(), slot.centreY());
        return;
    }
    drawFigure(canvas, slot.centreX(), slot.y1 - 2, 16, {kTroopCoats[row], ramp::kWood, Hat::Hood, 0, false});
}

std::vector<uint8_t> depotPicture(const BuildContext& context, const DepotPage& page) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 188, page.wall, page.stone, page.troops ? 81 : 83);
    const Rect rows = areaOf(page.picture, "rows");
    const int firstRow = areaOf(page.picture, "place 0").y0, rowCount = page.troops ? 5 : 8;
    // The shelf runs off the left edge so that the labels start close to it.
    const Rect shelf{-4, firstRow - 14, 222, std::min(199, rows.y1 + 8)};
    drawPanel(canvas, shelf, ramp::kWood, ramp::kWood.at(6));

    // Column headings above the rows.
    const int headingY = page.troops ? 52 : 2;
    if (page.troops) {
        // Crates and barrels stacked against the wall above the rows.
        for (int i = 0; i < 5; ++i) {
            const Rect crate = block(8 + 24 * i, 26 - (i % 2) * 8, 22, 22 + (i % 2) * 8);
            drawBevel(canvas, crate, ramp::kWood);
            canvas.line(crate.x0 + 2, crate.y0 + 2, crate.x1 - 2, crate.y1 - 2, ramp::kWood.at(4));
        }
        drawWarmWindow(canvas, {150, 12, 180, 40});
    }
    drawShadowedLabel(canvas, page.placeSide, kLabelX, headingY, tone::kGoldText);
    drawShadowedLabel(canvas, "TRUPPE", 190 - labelWidth("TRUPPE"), headingY, tone::kGoldText);
    drawButton(canvas, areaOf(page.picture, "to the party"), "", look::kIce);
    drawArrowHead(canvas, areaOf(page.picture, "to the party").grown(-3), Arrow::Right, colour::kWhite);
    drawButton(canvas, areaOf(page.picture, "to the place"), "", look::kIce);
    drawArrowHead(canvas, areaOf(page.picture, "to the place").grown(-3), Arrow::Left, colour::kWhite);

    for (int row = 0; row < rowCount; ++row) {
        const int y = firstRow + 21 * row;
        const std::string name = page.troops ? kDepotTroopLabels[row] : kGoodsNames[row];
        drawNumberWell(canvas, 40, y, 5);
        drawNumberWell(canvas, 190, y, 5, true);
        const Rect slot{99, y - 5, 132, y + 12};
        drawButton(canvas, slot, "", look::kWood);
        drawRowPicture(canvas, page, row, slot);
        drawShadowedLabel(canvas, name, kLabelX, y - 10, tone::kCaption);
    }

    // The keypad with its display, and the exit below it.
    drawPanel(canvas, {221, page.troops ? 2 : 30, 319, 93}, ramp::kSteel, ramp::kNight.at(2));
    drawTitleCentred(canvas, page.title, 270, page.troops ? 14 : 44, ramp::kIce);
    drawLabelCentred(canvas, "MENGE", {224, 74, 316, 88}, tone::kCaption);
    drawKeypad(canvas, 99, {false, page.pageKey}, look::kSteel);
    drawButton(canvas, areaOf(page.picture, "exit"), "ZURUECK", look::kRed);
    return mcpFile(canvas);
}

}  // namespace

std::vector<uint8_t> makeDepotTroops(const BuildContext& context) {
    return depotPicture(context,
                        {layout::depotPage::kDepotTroops.file, "LAGER", "LAGER", true, true, ramp::kStone, true});
}

std::vector<uint8_t> makeCampDepotGoods(const BuildContext& context) {
    return depotPicture(context,
                        {layout::depotPage::kDepotGoods.file, "LAGER", "LAGER", false, true, ramp::kWood, false});
}

std::vector<uint8_t> makeCastleDepotGoods(const BuildContext& context) {
    return depotPicture(context,
                        {layout::depotPage::kCastleGoods.file, "BURG", "BURGLAGER", false, true, ramp::kStone, true});
}

std::vector<uint8_t> makeReinforcement(const BuildContext& context) {
    return depotPicture(context,
                        {layout::depotPage::kHelpTroops.file, "HILFE", "BLEIBEN", true, false, ramp::kStone, true});
}

std::vector<uint8_t> makeGoodsDepotHut(const BuildContext& context) {
    return depotPicture(
        context, {layout::depotPage::kSecondGoodsDepot.file, "DEPOT", "DEPOT", false, false, ramp::kWood, false});
}

std::vector<uint8_t> makeGoodsDepotVault(const BuildContext& context) {
    return depotPicture(context,
                        {layout::depotPage::kGoodsDepot.file, "DEPOT", "GEWOELBE", false, false, ramp::kStone, true});
}
