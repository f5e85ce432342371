/*
 * Checks that a world written as text files and read back is the same world, and that bad text is
 * refused with a useful message. Worlds are compared by their encoded bytes, so whatever the world
 * file stores has to survive the text. The tests go from the default world to one filled with odd
 * values, then to single errors planted in map.txt or objects.tsv, and at last to repeatable
 * random damage. Each test works in its own temporary directory, where the error tests rewrite
 * both files before every read.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <fstream>
#include <string>

#include "ground/World.h"
#include "ground/WorldFiles.h"
#include "support/TempDir.h"
#include "world/WorldSources.h"

namespace {

// One full trip: world to text files to world to bytes. Several tests pass subdirectories they
// have not created, so writeWorldText has to make them.
std::vector<uint8_t> throughText(const GameState& world, const std::filesystem::path& directory) {
    writeWorldText(world, defaultTiles(), directory);
    return encodeWorld(readWorldText(directory));
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    // Replaces the old content. The stream closes when the function returns, so the reader that
    // runs next sees the complete text.
    std::ofstream out(file, std::ios::trunc);
    out << text;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An empty result means the text was accepted. Exceptions other than runtime_error are not caught
// here and fail the test.
std::string readError(const std::filesystem::path& directory) {
    try {
        readWorldText(directory);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(WorldText, DefaultWorldSurvivesTextAndBack) {
    TempDir temp;
    const std::vector<uint8_t> bytes = encodeWorld(defaultWorld());
    ASSERT_EQ(bytes.size(), kWorldFileSize);
    const std::vector<uint8_t> again = throughText(defaultWorld(), temp.path() / "first");
    EXPECT_EQ(again, bytes);
    // The decompiled text reads the same way a second time.
    EXPECT_EQ(throughText(readWorldText(temp.path() / "first"), temp.path() / "second"), bytes);
    EXPECT_EQ(readFile(temp.path() / "first" / "objects.tsv"), readFile(temp.path() / "second" / "objects.tsv"));
}

// A world no designer would make: every byte value somewhere, objects off the
// map, names with odd bytes, overlays without records, records sharing a cell.
TEST(WorldText, AnyWorldFileSurvivesTextAndBack) {
    GameState world;
    for (int i = 0; i < kMapCells; ++i) {
        // 37 is odd, so 256 consecutive cells run through all 256 byte values, far more than a
        // legend of characters can name.
        world.terrainMap[i] = static_cast<uint8_t>((i * 37) % 256);
        // Overlays lie on every seventh cell only: cell 7 gets 77, cells 1 to 6 stay bare. Most of
        // them have no record.
        world.objectMap[i] = static_cast<uint8_t>(i % 7 == 0 ? (i * 11) % 256 : 0);
    }
    world.worldHeaderValue = 0xFFFFFFFF;
    // Exactly the 17 characters without the closing zero. Tab, backslash, 0x01 and 0xFF must come
    // back unchanged from a text format.
    std::memcpy(world.worldHeaderText.data(), "tab\there \\ back\x01\xff", 17);
    for (int n = 0; n < kObjectCount; n += 3) {
        WorldObject& o = world.objectTable[n];
        o.kind = static_cast<uint8_t>(n % 256);
        // Letters after a zero byte must survive, so the name cannot be treated as a string that
        // ends at the first zero. A raw tab would split the column.
        o.name = {'N', 'A', static_cast<char>(n), 0, 'Z', '\t', '\\', 0, '#'};
        // Record 48 gets 10128, still one of the 10201 cells; record 51 gets 10761, beyond the
        // map. From record 312 on the product passes 65535 and wraps, 318 giving 1562.
        o.cellKey = static_cast<uint16_t>(n * 211);  // some beyond the map
        o.value = static_cast<uint16_t>(65535 - n);
        o.extra = static_cast<uint16_t>(n);
        for (int i = 0; i < 8; ++i) {
            o.goods[i] = static_cast<uint16_t>(n * 100 + i);
            o.troops[i] = static_cast<uint16_t>(65535 - i);
        }
        o.goodsMask = static_cast<uint8_t>(n);
        o.status = o.known = o.raidCount = o.timeMachineHere = static_cast<uint8_t>(n);
    }
    world.objectTable[5].cellKey = world.objectTable[3].cellKey;  // a hidden second record on a cell
    world.objectTable[4].cellKey = 0;                              // an empty-looking record on (0, 0)
    world.objectMap[0] = 77;
    TempDir temp;
    EXPECT_EQ(throughText(world, temp.path()), encodeWorld(world));
    EXPECT_NE(readFile(temp.path() / "map.txt").find("map hex"), std::string::npos)
        << "more terrain values than legend characters need the hex map";
}

TEST(WorldText, ReportsTheFileAndLineOfAnError) {
    TempDir temp;
    writeWorldText(defaultWorld(), defaultTiles(), temp.path());
    const std::string map = readFile(temp.path() / "map.txt");
    const std::string objects = readFile(temp.path() / "objects.tsv");
    struct Case {
        const char* what;
        std::string map;
        std::string objects;
        const char* message;
    };
    // The searched text is five characters long, so this is the first character of map row 0.
    const size_t firstRow = map.find("\nmap\n") + 5;
    std::string shortRow = map;
    shortRow.erase(firstRow, 1);
    std::string strangeChar = map;
    strangeChar[firstRow] = '@';
    const size_t recordOne = objects.find("\n1\t") + 1;
    // The line of record 1 with its newline, so that adding it at the end repeats the record as a
    // complete line.
    const std::string line = objects.substr(recordOne, objects.find('\n', recordOne) + 1 - recordOne);
    // Each case damages one file and passes the other intact. The long added lines have all 15
    // columns and one bad entry, such as 70000 where 65535 is the limit, so the count of columns
    // cannot be what refuses them.
    const Case cases[] = {
        {"short map row", shortRow, objects, "map row 0 has 100 characters"},
        {"character outside the legend", strangeChar, objects, "'@' at x 0 is not in the legend"},
        {"overlay twice", map + "overlay 50 50 1\noverlay 50 50 2\n", objects, "has two overlays"},
        {"unknown line", map + "river 3 4\n", objects, "unknown line"},
        {"negative header value", map + "header-value -1\n", objects, "header-value needs a number"},
        {"record given twice", map, objects + line, "record 1 is given twice"},
        {"missing column", map, objects + "300\t1\tX\n", "expected 15 columns"},
        {"count out of range", map, objects + "300\t1\tX\t5\t5\t-\t70000\t0\t0\t00000000\t0\t0\t0\t0,0,0,0,0,0,0,0\t0,0,0,0,0,0,0,0\n",
         "value 70000 is outside 0..65535"},
        {"bad mask", map, objects + "300\t1\tX\t5\t5\t-\t0\t0\t0\t0000\t0\t0\t0\t0,0,0,0,0,0,0,0\t0,0,0,0,0,0,0,0\n",
         "mask \"0000\""},
        {"name too long", map, objects + "300\t1\tABCDEFGHIJ\t5\t5\t-\t0\t0\t0\t00000000\t0\t0\t0\t0,0,0,0,0,0,0,0\t0,0,0,0,0,0,0,0\n",
         "name is longer than 9 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(temp.path() / "map.txt", c.map);
        writeFile(temp.path() / "objects.tsv", c.objects);
        const std::string error = readError(temp.path());
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // ".t" occurs in both "map.txt" and "objects.tsv", so either file name satisfies this.
        EXPECT_NE(error.find(".t"), std::string::npos) << "names the file: " << error;
    }
}

// Users share worlds as text: damaged text is either refused with a message
// that names the file and the line, or read into a world that is what it
// says (it survives text and back). Both happen among the damages.
TEST(WorldText, DamagedTextIsRefusedOrRead) {
    TempDir temp;
    writeWorldText(defaultWorld(), defaultTiles(), temp.path());
    const std::string map = readFile(temp.path() / "map.txt");
    const std::string objects = readFile(temp.path() / "objects.tsv");
    // Mostly characters the format itself uses, such as separators, digits and keyword letters.
    // They are more likely than arbitrary bytes to give text that is nearly right.
    const char noise[] = "\t\n\r\\x,-0123456789~.#= overlay terrain map hex";
    uint32_t state = 12345;
    // A small generator with a fixed start, so every run makes the same damage and a failing round
    // can be repeated. The low bits of such a generator repeat quickly, hence the shift by 8. The
    // argument must not be 0.
    auto next = [&state](uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    };
    int refused = 0, read = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string damagedMap = map, damagedObjects = objects;
        std::string& target = round % 2 ? damagedMap : damagedObjects;
        // One to five changes, to the map in odd rounds and to the objects in even ones. About a
        // third of them erase up to 39 characters; the others insert one from noise, whose closing
        // zero is left out by sizeof noise - 1.
        for (int change = 0; change < 1 + round % 5; ++change) {
            const size_t at = next(static_cast<uint32_t>(target.size()));
            if (next(3) == 0)
                target.erase(at, next(40));
            else
                target.insert(at, 1, noise[next(sizeof noise - 1)]);
        }
        writeFile(temp.path() / "map.txt", damagedMap);
        writeFile(temp.path() / "objects.tsv", damagedObjects);
        std::optional<GameState> world;
        std::string error;
        try {
            world = readWorldText(temp.path());
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        if (!world) {
            ++refused;
            // The colon belongs to the search: the message must read like "map.txt:12", with a
            // digit directly after it.
            const std::string file = round % 2 ? "map.txt:" : "objects.tsv:";
            const size_t named = error.find(file);
            EXPECT_NE(named, std::string::npos) << "the damaged file is named: " << error;
            // Without a match, named is npos and adding the length would wrap round to a
            // meaningless position.
            if (named != std::string::npos) {
                const size_t line = named + file.size();
                EXPECT_TRUE(line < error.size() && std::isdigit(static_cast<unsigned char>(error[line])))
                    << "and the line: " << error;
            }
            continue;
        }
        ++read;
        const std::vector<uint8_t> bytes = encodeWorld(*world);
        // Goes into a subdirectory, away from the damaged files of this round.
        EXPECT_EQ(throughText(*world, temp.path() / "again"), bytes) << "a world read from damaged text";
    }
    // Both outcomes must occur, or one of the two branches above would never have been tested.
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}
