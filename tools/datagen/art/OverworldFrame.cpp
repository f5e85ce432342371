// EISK0.MCP and EISK0A.MCP: the overworld frame around the map window, with
// the top line, the side panel and the command bar; the alarm variant is
// the same frame lit red while the time machine runs. The window itself
// holds a night landscape, since the start menu shows the frame whole.
#include "datagen/art/Icons.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "datagen/art/Pictures.h"
#include "datagen/art/Scenery.h"
#include "datagen/art/Shading.h"
#include "datagen/art/Sprites.h"
#include "datagen/art/Widgets.h"
#include "screen/layout/CoreLayout.h"

namespace {

// Paints the overworld screen in two moods with one painter. overworldFrame lays down metal,
// bevels and rivets, pastes in a landscape painted on its own canvas, then adds the top line, side
// panel and command bar, with later steps covering earlier ones. Buttons and the map window are
// found by name through areaOf, but bevels, plates and fixed captions use plain screen pixels, so
// a moved layout area does not take them along. The two makers differ solely in the FrameLook they
// pass.
struct FrameLook {
    std::string name;  // the picture whose areas it is drawn against
    Ramp metal;        // frame and panel
    ButtonLook buttons;
    // Changes the sky in the window, the emblem caption and the small light in the arrow pad. The
    // red of the frame and buttons comes from metal and buttons, so both must be set to match.
    bool alarm;
};

// Rect corners are inclusive here. On the command bar, 0 to 319, the rivets run from x 3 to x 315
// in steps of 12.
void drawRivets(Canvas& canvas, Rect area, const Ramp& metal) {
    for (int x = area.x0 + 3; x < area.x1 - 1; x += 12) {
        canvas.set(x, area.y0 + 2, metal.at(metal.count - 2));
        canvas.set(x, area.y1 - 2, metal.at(3));
    }
}

void drawWindowLandscape(Canvas& canvas, Rect window, bool alarm) {
    drawNightSky(canvas, {window.x0, window.y0, window.x1, window.y0 + 90}, 7);
    if (alarm) {
        // The red glow thickens downwards: the threshold is 0 at row 40 of the window and 50/60,
        // about 0.83, at row 90, where it meets the mountains.
        for (int y = window.y0 + 40; y <= window.y0 + 90; ++y)
            for (int x = window.x0; x <= window.x1; ++x)
                if (hashUnit(x, y, 3) < (y - window.y0 - 40) / 60.0) canvas.set(x, y, ditheredShade(ramp::kRed, 0.25, x, y));
    } else {
        drawAurora(canvas, {window.x0, window.y0, window.x1, window.y0 + 70}, 4);
    }
    canvas.ellipse(window.x0 + 180, window.y0 + 22, 9, 9, ramp::kSnow.at(13));
    // This dark disc, shifted 4 right and 3 up, covers most of the bright one and leaves a
    // crescent lit from the lower left. Swapping the two calls would spoil it.
    canvas.ellipse(window.x0 + 184, window.y0 + 19, 8, 8, ramp::kNight.at(6));
    // Back to front: the bands overlap (40 to 110, 84 to 118, then snow from 112), so the sky
    // leaves no gap between them.
    drawMountains(canvas, {window.x0, window.y0 + 40, window.x1, window.y0 + 110}, ramp::kStone, 17);
    drawMountains(canvas, {window.x0, window.y0 + 84, window.x1, window.y0 + 118}, ramp::kIce, 23);
    drawSnowField(canvas, {window.x0, window.y0 + 112, window.x1, window.y1}, 29);
    const HouseLook timber{ramp::kWood, ramp::kRed, true};
    const int ground = window.y0 + 132;
    drawHouse(canvas, window.x0 + 120, ground, 14, 14, timber);
    drawHouse(canvas, window.x0 + 138, ground + 2, 18, 18, HouseLook{ramp::kStone, ramp::kWood, true});
    drawTower(canvas, window.x0 + 160, ground + 1, 8, 26, ramp::kStone, ramp::kRed.at(9));
    drawHouse(canvas, window.x0 + 170, ground + 3, 12, 12, timber);
    // The remainders by 2, 3 and 4 repeat together after 12 trees, so no two of these nine share
    // the same mix. Tree 5 gets x 10 + 55 + 3 = 68, y 142 and size 17.
    for (int i = 0; i < 9; ++i) drawFir(canvas, window.x0 + 10 + i * 11 + (i % 2) * 3, window.y0 + 128 + (i % 3) * 7, 14 + (i % 4) * 3);
    for (int i = 0; i < 4; ++i) drawFir(canvas, window.x0 + 196 + i * 8, window.y0 + 140 + (i % 2) * 9, 12 + i * 2);
    drawPerson(canvas, window.x0 + 100, window.y0 + 150, 11, ramp::kRed);
    drawPerson(canvas, window.x0 + 108, window.y0 + 152, 12, ramp::kIce);
    drawPerson(canvas, window.x0 + 92, window.y0 + 151, 10, ramp::kPine);
}

void drawTopLine(Canvas& canvas, const FrameLook& look) {
    const Rect corner = areaOf(look.name, "inspect");
    drawButton(canvas, corner, "", look.buttons);
    drawLabel(canvas, "?", corner.x0 + 3, corner.y0 + 1, colour::kWhite);
    drawField(canvas, areaOf(look.name, "top line").grown(1), colour::kInk);
    drawShadowedLabel(canvas, "ORT", 16, 1, ramp::kSnow.at(10));
    drawShadowedLabel(canvas, "FROSTMARK", 214, 1, ramp::kGold.at(3));
}

void drawPanel(Canvas& canvas, const FrameLook& look) {
    const Rect panel{236, 11, 319, 177};
    drawBevel(canvas, panel, look.metal);
    const Rect emblem{242, 16, 313, 56};
    drawField(canvas, emblem, ramp::kNight.at(3));
    drawNightSky(canvas, emblem.grown(-1), 31);
    const int cx = emblem.centreX(), cy = emblem.y0 + 17;
    // Four axes through the centre make an eight-armed snowflake. (-dy, dx) is the axis turned by
    // a right angle, which gives the 3 pixel barb near either end. The arms reach row 45, just
    // above the caption that starts at 46.
    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{1, -1}}) {
        canvas.line(cx - 12 * dx, cy - 12 * dy, cx + 12 * dx, cy + 12 * dy, ramp::kIce.at(26));
        canvas.line(cx - 8 * dx - 3 * dy, cy - 8 * dy + 3 * dx, cx - 8 * dx, cy - 8 * dy, ramp::kIce.at(22));
        canvas.line(cx + 8 * dx + 3 * dy, cy + 8 * dy - 3 * dx, cx + 8 * dx, cy + 8 * dy, ramp::kIce.at(22));
    }
    canvas.ellipse(cx, cy, 2, 2, colour::kWhite);
    drawLabelCentred(canvas, look.alarm ? "ALARM !" : "EISWELT", {emblem.x0, emblem.y1 - 10, emblem.x1, emblem.y1 - 2},
                     look.alarm ? colour::kAlarm : ramp::kGold.at(3));
    // The strings are area names in the layout, so they must match it exactly; they are not shown
    // on screen.
    const std::pair<const char*, Icon> buttons[] = {
        {"shields", Icon::Shield}, {"crystals", Icon::Crystal}, {"tasks", Icon::Tasks}, {"options", Icon::Options},
        {"status", Icon::Status},  {"order", Icon::Order},      {"pause", Icon::Pause}, {"menu", Icon::Menu},
    };
    for (const auto& [name, icon] : buttons) {
        const Rect area = areaOf(look.name, name);
        drawButton(canvas, area, "", look.buttons);
        drawIcon(canvas, icon, area);
    }
    drawField(canvas, {239, 101, 316, 110}, ramp::kNight.at(2));
    const Rect pad{243, 113, 311, 160};
    drawField(canvas, pad, look.metal.at(3));
    canvas.ellipse(pad.centreX() + 1, 137, 5, 5, look.metal.at(6));
    canvas.ellipse(pad.centreX() + 1, 137, 2, 2, look.alarm ? colour::kAlarm : ramp::kGlow.at(3));
    drawArrowButton(canvas, areaOf(look.name, "arrow left"), Arrow::Left, look.buttons);
    drawArrowButton(canvas, areaOf(look.name, "arrow right"), Arrow::Right, look.buttons);
    drawArrowButton(canvas, areaOf(look.name, "arrow up"), Arrow::Up, look.buttons);
    drawArrowButton(canvas, areaOf(look.name, "arrow down"), Arrow::Down, look.buttons);
    drawLabelCentred(canvas, "KARTE", {238, 164, 317, 173}, ramp::kSnow.at(12));
}

