// Feeds one input as world file (see PlayedFile.h for how it is laid out):
// the decoder must give back every byte, and a world the game accepts is
// started as a new game and played through the click stream, with the world
// clock running, so that no value the file holds reads or writes outside the
// map or the tables once the game acts on it. The party starts on the
// object the input names, so that its scene meets the record as written.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "PlayedFile.h"
#include "frame/Overworld.h"
#include "frame/StartMenu.h"
#include "ground/WorldFiles.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::dataSet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::PlayedFile played = fuzz::splitInput(data, size, fuzz::dataFile("EIS.WLD"), kWorldFileSize,
                                                       kWorldObjectsOffset);

    auto decoded = std::make_unique<GameState>();
    decodeWorld(played.file, *decoded);
    if (encodeWorld(*decoded) != played.file) __builtin_trap();

    fuzz::FuzzPlatform platform;
    platform.putFile(FileArea::Data, "FUZZ.WLD", played.file);
    platform.loadScript(played.script);
    auto game = fuzz::newGame(platform);
    game->worldFileName = "FUZZ.WLD";
    try {
        if (startNewGame(*game)) {
            fuzz::standOn(game->state, played.object);
            runOverworld(*game);
        }
    } catch (const QuitRequested&) {
    }
    return 0;
}
