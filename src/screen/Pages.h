// Screen pages, the palette and the four screen transitions.
#pragma once

#include "screen/Display.h"

constexpr bool insidePage(int64_t x, int64_t y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

void copyPage(Display& display, int source, int target);
void showPage(Display& display, int page);
void saveScreenToPage(Display& display, int page);
void clearPage(Display& display, int colour, int page);
void applyPalette(Display& display);
void savePalette(Display& display);
void restorePalette(Display& display);
void fadeOut(Display& display, int8_t stepDelayMs);
void dissolveToScreen(Display& display, int page);
// The dissolve's order: the offset it copies after the given one.
uint16_t nextDissolveOffset(uint16_t offset);
void wipeToColour(Display& display, int colour, uint8_t stepDelayMs);
void wipeInPage(Display& display, uint8_t stepDelayMs);