void drawCommandBar(Canvas& canvas, const FrameLook& look) {
    const Rect plate{0, 178, 319, 199};
    drawBevel(canvas, plate, look.metal);
    drawRivets(canvas, plate, look.metal);
    // Drawn after the rivets on purpose: it hides those between x 36 and 277 and leaves the ones
    // at both ends.
    canvas.fill({36, 179, 277, 197}, colour::kInk);
    // The position in this list picks the area: Goods goes to "icon 0", Vehicle to "icon 11".
    // Reordering it moves the pictures to other buttons.
    static const Icon commands[12] = {Icon::Goods, Icon::Statistics, Icon::Talk, Icon::Troops,
                                      Icon::Teleport, Icon::Enter, Icon::Scout, Icon::Attack,
                                      Icon::Raid, Icon::Map, Icon::Destroy, Icon::Vehicle};
    for (int i = 0; i < 12; ++i) {
        const Rect area = areaOf(look.name, "icon " + std::to_string(i));
        drawButton(canvas, area, "", look.buttons);
        drawIcon(canvas, commands[i], area);
    }
    static const SpriteRows snowflake = {"..w...w..", "...w.w...", "w..www..w", ".w.w.w.w.", "..wwwww..",
                                         ".w.w.w.w.", "w..www..w", "...w.w...", "..w...w.."};
    for (int x : {14, 293}) drawSprite(canvas, snowflake, {{'w', ramp::kIce.at(28)}}, x, 184);
}

