// EISK86A.MCP .. EISK86H.MCP: the rescue and the new order of the world,
// shown between the narrated pages. Pantra and the party leave through the
// gate, the sky flares, the people cheer her; then the castles of the land
// fall to ruins, the Salan's own castle rises out of the ash, and six
// dungeons open in the ice.
#include <utility>
#include <vector>

#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"

namespace {

const FigureLook kPantra{ramp::kSalan, ramp::kGold, Hat::Crown, ramp::kGold.at(4), false};

void gate(Canvas& canvas, uint32_t seed) {
    drawWinterLandscape(canvas, canvas.bounds(), 130, seed);
    drawCastle(canvas, {40, 20, 280, 150}, ramp::kSnow, ramp::kIce.at(20));
}

// A castle in ruins: broken walls with jagged tops, two tower stumps,
// the gate a dark hole, rubble in the snow before it.
void ruins(Canvas& canvas, int x, int baseY, int width) {
    std::vector<std::pair<int, int>> outline = {{x, baseY}};
    for (int i = 0; i <= width; i += 4) outline.push_back({x + i, baseY - 10 - int(hashUnit(x + i, 0, 311) * 14)});
    outline.push_back({x + width, baseY});
    canvas.polygon(outline, ramp::kStone.at(5));
    for (size_t i = 1; i + 1 < outline.size(); ++i)
        canvas.line(outline[i].first, outline[i].second, outline[i + 1].first, outline[i + 1].second, ramp::kSnow.at(13));
    for (int side : {0, 1}) {
        const int tx = side ? x + width - 14 : x, top = baseY - 30 - side * 6;
        canvas.fill({tx - 1, top - 1, tx + 14, baseY}, colour::kInk);
        canvas.fill({tx, top, tx + 13, baseY}, ramp::kStone.at(6));
        canvas.fill({tx, top, tx + 3, baseY}, ramp::kStone.at(8));
        canvas.polygon({{tx, top}, {tx + 4, top - 5}, {tx + 8, top + 2}, {tx + 13, top - 3}, {tx + 13, top + 3}, {tx, top + 3}}, ramp::kStone.at(6));
        canvas.fill({tx, top - 1, tx + 5, top}, ramp::kSnow.at(13));
        canvas.fill({tx + 5, top + 8, tx + 7, top + 12}, colour::kInk);  // an empty window
    }
    const int gx = x + width / 2;
    canvas.ellipse(gx, baseY - 6, 5, 6, colour::kInk);
    canvas.fill({gx - 5, baseY - 6, gx + 5, baseY}, colour::kInk);
    for (int i = 0; i < width / 8; ++i) {  // rubble
        const int rx = x - 6 + int(hashUnit(i, 1, x) * (width + 12)), ry = baseY + 2 + int(hashUnit(i, 2, x) * 8);
        canvas.fill({rx, ry, rx + 3 + i % 3, ry + 2}, ramp::kStone.at(4 + i % 3));
        canvas.fill({rx, ry, rx + 3 + i % 3, ry}, ramp::kSnow.at(12));
    }
}

// The Salan's keep, `risen` pixels out of the ground at row 150: violet
// walls, spiked towers, red windows, the ground cracked around its foot.
void keep(Canvas& canvas, int risen) {
    const int ground = 150;
    auto tower = [&](int x0, int x1, int top) {
        canvas.fill({x0 - 1, top - 1, x1 + 1, ground}, colour::kInk);
        canvas.fill({x0, top, x1, ground}, ramp::kSalan.at(3));
        canvas.fill({x0, top, x0 + (x1 - x0) / 3, ground}, ramp::kSalan.at(5));
        canvas.polygon({{x0 - 3, top}, {(x0 + x1) / 2, top - (x1 - x0)}, {x1 + 3, top}}, colour::kInk);
        canvas.polygon({{x0 - 2, top - 1}, {(x0 + x1) / 2, top - (x1 - x0) + 1}, {x1 + 2, top - 1}}, ramp::kSalan.at(6));
        for (int y = top + 8; y < ground - 4; y += 14) canvas.fill({(x0 + x1) / 2 - 1, y, (x0 + x1) / 2 + 1, y + 4}, ramp::kRed.at(11));
    };
    const int wallTop = ground - risen;
    canvas.fill({99, wallTop - 1, 221, ground}, colour::kInk);
    canvas.fill({100, wallTop, 220, ground}, ramp::kSalan.at(2));
    for (int x = 100; x < 220; x += 8) canvas.fill({x, wallTop - 4, x + 4, wallTop}, ramp::kSalan.at(3));
    for (int x = 112; x < 214; x += 20) canvas.fill({x, wallTop + 10, x + 3, wallTop + 14}, ramp::kRed.at(11));
    tower(84, 108, wallTop - risen / 3);
    tower(212, 236, wallTop - risen / 3);
    tower(146, 174, wallTop - risen * 2 / 3);
    // Cracks and thrown-up clods where it breaks through the ice.
    for (int i = 0; i < 9; ++i) {
        const int x = 78 + i * 20;
        canvas.line(x, ground + 1, x - 12 + (i * 7) % 24, ground + 12 + i % 4 * 3, ramp::kGrey.at(1));
        canvas.polygon({{x, ground + 1}, {x + 5, ground - 5 - i % 3 * 2}, {x + 10, ground + 1}}, ramp::kSnow.at(6 + i % 4));
    }
}

// A dungeon opened in the ice: a square pit with steps down into a red glow.
void dungeon(Canvas& canvas, int x, int y, int size) {
    canvas.polygon({{x - size, y}, {x + size, y}, {x + size + size / 3, y + size}, {x - size - size / 3, y + size}}, ramp::kIce.at(8));
    canvas.polygon({{x - size + 4, y + 3}, {x + size - 4, y + 3}, {x + size, y + size - 3}, {x - size, y + size - 3}}, colour::kInk);
    for (int step = 0; step < 3; ++step) {
        const int sy = y + 6 + step * (size - 10) / 3;
        canvas.fill({x - size / 2 + step * 2, sy, x + size / 2 - step * 2, sy + 1}, ramp::kStone.at(5 - step));
    }
    canvas.ellipse(x, y + size - 6, size / 2, 2, ramp::kRed.at(8));
    canvas.polygon({{x - size - 4, y}, {x - size + 2, y - 6}, {x - size + 6, y}}, ramp::kIce.at(22));  // thrown-up ice
    canvas.polygon({{x + size - 6, y}, {x + size, y - 8}, {x + size + 4, y}}, ramp::kIce.at(20));
}

}  // namespace

