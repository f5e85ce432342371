// Feeds one input as raw picture (.PIC): copied into an off-screen page and,
// refused, into the screen page.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "MemoryPlatform.h"
#include "screen/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryPlatform platform;
    platform.setFile(data, size);
    auto display = std::make_unique<Display>(platform);
    loadRawPicture(*display, 5, "FUZZ.PIC");
    loadRawPicture(*display, 0, "FUZZ.PIC");
    return 0;
}