Canvas overworldFrame(const BuildContext& context, const FrameLook& look) {
    Canvas canvas = screenCanvas(context);
    canvas.fill(canvas.bounds(), look.metal.at(5));
    drawBevel(canvas, {0, 0, 235, 11}, look.metal);
    const Rect window = areaOf(look.name, "map window");
    // Shares row 11 with the top bevel and is drawn over it there.
    drawBevel(canvas, {0, 11, 235, 177}, look.metal);
    drawRivets(canvas, {0, 11, 235, 177}, look.metal);
    canvas.frame(window.grown(2), look.metal.at(2));
    canvas.frame(window.grown(1), colour::kInk);
    // Painted apart and pasted, so nothing of it spills onto the frame.
    Canvas landscape(window.width(), window.height(), canvas.glyphs());
    // Gets the small canvas's own bounds, not the window's place on screen; the paste below does
    // the moving.
    drawWindowLandscape(landscape, landscape.bounds(), look.alarm);
    canvas.paste(landscape, landscape.bounds(), window.x0, window.y0);
    drawTopLine(canvas, look);
    drawPanel(canvas, look);
    drawCommandBar(canvas, look);
    return canvas;
}

}  // namespace

std::vector<uint8_t> makeOverworldFrame(const BuildContext& context) {
    return mcpFile(overworldFrame(context, {layout::frame::kPicture.file, ramp::kSteel, look::kIce, false}));
}

// Its own picture name means its areas are looked up separately, so that layout needs the same
// area names as the normal frame.
std::vector<uint8_t> makeAlarmFrame(const BuildContext& context) {
    return mcpFile(overworldFrame(context, {layout::frame::kAlarmPicture.file, ramp::kRed, look::kRed, true}));
}
