// The repository's data/ directory, found from this file's place in the tree,
// and the default world compiled from its text sources.
#pragma once

#include <filesystem>

#include "ground/GameState.h"
#include "datagen/world/TileTable.h"
#include "datagen/world/WorldText.h"

inline std::filesystem::path repositoryData() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

inline const TileTable& defaultTiles() {
    static const TileTable tiles = readTileTable(repositoryData() / "tiles.tsv");
    return tiles;
}

inline const GameState& defaultWorld() {
    static const GameState world = readWorldText(repositoryData() / "world");
    return world;
}
