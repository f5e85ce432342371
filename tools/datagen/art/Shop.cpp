// EISK8.MCP: the shop. The mode strip at the top left, eight goods slots in
// two columns with the goods' pictures under the selection frame, their
// names and two number wells each, the keypad, the chips and the way out.
#include "datagen/art/GoodsIcons.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/TownLayout.h"

namespace {

constexpr const char* kName = layout::shop::kPicture.file;

// The goods names as two short lines that fit beside the picture.
const char* const kSlotNames[8][2] = {
    {"EIS AM", "STIEL"}, {"EIS-", "BECHER"}, {"STIEL", "AM EIS"}, {"KAMIN-", "FEUER"},
    {"NATUR-", "EIS"},   {"EIS-", "WEIN"},   {"GOLD-", "BARREN"}, {"ALLES", "MOEGL."},
};

// Boards are 8 rows tall: 7 of wood and a dark seam. Joints come every 46 pixels, shifted by 23 on
// every other board. They are drawn 7 rows high without regard to the lower edge, so the area
// should be a multiple of 8 tall.
void planks(Canvas& canvas, Rect area) {
    canvas.fill(area, ramp::kWood.at(5));
    for (int y = area.y0 + 7; y < area.y1; y += 8) canvas.fill({area.x0, y, area.x1, y}, ramp::kWood.at(3));
    for (int y = area.y0; y < area.y1; y += 8)
        for (int x = area.x0 + (y / 8 % 2) * 23; x < area.x1; x += 46) canvas.fill({x, y, x, y + 6}, ramp::kWood.at(3));
}

// Goods 0..7 fill the columns left, right, row by row: goods 5 is column 1, row 2, so its picture
// sits at (117, 107). The bevel goes down first, since the icon, names and wells lie on it.
void slot(Canvas& canvas, int goods) {
    const int column = goods % 2, row = goods / 2;
    const int left = column == 0 ? 10 : 117, top = 43 + 32 * row;
    const int right = column == 0 ? 114 : 219;
    drawBevel(canvas, {left - 1, top, right, top + 31}, ramp::kWood);
    drawGoodsIcon(canvas, goods, left, top);
    const int nameX = left + 34, wellRight = column == 0 ? 111 : 218;
    drawShadowedLabel(canvas, kSlotNames[goods][0], nameX, top + 5, colour::kWhite);
    drawShadowedLabel(canvas, kSlotNames[goods][1], nameX, top + 18, colour::kWhite);
    // The upper well is for the amount and the lower for the price, as the legend at the top of
    // the screen says; both are 32 pixels wide and end at the same column.
    drawField(canvas, {wellRight - 31, top + 4, wellRight, top + 14}, colour::kInk);
    drawField(canvas, {wellRight - 31, top + 17, wellRight, top + 27}, colour::kInk);
}

// Painted from back to front: shelves, keeper, counter. The counter starts at row 66 and hides the
// lower end of the coat, which reaches row 72.
void shopkeeper(Canvas& canvas) {
    const Rect room{222, 0, 319, 85};
    canvas.fill(room, ramp::kWood.at(3));
    for (int shelf : {14, 34}) {
        canvas.fill({room.x0 + 4, shelf, room.x1 - 4, shelf + 2}, ramp::kWood.at(9));
        // Counting i from the shelf's row makes the two shelves start with different colours: 14
        // leaves remainder 2, gold, and 34 leaves 1, ice blue.
        for (int x = room.x0 + 8, i = shelf; x < room.x1 - 8; x += 9, ++i) {
            const uint8_t jar = i % 3 == 0 ? ramp::kRed.at(9) : i % 3 == 1 ? ramp::kIce.at(20) : ramp::kGold.at(3);
            canvas.fill({x, shelf - 7, x + 5, shelf - 1}, jar);
            canvas.fill({x + 1, shelf - 8, x + 4, shelf - 8}, ramp::kWood.at(10));
        }
    }
    canvas.ellipse(270, 48, 6, 7, ramp::kSkin.at(6));
    // Cap and beard are laid over the head's ellipse, so they must follow it.
    canvas.fill({264, 40, 276, 43}, ramp::kRed.at(8));  // cap
    canvas.set(268, 48, colour::kInk);
    canvas.set(272, 48, colour::kInk);
    canvas.fill({266, 52, 274, 54}, ramp::kSnow.at(12));  // beard
    canvas.polygon({{256, 72}, {262, 56}, {278, 56}, {284, 72}}, ramp::kPine.at(7));
    canvas.fill({226, 66, 315, 85}, ramp::kWood.at(8));
    canvas.fill({226, 66, 315, 67}, ramp::kWood.at(12));
    canvas.frame({226, 66, 315, 85}, colour::kInk);
    drawTitleCentred(canvas, "LADEN", 270, 68, ramp::kGold);
    // The room's outline comes last so that nothing inside paints over it.
    canvas.frame(room, colour::kInk);
}

}  // namespace

std::vector<uint8_t> makeShop(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    planks(canvas, canvas.bounds());
    // The planks cover the whole screen, so the keeper's corner has to be painted after them.
    shopkeeper(canvas);

    const Rect mode = areaOf(kName, "mode");
    drawBevel(canvas, mode, ramp::kWood);
    // The well stops 18 pixels short of the strip's right edge to leave room for the two arrows,
    // one above the other.
    drawField(canvas, {mode.x0 + 5, mode.y0 + 4, mode.x1 - 18, mode.y1 - 3}, colour::kInk);
    drawArrowHead(canvas, {mode.x1 - 14, mode.y0 + 5, mode.x1 - 5, mode.y0 + 12}, Arrow::Left, ramp::kGold.at(4));
    drawArrowHead(canvas, {mode.x1 - 14, mode.y1 - 12, mode.x1 - 5, mode.y1 - 5}, Arrow::Right, ramp::kGold.at(4));
    drawShadowedLabel(canvas, "OBEN: MENGE", 151, 9, ramp::kSnow.at(13));
    drawShadowedLabel(canvas, "UNTEN: PREIS", 151, 21, colour::kPrice);

    const Rect slots = areaOf(kName, "slots");
    // An ink ground under the slots, laid before them so that it remains as a rim: the last slot
    // row ends at 43 + 96 + 31 = 170, two rows above its lower edge.
    canvas.fill({slots.x0 - 3, slots.y0 - 4, slots.x1 + 2, 172}, colour::kInk);
    for (int goods = 0; goods < 8; ++goods) slot(canvas, goods);

    drawKeypad(canvas, 90, {true, false}, look::kWood);
    drawShadowedLabel(canvas, "MENGE", 226, 155, ramp::kSnow.at(13));

    drawShadowedLabel(canvas, "CHIPS", 6, 180, ramp::kGold.at(4));
    // The well is 2 pixels larger than the layout's area on each side, so the figures do not touch
    // its frame.
    drawField(canvas, areaOf(kName, "chips").grown(2), colour::kInk);
    drawShadowedLabel(canvas, "DEINE", 106, 180, ramp::kSnow.at(13));
    drawField(canvas, areaOf(kName, "count").grown(2), colour::kInk);
    drawButton(canvas, areaOf(kName, "leave"), "ZURUECK", look::kWood);
    return mcpFile(canvas);
}
