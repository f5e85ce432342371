// The town visit with the prices of the day; currentObject names the town.
#pragma once

#include "ground/Game.h"

void runTownScene(Game& game);

// The record the town scenes work on: currentObject, or record 0 (never a
// town) when a bad saved game names none.
inline WorldObject& currentTown(GameState& state) {
    return state.objectTable[state.currentObject < kObjectCount ? state.currentObject : 0];
}