std::vector<uint8_t> makeRescueGate(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    gate(canvas, 291);
    drawFigure(canvas, 160, 180, 60, kPantra);
    for (int x : {110, 130, 190, 210}) drawPerson(canvas, x, 182, 22, ramp::kIce);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeRescueFlare(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    gate(canvas, 291);
    verticalGradient(canvas, {0, 0, 319, 60}, ramp::kGlow, 0.9, 0.4);
    drawFigure(canvas, 160, 180, 60, kPantra);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeRescueCheers(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    gate(canvas, 291);
    drawFigure(canvas, 160, 170, 70, kPantra);
    for (int x = 14; x < 310; x += 16)
        if (x < 130 || x > 190) drawPerson(canvas, x, 188 + (x * 7) % 8, 20, x % 32 ? ramp::kRed : ramp::kPine);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCastlesFall(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 130, 293);
    drawCastle(canvas, {30, 90, 110, 150}, ramp::kStone, ramp::kIce.at(20));
    ruins(canvas, 130, 150, 60);
    drawCastle(canvas, {210, 90, 290, 150}, ramp::kStone, ramp::kIce.at(20));
    return mcpFile(canvas);
}

std::vector<uint8_t> makeCastlesRuined(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 130, 293);
    for (int x : {30, 130, 210}) ruins(canvas, x, 150, 80);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeKeepRising(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    verticalGradient(canvas, {0, 0, 319, 130}, ramp::kRed, 0.05, 0.3);
    drawMountains(canvas, {0, 90, 319, 150}, ramp::kStone, 299);
    drawSnowField(canvas, {0, 140, 319, 199}, 295);
    canvas.ellipse(160, 152, 100, 14, ramp::kGrey.at(2));  // the ash field
    canvas.ellipse(160, 150, 84, 9, ramp::kGrey.at(1));
    keep(canvas, 34);
    // Smoke drifts up where the ice gives way: thin veils, every other pixel.
    for (int i = 0; i < 5; ++i) {
        const int cx = 80 + i * 40, cy = 132 - (i % 2) * 10;
        for (int dy = -16; dy <= 16; ++dy)
            for (int dx = -12; dx <= 12; ++dx)
                if (dx * dx * 256 + dy * dy * 144 <= 144 * 256 && ((cx + dx + cy + dy) & 1))
                    canvas.set(cx + dx + dy / 3, cy + dy, ramp::kGrey.at(4 + (dy < 0)));
    }
    return mcpFile(canvas);
}

std::vector<uint8_t> makeKeepRisen(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    verticalGradient(canvas, {0, 0, 319, 130}, ramp::kRed, 0.1, 0.45);
    for (int i = 0; i < 30; ++i) canvas.set(int(hashUnit(i, 1, 301) * 320), int(hashUnit(i, 2, 301) * 60), ramp::kWarm.at(12));
    drawMountains(canvas, {0, 90, 319, 150}, ramp::kStone, 299);
    drawSnowField(canvas, {0, 140, 319, 199}, 295);
    canvas.ellipse(160, 152, 100, 14, ramp::kGrey.at(2));
    canvas.ellipse(160, 150, 84, 9, ramp::kGrey.at(1));
    keep(canvas, 80);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeDungeonsOpen(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 90, 297);
    // Six dungeons, nearer ones larger, spread over the ice.
    const int places[6][3] = {{60, 104, 10}, {160, 100, 9}, {262, 106, 10}, {44, 140, 16}, {160, 150, 18}, {276, 142, 16}};
    for (const auto& place : places) dungeon(canvas, place[0], place[1], place[2]);
    return mcpFile(canvas);
}
