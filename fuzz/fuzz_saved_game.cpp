// Feeds one input as saved game (see PlayedFile.h for how it is laid out;
// the default is a new game on the default world): the decoder must give
// back every byte, and a game the loader accepts is played on through the
// click stream as the start menu plays it, so that every value the loader
// keeps or clamps is used by the overworld, its panels and the scenes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "PlayedFile.h"
#include "ground/GameFiles.h"
#include "ground/GameState.h"
#include "frame/NewGame.h"
#include "frame/Overworld.h"
#include "frame/StartMenu.h"
#include "ground/World.h"
#include "ground/WorldFiles.h"
#include "ground/MessageBox.h"

namespace {

// The object table follows the two map layers.
constexpr size_t kSavedGameObjectsOffset = 2 * kMapCells;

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

bool objectNumber(int value) { return value >= 0 && value < kObjectCount; }

// What the loader promises of a game it accepts, whatever the file held.
void checkLoaded(const GameState& state) {
    bool held = objectNumber(state.neutralCastle) && objectNumber(state.pantraOrderObject) &&
                objectNumber(state.cheapTown) && objectNumber(state.dearTown) && objectNumber(state.dungeonValue) &&
                objectNumber(state.counter(Counter::kActressTown)) && objectNumber(state.counter(Counter::kDancerTown));
    for (const Roamer& roamer : state.roamers) held = held && objectNumber(roamer.unit) && objectNumber(roamer.target);
    held = held && state.gangCellKey >= 0 && state.gangCellKey < kMapCells && state.vehicleDir >= 1 &&
           state.vehicleDir <= 4;
    for (const TeleportMark& mark : state.teleportMarks) held = held && mark.x < kMapSize && mark.y < kMapSize;
    for (const WorldObject& object : state.objectTable) held = held && object.cellKey < kMapCells;
    held = held && insideMap(state.viewX + state.viewPartyCol, state.viewY + state.viewPartyRow);
    if (!held) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    defaultSavedGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::PlayedFile played = fuzz::splitInput(data, size, defaultSavedGame(), kSavedGameSize,
                                                       kSavedGameObjectsOffset);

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
        checkLoaded(game->state);
        fuzz::standOn(game->state, played.object);
        loadOverworldPictures(*game);
        startPlay(*game);
        runOverworld(*game);
    } catch (const QuitRequested&) {
    }
    return 0;
}
