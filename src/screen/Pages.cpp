#include "screen/Pages.h"

#include <algorithm>
#include <cstring>

namespace {

// The closing rectangle of both wipes: in step k the columns k and 319 - k
// over all rows, then the rows k and 199 - k between them, then the pause.
// pixelAt(offset) gives the value each pixel receives.
template <typename PixelAt>
void wipeScreen(Game& game, uint8_t stepDelayMs, PixelAt pixelAt) {
    uint8_t* screen = game.page(kScreenPage);
    auto set = [&](int x, int y) {
        const int offset = y * kScreenWidth + x;
        screen[offset] = pixelAt(offset);
    };
    const int right = kScreenWidth - 1;
    const int bottom = kScreenHeight - 1;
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
        game.platform.delayMs(stepDelayMs);
    }
}

}  // namespace

void copyPage(Game& game, int source, int target) {
    const uint8_t* from = game.page(source);
    uint8_t* to = game.page(target);
    if (from != to) std::memcpy(to, from, kPageSize);
}

void showPage(Game& game, int page) {
    traceScene(game, trace::show, page);
    copyPage(game, page, kScreenPage);
}

void saveScreenToPage(Game& game, int page) {
    if (isOffscreenPage(page)) copyPage(game, kScreenPage, page);
}

void clearPage(Game& game, int colour, int page) {
    if (!isOffscreenPage(page)) traceScene(game, trace::cleared, colour);
    std::memset(game.page(page), static_cast<uint8_t>(colour), kPageSize);
}

void applyPalette(Game& game) {
    traceScene(game, trace::paletteApplied);
    game.platform.setDac(game.screen.palette.data());
}

void savePalette(Game& game) {
    traceScene(game, trace::paletteSaved);
    game.screen.savedPalette = game.screen.palette;
}

void restorePalette(Game& game) {
    traceScene(game, trace::paletteRestored);
    game.screen.palette = game.screen.savedPalette;
}

void fadeOut(Game& game, int8_t stepDelayMs) {
    Palette& working = game.screen.savedPalette;
    working = game.screen.palette;
    const int steps = *std::max_element(working.begin(), working.end());
    traceScene(game, trace::fade, steps, std::max<int>(stepDelayMs, 0));
    for (int step = 0; step < steps; ++step) {
        for (uint8_t& component : working)
            if (component > 0) --component;
        game.platform.setDac(working.data());
        game.platform.delayMs(std::max<int>(stepDelayMs, 0));
    }
}

// x -> 17x + 87 runs through all 65,536 values, so the first 64,000
// accepted offsets hit every pixel once.
uint16_t nextDissolveOffset(uint16_t offset) {
    do {
        offset = static_cast<uint16_t>(17 * offset + 87);
    } while (offset >= kPageSize);
    return offset;
}

void dissolveToScreen(Game& game, int page) {
    traceScene(game, trace::dissolve, page);
    const uint8_t* source = game.page(page);
    uint8_t* screen = game.page(kScreenPage);
    uint16_t offset = 0;
    for (int copy = 0; copy < 65535; ++copy) {
        offset = nextDissolveOffset(offset);
        screen[offset] = source[offset];
    }
}

void wipeToColour(Game& game, int colour, uint8_t stepDelayMs) {
    traceScene(game, trace::wipe, colour, int{stepDelayMs});
    const uint8_t value = static_cast<uint8_t>(colour);
    wipeScreen(game, stepDelayMs, [value](int) { return value; });
}

void wipeInPage(Game& game, uint8_t stepDelayMs) {
    traceScene(game, trace::wipeIn, int{stepDelayMs});
    const uint8_t* source = game.page(kComposePage);
    wipeScreen(game, stepDelayMs, [source](int offset) { return source[offset]; });
}
