// EISK170.MCP .. EISK179.MCP: the Salan's castle falls. The party's army
// before the keep, the storm, the gate bursting, the Salan's banner going
// down and the Salan fleeing, our banner on the keep, the towns' lights and
// fireworks, Pantra back on her throne, the feast; then the closing words
// rising over the night (EISK175 with the strips EISK177 and EISK178) and
// the last pictures.
#include <cmath>

#include "datagen/art/GoodsIcons.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/SceneKit.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"

namespace {

// Draws the frames of the victory and the closing pictures. frame() maps one character to a scene:
// the keep in one of these states, the flight over the ice, the throne room, the feast or the town
// with a number of fireworks. Frames of one sequence reuse the same landscape seed, so the
// background stays still while the army advances or more fireworks go up. Captions are drawn after
// their scene. The closing words are strips on canvases of their own, kept apart from the night
// picture they belong to.
enum class Keep { Salan, Burst, Fallen, Ours };

// armyX is the leftmost soldier's position; raising it from frame to frame moves the army forward.
void keepScene(Canvas& canvas, Keep keep, int armyX, uint32_t seed) {
    drawWinterLandscape(canvas, canvas.bounds(), 130, seed);
    const uint8_t flag = keep == Keep::Ours ? ramp::kIce.at(20) : ramp::kRed.at(9);
    // The fallen castle gets grey in place of the flag colour, so the earlier choice counts only
    // for the other states.
    drawCastle(canvas, {90, 40, 230, 140}, ramp::kSalan, keep == Keep::Fallen ? ramp::kGrey.at(6) : flag);
    if (keep == Keep::Burst) {
        // r runs 26, 20, 14, 8, 2 and the tone 11 to 15, so each smaller, brighter blast lies on
        // the last. It follows the castle, which would otherwise cover it.
        for (int r = 26; r > 0; r -= 6) canvas.ellipse(160, 128, r, r * 2 / 3, ramp::kWarm.at(15 - r / 6));
    }
    if (keep == Keep::Fallen) canvas.polygon({{150, 140}, {196, 128}, {198, 134}, {152, 146}}, ramp::kSalan.at(8));
    // Sixteen soldiers, 13 pixels apart, with uneven rows from (x * 7) % 15. Moving the army by 30
    // adds 210, a multiple of 15, so each soldier keeps his row: x 10, 40 and 70 all give y 180. A
    // step that is not a multiple of 15 would shuffle the ranks between frames.
    for (int x = armyX; x < armyX + 200; x += 13) drawPerson(canvas, x, 170 + (x * 7) % 15, 16, ramp::kIce);
}

// Eighteen rays start at a third of the radius, leaving a gap round the white centre. The tips
// take the ramp's last tone and lose one every four pixels inwards. Radius 12 uses three tones,
// and the largest burst here, 24, uses five, so the ramp must have at least that many.
void firework(Canvas& canvas, int cx, int cy, int radius, const Ramp& colours) {
    for (int a = 0; a < 360; a += 20) {
        const double t = a * 3.14159265 / 180.0;
        for (int r = radius / 3; r <= radius; r += 2)
            canvas.set(cx + int(r * std::cos(t)), cy + int(r * std::sin(t)), colours.at(colours.count - 1 - (radius - r) / 4));
    }
    canvas.ellipse(cx, cy, 2, 2, colour::kWhite);
}

void townAtNight(Canvas& canvas, uint32_t seed, int fireworks) {
    drawWinterLandscape(canvas, canvas.bounds(), 130, seed);
    const HouseLook timber{ramp::kWood, ramp::kRed, true};
    for (int i = 0; i < 7; ++i) drawHouse(canvas, 14 + i * 44, 168 + (i % 2) * 6, 30, 26, timber);
    const Ramp* colours[] = {&ramp::kWarm, &ramp::kGlow, &ramp::kRed, &ramp::kGold};
    // Place, size and colour depend on i alone, so a higher count keeps the earlier bursts and
    // adds new ones. The remainders spread them over x 50 to 279 and y 30 to 89; i = 1 lands on
    // (147, 67).
    for (int i = 0; i < fireworks; ++i) firework(canvas, 50 + (i * 97) % 230, 30 + (i * 37) % 60, 14 + (i % 3) * 5, *colours[i % 4]);
}

// Draw it last, since the band covers whatever lies beneath.
void caption(Canvas& canvas, const std::string& words) {
    drawCalmBand(canvas, {30, 180, 289, 195}, ramp::kNight);
    drawLabelCentred(canvas, words, {30, 180, 289, 195}, colour::kWhite);
}

// Pantra back on her throne; the leader and the army before her.
void thanks(Canvas& canvas) {
    drawInterior(canvas, canvas.bounds(), 130, ramp::kStone, true, 257);
    for (int x : {30, 272}) {
        canvas.fill({x, 14, x + 17, 80}, ramp::kSalan.at(6));
        canvas.polygon({{x, 80}, {x + 9, 88}, {x + 18, 80}}, ramp::kSalan.at(6));
        canvas.fill({x - 2, 11, x + 19, 13}, ramp::kGold.at(3));
        canvas.fill({x + 5, 30, x + 12, 36}, ramp::kGold.at(3));
    }
    for (int x : {80, 216}) drawWarmWindow(canvas, {x, 20, x + 24, 60});
    // Three nested fills make the throne: ink outline, gold frame, violet back. The carpet follows
    // and widens from 64 to 152 pixels towards the viewer.
    canvas.fill({133, 58, 187, 130}, colour::kInk);
    canvas.fill({135, 60, 185, 130}, ramp::kGold.at(2));
    canvas.fill({141, 66, 179, 130}, ramp::kSalan.at(5));
    canvas.polygon({{128, 134}, {192, 134}, {236, 180}, {84, 180}}, ramp::kRed.at(6));  // the carpet
    // Pantra comes after throne and carpet, and the leader after her, so that he stands in front.
    drawFigure(canvas, 160, 132, 70, FigureLook{ramp::kSalan, ramp::kGold, Hat::Crown, ramp::kGold.at(4), false});
    drawFigure(canvas, 160, 176, 40, FigureLook{ramp::kPine, ramp::kWood, Hat::Fur, ramp::kRed.at(6), false});
    for (int i = 0; i < 10; ++i) {
        // Five people stand left, at x 20 to 140. The extra 40 from the sixth on leaves the middle
        // free for the leader at 160. The right side gets 210, 240 and 270; the next would be 300,
        // where the loop ends.
        const int x = 20 + i * 30 + (i > 4 ? 40 : 0);
        if (x > 290) break;
        drawPerson(canvas, x, 176 - (i % 2) * 4, 24, kTroopCoats[i % 5]);
    }
    for (int i = 0; i < 24; ++i)  // gold flakes in the air
        canvas.set(int(hashUnit(i, 3, 257) * 300) + 10, int(hashUnit(i, 4, 257) * 100) + 10, ramp::kGold.at(4));
    caption(canvas, "PANTRA DANKT DIR");
}

// The feast: a long table of the world's goods, lamps and garlands.
void feast(Canvas& canvas) {
    drawInterior(canvas, canvas.bounds(), 150, ramp::kWood, false, 259);
    for (int x = 0; x < 320; x += 40) {  // garlands
        // Half a sine wave per 40 pixels: y 18 at the ends, 26 in the middle. Each arc ends at the
        // height where the next begins, and a red berry covers the joint.
        for (int dx = 0; dx < 40; ++dx) canvas.set(x + dx, 18 + int(8 * std::sin(dx * 3.14159265 / 40)), ramp::kPine.at(8));
        canvas.ellipse(x, 18, 3, 3, ramp::kRed.at(10));
    }
    for (int x : {40, 140, 240}) drawWarmWindow(canvas, {x, 36, x + 36, 80});
    // The guests have to come before the table, which then hides them from y 116 down.
    for (int i = 0; i < 9; ++i) drawPerson(canvas, 40 + i * 30, 126, 30, kTroopCoats[i % 5]);
    canvas.fill({24, 118, 296, 124}, ramp::kWood.at(11));  // the table
    canvas.fill({30, 124, 290, 150}, ramp::kWood.at(6));
    canvas.frame({24, 118, 296, 124}, colour::kInk);
    canvas.fill({24, 116, 296, 118}, colour::kPaper);  // the cloth
    // The first eight goods, 33 pixels apart, set out after the cloth so that it does not cover
    // them.
    for (int g = 0; g < 8; ++g) drawGoodsPicture(canvas, g, 44 + g * 33, 110);
    for (int x : {60, 160, 260}) {
        canvas.fill({x - 1, 96, x + 1, 104}, colour::kPaper);
        canvas.ellipse(x, 93, 1, 2, ramp::kWarm.at(14));
    }
    caption(canvas, "EIN FEST FUER DIE EISWELT");
}

// Each case paints a complete picture on a fresh canvas, so frames can be made in any order. A
// character without a case gets the town with nine fireworks, not an error.
Canvas frame(const BuildContext& context, char which) {
    Canvas canvas = screenCanvas(context);
    switch (which) {
        // The first three frames differ only in the army's position and, in the third, a burst at
        // the gate.
        case '0': keepScene(canvas, Keep::Salan, 10, 251); break;
        case 'A': keepScene(canvas, Keep::Salan, 40, 251); break;
        case 'B': keepScene(canvas, Keep::Salan, 70, 251); firework(canvas, 160, 120, 12, ramp::kWarm); break;
        case 'C': keepScene(canvas, Keep::Burst, 70, 251); caption(canvas, "DAS TOR DER SALANBURG BRICHT !"); break;
        case 'D': keepScene(canvas, Keep::Fallen, 70, 251); break;
        case 'E':
            drawWinterLandscape(canvas, canvas.bounds(), 130, 253);
            // (x * 5) % 20 runs 0, 15, 10, 5 as x steps by 11, which puts the fleeing Salan in
            // four staggered rows from y 160 to 175.
            for (int x = 180; x < 320; x += 11) drawPerson(canvas, x, 160 + (x * 5) % 20, 14, ramp::kSalan);
            caption(canvas, "DIE SALAN FLIEHEN UEBER DAS EIS");
            break;
        case 'F': keepScene(canvas, Keep::Ours, 70, 251); caption(canvas, "UNSERE FAHNE WEHT AUF DER BURG"); break;
        // The town frames share seed 255 and differ in the number of fireworks: 0, 2, 4, 6 and 9.
        case 'G': townAtNight(canvas, 255, 0); caption(canvas, "IN ALLEN STAEDTEN BRENNEN DIE LICHTER"); break;
        case 'H': townAtNight(canvas, 255, 2); break;
        case 'I': townAtNight(canvas, 255, 4); break;
        case 'J': thanks(canvas); break;
        case 'K': feast(canvas); break;
        case 'L': townAtNight(canvas, 255, 6); break;
        default: townAtNight(canvas, 255, 9); break;  // EISK171
    }
    return canvas;
}

// A strip of words on see-through black that rises over the night.
Canvas closingStrip(const BuildContext& context, const std::string& title, const std::vector<std::string>& lines) {
    // No background is painted here; the strip holds only the title and the lines.
    Canvas canvas = screenCanvas(context);
    drawTitleCentred(canvas, title, 160, 6, ramp::kGold, 4);
    int y = 56;
    for (const std::string& line : lines) {
        drawLabelCentred(canvas, line, {0, y, 319, y + 9}, colour::kWhite);
        // Every entry moves y on by 14, whatever its text. Ten lines fit, the tenth ending at 191;
        // an eleventh would pass the last row, 199.
        y += 14;
    }
    return canvas;
}

}  // namespace

