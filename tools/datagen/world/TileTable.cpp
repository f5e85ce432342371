/*
 * Loads the tile table from tab-separated text into two lists, single tiles and pixel blocks, and
 * answers lookups by scanning them from the front. A comma in the second column decides which of
 * the two lists a row joins. The lookups return pointers into the tile list, so these hold only as
 * long as the list is neither changed nor destroyed.
 */
#include "datagen/world/TileTable.h"

#include <fstream>
#include <stdexcept>

#include "datagen/world/TextFields.h"

namespace {

constexpr int kTileSize = 32;
constexpr int kTilesPerRow = 10;

Sheet parseSheet(const std::string& text) {
    if (text == "terrain") return Sheet::Terrain;
    if (text == "overlay") return Sheet::Overlay;
    throw std::invalid_argument("unknown sheet \"" + text + "\"");
}

// A lone "-" means no kinds. An empty part, as in "1,,2", is refused because parseInteger accepts
// no empty text.
std::vector<int> parseKinds(const std::string& text) {
    std::vector<int> kinds;
    if (text == "-") return kinds;
    for (const std::string& part : splitFields(text, ',')) kinds.push_back(parseInteger(part, 0, 255, "kind"));
    return kinds;
}

std::optional<uint32_t> parseColour(const std::string& text) {
    if (text == "-") return std::nullopt;
    // The test for exactly six hex digits comes first because std::stoul alone would also take a
    // sign, a "0x" prefix or trailing letters.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::invalid_argument("colour \"" + text + "\" is not six hex digits");
    return static_cast<uint32_t>(std::stoul(text, nullptr, 16));
}

}  // namespace

const TileEntry* TileTable::find(Sheet sheet, int tile) const {
    for (const TileEntry& entry : tiles)
        if (entry.sheet == sheet && entry.tile == tile) return &entry;
    return nullptr;
}

const TileEntry* TileTable::findByName(Sheet sheet, const std::string& name) const {
    for (const TileEntry& entry : tiles)
        if (entry.sheet == sheet && entry.name == name) return &entry;
    return nullptr;
}

// If several overlay tiles list the same kind, the one listed first in the file wins.
const TileEntry* TileTable::overlayForKind(int kind) const {
    for (const TileEntry& entry : tiles)
        if (entry.sheet == Sheet::Overlay)
            for (int k : entry.kinds)
                if (k == kind) return &entry;
    return nullptr;
}

bool TileTable::overlapsBlock(Sheet sheet, int tile) const {
    // Tiles are numbered row by row, ten to a row: tile 23 has its top left corner at x 96, y 64.
    const int left = kTileSize * (tile % kTilesPerRow), top = kTileSize * (tile / kTilesPerRow);
    for (const SheetBlock& block : blocks) {
        if (block.sheet != sheet) continue;
        // Areas that merely touch count as apart: a block from x 0 with width 32 does not overlap
        // a tile whose left edge is 32.
        const bool apart = block.x + block.width <= left || left + kTileSize <= block.x ||
                           block.y + block.height <= top || top + kTileSize <= block.y;
        if (!apart) return true;
    }
    return false;
}

TileTable readTileTable(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    TileTable table;
    std::string line;
    bool headerSeen = false;
    // The count also covers blank lines and comments, so the number in an error message matches
    // the line in the file.
    for (int number = 1; readTextLine(stream, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (!headerSeen) {  // the column names
            headerSeen = true;
            continue;
        }
        try {
            const std::vector<std::string> fields = splitFields(line, '\t');
            if (fields.size() != 6) throw std::invalid_argument("expected 6 columns, found " + std::to_string(fields.size()));
            const Sheet sheet = parseSheet(fields[0]);
            if (fields[1].find(',') != std::string::npos) {
                const std::vector<std::string> box = splitFields(fields[1], ',');
                if (box.size() != 4) throw std::invalid_argument("a block is x,y,w,h");
                SheetBlock block{sheet,
                                 parseInteger(box[0], 0, 319, "block x"),
                                 parseInteger(box[1], 0, 199, "block y"),
                                 parseInteger(box[2], 1, 320, "block width"),
                                 parseInteger(box[3], 1, 200, "block height"),
                                 fields[2],
                                 fields[5]};
                table.blocks.push_back(block);
            } else {
                TileEntry entry{sheet, parseInteger(fields[1], 0, 59, "tile"), fields[2],
                                parseKinds(fields[3]), parseColour(fields[4]), fields[5]};
                // The same number may appear once on each sheet. Names are not compared, and
                // findByName returns the first match.
                if (table.find(sheet, entry.tile)) throw std::invalid_argument("tile listed twice");
                table.tiles.push_back(entry);
            }
        } catch (const std::invalid_argument& error) {
            // Only std::invalid_argument is caught here, the type that the field parsers and the
            // checks above throw; it leaves as std::runtime_error with the place added.
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return table;
}
