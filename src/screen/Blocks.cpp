#include "screen/Blocks.h"

#include <algorithm>
#include <cstring>

#include "screen/Pages.h"

namespace {

// The part [first, last) of 0..length whose positions stay on the page on
// both sides: start + i within 0..limit-1 for both starts.
struct Span {
    int64_t first = 0;
    int64_t last = 0;
};

Span clipSpan(int64_t sourceStart, int64_t targetStart, int64_t length, int64_t limit) {
    const int64_t first = std::max<int64_t>({0, -sourceStart, -targetStart});
    const int64_t last = std::min<int64_t>({length, limit - sourceStart, limit - targetStart});
    return {first, std::max(first, last)};
}

// Rows that do not overlap, eight pixels at a time: each byte of the mask
// is 0xFF where the source pixel is not colour 0.
void blendRow(const uint8_t* from, uint8_t* to, size_t count) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t source, target;
        std::memcpy(&source, from + i, 8);
        std::memcpy(&target, to + i, 8);
        const uint64_t set = (((source & kLow7) + kLow7) | source) & ~kLow7;  // top bit of each non-zero byte
        const uint64_t mask = (set >> 7) * 0xFF;
        target = (source & mask) | (target & ~mask);
        std::memcpy(to + i, &target, 8);
    }
    for (; i < count; ++i)
        if (from[i] != 0) to[i] = from[i];
}

// A row onto one it does not overlap; tiles are short rows, too short for
// a call to the library's copy to pay.
void copyRow(const uint8_t* from, uint8_t* to, size_t count) {
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        std::memcpy(&word, from + i, 8);
        std::memcpy(to + i, &word, 8);
    }
    for (; i < count; ++i) to[i] = from[i];
}

// Row by row from the top, each row left to right, so a copy onto the same
// page further right or down reads pixels it has already written.
// Pixels off either page are neither read nor written.
template <bool kTransparent>
void copyRectangle(Display& display, int sourcePage, int sourceX, int sourceY, int width, int height,
                   int targetPage, int targetX, int targetY) {
    const Span columns = clipSpan(sourceX, targetX, width, kScreenWidth);
    const Span rows = clipSpan(sourceY, targetY, height, kScreenHeight);
    const size_t count = static_cast<size_t>(columns.last - columns.first);
    if (count == 0) return;
    const uint8_t* sourceBase = display.page(sourcePage);
    uint8_t* targetBase = display.page(targetPage);
    for (int64_t row = rows.first; row < rows.last; ++row) {
        const uint8_t* from = sourceBase + (sourceY + row) * kScreenWidth + sourceX + columns.first;
        uint8_t* to = targetBase + (targetY + row) * kScreenWidth + targetX + columns.first;
        const bool apart = to + count <= from || to >= from + count;
        if (kTransparent && apart) {
            blendRow(from, to, count);
        } else if (kTransparent) {
            for (size_t i = 0; i < count; ++i)
                if (from[i] != 0) to[i] = from[i];
        } else if (apart) {
            copyRow(from, to, count);
        } else if (to <= from) {
            // No byte is read after it was written: a plain move gives the same.
            std::memmove(to, from, count);
        } else {
            for (size_t i = 0; i < count; ++i) to[i] = from[i];
        }
    }
}

}  // namespace

void copyBlock(Display& display, int sourcePage, int sourceX, int sourceY, int width, int height,
               int targetPage, int targetX, int targetY) {
    copyRectangle<false>(display, sourcePage, sourceX, sourceY, width, height, targetPage, targetX, targetY);
}

void copyBlockTransparent(Display& display, int sourcePage, int sourceX, int sourceY, int width, int height,
                          int targetPage, int targetX, int targetY) {
    copyRectangle<true>(display, sourcePage, sourceX, sourceY, width, height, targetPage, targetX, targetY);
}
