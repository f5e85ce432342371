/*
 * Builds the line that names a place and its cell, and looks up object records, sending numbers
 * outside the table to record 0.
 */
#include "ground/ObjectLocation.h"

#include <string>

#include "ground/World.h"

namespace {
constexpr size_t kNameColumns = 10;
}  // namespace

const WorldObject& placeRecord(const GameState& state, int object) {
    return inRange(object, 0, kObjectCount - 1) ? state.objectTable[object] : state.objectTable[0];
}

WorldObject& placeRecord(GameState& state, int object) {
    // Writing through the result for a bad number changes record 0.
    return inRange(object, 0, kObjectCount - 1) ? state.objectTable[object] : state.objectTable[0];
}

void formatObjectLocation(Game& game, int object) {
    const WorldObject& record = placeRecord(game.state, object);
    std::string line = objectName(record);
    if (line.size() < kNameColumns) line.append(kNameColumns - line.size(), '.');
    // With 101 cells to a row, key 1223 gives X 11 and Y 12.
    const int key = record.cellKey;
    line += "  X " + std::to_string(key % kMapStride) + "   Y " + std::to_string(key / kMapStride);
    setFileName(game, line);
}
