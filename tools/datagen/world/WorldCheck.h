// The design rules of a playable world: what the story, the view, the
// marching Salan and the new world order rely on. Each violation is one
// line of plain text; a world that passes yields none.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"
#include "datagen/world/TileTable.h"

std::vector<std::string> checkWorld(const GameState& world, const TileTable& tiles);
