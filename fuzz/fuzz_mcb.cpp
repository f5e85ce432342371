// Feeds one input as box picture (.MCB): loaded into an off-screen page and
// drawn at the place its header names, inside, across and beyond the page
// edges, and once more loaded for the screen page, which takes no pixels.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "MemoryPlatform.h"
#include "screen/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryPlatform platform;
    platform.setFile(data, size);
    auto display = std::make_unique<Display>(platform);
    loadBoxFile(*display, 5, "FUZZ.MCB");
    const ScreenState& screen = display->screen;
    const int16_t headerX = size >= 6 ? static_cast<int16_t>(data[4] | (data[5] << 8)) : 0;
    const int16_t headerY = size >= 8 ? static_cast<int16_t>(data[6] | (data[7] << 8)) : 0;
    drawBox(*display, 5, 0, screen.boxPixelCount, screen.boxWidth, 20, 20);
    drawBox(*display, 5, 4, screen.boxPixelCount, screen.boxWidth, headerX, headerY);
    drawBox(*display, 5, 4, screen.boxPixelCount, screen.boxWidth, 300, 190);
    drawBox(*display, 5, 4, screen.boxPixelCount, screen.boxWidth, -100, -50);
    loadBoxFile(*display, 0, "FUZZ.MCB");
    return 0;
}
