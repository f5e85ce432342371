// The 5 x 8 bitmap font and the five text operations.
#pragma once

#include <cstdint>

#include "text/TextDisplay.h"

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 8;
constexpr int kGlyphAdvance = kGlyphWidth + 1;  // from one letter to the next
constexpr int kTypingDelayMs = 5;

// x of a text centred on the screen, and the background that leaves the
// picture under the letters untouched.
constexpr int kCentred = -1;
constexpr int kTransparent = -1;
// The colour the scenes write their words in.
constexpr int kWhite = 255;

void loadFont(TextDisplay& display, const char* name);
int drawText(TextDisplay& display, int page, const char* text, int x, int y, int colour, int background);
void drawNumber(TextDisplay& display, int page, int32_t value, int x, int y, int colour, int background);
void drawNumberRight(TextDisplay& display, int page, int32_t value, int rightX, int y, int colour, int background);
void typeText(TextDisplay& display, const char* text, int x, int y, int colour, int background);
void typeTextShadowed(TextDisplay& display, const char* text, int left, int right, int y, int colour, int background);
