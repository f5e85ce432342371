/*
 * Turns the world part of a GameState into two text files and back. On reading, map.txt comes
 * first: MapReader fills header, terrain and overlay bytes and marks the cells it set in
 * overlaySet, which readObjects goes on using, so a cell given an overlay twice is refused even
 * across the files. On writing, both files ask carriesOverlay whether a record owns a cell's
 * overlay byte, which decides between a tile column and an overlay line. Field errors are thrown
 * as std::invalid_argument and rethrown as SourceError with file and line.
 */
#include "datagen/world/WorldText.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "ground/World.h"
#include "datagen/world/TextFields.h"

namespace {

constexpr char kMapFile[] = "map.txt";
constexpr char kObjectsFile[] = "objects.tsv";
// Must match the fields read in readObjects and the columns written in writeObjects.
constexpr int kObjectColumns = 15;
// Cell keys are stored in 16 bits.
constexpr int kLargestKey = 65535;

// Characters the legend gives the terrain tiles of the default sheet; other
// values take the first free character of kSpareTerrainChars.
constexpr char kPreferredTerrainChars[] = "~._3456,=oTn^Gtav";
constexpr char kSpareTerrainChars[] =
    "ABCDEFHIJKLMNOPQRSUVWXYZbcdefghijklmpqrsuwxyz0123456789!\"$%&'()*+-/:;<>?@[\\]`{|}";

// Derives from runtime_error, not from invalid_argument, so the handlers that add file and line do
// not catch it and add them a second time.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& what)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}
};

// Without a blank, find_first_of gives npos and the whole line is the keyword. A line that starts
// with a blank has an empty keyword, which read() rejects as unknown.
std::string keyword(const std::string& line) { return line.substr(0, line.find_first_of(" \t")); }

// Drops just one separating blank; further blanks stay in the result, so header-text can begin
// with them.
std::string afterKeyword(const std::string& line) {
    const size_t space = line.find_first_of(" \t");
    return space == std::string::npos ? "" : line.substr(space + 1);
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) result.push_back(word);
    return result;
}

// Returns -1 for a character that is no hex digit; readRow tests for that before it combines the
// digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// --- map.txt -----------------------------------------------------------------

struct MapReader {
    GameState& world;
    std::filesystem::path file;
    // Rows are translated as they are read, so the legend lines must stand above the map.
    std::map<char, uint8_t> legend;
    // Marks cells whose overlay was given, even as 0. The byte in objectMap could not tell a given
    // 0 from a cell nobody mentioned.
    std::array<bool, kMapCells> overlaySet{};

    void readRow(const std::string& row, int y, bool hex, int lineNumber) {
        // Hex rows use two characters per cell: 202 for 101 cells.
        const size_t expected = hex ? 2 * kMapSize : kMapSize;
        if (row.size() != expected)
            throw SourceError(file, lineNumber, "map row " + std::to_string(y) + " has " + std::to_string(row.size()) +
                                                    " characters, expected " + std::to_string(expected));
        for (int x = 0; x < kMapSize; ++x) {
            int value = 0;
            if (hex) {
                const int high = hexDigit(row[2 * x]), low = hexDigit(row[2 * x + 1]);
                if (high < 0 || low < 0) throw SourceError(file, lineNumber, "bad hex digit in map row");
                // For example "1F" gives 1 * 16 + 15 = 31.
                value = high * 16 + low;
            } else {
                const auto found = legend.find(row[x]);
                if (found == legend.end())
                    throw SourceError(file, lineNumber, std::string("character '") + row[x] + "' at x " +
                                                            std::to_string(x) + " is not in the legend");
                value = found->second;
            }
            world.terrainMap[cellIndex(x, y)] = static_cast<uint8_t>(value);
        }
    }

