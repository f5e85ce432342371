#include "ground/GameFiles.h"

#include <algorithm>
#include <memory>

#include "ground/World.h"
#include "ground/WorldFiles.h"

namespace {

constexpr int kLastCellKey = kMapCells - 1;  // 10,200: cell (100, 100)

// A key beyond the last cell would place an object outside the map.
bool cellKeysInsideMap(const GameState& state) {
    return std::all_of(state.objectTable.begin(), state.objectTable.end(),
                       [](const WorldObject& object) { return object.cellKey <= kLastCellKey; });
}

bool isObjectNumber(int value) { return value >= 0 && value < kObjectCount; }

template <typename Number>
void clampObjectNumber(Number& value) {
    if (!isObjectNumber(value)) value = 0;
}

// A roamer pointing at no record waits for a fresh assignment.
void clampRoamer(Roamer& roamer) {
    if (isObjectNumber(roamer.unit) && isObjectNumber(roamer.target)) return;
    roamer.unit = 0;
    roamer.target = 0;
    roamer.state = RoamerState::kWaiting;
}

int clampToRange(int value, int low, int high) { return std::min(std::max(value, low), high); }

// Values that index tables or the map are cut back into them, so that no
// later scene reads outside; everything else is kept as written.
void clampSavedGame(GameState& state) {
    clampObjectNumber(state.neutralCastle);
    clampObjectNumber(state.pantraOrderObject);
    clampObjectNumber(state.cheapTown);
    clampObjectNumber(state.dearTown);
    clampObjectNumber(state.dungeonValue);
    clampObjectNumber(state.counter(Counter::kActressTown));
    clampObjectNumber(state.counter(Counter::kDancerTown));
    for (Roamer& roamer : state.roamers) clampRoamer(roamer);
    if (state.gangCellKey < 0 || state.gangCellKey > kLastCellKey) state.gangCellKey = 0;
    if (state.vehicleDir < 1 || state.vehicleDir > 4) state.vehicleDir = 2;
    for (TeleportMark& mark : state.teleportMarks) {
        mark.x = static_cast<uint8_t>(std::min<int>(mark.x, kMapSize - 1));
        mark.y = static_cast<uint8_t>(std::min<int>(mark.y, kMapSize - 1));
    }
    // The view form is not saved: a game saved in the other form has its
    // view one cell off diagonally. Move the view as the options panel does
    // when it switches the form, so that the party stays on its cell.
    const int dx = state.partyX - (state.viewX + state.viewPartyCol);
    const int dy = state.partyY - (state.viewY + state.viewPartyRow);
    if (dx == dy && (dx == 1 || dx == -1)) {
        state.viewX = static_cast<int16_t>(state.viewX + dx);
        state.viewY = static_cast<int16_t>(state.viewY + dy);
    }
    // The party's own cell stays on the map (the overworld places the party
    // from the view); the view around it may reach past the edge, where it
    // shows impassable ground.
    state.viewX = static_cast<int16_t>(clampToRange(state.viewX, -state.viewPartyCol, kMapSize - 1 - state.viewPartyCol));
    state.viewY = static_cast<int16_t>(clampToRange(state.viewY, -state.viewPartyRow, kMapSize - 1 - state.viewPartyRow));
}

}  // namespace

bool readWorld(Game& game) {
    const auto file = game.platform.readFile(FileArea::Any, game.fileNameBuffer(), kWorldFileSize);
    if (!file || file->bytes.size() < kWorldFileSize) return false;
    auto world = std::make_unique<GameState>();
    decodeWorld(file->bytes, *world);
    if (!cellKeysInsideMap(*world)) return false;
    GameState& state = game.state;
    state.terrainMap = world->terrainMap;
    state.objectMap = world->objectMap;
    state.worldHeaderValue = world->worldHeaderValue;
    state.worldHeaderText = world->worldHeaderText;
    state.objectTable = world->objectTable;
    return true;
}

bool readSavedGame(Game& game, const std::string& name) {
    const auto file = game.platform.readFile(FileArea::Saves, name, kSavedGameSize);
    if (!file || file->bytes.size() < kSavedGameSize) return false;
    // What the file does not hold (the view form, the clock) stays as it is.
    auto loaded = std::make_unique<GameState>(game.state);
    decodeSavedGame(file->bytes, *loaded);
    if (!cellKeysInsideMap(*loaded)) return false;
    clampSavedGame(*loaded);
    game.state = *loaded;
    game.savedGame = encodeSavedGame(game.state);
    return true;
}

bool writeSavedGame(Game& game, const std::string& name) {
    std::vector<uint8_t> bytes = encodeSavedGame(game.state);
    if (!game.platform.writeFile(FileArea::Saves, name, bytes)) return false;
    game.savedGame = std::move(bytes);
    return true;
}

bool gameIsSaved(const Game& game) { return !game.savedGame.empty() && encodeSavedGame(game.state) == game.savedGame; }
