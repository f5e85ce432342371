// Screen pages, the palette and the four screen transitions.
#pragma once

#include "ground/Game.h"

// Pages 1..5 are off-screen buffers; every other number is the screen.
constexpr bool isOffscreenPage(int page) { return page >= 1 && page <= 5; }
constexpr bool insidePage(int64_t x, int64_t y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

void copyPage(Game& game, int source, int target);
void showPage(Game& game, int page);
void saveScreenToPage(Game& game, int page);
void clearPage(Game& game, int colour, int page);
void applyPalette(Game& game);
void savePalette(Game& game);
void restorePalette(Game& game);
void fadeOut(Game& game, int8_t stepDelayMs);
void dissolveToScreen(Game& game, int page);
// The dissolve's order: the offset it copies after the given one.
uint16_t nextDissolveOffset(uint16_t offset);
void wipeToColour(Game& game, int colour, uint8_t stepDelayMs);
void wipeInPage(Game& game, uint8_t stepDelayMs);
