// Small hand-built worlds for the core's tests: sea everywhere, with the
// land and the objects each test places.
#pragma once

#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "core/World.h"
#include "core/WorldFiles.h"
#include "support/SceneDriver.h"  // the clicks of the scripts

constexpr uint8_t kSea = 0;
constexpr uint8_t kSnow = 1;
constexpr uint8_t kExplored = 0x80;

inline void fillLand(GameState& state, int left, int top, int right, int bottom, uint8_t terrain = kSnow) {
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y) state.terrainMap[cellIndex(x, y)] = terrain;
}

inline uint8_t& overlayAt(GameState& state, int x, int y) { return state.objectMap[cellIndex(x, y)]; }

// Object n of the kind at (x, y), drawn with the overlay tile.
inline WorldObject& placeObject(GameState& state, int n, uint8_t kind, int x, int y, uint8_t tile,
                                const std::string& name = "") {
    WorldObject& object = state.objectTable[n];
    object = WorldObject{};
    object.kind = kind;
    object.cellKey = static_cast<uint16_t>(cellKey(x, y));
    for (size_t i = 0; i < name.size() && i < 8; ++i) object.name[i] = name[i];
    overlayAt(state, x, y) = tile;
    return object;
}

// Every saved byte gets a value of its own, so that a field written, read or
// set at the wrong place shows.
inline void giveEverySavedByteItsOwnValue(GameState& state) {
    std::vector<uint8_t> bytes(kSavedGameSize);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 7 + 3) % 251);
    decodeSavedGame(bytes, state);
}
