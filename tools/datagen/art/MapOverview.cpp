// EISK0B.MCP: the map overview. The world is drawn into the left 200 x 200
// in 2 x 2 swatches; the map area shows the sea where nothing is drawn. To
// the right, the swatch column the game copies from, and a legend.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/StoryLayout.h"

// Paints the frame and the sea first, then the two fields, and last the swatches and legend
// samples that lie on them.
std::vector<uint8_t> makeMapOverview(const BuildContext& context) {
    constexpr const char* kName = layout::mapOverview::kPicture.file;
    Canvas canvas = screenCanvas(context);
    drawBevel(canvas, canvas.bounds(), ramp::kSteel);
    canvas.fill(areaOf(kName, "map").grown(1), colour::kInk);
    canvas.fill(areaOf(kName, "map"), ramp::kIce.at(4));
    drawTitleCentred(canvas, "KARTE", 268, 6, ramp::kIce);
    // One colour per entry feeds both the swatch the game copies and the legend sample beside its
    // label, so the two cannot drift apart. Each swatch name has to exist in the layout, or areaOf
    // throws.
    const struct {
        const char* swatch;
        const char* label;
        uint8_t colour;
    } legend[] = {
        {"ice swatch", "EISSEE", ramp::kIce.at(18)},
        {"land swatch", "LAND", ramp::kSnow.at(12)},
        {"town swatch", "STADT", ramp::kRed.at(10)},
        {"camp swatch", "LAGER, BURG", ramp::kPine.at(10)},
        {"generator swatch", "GENERATOR", ramp::kGlow.at(3)},
        {"salan unit swatch", "SALAN", ramp::kSalan.at(13)},
        {"salan place swatch", "SALAN-ORT", ramp::kSalan.at(5)},
        {"unexplored swatch", "UNBEKANNT", ramp::kNight.at(9)},
        {"other swatch", "SONSTIGES", ramp::kWood.at(10)},
        {"party swatch", "WIR", colour::kTopicNew},
    };
    // Swatches take only their rows from the layout; their columns come from this rectangle, x 258
    // to 263, so the layout's swatches have to lie within that span to be painted in full.
    const Rect column{256, 40, 265, 105};
    drawField(canvas, column, colour::kInk);
    drawField(canvas, {220, 106, 316, 196}, ramp::kNight.at(2));
    // Ten rows of 9 pixels start at 108, the last at 189 with its sample ending at 195, just
    // inside the field. An eleventh entry would start at 198, below it.
    int y = 108;
    for (const auto& entry : legend) {
        const Rect swatch = areaOf(kName, entry.swatch);
        canvas.fill({column.x0 + 2, swatch.y0, column.x1 - 2, swatch.y1}, entry.colour);
        const Rect sample = block(224, y, 7, 7);
        canvas.fill(sample, entry.colour);
        canvas.frame(sample, colour::kInk);
        drawShadowedLabel(canvas, entry.label, 235, y, colour::kWhite);
        y += 9;
    }
    drawShadowedLabel(canvas, "FARBEN", 224, 30, ramp::kSnow.at(12));
    drawShadowedLabel(canvas, "KLICK", 270, 60, ramp::kSnow.at(10));
    drawShadowedLabel(canvas, "ENDE", 273, 70, ramp::kSnow.at(10));
    return mcpFile(canvas);
}
