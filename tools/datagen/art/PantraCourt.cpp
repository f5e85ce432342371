// Pantra's court: the reception hall (EISK106), Pantra speaking (EISK104)
// and handing over reward or order (EISK101), the authorisation (EISK110C),
// the talks of two speakers (EISK110B, EISK111, EISK81E3)
// and the cease-fire with the Salan (EISK81E1, EISK81E2).
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Portraits.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"

namespace {

const FigureLook kPantra{ramp::kSalan, ramp::kGold, Hat::Crown, ramp::kGold.at(4), false};
const FigureLook kLeader{ramp::kPine, ramp::kWood, Hat::Fur, ramp::kRed.at(6), false};
const FigureLook kGuard{ramp::kSteel, ramp::kSteel, Hat::Helmet, ramp::kGold.at(3), false};
const FigureLook kCleaningLady{ramp::kSteel, ramp::kRed, Hat::Hood, 0, false};
const FigureLook kSalan{ramp::kSalan, ramp::kSteel, Hat::Helmet, ramp::kRed.at(8), false};
// In the coats the five troop types wear.
const FigureLook kTroopLook[5] = {{ramp::kIce, ramp::kSteel, Hat::Helmet, 0, false},
                                  {ramp::kSteel, ramp::kWood, Hat::Fur, 0, true},
                                  {ramp::kSnow, ramp::kRed, Hat::Pointed, 0, false},
                                  {ramp::kPine, ramp::kSteel, Hat::Helmet, 0, false},
                                  {ramp::kRed, ramp::kWood, Hat::Hood, 0, false}};

// Pantra's banner: violet with a gold crown, hung from a gold rod.
void banner(Canvas& canvas, int x, int top, int length) {
    canvas.fill({x - 1, top - 1, x + 18, top + length + 1}, colour::kInk);
    canvas.fill({x, top, x + 17, top + length}, ramp::kSalan.at(6));
    canvas.fill({x + 12, top, x + 17, top + length}, ramp::kSalan.at(4));
    canvas.polygon({{x, top + length}, {x + 9, top + length + 8}, {x + 18, top + length}}, ramp::kSalan.at(6));
    canvas.fill({x - 3, top - 3, x + 20, top - 1}, ramp::kGold.at(3));
    canvas.fill({x + 4, top + 14, x + 13, top + 18}, ramp::kGold.at(3));
    for (int i = 0; i < 3; ++i) canvas.fill({x + 4 + i * 4, top + 10, x + 5 + i * 4, top + 13}, ramp::kGold.at(4));
}

// The stone hall of Pantra's castle down to floorY, with banners and windows.
void pantraHall(Canvas& canvas, Rect area, int floorY, uint32_t seed) {
    drawInterior(canvas, area, floorY, ramp::kStone, true, seed);
    const int length = std::max(20, (floorY - area.y0) / 2);
    for (int x : {area.x0 + 24, area.x1 - 42}) banner(canvas, x, area.y0 + 14, length);
    canvas.fill({area.x0, floorY - 3, area.x1, floorY - 2}, ramp::kGold.at(1));
}

void throne(Canvas& canvas, int cx, int baseY, int height) {
    const int half = height / 3;
    canvas.fill({cx - half - 1, baseY - height - 1, cx + half + 1, baseY}, colour::kInk);
    canvas.fill({cx - half, baseY - height, cx + half, baseY}, ramp::kGold.at(2));
    canvas.fill({cx - half + 4, baseY - height + 4, cx + half - 4, baseY}, ramp::kSalan.at(5));
    canvas.polygon({{cx - half, baseY - height}, {cx, baseY - height - half / 2}, {cx + half, baseY - height}}, ramp::kGold.at(3));
}

// The red carpet from the throne to the viewer.
void carpet(Canvas& canvas, int cx, int floorY, int bottom) {
    canvas.polygon({{cx - 20, floorY}, {cx + 20, floorY}, {cx + 50, bottom}, {cx - 50, bottom}}, ramp::kRed.at(6));
    canvas.line(cx - 20, floorY, cx - 50, bottom, ramp::kGold.at(2));
    canvas.line(cx + 20, floorY, cx + 50, bottom, ramp::kGold.at(2));
}

void nightField(Canvas& canvas, int horizon, uint32_t seed) { drawWinterLandscape(canvas, {0, 0, 319, 129}, horizon, seed); }

// The two sides' banners on poles in the snow.
void standard(Canvas& canvas, int x, int baseY, int pole, const Ramp& cloth) {
    canvas.fill({x, baseY - pole, x + 1, baseY}, ramp::kWood.at(3));
    canvas.fill({x + 2, baseY - pole + 1, x + 20, baseY - pole + 15}, colour::kInk);
    canvas.fill({x + 2, baseY - pole + 2, x + 19, baseY - pole + 14}, cloth.at(cloth.count / 2));
    canvas.fill({x + 2, baseY - pole + 9, x + 19, baseY - pole + 10}, cloth.at(cloth.count - 3));
}

// The cease-fire: a table in the snow between the two sides.
void truceTable(Canvas& canvas, int pole, int tableY) {
    nightField(canvas, 96, 701);
    standard(canvas, 30, 126, pole, ramp::kIce);
    standard(canvas, 60, 122, pole, ramp::kIce);
    standard(canvas, 250, 122, pole, ramp::kSalan);
    standard(canvas, 280, 126, pole, ramp::kSalan);
    canvas.fill({118, tableY, 202, tableY + 4}, ramp::kWood.at(9));  // the table
    canvas.fill({122, tableY + 4, 126, 126}, ramp::kWood.at(4));
    canvas.fill({194, tableY + 4, 198, 126}, ramp::kWood.at(4));
    canvas.frame({118, tableY, 202, tableY + 4}, colour::kInk);
    canvas.polygon({{148, tableY}, {152, tableY - 4}, {172, tableY - 4}, {170, tableY}}, colour::kPaper);  // the treaty
}

}  // namespace

