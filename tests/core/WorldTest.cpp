#include "ground/World.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "text/Font.h"

namespace {

class WorldTest : public GameFixture {
protected:
    WorldObject& object(int n) { return game().state.objectTable[n]; }
    void place(int n, uint8_t kind, int x, int y) {
        object(n).kind = kind;
        object(n).cellKey = static_cast<uint16_t>(cellKey(x, y));
    }
};

TEST(CellEncoding, KeyAndIndexOfTheSameCellDiffer) {
    EXPECT_EQ(cellKey(10, 3), 313);
    EXPECT_EQ(cellIndex(10, 3), 1013);
    EXPECT_EQ(cellKey(7, 7), cellIndex(7, 7));
    EXPECT_EQ(cellIndex(100, 100), kMapCells - 1);
    for (const Cell cell : {Cell{0, 0}, Cell{10, 3}, Cell{3, 10}, Cell{100, 0}, Cell{0, 100}, Cell{100, 100}}) {
        const Cell back = keyToCell(cellKey(cell.x, cell.y));
        EXPECT_EQ(back.x, cell.x);
        EXPECT_EQ(back.y, cell.y);
    }
}

TEST_F(WorldTest, FindObjectAtKeyTakesTheLowestRecordFromOne) {
    place(0, Kind::kPerson, 10, 3);  // record 0 is never searched
    EXPECT_EQ(findObjectAtKey(game().state, 313), -1);
    place(57, Kind::kCastle, 10, 3);
    place(12, Kind::kPerson, 10, 3);
    place(319, Kind::kTownFirst, 4, 9);
    EXPECT_EQ(findObjectAtKey(game().state, 313), 12);
    EXPECT_EQ(findObjectAtKey(game().state, cellKey(4, 9)), 319);
    EXPECT_EQ(findObjectAtKey(game().state, 1013), -1);  // the index is no key
}

TEST_F(WorldTest, FindObjectOfKindTakesTheLowestRecordFromOne) {
    place(0, Kind::kPantraCastle, 1, 1);
    EXPECT_EQ(findObjectOfKind(game().state, Kind::kPantraCastle), 0);
    place(200, Kind::kPantraCastle, 5, 5);
    place(150, Kind::kPantraCastle, 6, 6);
    EXPECT_EQ(findObjectOfKind(game().state, Kind::kPantraCastle), 150);
    EXPECT_EQ(findObjectOfKind(game().state, Kind::kSalanOwnCastle), 0);
}

// An object beaten or gone keeps its record with kind 0 and key 0.
TEST_F(WorldTest, RemovedObjectsAreNeverFoundByKind) {
    for (int n = 1; n < kObjectCount; ++n) object(n).cellKey = 5000;
    place(40, Kind::kSalanUnit, 20, 30);
    object(40).kind = Kind::kEmpty;
    object(40).cellKey = 0;
    EXPECT_EQ(findObjectOfKind(game().state, Kind::kSalanUnit), 0);
    EXPECT_EQ(pickRandomObjectOfKind(game(), Kind::kSalanUnit), 0);
    EXPECT_EQ(findObjectAtKey(game().state, cellKey(20, 30)), -1);
    // A removed object stands on key 0, the cell (0, 0).
    EXPECT_EQ(findObjectAtKey(game().state, 0), 40);
}

TEST_F(WorldTest, RandomPickOfTheOnlyObjectOfAKindAlwaysFindsIt) {
    place(1, Kind::kTownFirst, 1, 1);
    place(319, Kind::kDigitPlace, 2, 2);
    game().random.seed(4711);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(pickRandomObjectOfKind(game(), Kind::kDigitPlace), 319);
        EXPECT_EQ(pickRandomObjectOfKind(game(), Kind::kTownFirst), 1);
    }
}

// Every other record a town: a pick draws until it names one, so seed 99
// gives these eight towns in fourteen draws (six castles drawn between),
// and the fifteenth raw draw is 9642.
TEST_F(WorldTest, RandomPickDrawsUntilItHits) {
    for (int n = 1; n < kObjectCount; ++n) place(n, n % 2 ? Kind::kTownFirst : Kind::kCastle, 1, 1);
    game().random.seed(99);
    for (const int expected : {279, 219, 247, 113, 121, 171, 203, 81})
        EXPECT_EQ(pickRandomObjectOfKind(game(), Kind::kTownFirst), expected);
    EXPECT_EQ(game().random.next(), 9642);  // no draw more, none less
}

// A kind nobody has: 799 draws in vain (seed 5's 800th draw is 22076 and
// comes next), then the search from record 1 finds nothing either.
TEST_F(WorldTest, RandomPickOfAMissingKindDrawsItsTriesAndFindsNothing) {
    game().random.seed(5);
    EXPECT_EQ(pickRandomObjectOfKind(game(), Kind::kDungeon), 0);
    EXPECT_EQ(game().random.next(), 22076);
}

// Seed 1 draws 16838, 5758, 10113, 17515, 31051, 5627: each call scales
// one fresh draw r to floor(r * k / 32768), in 32 bits.
TEST_F(WorldTest, RandomBelowScalesOneFreshDraw) {
    game().random.seed(1);
    const struct {
        int k, expected;
    } cases[] = {{6, 3}, {200, 35}, {1, 0}, {32768, 17515}, {65000, 61594}, {319, 54}};
    for (const auto& c : cases) EXPECT_EQ(randomBelow(game(), c.k), c.expected) << c.k;

    game().random.seed(12345);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = randomBelow(game(), 6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u);
}

// The scenes print these names with the game's font, and the shop and the
// depots tell goods apart by them: each name is there, its own, written with
// plain letters (umlauts written out) that the shipped font draws.
TEST_F(WorldTest, NamesAreDistinctAndDrawnByTheShippedFont) {
    rebuild(FROSTMARK_DATA_DIR, false);
    loadFont(game(), "C_Z88.FNT");
    const auto drawable = [&](unsigned char c) {
        if (c == ' ') return true;
        for (int row = 0; row < kGlyphHeight; ++row)
            if (game().fontTable[c * kGlyphHeight + row] != 0) return true;
        return false;
    };
    const auto check = [&](const char* table, const char* const* names, size_t count) {
        std::set<std::string> seen;
        for (size_t n = 0; n < count; ++n) {
            const std::string name = names[n];
            EXPECT_FALSE(name.empty()) << table << " " << n;
            EXPECT_TRUE(seen.insert(name).second) << table << " " << n << " repeats \"" << name << "\"";
            for (unsigned char c : name) {
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << table << " " << n << ": byte " << int(c) << " is no plain letter";
                EXPECT_TRUE(drawable(c)) << table << " " << n << ": the font has no glyph for '" << c << "'";
            }
        }
    };
    check("goods", kGoodsNames.data(), kGoodsCount);  // entry 8 is the chips' payment line
    check("troop type", kTroopTypeNames.data(), 6);  // types 6 and 7 have no name
    check("topic", kTopicNames.data() + 1, kTopicNames.size() - 1);  // topic 0 is the empty row
}

}  // namespace
