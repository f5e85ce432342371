// Feeds one input as saved game and as world: whatever the loaders accept
// is then played for a while in the overworld, with the clock running and
// every message box answered, so that no accepted value reads outside the
// map or the tables.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "MemoryPlatform.h"
#include "core/GameFiles.h"
#include "core/NewGame.h"
#include "core/Overworld.h"

namespace {

// Clicks the message boxes' OK button on every other read and ends the run
// after a fixed number of reads; the calendar moves a second per 50 reads.
class ClickingPlatform : public MemoryPlatform {
public:
    MouseReading readMouse() override { return next(); }
    MouseReading mousePosition() override { return {260, 118, 0}; }
    LeftPressReading readLeftPress() override { return {next().buttons, 0, 260, 118}; }
    int64_t calendarSeconds() override { return reads_ / 50; }

private:
    MouseReading next() {
        if (++reads_ > 1000) throw QuitRequested{};
        return {260, 118, static_cast<int>(reads_ & 1)};
    }
    int reads_ = 0;
};

void play(Game& game) {
    try {
        runOverworld(game);
    } catch (const QuitRequested&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        ClickingPlatform platform;
        platform.setFile(data, size);
        auto game = std::make_unique<Game>(platform);
        game->passRate = 1000;
        if (readSavedGame(*game, "FUZZ.EST")) play(*game);
    }
    {
        ClickingPlatform platform;
        platform.setFile(data, size);
        auto game = std::make_unique<Game>(platform);
        game->passRate = 1000;
        setNormalView(game->state);
        setFileName(*game, "FUZZ.WLD");
        if (readWorld(*game) && initNewGame(*game)) play(*game);
    }
    return 0;
}
