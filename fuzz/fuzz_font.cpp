// Feeds one input as font file and draws its first bytes as text with every
// text operation, centred and near the page edges, and on the text screen of
// start-up and exit, in rows past its edges. The first byte tells how long
// the text is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MemoryPlatform.h"
#include "platform/TextScreen.h"
#include "text/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryPlatform platform;
    platform.setFile(data, size);
    auto display = std::make_unique<TextDisplay>(platform);
    loadFont(*display, "FUZZ.FNT");
    if (size == 0) return 0;

    const size_t length = std::min<size_t>(data[0], size - 1);
    const std::string text(data + 1, data + 1 + length);
    const char* cText = text.c_str();
    int32_t number = 0;
    for (size_t i = 0; i < std::min<size_t>(length, 4); ++i) number = static_cast<int32_t>(number * 256u + data[1 + i]);

    drawText(*display, 5, cText, -1, 96, 255, -1);
    drawText(*display, 0, cText, 310, 195, 13, 7);
    drawText(*display, 4, cText, -20000, -4, 13, 0);
    drawNumber(*display, 5, number, 316, 196, 255, 0);
    drawNumber(*display, 3, number, -7, 0, 255, 0);
    drawNumberRight(*display, 5, number, 4, -3, 255, 1);
    typeText(*display, cText, -1, 192, 255, -1);
    typeText(*display, cText, 300, 0, 255, 2);
    typeTextShadowed(*display, cText, 30, 260, 194, 255, -1);
    typeTextShadowed(*display, cText, 260, 30, -7, 255, 3);

    TextFont textFont{};
    std::copy(data, data + std::min(size, textFont.size()), textFont.begin());
    const std::vector<std::string> rows(27, std::string(data, data + std::min<size_t>(size, 84)));
    if (renderTextScreen(rows, textFont).pixels.size() != size_t{640} * 400 * 3) __builtin_trap();
    return 0;
}
