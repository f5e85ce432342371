// EISK63.MCP .. EISK63E.MCP and EISK61.MCP: the intro's way to the story
// keeper. His tower far out on the ice, nearer, its lit door; inside, the
// keeper at his desk; his study by night (also the ground the story pages
// scroll over); and last the keeper himself, whose face EISK61 animates:
// its frames are cut from this very picture with the mouth and eyes
// changed, so they sit on it without a seam.
#include <cmath>

#include "datagen/art/Layouts.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Portraits.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "screen/layout/DialogueLayout.h"

namespace {

// A round stone tower with a snowy cone roof and a lit window under it,
// `width` wide and `height` high to the eaves, standing on baseY.
void keeperTower(Canvas& canvas, int cx, int baseY, int width, int height, bool door) {
    const int x0 = cx - width / 2, x1 = x0 + width - 1, top = baseY - height;
    const int course = std::max(3, width / 8);
    for (int y = top; y <= baseY; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double across = double(x - x0) / std::max(1, width - 1);  // 0 at the lit edge
            double level = 0.72 - 0.55 * across * across;
            const int row = (y - top) / course;
            if ((y - top) % course == 0 || (x - x0 + (row % 2) * course) % (course * 2) == 0) level -= 0.2;
            canvas.set(x, y, ramp::kStone.shade(level));
        }
    canvas.frame({x0 - 1, top, x1 + 1, baseY}, colour::kInk);
    const int roof = std::max(8, width * 3 / 4);
    canvas.polygon({{x0 - width / 6, top + 1}, {cx, top - roof}, {x1 + width / 6, top + 1}}, colour::kInk);
    canvas.polygon({{x0 - width / 6 + 1, top}, {cx, top - roof + 1}, {x1 + width / 6 - 1, top}}, ramp::kSalan.at(3));
    canvas.polygon({{x0 - width / 6 + 1, top}, {cx, top - roof + 1}, {cx, top - roof / 3}, {x0, top - 1}}, ramp::kSnow.at(13));
    // The keeper's window, warm under the roof.
    const int ww = std::max(2, width / 5), wh = std::max(3, width / 3);
    drawWarmWindow(canvas, {cx - ww / 2 - width / 8, top + course, cx + ww / 2 - width / 8, top + course + wh});
    if (door) {
        const int dw = std::max(6, width / 3), dh = std::max(10, width / 2);
        drawDoor(canvas, {cx - dw / 2, baseY - dh, cx + dw / 2, baseY}, ramp::kWood);
    }
}

// The night seen from far, with the tower on its hill.
void approach(Canvas& canvas, int horizon, int towerX, int towerWidth, int towerHeight, uint32_t seed) {
    drawWinterLandscape(canvas, canvas.bounds(), horizon, seed);
    const int baseY = horizon + towerHeight / 6;
    // The snowy knoll it stands on, and the track through the snow to it.
    canvas.ellipse(towerX, baseY + 1, towerWidth * 2, std::max(3, towerWidth / 3), ramp::kSnow.at(13));
    canvas.ellipse(towerX - towerWidth / 2, baseY, towerWidth, std::max(2, towerWidth / 5), ramp::kSnow.at(15));
    for (int y = baseY + 4; y < 200; y += 3) {
        const double along = double(y - baseY) / (200 - baseY);
        const int x = towerX + int((160 - towerX) * along * along);
        const int half = 1 + int(along * 6);
        canvas.fill({x - half, y, x - half / 2, y}, ramp::kSnow.at(5));
        canvas.fill({x + half / 2, y + 1, x + half, y + 1}, ramp::kSnow.at(5));
    }
    keeperTower(canvas, towerX, baseY, towerWidth, towerHeight, towerWidth >= 30);
}

// The study: dark stone, a tall window onto the aurora, shelves of books.
void study(Canvas& canvas, int floorY, int windowX, int windowWidth, uint32_t seed) {
    drawInterior(canvas, canvas.bounds(), floorY, ramp::kNight, true, seed);
    const Rect window{windowX, 16, windowX + windowWidth - 1, floorY - 50};
    canvas.fill(window.grown(3), ramp::kStone.at(3));
    canvas.frame(window.grown(3), colour::kInk);
    drawWinterLandscape(canvas, window, window.y1 - window.height() / 4, seed + 1);
    canvas.fill({window.centreX(), window.y0, window.centreX() + 1, window.y1}, ramp::kStone.at(3));
    canvas.polygon({{window.x0, window.y0}, {window.centreX(), window.y0 - 10}, {window.x1, window.y0}}, ramp::kStone.at(3));
}

void shelf(Canvas& canvas, Rect area, uint32_t seed) {
    canvas.fill(area, ramp::kWood.at(2));
    canvas.frame(area, colour::kInk);
    for (int y = area.y0 + 3; y + 14 <= area.y1; y += 16) {
        for (int x = area.x0 + 3; x < area.x1 - 3;) {
            const int w = 3 + int(hashUnit(x, y, seed) * 3), h = 9 + int(hashUnit(x, y, seed + 1) * 4);
            const Ramp& cover = hashUnit(x, y, seed + 2) < 0.5 ? ramp::kRed : ramp::kPine;
            canvas.fill({x, y + 13 - h, std::min(x + w - 1, area.x1 - 3), y + 13}, cover.at(3 + int(hashUnit(x, y, seed + 3) * 4)));
            x += w + 1;
        }
        canvas.fill({area.x0 + 1, y + 14, area.x1 - 1, y + 15}, ramp::kWood.at(6));
    }
}

void candle(Canvas& canvas, int x, int baseY) {
    // The halo: every other pixel near the flame, thinning outwards.
    for (int dy = -16; dy <= 16; ++dy)
        for (int dx = -16; dx <= 16; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if (d2 > 256 || ((dx + dy) & 1)) continue;
            if (d2 > 100 && ((dx ^ dy) & 2)) continue;
            canvas.set(x + dx, baseY - 14 + dy, ramp::kWarm.at(d2 > 100 ? 1 : 3));
        }
    canvas.fill({x - 2, baseY - 10, x + 2, baseY}, colour::kPaper);
    canvas.fill({x - 4, baseY - 1, x + 4, baseY}, ramp::kGold.at(2));
    canvas.ellipse(x, baseY - 14, 1, 3, ramp::kWarm.at(14));
}

// The open chronicle on the desk.
void chronicle(Canvas& canvas, int cx, int y, int half) {
    canvas.polygon({{cx - half - 4, y + 16}, {cx - half, y}, {cx, y + 3}, {cx + half, y}, {cx + half + 4, y + 16}, {cx, y + 19}},
                   ramp::kRed.at(4));
    canvas.polygon({{cx - half, y + 13}, {cx - half + 3, y - 2}, {cx, y + 1}, {cx, y + 16}}, colour::kPaper);
    canvas.polygon({{cx, y + 1}, {cx + half - 3, y - 2}, {cx + half, y + 13}, {cx, y + 16}}, ramp::kSnow.at(12));
    for (int line = 0; line < 4; ++line) {
        const int ly = y + 2 + line * 3;
        canvas.line(cx - half + 5, ly + 1, cx - 3, ly + 3, ramp::kStone.at(6));
        canvas.line(cx + 3, ly + 3, cx + half - 5, ly + 1, ramp::kStone.at(6));
    }
}

const FigureLook kKeeper{ramp::kIce, ramp::kIce, Hat::Hood, 0, true};

// The keeper close up: his face where the frames go, the words to its right.
Canvas keeperPicture(const BuildContext& context, Mouth mouth, bool eyesClosed) {
    Canvas canvas = screenCanvas(context);
    const uint8_t wall = ramp::kNight.at(2);
    const Rect words = areaOf(layout::talkingHead::kFacePicture.file, "text");
    drawInterior(canvas, canvas.bounds(), 200, ramp::kNight, true, 611);
    // A dark hanging behind his words, with a gold hem.
    const Rect hanging{words.x0 - 8, words.y0 - 5, words.x1 + 6, words.y1 + 5};
    canvas.fill(hanging, wall);
    canvas.fill({hanging.x0, hanging.y1 - 1, hanging.x1, hanging.y1}, ramp::kGold.at(1));
    canvas.frame(hanging.grown(1), colour::kInk);
    // The window high on the right, above the words.
    const Rect window{196, 6, 300, words.y0 - 9};
    canvas.fill(window.grown(3), ramp::kStone.at(3));
    canvas.frame(window.grown(3), colour::kInk);
    drawNightSky(canvas, window, 631);
    drawAurora(canvas, window, 633);
    canvas.fill({window.centreX(), window.y0, window.centreX() + 1, window.y1}, ramp::kStone.at(3));
    // His robe below the face, and the desk with the chronicle and the candle.
    const Rect face = areaOf(layout::talkingHead::kFacePicture.file, "face");
    canvas.polygon({{0, 199}, {2, face.y1 - 4}, {24, face.y1 - 10}, {78, face.y1 - 10}, {100, face.y1 - 4}, {112, 199}}, colour::kInk);
    canvas.polygon({{1, 199}, {3, face.y1 - 3}, {25, face.y1 - 9}, {77, face.y1 - 9}, {99, face.y1 - 3}, {111, 199}}, ramp::kIce.at(6));
    canvas.polygon({{56, face.y1 - 9}, {77, face.y1 - 9}, {99, face.y1 - 3}, {111, 199}, {56, 199}}, ramp::kIce.at(4));
    canvas.fill({0, 170, 319, 199}, ramp::kWood.at(4));
    canvas.fill({0, 170, 319, 171}, ramp::kWood.at(8));
    canvas.fill({0, 172, 319, 172}, colour::kInk);
    chronicle(canvas, 190, 150, 46);
    candle(canvas, 282, 168);
    for (int side : {-1, 1}) canvas.ellipse(60 + side * 30, 172, 10, 6, ramp::kSkin.at(5));  // his hands on the desk
    drawKeeperFace(canvas, face.x0, face.y0, mouth, eyesClosed);
    return canvas;
}

}  // namespace

