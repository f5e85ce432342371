// Feeds one input as saved game (see PlayedFile.h for how it is laid out;
// the default is a new game on the default world): the decoder must give
// back every byte, and a game the loader accepts is played on through the
// click stream as the start menu plays it, so that every value the loader
// keeps or clamps is used by the overworld, its panels and the scenes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "PlayedFile.h"
#include "core/GameFiles.h"
#include "core/NewGame.h"
#include "core/Overworld.h"
#include "core/StartMenu.h"
#include "core/WorldFiles.h"
#include "text/MessageBox.h"

namespace {

const fuzz::Bytes& defaultSavedGame() {
    static const fuzz::Bytes bytes = [] {
        fuzz::FuzzPlatform platform;
        auto game = std::make_unique<Game>(platform);
        game->random.seed(1);
        setNormalView(game->state);
        setFileName(*game, "EIS.WLD");
        if (!readWorld(*game) || !initNewGame(*game)) __builtin_trap();
        return encodeSavedGame(game->state);
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    defaultSavedGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::PlayedFile played = fuzz::splitInput(data, size, defaultSavedGame(), kSavedGameSize);

    auto decoded = std::make_unique<GameState>();
    decodeSavedGame(played.file, *decoded);
    if (encodeSavedGame(*decoded) != played.file) __builtin_trap();

    fuzz::FuzzPlatform platform;
    platform.putFile(FileArea::Saves, "FUZZ.EST", played.file);
    platform.loadScript(played.script);
    auto game = fuzz::newGame(platform);
    setNormalView(game->state);
    try {
        if (!readSavedGame(*game, "FUZZ.EST")) {
            showMessage(*game, Message::kNotASavedGame, MessageBoxPicture::kGeneral);
            return 0;
        }
        loadOverworldPictures(*game);
        startPlay(*game);
        runOverworld(*game);
    } catch (const QuitRequested&) {
    }
    return 0;
}
