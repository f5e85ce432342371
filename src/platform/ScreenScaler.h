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

// Lines first .. end - 1 of the scaled picture.
struct LineSpan {
    int first = 0;
    int end = 0;
};

constexpr int kAspectHeight = 240;  // 320 x 200 shown at 4:3

ScaledSize scaledScreenSize(int scale, bool aspect);

// The lines of the scaled picture that show anything of the screen rows
// top .. bottom: all a change of those rows has to redraw (rows 0 .. 199:
// every line).
LineSpan linesShowingRows(int top, int bottom, int scale, bool aspect);

// screen: 320 x 200 pixels of 0xAARRGGBB. Writes the lines of the span to
// out, the first of them, outPitch pixels apart.
void scaleScreen(const uint32_t* screen, int scale, bool aspect, LineSpan lines, uint32_t* out, int outPitch);