std::vector<uint8_t> makeIntroTowerFar(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    approach(canvas, 128, 214, 10, 26, 601);
    for (int i = 0; i < 7; ++i) drawFir(canvas, 16 + i * 46 + (i % 2) * 9, 178 + (i % 3) * 7, 16 + (i % 3) * 5);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeIntroTowerNear(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    approach(canvas, 132, 196, 22, 60, 601);
    for (int i = 0; i < 5; ++i) drawFir(canvas, 20 + i * 66 + (i % 2) * 11, 186 + (i % 2) * 6, 24 + (i % 3) * 6);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeIntroTowerDoor(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 150, 601);
    keeperTower(canvas, 170, 186, 96, 150, true);
    drawLamp(canvas, 114, 190, 40);
    drawFir(canvas, 34, 194, 60);
    drawFir(canvas, 286, 196, 52);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeIntroStudy(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    study(canvas, 150, 130, 60, 611);
    shelf(canvas, {12, 30, 92, 148}, 613);
    shelf(canvas, {228, 30, 308, 148}, 615);
    drawFigure(canvas, 142, 156, 60, kKeeper);  // behind his desk
    canvas.fill({106, 140, 214, 146}, ramp::kWood.at(7));  // the desk
    canvas.fill({112, 146, 208, 176}, ramp::kWood.at(4));
    canvas.frame({106, 140, 214, 146}, colour::kInk);
    canvas.frame({112, 146, 208, 176}, colour::kInk);
    chronicle(canvas, 176, 124, 18);
    candle(canvas, 204, 140);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeIntroStudyNight(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    study(canvas, 160, 110, 100, 611);
    canvas.fill({0, 160, 319, 199}, ramp::kWood.at(3));  // the desk top, the room's floor out of sight
    canvas.fill({0, 160, 319, 161}, ramp::kWood.at(6));
    canvas.fill({0, 162, 319, 162}, colour::kInk);
    // The keeper in his chair, bent over the chronicle.
    canvas.fill({10, 40, 84, 176}, ramp::kWood.at(2));  // the chair's high back
    canvas.frame({10, 40, 84, 176}, colour::kInk);
    canvas.polygon({{2, 176}, {8, 120}, {28, 110}, {72, 110}, {92, 120}, {100, 176}}, colour::kInk);
    canvas.polygon({{3, 176}, {9, 121}, {29, 111}, {71, 111}, {91, 121}, {99, 176}}, ramp::kIce.at(6));
    canvas.polygon({{52, 111}, {71, 111}, {91, 121}, {99, 176}, {52, 176}}, ramp::kIce.at(4));
    drawKeeperFace(canvas, 13, 50, Mouth::Shut, true);
    canvas.fill({0, 176, 319, 199}, ramp::kWood.at(3));  // the desk's near edge in front of him
    canvas.fill({0, 176, 319, 177}, ramp::kWood.at(6));
    canvas.fill({0, 178, 319, 178}, colour::kInk);
    chronicle(canvas, 170, 160, 40);
    candle(canvas, 270, 176);
    shelf(canvas, {236, 20, 312, 150}, 617);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeIntroKeeper(const BuildContext& context) {
    return mcpFile(keeperPicture(context, Mouth::Half, false));
}

std::vector<uint8_t> makeKeeperFaces(const BuildContext& context) {
    struct Frame {
        const char* area;
        Mouth mouth;
        bool eyesClosed;
    };
    const Frame frames[] = {{"mouth open", Mouth::Open, false},
                            {"mouth wide", Mouth::Wide, false},
                            {"mouth half", Mouth::Half, false},
                            {"eyes closed", Mouth::Half, true},
                            {"mouth shut", Mouth::Shut, false}};
    Canvas sheet = screenCanvas(context);
    const Rect face = areaOf(layout::talkingHead::kFacePicture.file, "face");
    for (const Frame& frame : frames) {
        const Canvas picture = keeperPicture(context, frame.mouth, frame.eyesClosed);
        const Rect to = areaOf(layout::talkingHead::kPicture.file, frame.area);
        sheet.paste(picture, face, to.x0, to.y0);
    }
    return mcpFile(sheet);
}
