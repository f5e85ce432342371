// The task list EISK150 and Pantra's order notes EISA0..EISA6 with the
// loyalty note EISA0A: a slate board for the list; for the notes Pantra's
// portrait beside a sealed letter that says the order in short, with a
// calm band for the place lines the game writes under it.
#include <string>
#include <vector>

#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/StoryLayout.h"

namespace {

// Where the game may write location lines under the letter: on no note
// of the loyalty phase, on every order note, and named "WO" on the orders
// that send the party to a town.
enum class PlaceLines { None, Band, Named };

struct OrderNote {
    std::string picture;
    std::string heading;
    std::vector<std::string> lines;
    PlaceLines places;
};

void drawPantra(Canvas& canvas) {
    const Rect frame{8, 22, 140, 190};
    drawBevel(canvas, frame, ramp::kGold);
    const Rect inside = frame.grown(-4);
    drawInterior(canvas, inside, 160, ramp::kSalan, true, 181);
    drawWarmWindow(canvas, {inside.x0 + 10, inside.y0 + 12, inside.x0 + 34, inside.y0 + 48});
    drawFigure(canvas, inside.centreX() + 8, inside.y1 - 6, 120, {ramp::kIce, ramp::kWarm, Hat::Crown, ramp::kGold.at(4), false});
    drawLabelCentred(canvas, "PANTRA", {frame.x0, frame.y1 - 14, frame.x1, frame.y1 - 4}, tone::kGoldText);
}

std::vector<uint8_t> orderNote(const BuildContext& context, const OrderNote& note) {
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, canvas.bounds(), 183);
    drawTitleCentred(canvas, "AUFTRAG", 160, 2, ramp::kGold);
    drawPantra(canvas);
    const Rect letter = drawPlate(canvas, {148, 22, 314, 190}, note.heading, dialog::kTown);
    int y = letter.y0 + 8;
    for (const std::string& line : note.lines) {
        drawLabelCentred(canvas, line, {letter.x0, y, letter.x1, y + 8}, colour::kWhite);
        y += 12;
    }
    // The seal under the text.
    canvas.ellipse(letter.centreX(), letter.y0 + 100, 9, 9, ramp::kRed.at(5));
    canvas.ellipse(letter.centreX() - 1, letter.y0 + 99, 6, 6, ramp::kRed.at(9));
    if (note.places == PlaceLines::None) return mcpFile(canvas);
    const Rect places = areaOf(note.picture, "location lines");
    drawCalmBand(canvas, {places.x0 - 4, places.y0 - 3, places.x1 + 4, places.y1 + 2}, ramp::kWood, 0.55);
    if (note.places == PlaceLines::Named) drawLabel(canvas, "WO :", places.x0, places.y0 - 12, tone::kGoldText);
    return mcpFile(canvas);
}

}  // namespace

namespace {

// A slate board in a wooden frame around the place the game writes on, its
// top edge `above` rows over it and a title above that; chalk and a sponge
// on its ledge.
Canvas slateBoard(const BuildContext& context, const Rect& writing, int above, const char* title, int titleY) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 170, 191);
    const Rect board{writing.x0 - 8, writing.y0 - above, writing.x1 + 12, writing.y1 + 14};
    drawBevel(canvas, board, ramp::kWood);
    const Rect slate = board.grown(-5);
    for (int y = slate.y0; y <= slate.y1; ++y)
        for (int x = slate.x0; x <= slate.x1; ++x) canvas.set(x, y, ditheredShade(ramp::kNight, 0.12 + 0.08 * valueNoise(x, y, 14, 7), x, y));
    canvas.frame(slate, colour::kInk);
    drawTitleCentred(canvas, title, 160, titleY, ramp::kIce);
    // Chalk dust along the bottom of the slate, a stick of chalk and a sponge on the ledge.
    sprinkle(canvas, {slate.x0 + 2, slate.y1 - 3, slate.x1 - 2, slate.y1 - 1}, ramp::kSnow.at(8), 0.2, 5);
    const Rect ledge{board.x0 + 10, board.y1 + 1, board.x1 - 10, board.y1 + 6};
    drawBevel(canvas, ledge, ramp::kWood);
    canvas.fill({ledge.x0 + 30, ledge.y0 - 2, ledge.x0 + 42, ledge.y0}, colour::kPaper);
    canvas.fill({ledge.x1 - 60, ledge.y0 - 5, ledge.x1 - 40, ledge.y0}, ramp::kWarm.at(9));
    return canvas;
}

}  // namespace

