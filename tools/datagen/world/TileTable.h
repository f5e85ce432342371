// data/tiles.tsv: what every tile of the two overworld sheets shows, which
// object kinds wear which overlay tile, and the sheet areas that scenes cut
// out as blocks. The world compiler, its checker and the art generator all
// read this one table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class Sheet { Terrain, Overlay };

struct TileEntry {
    Sheet sheet = Sheet::Terrain;
    int tile = 0;
    std::string name;
    std::vector<int> kinds;         // object kinds drawn with this overlay tile
    std::optional<uint32_t> colour;  // 0xRRGGBB on the review map
    std::string meaning;
};

struct SheetBlock {
    Sheet sheet = Sheet::Overlay;
    int x = 0, y = 0, width = 0, height = 0;
    std::string name;
    std::string meaning;
};

struct TileTable {
    std::vector<TileEntry> tiles;
    std::vector<SheetBlock> blocks;

    const TileEntry* find(Sheet sheet, int tile) const;
    const TileEntry* findByName(Sheet sheet, const std::string& name) const;
    // The overlay tile an object of this kind wears, if the table gives one.
    const TileEntry* overlayForKind(int kind) const;
    // Whether tile n of the sheet overlaps one of the blocks scenes cut out.
    bool overlapsBlock(Sheet sheet, int tile) const;
};

// Throws std::runtime_error naming the file and line of a malformed entry.
TileTable readTileTable(const std::filesystem::path& file);
