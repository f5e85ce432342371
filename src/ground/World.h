// Cells, keys and object searches over the world tables.
#pragma once

#include <cstdint>
#include <string>

#include "ground/Game.h"

struct Cell {
    int x = 0;
    int y = 0;
};

constexpr int cellIndex(int x, int y) { return x * kMapSize + y; }
constexpr int cellKey(int x, int y) { return y * kMapStride + x; }
constexpr Cell keyToCell(int key) { return Cell{key - (key / kMapStride) * kMapStride, key / kMapStride}; }
constexpr bool insideMap(int x, int y) { return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize; }

// The terrain of a cell; cells off the map read as impassable (0).
inline uint8_t terrainAt(const GameState& state, int x, int y) {
    return insideMap(x, y) ? state.terrainMap[cellIndex(x, y)] : 0;
}

// Lowest object 1..319 standing on the key, else -1.
int16_t findObjectAtKey(const GameState& state, int key);
// Lowest object 1..319 of the kind, else 0.
int16_t findObjectOfKind(const GameState& state, int kind);
// 799 random tries, then a scan; 0 when the table holds none of the kind.
int16_t pickRandomObjectOfKind(Game& game, int kind);
// The record's name, at most its nine bytes even when no zero ends it.
std::string objectName(const WorldObject& object);

int randomBelow(Game& game, int k);