std::vector<uint8_t> makePantraReception(const BuildContext& context) {
    constexpr const char* kName = layout::reception::kPicture.file;
    Canvas canvas = screenCanvas(context);
    pantraHall(canvas, canvas.bounds(), 150, 711);
    // The arch to the throne room, warm light behind it.
    canvas.fill({120, 56, 200, 150}, colour::kInk);
    canvas.ellipse(160, 56, 40, 18, colour::kInk);
    canvas.ellipse(160, 56, 36, 14, ramp::kWarm.at(8));
    verticalGradient(canvas, {124, 56, 196, 148}, ramp::kWarm, 0.55, 0.9);
    canvas.ellipse(160, 40, 5, 5, ramp::kGold.at(3));  // the keystone's crown
    canvas.fill({158, 34, 162, 36}, ramp::kGold.at(4));
    throne(canvas, 160, 146, 40);
    carpet(canvas, 160, 150, 176);
    for (int x : {98, 222}) drawFigure(canvas, x, 172, 56, kGuard);
    const Rect name = areaOf(kName, "castle name");
    drawPanel(canvas, name.grown(4), ramp::kWood, colour::kInk);
    drawShadowedLabel(canvas, "PANTRAS BURG", 16, 20, tone::kGoldText);
    drawCalmBand(canvas, {3, 176, 316, 199}, ramp::kNight);
    return mcpFile(canvas);
}

std::vector<uint8_t> makePantraSpeaks(const BuildContext& context) {
    constexpr const char* kName = layout::pantraSpeaks::kPicture.file;
    Canvas canvas = screenCanvas(context);
    pantraHall(canvas, canvas.bounds(), 182, 713);
    drawWarmWindow(canvas, {150, 12, 176, 48});
    drawWarmWindow(canvas, {222, 12, 248, 48});
    throne(canvas, 50, 182, 120);
    drawFigure(canvas, 50, 190, 150, kPantra);
    drawBust(canvas, 50, 106, bust::kPantra);  // her face drawn close
    const Rect words = areaOf(kName, "narration");
    drawCalmBand(canvas, {words.x0 - 4, words.y0 - 5, words.x1 + 4, words.y1 + 5}, ramp::kNight);
    drawShadowedLabel(canvas, "PANTRA SPRICHT", 196, 186, tone::kGoldText);
    return mcpFile(canvas);
}

