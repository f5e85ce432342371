// Painters for the things of the ice planet that many pictures show: the
// night sky with stars and aurora, snow fields, mountain ridges, firs,
// houses with lit windows, castles, people. Sizes are in pixels; `baseY`
// is the row a thing stands on.
#pragma once

#include <cstdint>
#include <string>

#include "datagen/Palette.h"
#include "datagen/art/Canvas.h"

void drawNightSky(Canvas& canvas, Rect area, uint32_t seed);
// Soft curtains of green-blue light across the upper part of the area.
void drawAurora(Canvas& canvas, Rect area, uint32_t seed);
// A ridge whose top wanders between the area's top and its middle (paint
// the sky at least that far down), shaded
// from its lit left flanks, with snow on the heights.
void drawMountains(Canvas& canvas, Rect area, const Ramp& rock, uint32_t seed);
void drawSnowField(Canvas& canvas, Rect area, uint32_t seed);

void drawFir(Canvas& canvas, int x, int baseY, int height);
struct HouseLook {
    Ramp wall;
    Ramp roof;
    bool lit;  // warm light in the windows
};
void drawHouse(Canvas& canvas, int x, int baseY, int width, int height, const HouseLook& look);
void drawTower(Canvas& canvas, int x, int baseY, int width, int height, const Ramp& wall, uint8_t flag);
// Walls with battlements, a gate and two towers.
void drawCastle(Canvas& canvas, Rect area, const Ramp& wall, uint8_t flag);

// A plank door filling the area, outlined in ink, with a lit pane and a
// handle; the player clicks it, so its outline is the area's edge.
void drawDoor(Canvas& canvas, Rect area, const Ramp& wood);
// A hanging board with a word on it, centred at centreX.
void drawSignboard(Canvas& canvas, int centreX, int y, const std::string& word, const Ramp& wood);
// A street lamp whose warm light pools on the snow around baseY.
void drawLamp(Canvas& canvas, int x, int baseY, int height);

// A person in a winter coat, `height` pixels tall, facing the viewer.
void drawPerson(Canvas& canvas, int x, int baseY, int height, const Ramp& coat);
