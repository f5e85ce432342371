// Feeds one input as message file: reads entries across the whole range of
// entry numbers, then shows it as chained pages with both speakers, with the
// talking face and as a question, clicking through, so that no count, size
// or marker reads or writes outside the buffers or keeps a chain going.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "MemoryPlatform.h"
#include "scenes/dialogues/DialoguePages.h"

namespace {

// Clicks on the lowest answer bar on every other read; a run ends after a
// fixed number of reads.
class ClickingPlatform : public MemoryPlatform {
public:
    MouseReading readMouse() override { return next(); }
    MouseReading mousePosition() override { return {320, 190, 0}; }
    LeftPressReading readLeftPress() override { return {next().buttons, 0, 320, 190}; }

private:
    MouseReading next() {
        if (++reads_ > 2000) throw QuitRequested{};
        return {320, 190, static_cast<int>(reads_ & 1)};
    }
    int reads_ = 0;
};

// The page keeps its shape whatever the file held.
void checkPage(const Game& game) {
    if (game.messageLastLine >= kMessageMaxLines) __builtin_trap();
    for (const TextLine& line : game.messageLines)
        if (std::memchr(line.data(), 0, line.size()) == nullptr) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClickingPlatform platform;
    platform.setFile(data, size);
    auto game = std::make_unique<Game>(platform);
    for (int entry : {0, 1, 2, 100, 254, 255, 256, -1}) {
        readMessageEntry(*game, entry, "E3.MES");
        checkPage(*game);
    }
    const int first = size > 0 ? data[0] : 0;
    try {
        showDialogueEntries(*game, first, 60, 310, 138, 190, 3, true);
        checkPage(*game);
        showTalkingDialogue(*game, first / 2, 80, 310, 60, 100, 4, false);
        checkPage(*game);
        askDialogueChoice(*game, first / 3);
        checkPage(*game);
    } catch (const QuitRequested&) {
    }
    return 0;
}