    void readLegend(const std::string& line, int lineNumber) {
        const std::vector<std::string> parts = words(afterKeyword(line));
        // The symbol must be a single byte, and words() splits at blanks, so a blank can't be one.
        // Words after the value are a name for the human reader and are ignored.
        if (parts.size() < 2 || parts[0].size() != 1)
            throw SourceError(file, lineNumber, "a legend line is: terrain CHARACTER VALUE [name]");
        const char symbol = parts[0][0];
        // One character can't stand for two values, but two characters may stand for the same
        // value.
        if (legend.count(symbol)) throw SourceError(file, lineNumber, std::string("'") + symbol + "' is in the legend twice");
        try {
            legend[symbol] = static_cast<uint8_t>(parseInteger(parts[1], 0, 255, "terrain value"));
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, lineNumber, error.what());
        }
    }

    void readOverlay(const std::string& line, int lineNumber) {
        const std::vector<std::string> parts = words(afterKeyword(line));
        if (parts.size() < 3) throw SourceError(file, lineNumber, "an overlay line is: overlay X Y BYTE [note]");
        try {
            const int x = parseInteger(parts[0], 0, kMapSize - 1, "x");
            const int y = parseInteger(parts[1], 0, kMapSize - 1, "y");
            const int index = cellIndex(x, y);
            // Thrown inside the try so that the handler below adds the file and line.
            if (overlaySet[index]) throw std::invalid_argument("cell (" + parts[0] + ", " + parts[1] + ") has two overlays");
            overlaySet[index] = true;
            // This is the whole byte, with any bits outside kOverlayBits, not just the tile
            // number.
            world.objectMap[index] = static_cast<uint8_t>(parseInteger(parts[2], 0, 255, "overlay byte"));
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, lineNumber, error.what());
        }
    }

    void read() {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot read " + file.string());
        std::string line;
        bool mapSeen = false;
        for (int lineNumber = 1; readTextLine(stream, line); ++lineNumber) {
            // The blank test comes first, so line[0] exists when it is read. A comment must have
            // its # in the first column.
            if (trimmed(line).empty() || line[0] == '#') continue;
            const std::string word = keyword(line);
            if (word == "header-value") {
                const std::string digits = trimmed(afterKeyword(line));
                // At most ten digits reach stoull, so it can't overflow 64 bits; the comparison
                // then rejects ten-digit numbers such as 4294967296.
                if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoull(digits) > 0xFFFFFFFFull)
                    throw SourceError(file, lineNumber, "header-value needs a number 0..4294967295");
                world.worldHeaderValue = static_cast<uint32_t>(std::stoull(digits));
            } else if (word == "header-text") {
                std::string text;
                try {
                    text = unescapeBytes(afterKeyword(line));
                } catch (const std::invalid_argument& error) {
                    throw SourceError(file, lineNumber, error.what());
                }
                if (text.size() > world.worldHeaderText.size())
                    throw SourceError(file, lineNumber, "header-text is longer than 28 bytes");
                // Clearing first pads a short text with zeros and leaves nothing behind from an
                // earlier header-text line.
                world.worldHeaderText.fill(0);
                std::copy(text.begin(), text.end(), world.worldHeaderText.begin());
            } else if (word == "terrain") {
                readLegend(line, lineNumber);
            } else if (word == "map") {
                if (mapSeen) throw SourceError(file, lineNumber, "the map is given twice");
                mapSeen = true;
                // Any other word after "map", or none, means one legend character per cell.
                const bool hex = trimmed(afterKeyword(line)) == "hex";
                for (int y = 0; y < kMapSize; ++y) {
                    // Rows are taken directly from the stream, past the blank and comment tests
                    // above: an empty line inside the map is a row of the wrong length, and a row
                    // may begin with #.
                    if (!readTextLine(stream, line)) throw SourceError(file, lineNumber, "the map ends after " + std::to_string(y) + " rows");
                    // Counted before readRow so that an error names the row's own line; the outer
                    // loop carries on from here.
                    ++lineNumber;
                            readRow(line, y, hex, lineNumber);
                }
            } else if (word == "overlay") {
                readOverlay(line, lineNumber);
            } else {
                throw SourceError(file, lineNumber, "unknown line \"" + word + "\"");
            }
        }
        if (!mapSeen) throw SourceError(file, 1, "no map");
    }
};

// --- objects.tsv -------------------------------------------------------------

