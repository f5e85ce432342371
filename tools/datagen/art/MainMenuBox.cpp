// EISB50.MCB, box 50 at (10, 10): the main menu, five bands, and below them
// a calm field for the music line the menu writes.
#include "datagen/art/Icons.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CoreLayout.h"

// Works in the box's own pixels, so every area from the layout is shifted by the box origin before
// use. Later steps paint over earlier ones.
std::vector<uint8_t> makeMainMenuBox(const BuildContext& context) {
    constexpr const char* kName = layout::mainMenu::kPicture.file;
    Canvas canvas = boxCanvas(context, 172, 164);
    drawBevel(canvas, canvas.bounds(), ramp::kSteel);
    verticalGradient(canvas, canvas.bounds().grown(-3), ramp::kNight, 0.15, 0.7);
    canvas.frame(canvas.bounds().grown(-3), colour::kInk);
    // Icicles hanging from the top edge.
    for (int x = 6; x < 166; x += 7) {
        // Lengths cycle through 3 to 7: x 6 gives 5, x 13 gives 4. The single pixel set below the
        // two-pixel shaft makes the tip.
        const int length = 3 + (x * 7) % 5;
        canvas.fill({x, 4, x + 1, 4 + length}, ramp::kIce.at(26));
        canvas.set(x, 5 + length, ramp::kIce.at(20));
    }
    const struct {
        const char* area;
        const char* label;
        Icon icon;
    } bands[] = {
        {"new game", "NEUES SPIEL", Icon::Teleport}, {"load game", "SPIEL LADEN", Icon::Menu},
        {"save game", "SPIEL SPEICHERN", Icon::Menu}, {"music", "MUSIK AN / AUS", Icon::Talk},
        {"quit", "SPIEL BEENDEN", Icon::Enter},
    };
    const BoxOrigin origin = boxOrigin(kName);
    for (const auto& band : bands) {
        // The names in the table have to match the layout's, since an unknown one throws here.
        const Rect area = boxArea(kName, band.area);
        canvas.fill(area.grown(1), colour::kInk);
        // The button gets no text of its own because the icon takes its left end; the label is
        // centred in what remains.
        drawButton(canvas, area, "", look::kIce);
        drawIcon(canvas, band.icon, {area.x0 + 3, area.y0, area.x0 + 16, area.y1});
        drawLabelCentred(canvas, band.label, {area.x0 + 18, area.y0, area.x1, area.y1}, colour::kWhite);
    }
    const Rect music = areaOf(kName, "music line").moved(-origin.x, -origin.y);
    // The right edge is fixed at x 163, whatever the width of the layout's area.
    drawField(canvas, {music.x0 - 4, music.y0 - 3, canvas.width() - 9, music.y1 + 3}, colour::kInk);
    return mcbFile(canvas, kName);
}
