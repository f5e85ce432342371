#include "platform/ScreenScaler.h"

#include <algorithm>
#include <cstring>

#include "platform/Platform.h"

namespace {

// What line y of the scaled picture shows: screen row `row`, mixed with
// `weight` 256ths of row `next`.
struct LineSource {
    int row = 0;
    int next = 0;
    uint32_t weight = 0;
};

LineSource lineSource(int y, int scale, int height) {
    const int wholeRows = kScreenHeight * scale;  // the picture at whole pixels, before the stretch
    // The centre of line y among the whole-pixel rows, (y + 1/2) * wholeRows / height - 1/2,
    // counted in 1/(2 height): the row above it and how far towards the next.
    const int64_t centre = int64_t(2 * y + 1) * wholeRows - height;
    const int64_t unit = 2 * int64_t(height);
    int above = 0;
    uint32_t weight = 0;
    if (centre > 0) {
        above = static_cast<int>(centre / unit);
        weight = static_cast<uint32_t>(centre % unit * 256 / unit);
    }
    LineSource source{above / scale, std::min(above + 1, wholeRows - 1) / scale, weight};
    if (source.weight == 0 || source.row == source.next) source = LineSource{source.row, source.row, 0};
    return source;
}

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

LineSpan linesShowingRows(int top, int bottom, int scale, bool aspect) {
    const int height = scaledScreenSize(scale, aspect).height;
    LineSpan span{height, 0};
    for (int y = 0; y < height; ++y) {
        const LineSource source = lineSource(y, scale, height);
        if (source.next < top || source.row > bottom) continue;
        span.first = std::min(span.first, y);
        span.end = y + 1;
    }
    if (span.end == 0) span.first = 0;
    return span;
}

void scaleScreen(const uint32_t* screen, int scale, bool aspect, LineSpan lines, uint32_t* out, int outPitch) {
    const ScaledSize size = scaledScreenSize(scale, aspect);
    const uint32_t* lastLine = nullptr;
    int lastRow = -1;
    for (int y = lines.first; y < lines.end; ++y) {
        uint32_t* line = out + static_cast<size_t>(y - lines.first) * outPitch;
        const LineSource source = lineSource(y, scale, size.height);
        if (source.weight == 0) {
            if (source.row == lastRow) {
                std::memcpy(line, lastLine, sizeof(uint32_t) * size.width);
            } else {
                widenRow(screen + source.row * kScreenWidth, scale, line);
            }
            lastRow = source.row;
            lastLine = line;
            continue;
        }
        const uint32_t* top = screen + source.row * kScreenWidth;
        const uint32_t* bottom = screen + source.next * kScreenWidth;
        for (int x = 0; x < kScreenWidth; ++x) {
            const uint32_t colour = mix(top[x], bottom[x], source.weight);
            for (int k = 0; k < scale; ++k) *line++ = colour;
        }
        lastRow = -1;
    }
}