std::array<uint16_t, 8> parseCounts(const std::string& text, const std::string& what) {
    const std::vector<std::string> parts = splitFields(text, ',');
    if (parts.size() != 8) throw std::invalid_argument(what + " needs 8 numbers separated by commas");
    std::array<uint16_t, 8> counts{};
    for (int i = 0; i < 8; ++i) counts[i] = static_cast<uint16_t>(parseInteger(parts[i], 0, 65535, what));
    return counts;
}

// The digit at position g sets bit g, so the text reads from the lowest bit, the reverse of a
// binary number: "10100000" gives 1 + 4 = 5.
uint8_t parseMask(const std::string& text) {
    if (text.size() != 8 || text.find_first_not_of("01") != std::string::npos)
        throw std::invalid_argument("mask \"" + text + "\" needs 8 digits 0/1, goods 0 first");
    uint8_t mask = 0;
    for (int g = 0; g < 8; ++g)
        if (text[g] == '1') mask |= static_cast<uint8_t>(1 << g);
    return mask;
}

// Fills the object table row by row; records without a row keep the state of a fresh GameState.
// Overlay bytes go to the same objectMap that MapReader filled, so map.txt must have been read
// before.
void readObjects(const std::filesystem::path& file, GameState& world, std::array<bool, kMapCells>& overlaySet) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::array<bool, kObjectCount> recordSeen{};
    std::string line;
    for (int lineNumber = 1; readTextLine(stream, line); ++lineNumber) {
        if (trimmed(line).empty() || line[0] == '#') continue;
        try {
            const std::vector<std::string> f = splitFields(line, '\t');
            if (f.size() != kObjectColumns)
                throw std::invalid_argument("expected " + std::to_string(kObjectColumns) + " columns, found " +
                                            std::to_string(f.size()));
            const int record = parseInteger(f[0], 0, kObjectCount - 1, "record");
            if (recordSeen[record]) throw std::invalid_argument("record " + f[0] + " is given twice");
            recordSeen[record] = true;
            // Each row starts from a fresh record, so nothing carries over from the row before.
            WorldObject o;
            o.kind = static_cast<uint8_t>(parseInteger(f[1], 0, 255, "kind"));
            const std::string name = unescapeBytes(f[2]);
            if (name.size() > o.name.size()) throw std::invalid_argument("name is longer than 9 bytes");
            std::copy(name.begin(), name.end(), o.name.begin());
            const int x = parseInteger(f[3], 0, kMapSize - 1, "x");
            // y may lie below the map, up to the last row a 16-bit key can reach, because records
            // can hold keys outside the map and must survive the round trip.
            const int y = parseInteger(f[4], 0, kLargestKey / kMapStride, "y");
            const int key = cellKey(x, y);
            // On the last allowed y, a large x can still push the key over the limit.
            if (key > kLargestKey) throw std::invalid_argument("position is beyond the largest cell key");
            o.cellKey = static_cast<uint16_t>(key);
            o.value = static_cast<uint16_t>(parseInteger(f[6], 0, 65535, "value"));
            o.extra = static_cast<uint16_t>(parseInteger(f[7], 0, 65535, "extra"));
            o.status = static_cast<uint8_t>(parseInteger(f[8], 0, 255, "status"));
            o.goodsMask = parseMask(f[9]);
            o.known = static_cast<uint8_t>(parseInteger(f[10], 0, 255, "known"));
            o.raidCount = static_cast<uint8_t>(parseInteger(f[11], 0, 255, "raid"));
            o.timeMachineHere = static_cast<uint8_t>(parseInteger(f[12], 0, 255, "timemachine"));
            o.goods = parseCounts(f[13], "goods");
            o.troops = parseCounts(f[14], "troops");
            // "-" leaves the cell untouched, while a 0 claims it like any other byte and rules out
            // a second overlay there.
            if (f[5] != "-") {
                // cellIndex is meant for map cells only. x was limited when it was parsed, but y
                // was allowed to go further.
                if (y >= kMapSize) throw std::invalid_argument("an overlay tile needs a position on the map");
                const int index = cellIndex(x, y);
                if (overlaySet[index])
                    throw std::invalid_argument("cell (" + f[3] + ", " + f[4] + ") has two overlays");
                overlaySet[index] = true;
                world.objectMap[index] = static_cast<uint8_t>(parseInteger(f[5], 0, 255, "tile"));
            }
            world.objectTable[record] = o;
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, lineNumber, error.what());
        }
    }
}

