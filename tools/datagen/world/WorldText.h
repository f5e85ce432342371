// A world as text, for review and for users who edit and share worlds. A
// world directory holds two files:
//   map.txt      header, terrain legend (one character per terrain tile),
//                the 101 x 101 terrain map row by row, and the overlay bytes
//                of cells that no object record accounts for;
//   objects.tsv  one object record per line with every field, including the
//                overlay byte of the record's cell.
// Any world file turns into text and back into the same bytes.
#pragma once

#include <filesystem>

#include "ground/GameState.h"
#include "datagen/world/TileTable.h"

// Fills the world part of a fresh state: maps, header, object table.
// Throws std::runtime_error naming the file and line of the first error.
GameState readWorldText(const std::filesystem::path& directory);

// Writes map.txt and objects.tsv into the directory (created if needed);
// the tile table names the terrain legend. Throws std::runtime_error when a
// file cannot be written.
void writeWorldText(const GameState& world, const TileTable& tiles, const std::filesystem::path& directory);
