#include "platform/ScreenScaler.h"

#include <algorithm>
#include <cstring>

#include "platform/Platform.h"

namespace {

void widenRow(const uint32_t* row, int scale, uint32_t* out) {
    for (int x = 0; x < kScreenWidth; ++x)
        for (int k = 0; k < scale; ++k) *out++ = row[x];
}

// The two colours mixed, `weight` 256ths of the second; all four channels.
uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t redBlue = ((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8 & 0x00FF00FFu;
    const uint32_t alphaGreen = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
    return redBlue | alphaGreen;
}

}  // namespace

ScaledSize scaledScreenSize(int scale, bool aspect) {
    return ScaledSize{kScreenWidth * scale, (aspect ? kAspectHeight : kScreenHeight) * scale};
}

void scaleScreen(const uint32_t* screen, int scale, bool aspect, uint32_t* out, int outPitch) {
    const ScaledSize size = scaledScreenSize(scale, aspect);
    const int wholeRows = kScreenHeight * scale;  // the picture at whole pixels, before the stretch
    const uint32_t* lastLine = nullptr;
    int lastRow = -1;
    for (int y = 0; y < size.height; ++y) {
        uint32_t* line = out + static_cast<size_t>(y) * outPitch;
        // The centre of line y among the whole-pixel rows, (y + 1/2) * wholeRows / height - 1/2,
        // counted in 1/(2 height): the row above it and how far towards the next.
        const int64_t centre = int64_t(2 * y + 1) * wholeRows - size.height;
        const int64_t unit = 2 * int64_t(size.height);
        int above = 0;
        uint32_t weight = 0;
        if (centre > 0) {
            above = static_cast<int>(centre / unit);
            weight = static_cast<uint32_t>(centre % unit * 256 / unit);
        }
        const int row = above / scale;
        const int next = std::min(above + 1, wholeRows - 1) / scale;
        if (weight == 0 || row == next) {
            if (row == lastRow) {
                std::memcpy(line, lastLine, sizeof(uint32_t) * size.width);
            } else {
                widenRow(screen + row * kScreenWidth, scale, line);
            }
            lastRow = row;
            lastLine = line;
            continue;
        }
        const uint32_t* top = screen + row * kScreenWidth;
        const uint32_t* bottom = screen + next * kScreenWidth;
        for (int x = 0; x < kScreenWidth; ++x) {
            const uint32_t colour = mix(top[x], bottom[x], weight);
            for (int k = 0; k < scale; ++k) *line++ = colour;
        }
        lastRow = -1;
    }
}
