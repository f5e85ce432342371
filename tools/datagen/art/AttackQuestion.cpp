// EISK85.MCP: before the neutral castle. The castle on its rock against the
// night, the party's banners below, and the question: attack, or back.
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/PantraLayout.h"

// Paints back to front, since later shapes cover earlier ones: landscape, rock, castle, figures,
// then name panel, question and buttons. The panel and buttons follow the picture's layout areas,
// while the rest sits at fixed coordinates.
std::vector<uint8_t> makeAttackQuestion(const BuildContext& context) {
    constexpr const char* kName = layout::attackQuestion::kPicture.file;
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 120, 131);
    canvas.polygon({{150, 140}, {190, 70}, {300, 66}, {319, 140}}, ramp::kStone.at(4));
    drawCastle(canvas, {196, 20, 300, 80}, ramp::kSnow, ramp::kGold.at(4));
    // The remainder of x staggers the row without random numbers: x = 20, 44, 68 give y = 150,
    // 154, 153.
    for (int x = 20; x < 300; x += 24) drawPerson(canvas, x + (x % 3) * 2, 150 + (x % 5), 16, ramp::kIce);
    const Rect name = areaOf(kName, "castle name");
    drawPanel(canvas, name.grown(4), ramp::kWood, colour::kInk);
    drawShadowedLabel(canvas, "DIE BURG ANGREIFEN ?", 10, 140, colour::kWhite);
    const Rect attack = areaOf(kName, "attack"), back = areaOf(kName, "back");
    // One backing spans both buttons, so "attack" must lie above or left of "back".
    canvas.fill({attack.x0 - 3, attack.y0 - 3, back.x1 + 3, back.y1 + 3}, colour::kInk);
    drawButton(canvas, attack, "ANGRIFF", look::kRed);
    drawButton(canvas, back, "ZURUECK", look::kIce);
    return mcpFile(canvas);
}
