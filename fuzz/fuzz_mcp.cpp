// Feeds one input as full-screen picture (.MCP): decoded into an off-screen
// page and onto the screen, with and without its palette, and over the very
// page that stages its bytes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "MemoryPlatform.h"
#include "screen/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryPlatform platform;
    platform.setFile(data, size);
    auto display = std::make_unique<Display>(platform);
    loadPicture(*display, 5, 4, "FUZZ.MCP", 1);
    loadPicture(*display, 5, 0, "FUZZ.MCP", 0);
    loadPicture(*display, 3, 3, "FUZZ.MCP", 1);
    return 0;
}
