#include "screen/Pictures.h"

#include <algorithm>
#include <cstring>

#include "screen/Pages.h"

namespace {

constexpr size_t kHeaderSize = 128;
constexpr size_t kPaletteSize = 768;
// The largest 320 x 200 picture any encoder writes (every pixel a run of
// one) with header and palette; longer files are read only this far.
constexpr size_t kPictureFileLimit = kHeaderSize + 2 * kPageSize + 1 + kPaletteSize;

// Decodes the run-length stream: a byte above 192 is a count (its low six
// bits) followed by the colour; any other byte is one pixel. emit(colour,
// count) gets each pixel or run, cut so that no more than pixelCount pixels
// come out. Stops at the end of the encoded bytes, dropping a count that
// has no colour after it.
template <typename Emit>
void decodeRuns(const uint8_t* encoded, size_t encodedSize, uint64_t pixelCount, Emit emit) {
    uint64_t written = 0;
    size_t position = 0;
    while (written < pixelCount && position < encodedSize) {
        const uint8_t byte = encoded[position++];
        uint8_t colour = byte;
        uint64_t count = 1;
        if (byte > 192) {
            if (position == encodedSize) return;
            count = byte & 0x3F;
            colour = encoded[position++];
        }
        count = std::min(count, pixelCount - written);
        emit(colour, static_cast<uint32_t>(count));
        written += count;
    }
}

uint16_t readWord(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

}  // namespace

void loadPicture(Display& display, int loadPage, int targetPage, const std::string& name, int withPalette) {
    traceScene(display, trace::picture, name, targetPage, withPalette == 1);
    const auto file = display.platform.readFile(FileArea::Data, name, kPictureFileLimit);
    // Too short to hold header and palette: not a picture, nothing changes.
    if (!file || file->length < kHeaderSize + kPaletteSize) return;
    const std::vector<uint8_t>& bytes = file->bytes;
    const size_t paletteStart = file->length - kPaletteSize;

    // The encoded pixels are staged in the load page, as far as it holds them.
    const size_t encodedEnd = std::min(paletteStart, bytes.size());
    const size_t staged = std::min(encodedEnd > kHeaderSize ? encodedEnd - kHeaderSize : 0, size_t{kPageSize});
    uint8_t* stage = display.page(loadPage);
    if (staged > 0) std::memcpy(stage, bytes.data() + kHeaderSize, staged);

    if (withPalette == 1 && bytes.size() == file->length) {
        for (size_t i = 0; i < kPaletteSize; ++i)
            display.screen.palette[i] = static_cast<uint8_t>(bytes[paletteStart + i] * 63 / 255);
    }

    uint8_t* target = display.page(targetPage);
    size_t next = 0;
    decodeRuns(stage, staged, kPageSize, [&](uint8_t colour, uint32_t count) {
        std::memset(target + next, colour, count);
        next += count;
    });
}

void loadBoxFile(Display& display, int page, const std::string& name) {
    const auto file = display.platform.readFile(FileArea::Data, name, kHeaderSize + kPageSize);
    // Without a whole header there is no box size: as if the file were missing.
    if (!file || file->bytes.size() < kHeaderSize) return;
    const std::vector<uint8_t>& bytes = file->bytes;
    ScreenState& screen = display.screen;
    screen.boxWidth = static_cast<uint16_t>(readWord(bytes, 8) - readWord(bytes, 4) + 1);
    screen.boxHeight = static_cast<uint16_t>(readWord(bytes, 10) - readWord(bytes, 6) + 1);
    screen.boxPixelCount = uint32_t{screen.boxWidth} * screen.boxHeight;
    if (isOffscreenPage(page))
        std::copy(bytes.begin() + kHeaderSize, bytes.end(), display.page(page));
}

void drawBox(Display& display, int sourcePage, int targetPage, uint32_t pixelCount, int width, int x, int y) {
    if (width < 1) return;
    uint8_t* target = display.page(targetPage);
    int64_t column = 0;
    int64_t row = 0;
    // Pixels that fall outside the target page are skipped, never wrapped.
    decodeRuns(display.page(sourcePage), kPageSize, pixelCount, [&](uint8_t colour, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) {
            const int64_t px = x + column;
            const int64_t py = y + row;
            if (insidePage(px, py)) target[py * kScreenWidth + px] = colour;
            if (++column == width) {
                column = 0;
                ++row;
            }
        }
    });
}

void loadRawPicture(Display& display, int page, const std::string& name) {
    if (!isOffscreenPage(page)) return;
    traceScene(display, trace::picture, name, page, false);
    const auto file = display.platform.readFile(FileArea::Data, name, kPageSize);
    if (!file) return;
    std::copy(file->bytes.begin(), file->bytes.end(), display.page(page));
}
