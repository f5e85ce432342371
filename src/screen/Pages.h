// Screen pages, the palette and the four screen transitions.
#pragma once

#include "core/Game.h"

void copyPage(Game& game, int source, int target);
void showPage(Game& game, int page);
void saveScreenToPage(Game& game, int page);
void clearPage(Game& game, int colour, int page);
void applyPalette(Game& game);
void savePalette(Game& game);
void restorePalette(Game& game);
void fadeOut(Game& game, int8_t stepDelayMs);
void dissolveToScreen(Game& game, int page);
void wipeToColour(Game& game, int colour, uint8_t stepDelayMs);
void wipeInPage(Game& game, uint8_t stepDelayMs);
