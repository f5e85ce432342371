// Feeds one input as song file to the game's music calls on our FM driver:
// started, played a while (with and without sound), repeated when it ends,
// stopped. No header, instrument block or event stream may crash or hang it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "MemoryPlatform.h"
#include "music/Music.h"
#include "platform/fm/SoftFmDriver.h"

namespace {

class SongPlatform : public MemoryPlatform {
public:
    FmDriver* fmDriver() override { return &driver; }
    void delayMs(int ms) override {
        if (ms > 0) driver.advance(static_cast<uint32_t>(ms));
    }
    SoftFmDriver driver{8000};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SongPlatform platform;
    platform.setFile(data, size);
    auto jukebox = std::make_unique<Jukebox>(platform);
    initMusic(*jukebox);
    playSong(*jukebox, 0);
    std::vector<int16_t> samples(256);
    for (int round = 0; round < 16; ++round) {
        platform.driver.render(samples.data(), static_cast<int>(samples.size()));
        platform.delayMs(round * 250);
        serviceMusic(*jukebox);
    }
    stopMusic(*jukebox);
    releaseStatusByte(*jukebox);
    return 0;
}