std::vector<uint8_t> makePantraGives(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    pantraHall(canvas, canvas.bounds(), 130, 715);
    throne(canvas, 160, 132, 80);
    drawFigure(canvas, 160, 140, 96, kPantra);
    // She holds out the scroll of the order; the reward lies on the table.
    canvas.polygon({{178, 92}, {206, 84}, {208, 90}, {180, 98}}, colour::kPaper);
    canvas.ellipse(207, 87, 2, 4, ramp::kWood.at(10));
    canvas.ellipse(179, 95, 2, 4, ramp::kWood.at(10));
    canvas.fill({226, 120, 306, 126}, ramp::kWood.at(9));
    canvas.frame({226, 120, 306, 126}, colour::kInk);
    canvas.fill({232, 126, 236, 154}, ramp::kWood.at(4));
    canvas.fill({296, 126, 300, 154}, ramp::kWood.at(4));
    for (int stack = 0; stack < 5; ++stack)
        for (int chip = 0; chip < 3 + stack % 3; ++chip)
            canvas.ellipse(238 + stack * 14, 117 - chip * 3, 6, 2, chip % 2 ? ramp::kGold.at(3) : ramp::kGold.at(4));
    // The small but doughty troop waits at her left.
    for (int i = 0; i < 5; ++i) drawFigure(canvas, 22 + i * 18, 146 - (i % 2) * 3, 34, kTroopLook[i]);
    drawCalmBand(canvas, {3, 156, 316, 199}, ramp::kNight);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeAuthorisation(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawInterior(canvas, canvas.bounds(), 60, ramp::kStone, true, 717);
    canvas.fill({0, 60, 319, 199}, ramp::kWood.at(6));  // the table
    for (int y = 66; y < 186; y += 9) canvas.fill({0, y, 319, y}, ramp::kWood.at(5));
    // The parchment.
    canvas.polygon({{66, 30}, {254, 24}, {262, 174}, {58, 180}}, colour::kInk);
    canvas.polygon({{68, 32}, {252, 26}, {260, 172}, {60, 178}}, colour::kPaper);
    drawTitleCentred(canvas, "VOLLMACHT", 160, 40, ramp::kRed);
    for (int line = 0; line < 5; ++line) {
        const int y = 72 + line * 12;
        canvas.line(84, y + 1, 236, y - 2, ramp::kStone.at(7));
    }
    drawLabel(canvas, "PANTRA", 186, 142, ramp::kSalan.at(4));
    canvas.line(182, 152, 232, 150, ramp::kSalan.at(4));
    // The seal with its ribbons.
    canvas.polygon({{96, 150}, {90, 182}, {100, 176}, {106, 184}, {110, 150}}, ramp::kSalan.at(6));
    canvas.ellipse(102, 148, 12, 12, ramp::kRed.at(4));
    canvas.ellipse(101, 147, 8, 8, ramp::kRed.at(7));
    canvas.fill({98, 144, 104, 149}, ramp::kRed.at(4));
    drawCalmBand(canvas, {3, 186, 316, 199}, ramp::kNight);
    return mcpFile(canvas);
}

std::vector<uint8_t> makePantraCouncil(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    pantraHall(canvas, {0, 0, 319, 129}, 104, 719);
    // The map of the land on the table between Pantra and the leader.
    canvas.fill({100, 96, 220, 104}, ramp::kWood.at(8));
    canvas.frame({100, 96, 220, 104}, colour::kInk);
    canvas.polygon({{112, 97}, {208, 97}, {214, 103}, {106, 103}}, ramp::kSnow.at(9));
    canvas.line(130, 99, 190, 101, ramp::kRed.at(9));
    drawFigure(canvas, 84, 124, 70, kPantra);
    drawFigure(canvas, 238, 124, 66, kLeader);
    drawSpeakerStrip(canvas, layout::speakers::kPantraOrders.file, bust::kPantra);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeLateOrders(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    // Since the rescue the cleaning lady receives the party and speaks for
    // Pantra, still weak on her throne; when the talk is over Pantra's block
    // is copied into the first speaker's place and she gives the order.
    pantraHall(canvas, {0, 0, 319, 129}, 100, 721);
    throne(canvas, 200, 102, 54);
    drawFigure(canvas, 200, 110, 62, kPantra);
    drawFigure(canvas, 96, 124, 56, kCleaningLady);
    // Her broom and bucket: the castle is being set right after the rescue.
    canvas.line(112, 70, 122, 122, ramp::kWood.at(8));
    canvas.polygon({{116, 118}, {128, 118}, {132, 126}, {112, 126}}, ramp::kWarm.at(6));
    canvas.fill({60, 112, 72, 124}, ramp::kSteel.at(6));
    canvas.frame({60, 112, 72, 124}, colour::kInk);
    drawSpeakerStrip(canvas, layout::lateOrders::kPicture.file, bust::kCleaningLady);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCeaseFireTalk(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    truceTable(canvas, 32, 112);
    drawFigure(canvas, 104, 127, 34, kPantra);
    drawFigure(canvas, 216, 127, 34, kSalan);
    const Rect words = areaOf(layout::ceaseFire::kPicture.file, "narration");
    drawCalmBand(canvas, {words.x0 - 4, words.y0 - 4, words.x1 + 4, words.y1 + 3}, ramp::kNight, 0.15);
    drawBustPair(canvas, bust::kPantra, bust::kSalanEnvoy);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCeaseFireSealed(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    truceTable(canvas, 56, 104);
    // The two step round the table and shake hands under a white flag.
    canvas.fill({159, 24, 160, 104}, ramp::kWood.at(3));
    canvas.polygon({{161, 26}, {196, 30}, {190, 38}, {198, 46}, {161, 44}}, ramp::kSnow.at(14));
    drawFigure(canvas, 140, 126, 50, kPantra);
    drawFigure(canvas, 180, 126, 50, kSalan);
    canvas.ellipse(160, 104, 4, 3, ramp::kSkin.at(6));
    drawTitleCentred(canvas, "WAFFENSTILLSTAND", 160, 4, ramp::kIce);
    drawBustPair(canvas, bust::kPantra, bust::kSalanEnvoy);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeOrderFourTalk(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    // On the battlements at night: across the ice stands the neutral castle.
    nightField(canvas, 80, 723);
    drawCastle(canvas, {214, 52, 270, 92}, ramp::kIce, ramp::kIce.at(20));
    canvas.fill({0, 104, 319, 129}, ramp::kStone.at(6));
    for (int x = 0; x < 320; x += 20) canvas.fill({x, 96, x + 11, 104}, ramp::kStone.at(7));
    canvas.fill({0, 104, 319, 104}, colour::kInk);
    drawFigure(canvas, 90, 120, 60, kPantra);
    canvas.line(100, 82, 130, 70, ramp::kSalan.at(6));  // pointing at it
    drawFigure(canvas, 150, 122, 56, kLeader);
    drawSpeakerStrip(canvas, layout::speakers::kPantraCeaseFire.file, bust::kPantra);
    return mcpFile(canvas);
}