// --- writing -----------------------------------------------------------------

std::string joinCounts(const std::array<uint16_t, 8>& counts) {
    std::string text;
    for (int i = 0; i < 8; ++i) text += (i ? "," : "") + std::to_string(counts[i]);
    return text;
}

// The inverse of parseMask: 5 becomes "10100000".
std::string maskText(uint8_t mask) {
    std::string text;
    for (int g = 0; g < 8; ++g) text += (mask >> g) & 1 ? '1' : '0';
    return text;
}

// Cuts only the zeros at the end. A zero byte inside the name is kept and passed to escapeBytes,
// so that the bytes can be restored.
std::string nameText(const std::array<char, 9>& name) {
    size_t length = name.size();
    while (length > 0 && name[length - 1] == 0) --length;
    return escapeBytes(std::string(name.data(), length));
}

// Must test every field that has a column: a record whose only content is an untested field would
// get no row and be lost. A new field also has to be added to readObjects, writeObjects and
// kObjectColumns.
bool isEmptyRecord(const WorldObject& o) {
    const WorldObject empty;
    return o.kind == 0 && o.name == empty.name && o.cellKey == 0 && o.value == 0 && o.extra == 0 &&
           o.goods == empty.goods && o.goodsMask == 0 && o.status == 0 && o.known == 0 && o.raidCount == 0 &&
           o.timeMachineHere == 0 && o.troops == empty.troops;
}

// The record whose row carries the overlay byte of its cell: the one the
// game finds there.
bool carriesOverlay(const GameState& world, int record) {
    const int key = world.objectTable[record].cellKey;
    // Record 0 never carries a byte. When several records share a cell, only the one the lookup
    // returns does, so the byte is not repeated in two rows; the others show "-".
    if (record == 0 || key >= kMapCells || findObjectAtKey(world, key) != record) return false;
    const Cell cell = keyToCell(key);
    return world.objectMap[cellIndex(cell.x, cell.y)] != 0;
}

// Listed in objects.tsv: every record with content, and every record that
// carries its cell's overlay byte.
bool isListed(const GameState& world, int record) {
    // An empty record has cell key 0, so the lookup may return one for that cell. writeMap then
    // leaves the byte out, and without a row here it would be in neither file.
    return !isEmptyRecord(world.objectTable[record]) || carriesOverlay(world, record);
}

// Gives a character to each terrain value that occurs on the map. If the characters run out, fits
// becomes false and the legend comes back empty, which makes writeMap switch to hex.
std::map<uint8_t, char> terrainLegend(const GameState& world, bool& fits) {
    std::array<bool, 256> used{};
    for (uint8_t value : world.terrainMap) used[value] = true;
    std::map<uint8_t, char> legend;
    std::string spare = kSpareTerrainChars;
    const std::string preferred = kPreferredTerrainChars;
    for (int value = 0; value < 256; ++value) {
        if (!used[value]) continue;
        // The position in the preferred list is the terrain value: 0 is ~ and 9 is o. The list
        // covers 0 to 16; the first used value above that takes A.
        if (value < static_cast<int>(preferred.size())) {
            legend[static_cast<uint8_t>(value)] = preferred[value];
        } else if (!spare.empty()) {
            legend[static_cast<uint8_t>(value)] = spare[0];
            spare.erase(0, 1);
        } else {
            fits = false;
            return {};
        }
    }
    fits = true;
    return legend;
}

