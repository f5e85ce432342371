// The screen's context: the off-screen pages, the palette and the mouse, on
// the music's context (the click waits keep the song going).
#pragma once

#include <array>
#include <cstdint>

#include "music/Jukebox.h"

using Page = std::array<uint8_t, kPageSize>;

// The pages by what they hold by convention.
constexpr int kScreenPage = 0;
constexpr int kFramePage = 1;    // the overworld frame
constexpr int kTerrainPage = 2;  // the terrain tile sheet
constexpr int kOverlayPage = 3;  // the overlay tile sheet
constexpr int kScenePage = 4;    // the current scene's picture
constexpr int kComposePage = 5;  // where frames are composed and files are read through
using Palette = std::array<uint8_t, 768>;

// Pages 1..5 are off-screen buffers; every other number is the screen.
constexpr bool isOffscreenPage(int page) { return page >= 1 && page <= 5; }

struct ScreenState {
    std::array<Page, 5> offscreen{};  // pages 1..5
    Palette palette{};
    Palette savedPalette{};
    // Results of the last box load, kept until the next one.
    uint16_t boxWidth = 0;
    uint16_t boxHeight = 0;
    uint32_t boxPixelCount = 0;
};

struct InputState {
    int16_t mouseX = 0, mouseY = 0;
    int16_t mouseButtonState = 0;
    int16_t pressCount = 0;
    int16_t pressX = 0, pressY = 0;
    uint8_t mouseCursorShown = 0;
    uint8_t mouseCursorHidden = 1;
};

struct Display : Jukebox {
    using Jukebox::Jukebox;

    ScreenState screen;
    InputState input;

    uint8_t* page(int number) {
        if (isOffscreenPage(number)) return screen.offscreen[number - 1].data();
        return platform.screen();
    }
};
