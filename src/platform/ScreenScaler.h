// The 320 x 200 screen at a window's size, done on the processor in one pass
// over the window's pixels: every pixel a whole number of times as wide and
// high, and with the 4:3 stretch the rows then made 1.2 times as high by
// blending each with its neighbour where they meet, as a linear filter
// would. Every row keeps the same height; none is doubled where others are
// not.
#pragma once

#include <cstdint>

struct ScaledSize {
    int width = 0;
    int height = 0;
};

constexpr int kAspectHeight = 240;  // 320 x 200 shown at 4:3

ScaledSize scaledScreenSize(int scale, bool aspect);

// screen: 320 x 200 pixels of 0xAARRGGBB; out: scaledScreenSize rows of
// outPitch pixels each.
void scaleScreen(const uint32_t* screen, int scale, bool aspect, uint32_t* out, int outPitch);