void writeMap(const GameState& world, const TileTable& tiles, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << "# The world's terrain: one character per cell, rows from y 0 down, x 0 at the left.\n"
        << "# Legend lines: terrain CHARACTER TILE name. Overlay lines give the overlay byte of\n"
        << "# cells that no record in objects.tsv accounts for: overlay X Y BYTE.\n";
    out << "header-value " << world.worldHeaderValue << "\n";
    // Only the zeros at the end are cut; MapReader pads them back when it reads the line.
    size_t textLength = world.worldHeaderText.size();
    while (textLength > 0 && world.worldHeaderText[textLength - 1] == 0) --textLength;
    out << "header-text " << escapeBytes(std::string(world.worldHeaderText.data(), textLength)) << "\n";
    bool fits = false;
    const std::map<uint8_t, char> legend = terrainLegend(world, fits);
    // The map is ordered by value, so the same world gives its legend lines in the same order each
    // time. In hex mode it is empty and no terrain line is written.
    for (const auto& [value, symbol] : legend) {
        const TileEntry* entry = tiles.find(Sheet::Terrain, value);
        out << "terrain " << symbol << " " << int(value) << (entry ? " " + entry->name : "") << "\n";
    }
    out << (fits ? "map\n" : "map hex\n");
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            const uint8_t value = world.terrainMap[cellIndex(x, y)];
            if (fits) {
                // at() finds every value, because the legend was built from this same terrain map.
                out << legend.at(value);
            } else {
                // Two digits and the closing zero.
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", value);
                out << hex;
            }
        }
        out << "\n";
    }
    // Collects the cells whose byte will stand in a row of objects.tsv. Writing those here as well
    // would make the reader refuse the cell for having two overlays.
    std::array<bool, kMapCells> carried{};
    for (int record = 1; record < kObjectCount; ++record)
        if (carriesOverlay(world, record)) {
            const Cell cell = keyToCell(world.objectTable[record].cellKey);
            carried[cellIndex(cell.x, cell.y)] = true;
        }
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            const uint8_t byte = world.objectMap[cellIndex(x, y)];
            if (byte == 0 || carried[cellIndex(x, y)]) continue;
            // The mask serves only the search for the name; the line itself gives the full byte,
            // so no bits are lost.
            const TileEntry* entry = tiles.find(Sheet::Overlay, byte & kOverlayBits);
            out << "overlay " << x << " " << y << " " << int(byte) << (entry ? " " + entry->name : "") << "\n";
        }
    // One test at the end is enough to notice a failed open too, since a failed stream stays
    // failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeObjects(const GameState& world, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << "# The object records, one per line, separated by tabs. Records not listed are empty.\n"
        << "# tile: overlay byte of the record's cell (- for none); mask: goods traded, goods 0 first;\n"
        << "# goods, troops: 8 counts each.\n"
        << "#rec\tkind\tname\tx\ty\ttile\tvalue\textra\tstatus\tmask\tknown\traid\ttimemachine\tgoods\ttroops\n";
    for (int record = 0; record < kObjectCount; ++record) {
        const WorldObject& o = world.objectTable[record];
        if (!isListed(world, record)) continue;
        // For a key outside the map this gives a y beyond the last map row, which readObjects
        // accepts as long as the tile is "-".
        const Cell cell = keyToCell(o.cellKey);
        std::string tile = "-";
        if (carriesOverlay(world, record)) tile = std::to_string(world.objectMap[cellIndex(cell.x, cell.y)]);
        // The order of these columns must stay that of f[0] to f[14] in readObjects, which goes by
        // position and skips the heading as a comment.
        out << record << '\t' << int(o.kind) << '\t' << nameText(o.name) << '\t' << cell.x << '\t' << cell.y << '\t'
            << tile << '\t' << o.value << '\t' << o.extra << '\t' << int(o.status) << '\t' << maskText(o.goodsMask)
            << '\t' << int(o.known) << '\t' << int(o.raidCount) << '\t' << int(o.timeMachineHere) << '\t'
            << joinCounts(o.goods) << '\t' << joinCounts(o.troops) << '\n';
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

GameState readWorldText(const std::filesystem::path& directory) {
    GameState world;
    // The two empty braces are the legend and overlaySet. The reader works on world by reference,
    // so its results are in place once read() returns.
    MapReader map{world, directory / kMapFile, {}, {}};
    map.read();
    // Passing on the reader's overlaySet is what lets a clash between an overlay line and a tile
    // column be found.
    readObjects(directory / kObjectsFile, world, map.overlaySet);
    return world;
}

void writeWorldText(const GameState& world, const TileTable& tiles, const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    writeMap(world, tiles, directory / kMapFile);
    writeObjects(world, directory / kObjectsFile);
}