std::vector<uint8_t> makeVictoryFrame(const BuildContext& context, char which) { return mcpFile(frame(context, which)); }

std::vector<uint8_t> makeVictoryNight(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawNightSky(canvas, canvas.bounds(), 261);
    drawAurora(canvas, {0, 0, 319, 120}, 263);
    return mcpFile(canvas);
}

std::vector<uint8_t> makeVictoryWords(const BuildContext& context) {
    return mcpFile(closingStrip(context, "SIEG !", {"DIE SALANBURG IST GEFALLEN.", "DIE EISWELT IST FREI,",
                                                    "UND DIE STAEDTE HANDELN WIEDER", "OHNE FURCHT.", "",
                                                    "DEIN NAME WIRD IN FROSTMARK", "NOCH LANGE GENANNT WERDEN."}));
}

std::vector<uint8_t> makeVictoryThanks(const BuildContext& context) {
    return mcpFile(closingStrip(context, "ENDE", {"DANKE FUERS SPIELEN !", "", "FROSTMARK", "EIN SPIEL VON EISWERK"}));
}

std::vector<uint8_t> makeVictoryCampfire(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 120, 265);
    const int fx = 160, fy = 168;
    // The fire's light on the snow: every other pixel, warmer near the fire.
    for (int dy = -30; dy <= 30; ++dy)
        for (int dx = -90; dx <= 90; ++dx) {
            // Squared distance scaled to the ellipse, so 1.0 is its edge at 90 across or 30 down.
            // The point (45, 0) gives 0.25 and the warmest tone, (45, 15) gives 0.5 and the middle
            // one.
            const double d = double(dx * dx) / (90 * 90) + double(dy * dy) / (30 * 30);
            // The parity of the canvas position makes a chequerboard; the skipped pixels leave the
            // snow visible.
            if (d > 1.0 || ((fx + dx + fy + dy) & 1)) continue;
            canvas.set(fx + dx, fy + dy, ramp::kWarm.at(d < 0.3 ? 12 : d < 0.6 ? 10 : 8));
        }
    // The party round the fire, the nearer ones larger.
    const int seats[][3] = {{96, 160, 34}, {124, 152, 30}, {196, 152, 30}, {224, 160, 34}, {70, 178, 40}, {250, 178, 40}};
    // Seats hold x, y and height. The two nearest come last, so they overlap those behind. There
    // are five coats for six seats, so the sixth wears the first coat again.
    for (int i = 0; i < 6; ++i)
        drawFigure(canvas, seats[i][0], seats[i][1], seats[i][2], FigureLook{kTroopCoats[i % 5], ramp::kWood, i % 2 ? Hat::Fur : Hat::Hood, 0, i == 4});
    // Logs, flames and sparks.
    canvas.line(fx - 16, fy + 4, fx + 16, fy - 2, ramp::kWood.at(3));
    // One pixel below the first log and one tone lower, as its shaded underside. The second log
    // then crosses over both.
    canvas.line(fx - 16, fy + 5, fx + 16, fy - 1, ramp::kWood.at(2));
    canvas.line(fx - 16, fy - 2, fx + 16, fy + 4, ramp::kWood.at(4));
    // Three flames on the same base, 32, 22 and 12 high, from tone 6 to 15. The outer one has to
    // come first or it would hide the hotter ones.
    canvas.polygon({{fx - 14, fy}, {fx - 8, fy - 22}, {fx - 3, fy - 10}, {fx + 2, fy - 32}, {fx + 7, fy - 12}, {fx + 11, fy - 24}, {fx + 14, fy}}, ramp::kWarm.at(6));
    canvas.polygon({{fx - 9, fy}, {fx - 4, fy - 14}, {fx + 1, fy - 22}, {fx + 5, fy - 10}, {fx + 9, fy}}, ramp::kWarm.at(11));
    canvas.polygon({{fx - 4, fy}, {fx, fy - 12}, {fx + 4, fy}}, ramp::kWarm.at(15));
    // Sparks scatter over 40 by 40 pixels, starting four pixels above the highest flame tip.
    for (int i = 0; i < 14; ++i) canvas.set(fx - 20 + int(hashUnit(i, 5, 265) * 40), fy - 36 - int(hashUnit(i, 6, 265) * 40), ramp::kWarm.at(13));
    return mcpFile(canvas);
}

std::vector<uint8_t> makeVictoryLast(const BuildContext& context) {
    Canvas canvas = screenCanvas(context);
    drawWinterLandscape(canvas, canvas.bounds(), 130, 267);
    drawTitleCentred(canvas, "FROSTMARK", 160, 40, ramp::kIce, 4);
    caption(canvas, "AUF WIEDERSEHEN IN DER EISWELT");
    return mcpFile(canvas);
}
