// EIST8.MCP and EIST9.MCP: the two story pages of the intro. Each is a
// strip on see-through black that scrolls up over the keeper's study; its
// words keep to rows 0..188, the part the scroll shows, on a dark sheet
// right of the keeper.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"

namespace {

constexpr int kLastRow = 188;
// The page stands right of the keeper, whose face stays in view at the left.
constexpr int kPageLeft = 94, kPageRight = 319, kPageCentre = (kPageLeft + kPageRight) / 2;

void outlinedLine(Canvas& canvas, const std::string& text, int y, uint8_t colour) {
    const int x = kPageCentre - labelWidth(text) / 2;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) drawLabel(canvas, text, x + dx, y + dy, colour::kInk);
    drawLabel(canvas, text, x, y, colour);
}

// A small ice star between the heading and the text.
void star(Canvas& canvas, int cx, int cy) {
    canvas.line(cx - 5, cy, cx + 5, cy, colour::kInk);
    canvas.line(cx, cy - 4, cx, cy + 4, colour::kInk);
    drawCrystal(canvas, cx, cy, 2);
}

std::vector<uint8_t> storyPage(const BuildContext& context, const std::string& heading, const Ramp& headingRamp,
                               const std::vector<std::string>& lines) {
    Canvas canvas = screenCanvas(context);
    drawTitleCentred(canvas, heading, kPageCentre, 2, headingRamp);
    for (int side : {-1, 1}) star(canvas, kPageCentre + side * (titleWidth(heading) / 2 + 16), 10);
    // A solid dark sheet under the words, framed in ice, so no line of the
    // study behind runs through them.
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, labelWidth(line));
    if (widest + 8 > kPageRight - kPageLeft) throw std::length_error(heading + ": a line is wider than the page");
    const Rect sheet{kPageLeft, 24, kPageRight, 28 + int(lines.size()) * 12 + 1};
    canvas.fill(sheet, colour::kInk);
    canvas.frame(sheet.grown(-1), ramp::kIce.at(14));
    canvas.fill(sheet.grown(-2), ramp::kNight.at(2));
    int y = 28;
    for (const std::string& line : lines) {
        if (!line.empty()) outlinedLine(canvas, line, y, line.back() == '!' ? ramp::kGold.at(4) : colour::kWhite);
        y += 12;
    }
    if (y - 12 + 9 > kLastRow) throw std::length_error(heading + ": the page runs past the part that scrolls in");
    return mcpFile(canvas);
}

}  // namespace

std::vector<uint8_t> makeStoryPageWorld(const BuildContext& context) {
    return storyPage(context, "DIE EISWELT", ramp::kIce,
                     {"FERN IM ALL KREIST EINE WELT AUS EIS.",
                      "GLETSCHER, SCHNEEFELDER UND GEFRORENE",
                      "MEERE, SO WEIT DAS AUGE REICHT.",
                      "",
                      "IN IHREN STAEDTEN LEBT EIN FRIEDLICHES",
                      "VOLK VON HAENDLERN UND HANDWERKERN.",
                      "MAN TAUSCHT EIS AM STIEL, KAMINFEUER",
                      "UND EISWEIN UND ZAHLT MIT CHIPS.",
                      "",
                      "LANGE ZEIT HERRSCHTE FRIEDE",
                      "UNTER DEM NORDLICHT ...",
                      "",
                      "BIS DIE SALAN KAMEN !"});
}

std::vector<uint8_t> makeStoryPageSalan(const BuildContext& context) {
    return storyPage(context, "DIE SALAN", ramp::kRed,
                     {"AUS DER DUNKELHEIT DES ALLS FIELEN",
                      "SIE UEBER DIE EISWELT HER. IHRE LAGER",
                      "STEHEN UEBERALL IM LAND, UND MAN SAGT,",
                      "SIE HABEN EINE ZEITMASCHINE, DIE GANZE",
                      "STAEDTE AUS DER ZEIT LOESCHT.",
                      "",
                      "NUR PANTRA, DIE HERRIN DES NORDENS,",
                      "KANN DAS VOLK NOCH EINEN. SAMMLE",
                      "TRUPPEN, TREIBE HANDEL, ERFUELLE",
                      "IHRE AUFTRAEGE ...",
                      "",
                      "UND JAGE DIE SALAN VON DER EISWELT !"});
}
