// Feeds one input as .MCP, .MCB and .PIC file through the picture loaders
// and draws the box at the place its header names, on and off the page.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "MemoryPlatform.h"
#include "screen/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryPlatform platform;
    platform.setFile(data, size);
    auto game = std::make_unique<Game>(platform);

    loadPicture(*game, 5, 4, "FUZZ.MCP", 1);
    loadPicture(*game, 5, 0, "FUZZ.MCP", 0);
    loadPicture(*game, 3, 3, "FUZZ.MCP", 1);  // decoding over its own bytes

    loadBoxFile(*game, 5, "FUZZ.MCB");
    const ScreenState& screen = game->screen;
    const int16_t headerX = size >= 6 ? static_cast<int16_t>(data[4] | (data[5] << 8)) : 0;
    const int16_t headerY = size >= 8 ? static_cast<int16_t>(data[6] | (data[7] << 8)) : 0;
    drawBox(*game, 5, 0, screen.boxPixelCount, screen.boxWidth, 20, 20);
    drawBox(*game, 5, 4, screen.boxPixelCount, screen.boxWidth, headerX, headerY);
    drawBox(*game, 5, 4, screen.boxPixelCount, screen.boxWidth, 300, 190);
    loadBoxFile(*game, 0, "FUZZ.MCB");

    loadRawPicture(*game, 5, "FUZZ.PIC");
    return 0;
}