std::vector<uint8_t> makeTaskList(const BuildContext& context) {
    const Rect tasks = areaOf(layout::taskList::kPicture.file, "tasks");
    Canvas canvas = slateBoard(context, tasks, 16, "AUFGABEN", 4);
    drawLabel(canvas, "ERLEDIGT", tasks.x1 - 40, tasks.y0 - 16 + 5 + 3, tone::kGoldText);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeHelpPage(const BuildContext& context) {
    return mcpFile(slateBoard(context, areaOf(layout::helpPage::kPicture.file, "text"), 7, "HILFE", 1));
}

std::vector<uint8_t> makeNoOrderNote(const BuildContext& context) {
    return orderNote(context, {layout::orderNote::kNotes[0].file,
                               "KEIN AUFTRAG",
                               {"NEUE AUFTRAEGE GIBT", "ES AN PANTRAS HOF", "", "LIEGT IHRE BURG IN",
                                "TRUEMMERN, SAGT DIR", "DIE AUFGABENLISTE,", "WAS ZU TUN IST"},
                               PlaceLines::Band});
}

std::vector<uint8_t> makeLoyaltyNote(const BuildContext& context) {
    return orderNote(context, {layout::orderNote::kLoyaltyNote.file,
                               "TREUE",
                               {"BEWEISE DEINE", "TREUE ZU PANTRA", "", "EROBERE ACHT", "LAGER DER SALAN"},
                               PlaceLines::None});
}

std::vector<uint8_t> makeOrderNote1(const BuildContext& context) {
    return orderNote(context, {layout::orderNote::kNotes[1].file,
                               "1. AUFTRAG",
                               {"FINDE LASTRA", "IN IHRER STADT", "", "UND FRAG SIE, WAS", "DIE SALAN PLANEN"},
                               PlaceLines::Named});
}

std::vector<uint8_t> makeOrderNote2(const BuildContext& context) {
    return orderNote(context, {layout::orderNote::kNotes[2].file,
                               "2. AUFTRAG",
                               {"BRING DAS", "SCHREIBEN ZUM", "NEUTRALEN", "EISPRINZEN", "",
                                "ORTE AUF DER KARTE:", "DIE ERSTE BURG NEUTRAL"},
                               PlaceLines::Band});
}

std::vector<uint8_t> makeOrderNote3(const BuildContext& context) {
    return orderNote(context, {layout::orderNote::kNotes[3].file,
                               "3. AUFTRAG",
                               {"SAG DEM PRINZEN", "PANTRA IST DABEI", "", "ER WILL DAFUER", "1000 KAMINFEUER UND",
                                "800 EIS AM STIEL"},
                               PlaceLines::Band});
}

std::vector<uint8_t> makeOrderNote4(const BuildContext& context) {
    return orderNote(context, {layout::orderNote::kNotes[4].file,
                               "4. AUFTRAG",
                               {"LEHRE DEM", "<NEUTRALEN>", "RESPEKT", "", "GREIFE SEINE", "BURG AN"},
                               PlaceLines::Band});
}

std::vector<uint8_t> makeOrderNote5(const BuildContext& context) {
    return orderNote(context, {layout::orderNote::kNotes[5].file,
                               "5. AUFTRAG",
                               {"FINDE DIE", "ZEITUNGSFRAU", "IN IHRER STADT"},
                               PlaceLines::Named});
}

std::vector<uint8_t> makeOrderNote6(const BuildContext& context) {
    return orderNote(context,
                     {layout::orderNote::kNotes[6].file,
                      "6. AUFTRAG",
                      {"HOL DIE MASKE", "DER SALAN-", "DARSTELLERIN", "", "SIE WILL IHRE", "TAENZERIN ZURUECK"},
                      PlaceLines::Named});
}
