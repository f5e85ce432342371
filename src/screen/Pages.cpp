/*
 * Moves whole pages of pixels, keeps the working and the saved palette, and runs the screen
 * transitions. The wipes and the dissolve write straight into the screen page, while the fade
 * leaves the pixels alone and changes only the colours sent to the display. The saved palette is
 * shared: savePalette fills it, restorePalette reads it and fadeOut uses it as scratch space.
 */
#include "screen/Pages.h"

#include <algorithm>
#include <cstring>

namespace {

// The closing rectangle of both wipes: in step k the columns k and 319 - k
// over all rows, then the rows k and 199 - k between them, then the pause.
// pixelAt(offset) gives the value each pixel receives.
template <typename PixelAt>
void wipeScreen(Display& display, uint8_t stepDelayMs, PixelAt pixelAt) {
    uint8_t* screen = display.page(kScreenPage);
    auto set = [&](int x, int y) {
        const int offset = y * kScreenWidth + x;
        screen[offset] = pixelAt(offset);
    };
    const int right = kScreenWidth - 1;
    const int bottom = kScreenHeight - 1;
    // The 100 steps are half the height, so the last one fills the middle rows 99 and 100. Step 10
    // sets columns 10 and 309, then rows 10 and 189 from column 10 to 309; the columns further out
    // were filled by earlier steps.
    for (int k = 0; k < 100; ++k) {
        for (int j = 0; j < 100; ++j) {
            set(k, j);
            set(right - k, j);
            set(k, bottom - j);
            set(right - k, bottom - j);
        }
        for (int j = k; j < 160; ++j) {
            set(j, k);
            set(right - j, k);
            set(right - j, bottom - k);
            set(j, bottom - k);
        }
        display.platform.delayMs(stepDelayMs);
    }
}

}  // namespace

void copyPage(Display& display, int source, int target) {
    const uint8_t* from = display.page(source);
    uint8_t* to = display.page(target);
    // memcpy must not be given overlapping memory, so copying a page onto itself is skipped.
    if (from != to) std::memcpy(to, from, kPageSize);
}

void showPage(Display& display, int page) {
    traceScene(display, trace::show, page);
    copyPage(display, page, kScreenPage);
}

void saveScreenToPage(Display& display, int page) {
    if (isOffscreenPage(page)) copyPage(display, kScreenPage, page);
}

void clearPage(Display& display, int colour, int page) {
    if (!isOffscreenPage(page)) traceScene(display, trace::cleared, colour);
    std::memset(display.page(page), static_cast<uint8_t>(colour), kPageSize);
}

void applyPalette(Display& display) {
    traceScene(display, trace::paletteApplied);
    display.platform.setDac(display.screen.palette.data());
}

void savePalette(Display& display) {
    traceScene(display, trace::paletteSaved);
    display.screen.savedPalette = display.screen.palette;
}

// Changes only the palette in memory; the display keeps its colours until applyPalette sends them.
void restorePalette(Display& display) {
    traceScene(display, trace::paletteRestored);
    display.screen.palette = display.screen.savedPalette;
}

// Overwrites the saved palette and leaves it all zero, so restorePalette afterwards gives black.
// The current palette is untouched, and applyPalette brings its colours back.
void fadeOut(Display& display, int8_t stepDelayMs) {
    Palette& working = display.screen.savedPalette;
    working = display.screen.palette;
    // The brightest component sets the number of steps: with components 63 and 20 there are 63,
    // and the 20 stays at zero after its twentieth.
    const int steps = *std::max_element(working.begin(), working.end());
    traceScene(display, trace::fade, steps, std::max<int>(stepDelayMs, 0));
    for (int step = 0; step < steps; ++step) {
        for (uint8_t& component : working)
            if (component > 0) --component;
        display.platform.setDac(working.data());
        display.platform.delayMs(std::max<int>(stepDelayMs, 0));
    }
}

// x -> 17x + 87 runs through all 65,536 values, so the first 64,000
// accepted offsets hit every pixel once.
uint16_t nextDissolveOffset(uint16_t offset) {
    do {
        // The cast keeps the value modulo 65,536. From 3760 the first result is 64007, beyond the
        // page, so the loop goes on to 39630.
        offset = static_cast<uint16_t>(17 * offset + 87);
    } while (offset >= kPageSize);
    return offset;
}

void dissolveToScreen(Display& display, int page) {
    traceScene(display, trace::dissolve, page);
    const uint8_t* source = display.page(page);
    uint8_t* screen = display.page(kScreenPage);
    uint16_t offset = 0;
    // Offset 87 comes first and offset 0 as the 64,000th; the remaining 1,535 copies only repeat
    // pixels already set.
    for (int copy = 0; copy < 65535; ++copy) {
        offset = nextDissolveOffset(offset);
        screen[offset] = source[offset];
    }
}

void wipeToColour(Display& display, int colour, uint8_t stepDelayMs) {
    traceScene(display, trace::wipe, colour, int{stepDelayMs});
    const uint8_t value = static_cast<uint8_t>(colour);
    wipeScreen(display, stepDelayMs, [value](int) { return value; });
}

void wipeInPage(Display& display, uint8_t stepDelayMs) {
    traceScene(display, trace::wipeIn, int{stepDelayMs});
    // The picture must already stand complete in the compose page, since each pixel is taken from
    // the same offset there.
    const uint8_t* source = display.page(kComposePage);
    wipeScreen(display, stepDelayMs, [source](int offset) { return source[offset]; });
}
