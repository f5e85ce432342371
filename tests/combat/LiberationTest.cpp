/*
 * Checks what freeing the neutral castle does to the world and to the story. Most tests lay out
 * land and objects by hand, run the world rebuild on its own and then read both the object table
 * and the map, since a tile can appear without a record. The later ones play the whole liberation
 * with a script of clicks and look at the state, the trace or the screens it leaves. Places are
 * drawn at random, so tests about them seed the generator first or leave room for one outcome.
 * Loops that rebuild several times begin each round with a fresh state, as the rebuild takes free
 * records and cells.
 */
#include "scenes/combat/Liberation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/CombatTrace.h"
#include "combat/ShieldTestKit.h"
#include "core/HandWorld.h"
#include "frame/NewGame.h"
#include "frame/Overworld.h"
#include "ground/WorldFiles.h"
#include "dialogues/DialogueFixture.h"
#include "screen/layout/CombatLayout.h"
#include "support/ClickShotPlatform.h"
#include "support/GameFixture.h"
#include "support/SceneFixture.h"
#include "support/SceneDriver.h"

namespace {

constexpr uint8_t kLake = 9;
constexpr uint8_t kCampTile = 31;
constexpr uint8_t kCastleTile = 22;

// Starts at record 1, as 0 stands for no record in dungeonValue and neutralCastle. The numbers
// come out ascending, and the tests compare them with lists in that order.
std::vector<int> recordsOfKind(const GameState& state, int kind) {
    std::vector<int> found;
    for (int n = 1; n < kObjectCount; ++n)
        if (state.objectTable[n].kind == kind) found.push_back(n);
    return found;
}

// Masks the cell with kOverlayBits before comparing, so a tile is found whether its cell is
// explored or not. It does not look at the records, which lets tests count tiles and records
// apart.
std::vector<std::pair<int, int>> cellsWithTile(const GameState& state, int tile) {
    std::vector<std::pair<int, int>> found;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            if ((state.objectMap[cellIndex(x, y)] & kOverlayBits) == tile) found.emplace_back(x, y);
    return found;
}

class LiberationTest : public GameFixture {
protected:
    // A fixed seed makes the drawn places the same on each run; tests that need particular draws,
    // or many different ones, seed again.
    LiberationTest() { game().random.seed(3); }
    GameState& state() { return game().state; }
    // keep is the record of the freed castle, which stays a castle. The default 0 names no record,
    // so a castle marked by a tile then goes like the others.
    void rebuild(int keep = 0) { rebuildWorldAfterRescue(game(), keep); }
    // Follows dungeonValue to the record, so it is of use only after a rebuild that found both
    // room and a free record; with dungeonValue 0 it gives record 0.
    const WorldObject& salanCastle() { return state().objectTable[state().dungeonValue]; }
};

TEST_F(LiberationTest, TheCampsGatherInTheSalanCastleTheirWorkersEightTimes) {
    fillLand(state(), 1, 1, 99, 99);
    // Towns in records 1 to 20 leave no gap, so the two camps put over records 4 and 9 are the
    // only ones below 21 that come free.
    for (int n = 1; n <= 20; ++n) placeObject(state(), n, 1, n, 20, 1);  // towns stay
    WorldObject& first = placeObject(state(), 4, Kind::kEnemyCamp, 10, 10, kCampTile, "LAGER");
    first.value = 10;
    first.status = 3;
    // With the second camp's 30000 this makes 70000, more than 16 bits hold; the sum must stop at
    // 65000. The other types simply add up, 1 + 10 to 11 and so on.
    first.troops = {40000, 1, 2, 3, 4, 5, 6, 7};
    first.goods = {60000, 0, 0, 0, 0, 0, 0, 9};
    WorldObject& second = placeObject(state(), 9, Kind::kEnemyCamp, 90, 5, kCampTile | kExplored);
    second.value = 5;
    second.troops = {30000, 10, 20, 30, 40, 50, 60, 70};
    second.goods = {6000, 1, 2, 3, 4, 5, 6, 7};
    rebuild();

    // The camps' records are the first free ones: the castle takes the first, a dungeon the second.
    EXPECT_EQ(state().dungeonValue, 4);
    EXPECT_EQ(state().objectTable[9].kind, Kind::kDungeon);
    EXPECT_EQ(recordsOfKind(state(), Kind::kDungeon), (std::vector<int>{9, 21, 22, 23, 24, 25}));
    const WorldObject& castle = salanCastle();
    EXPECT_EQ(castle.status, 0);  // nothing of the camp is left in it
    EXPECT_NE(castle.cellKey, cellKey(10, 10));
    EXPECT_EQ(castle.kind, Kind::kSalanOwnCastle);
    EXPECT_STREQ(castle.name.data(), "SALAN !");
    EXPECT_EQ(castle.value, 120);  // (10 + 5) x 8
    EXPECT_EQ(castle.troops, (std::array<uint16_t, 8>{65000, 11, 22, 33, 44, 55, 66, 77}));
    EXPECT_EQ(castle.goods, (std::array<uint16_t, 8>{65000, 1, 2, 3, 4, 5, 6, 16}));
    EXPECT_EQ(overlayAt(state(), 10, 10), 0);
    EXPECT_EQ(overlayAt(state(), 90, 5), 0);
}

TEST_F(LiberationTest, TheWorkersTotalWrapsAtSixtyFiveThousandFiveHundredAndThirtySix) {
    fillLand(state(), 1, 1, 99, 99);
    // (5000 + 4000) x 8 is 72000, of which 6464 is left after the wrap. Unlike troops and goods,
    // the workers are not capped at 65000.
    placeObject(state(), 4, Kind::kEnemyCamp, 10, 10, kCampTile).value = 5000;
    placeObject(state(), 5, Kind::kEnemyCamp, 11, 10, kCampTile).value = 4000;
    rebuild();
    EXPECT_EQ(salanCastle().value, 72000 - 65536);
}

TEST_F(LiberationTest, CastlesPersonsAndCampsGoWhereATileMarksThem) {
    fillLand(state(), 1, 1, 99, 99);
    // goes tells whether the record must lose its kind. tileAfter is the cell's whole overlay
    // value, explored flag included, so a plain 23 also says that the flag is gone.
    struct Case {
        int object;
        uint8_t kind;
        int x, y;
        uint8_t tile;
        bool goes;
        uint8_t tileAfter;
    };
    const std::vector<Case> cases = {
        {3, Kind::kCastle, 5, 5, kCastleTile | kExplored, true, 23},  // a ruin, not explored
        {4, Kind::kCastle, 6, 5, 0, false, 0},                        // no tile on its cell: it stays
        {5, Kind::kCastle, 7, 5, kExplored, false, kExplored},       // explored, but no tile either
        {6, Kind::kPerson, 8, 5, 40, true, 0},
        {7, Kind::kEnemyCamp, 9, 5, kCampTile, true, 0},
        {8, Kind::kCastle, 10, 5, kCastleTile, false, kCastleTile},  // the freed castle
        {9, 1, 11, 5, 1, false, 1},
        {10, Kind::kConqueredCamp, 12, 5, 21, false, 21},
        {11, Kind::kSalanUnit, 13, 5, 30, false, 30},
        {12, Kind::kSalanCastle, 14, 5, 32, false, 32},
        // The map's first column and row, in records the new order does not take again.
        {300, Kind::kPerson, 0, 5, 40, true, 0},
        {301, Kind::kCastle, 5, 0, kCastleTile, true, 23},
        {302, Kind::kEnemyCamp, 0, 7, kCampTile, true, 0},
    };
    for (const Case& c : cases) placeObject(state(), c.object, c.kind, c.x, c.y, c.tile);
    // A record further down on a cell already taken is not the one found there.
    placeObject(state(), 20, Kind::kCastle, 15, 5, kCastleTile);
    // Both records name cell (15, 5), and the castle in record 20 comes first in the table. It
    // goes and leaves the ruin tile 23, while the person in record 21 stays, although one alone on
    // a marked cell would go.
    placeObject(state(), 21, Kind::kPerson, 15, 5, kCastleTile);
    // Record 8 is kept as the freed castle. Once the others have gone, the lowest free records are
    // 1, 2, 3, 6, 7, 13 and 14, enough for the Salan castle and six dungeons, so 300 to 302 stay
    // empty.
    rebuild(8);
    for (const Case& c : cases) {
        // Records that went may be taken again by the Salan's castle or a dungeon.
        EXPECT_EQ(state().objectTable[c.object].kind != c.kind, c.goes) << c.object;
        EXPECT_EQ(overlayAt(state(), c.x, c.y), c.tileAfter) << c.object;
        if (state().objectTable[c.object].kind == Kind::kEmpty) {
            EXPECT_EQ(state().objectTable[c.object].cellKey, 0) << c.object;  // a record that went stands nowhere
        }
    }
    EXPECT_NE(state().objectTable[20].kind, Kind::kCastle);
    EXPECT_EQ(state().objectTable[21].kind, Kind::kPerson);
    EXPECT_EQ(overlayAt(state(), 15, 5), 23);
}

TEST_F(LiberationTest, TheSalanCastleAndSixDungeonsLandInTheMiddleOfTheMap) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Without a fresh state the castle and dungeons of the round before would still hold
        // records 1 to 7. The generator belongs to the game, not to the state, so it is seeded
        // separately.
        state() = GameState{};
        game().random.seed(seed);
        fillLand(state(), 1, 1, 99, 99);
        fillLand(state(), 30, 30, 79, 54, kLake);  // dungeons never on a lake; the castle may be
        rebuild();
        const std::vector<int> castles = recordsOfKind(state(), Kind::kSalanOwnCastle);
        ASSERT_EQ(castles, std::vector<int>{1}) << seed;
        const Cell left = keyToCell(salanCastle().cellKey);
        EXPECT_TRUE(inRange(left.x, 30, 79) && inRange(left.y, 30, 79)) << seed;
        // The castle covers three cells side by side, tiles 34, 35 and 36 from left to right; its
        // record names the leftmost.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(overlayAt(state(), left.x + k, left.y), 34 + k) << seed;

        const std::vector<int> dungeons = recordsOfKind(state(), Kind::kDungeon);
        ASSERT_EQ(dungeons, (std::vector<int>{2, 3, 4, 5, 6, 7})) << seed;
        for (int n : dungeons) {
            const WorldObject& dungeon = state().objectTable[n];
            const Cell cell = keyToCell(dungeon.cellKey);
            // The middle runs from 30 to 79, but its rows up to 54 are lake here, which leaves
            // rows 55 to 79 for the dungeons.
            EXPECT_TRUE(inRange(cell.x, 30, 79) && inRange(cell.y, 55, 79)) << seed;
            EXPECT_EQ(overlayAt(state(), cell.x, cell.y), 37) << seed;
            EXPECT_STREQ(dungeon.name.data(), "VERLIES");
            EXPECT_EQ(dungeon.raidCount, n == 5 ? 200 : 0) << seed;  // the fourth holds the lock
        }
        EXPECT_EQ(cellsWithTile(state(), 37).size(), 6u) << seed;
    }
}

TEST_F(LiberationTest, ThePlacesAreDrawnColumnThenRowToTheEdgesOfTheMiddle) {
    fillLand(state(), 1, 1, 99, 99);
    // Each pair is a range and the value drawn from it, which is added to 30. 49 and 0 put the
    // castle at column 79, row 30; 0 and 49 put the first dungeon at column 30, row 79. A swap of
    // column and row would show at once.
    game().random.seed(seedGiving({{50, 49}, {50, 0}, {50, 0}, {50, 49}}));
    rebuild();
    EXPECT_EQ(salanCastle().cellKey, cellKey(79, 30));  // its cells reach x 81
    // Starting in column 79, the last one allowed, the castle runs on over 80 and 81: the border
    // limits its left cell, not its whole width.
    EXPECT_EQ(overlayAt(state(), 81, 30), 36);
    EXPECT_EQ(state().objectTable[2].cellKey, cellKey(30, 79));
}

TEST_F(LiberationTest, ScarceRoomIsFoundExploredCellsCounting) {
    // Three cells for the castle, six for the dungeons, all explored, one lake.
    fillLand(state(), 40, 50, 42, 50);
    for (int k = 0; k < 6; ++k) fillLand(state(), 31 + 8 * k, 77, 31 + 8 * k, 77);
    // A seventh single cell, but a lake: a dungeon put there would leave one of the six expected
    // sites out of the set.
    fillLand(state(), 70, 70, 70, 70, kLake);
    // Sets the overlay of the whole map to the explored flag alone; a search that asked for an
    // overlay of 0 would find no room at all.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) overlayAt(state(), x, y) = kExplored;
    rebuild();
    EXPECT_EQ(salanCastle().cellKey, cellKey(40, 50));
    std::set<std::pair<int, int>> sites;
    for (int n : recordsOfKind(state(), Kind::kDungeon)) {
        const Cell cell = keyToCell(state().objectTable[n].cellKey);
        sites.emplace(cell.x, cell.y);
    }
    EXPECT_EQ(sites, (std::set<std::pair<int, int>>{{31, 77}, {39, 77}, {47, 77}, {55, 77}, {63, 77}, {71, 77}}));
}

TEST_F(LiberationTest, AWorldWithoutRoomGetsWhatFitsAndTheGameGoesOn) {
    struct Case {
        const char* what;
        int castleCells;   // land for the castle at row 40
        int dungeonCells;  // single land cells at row 60
        size_t castles, dungeons;
    };
    // Two cells are too few for the castle's three, so each takes a dungeon. With three cells the
    // castle comes first and leaves the dungeons nothing, unless single cells are added.
    const std::vector<Case> cases = {
        {"no land in the middle", 0, 0, 0, 0},
        {"two cells side by side only", 2, 0, 0, 2},
        {"the castle, no room for dungeons", 3, 0, 1, 0},
        {"the castle and three dungeons", 3, 3, 1, 3},
    };
    for (const Case& c : cases) {
        state() = GameState{};
        fillLand(state(), 1, 1, 29, 29);  // land only outside the middle
        if (c.castleCells) fillLand(state(), 50, 40, 49 + c.castleCells, 40);
        for (int k = 0; k < c.dungeonCells; ++k) fillLand(state(), 35 + 2 * k, 60, 35 + 2 * k, 60);
        rebuild();
        EXPECT_EQ(recordsOfKind(state(), Kind::kSalanOwnCastle).size(), c.castles) << c.what;
        EXPECT_EQ(cellsWithTile(state(), 34).size(), c.castles) << c.what;
        EXPECT_EQ(recordsOfKind(state(), Kind::kDungeon).size(), c.dungeons) << c.what;
        EXPECT_EQ(cellsWithTile(state(), 37).size(), c.dungeons) << c.what;
        if (c.castles == 0) {
            EXPECT_EQ(state().dungeonValue, 0) << c.what;
        }
    }
}

// Land just beside the middle (row and column 80) is no room for either.
TEST_F(LiberationTest, LandJustBesideTheMiddleIsNoRoom) {
    fillLand(state(), 1, 1, 29, 29);
    // Both strips are wide enough for a castle and have cells for six dungeons, so it is their
    // position that rules them out, not a lack of space.
    fillLand(state(), 30, 80, 82, 80);
    fillLand(state(), 80, 30, 82, 79);
    rebuild();
    EXPECT_TRUE(recordsOfKind(state(), Kind::kSalanOwnCastle).empty());
    EXPECT_TRUE(recordsOfKind(state(), Kind::kDungeon).empty());
    EXPECT_TRUE(cellsWithTile(state(), 34).empty());
}

TEST_F(LiberationTest, WithoutFreeRecordsOnlyTheTilesAppear) {
    fillLand(state(), 1, 1, 99, 99);
    for (int n = 1; n < kObjectCount; ++n) state().objectTable[n].kind = 1;  // towns on cell 0, which has no tile
    state().dungeonValue = 0;
    // Setting the tiles does not depend on finding a record: one castle and six dungeons appear on
    // the map, while no town is pushed out of the table.
    rebuild();
    EXPECT_EQ(cellsWithTile(state(), 34).size(), 1u);
    EXPECT_EQ(cellsWithTile(state(), 37).size(), 6u);
    EXPECT_TRUE(recordsOfKind(state(), Kind::kSalanOwnCastle).empty());
    EXPECT_TRUE(recordsOfKind(state(), Kind::kDungeon).empty());
    EXPECT_EQ(state().dungeonValue, 0);
}

TEST_F(LiberationTest, TheFreedCastleIsTheOnlyOneAndTheStoryTurns) {
    fillLand(state(), 1, 1, 99, 99);
    placeObject(state(), 5, Kind::kCastle, 20, 20, kCastleTile, "FELS").status = 5;
    placeObject(state(), 6, Kind::kCastle, 25, 20, kCastleTile, "WALL");
    placeObject(state(), 7, Kind::kPerson, 26, 20, 40, "CASTOR");
    state().neutralCastle = 5;
    state().castleCount = 2;
    state().truceState = Truce::kHolds;
    // The open and the finished order start out different, so kRespect in the finished one
    // afterwards shows that kSupport was overwritten.
    state().pantraOrder = Order::kRespect;
    state().pantraOrderDone = Order::kSupport;
    state().pantraOrderObject = 12;
    // Three pictures; the narration before the rescue (one page: the data set
    // has no message files here), three pictures of it, the narration after.
    std::string clicks;
    for (int k = 0; k < 8; ++k) clicks += clickAnywhere();
    playScene(platform(), clicks, [&] { liberateNeutralCastle(game()); });

    EXPECT_EQ(state().objectTable[5].kind, Kind::kCastle);
    EXPECT_EQ(state().objectTable[5].status, 0);
    // Only the old kind is ruled out, not a new one: with 5 kept, records 6 and 7 are among the
    // seven lowest free ones, so dungeons take them over.
    EXPECT_NE(state().objectTable[6].kind, Kind::kCastle);
    EXPECT_NE(state().objectTable[7].kind, Kind::kPerson);
    EXPECT_EQ(overlayAt(state(), 25, 20), 23);
    EXPECT_EQ(overlayAt(state(), 26, 20), 0);
    EXPECT_EQ(state().recruitingAllowed, 1);
    EXPECT_EQ(state().truceState, Truce::kEnded);
    EXPECT_EQ(state().stage<Rescue>(), Rescue::kCastleBeaten);
    EXPECT_EQ(state().castleCount, 1);
    EXPECT_EQ(state().neutralCastle, 0);
    EXPECT_EQ(state().pantraOrderDone, Order::kRespect);
    EXPECT_EQ(state().pantraOrder, Order::kNone);
    EXPECT_EQ(state().pantraOrderObject, 0);
    EXPECT_EQ(salanCastle().kind, Kind::kSalanOwnCastle);
}

// The shipped world, rebuilt at once after a new game (every camp still
// standing): the new order always finds its places and its records.
TEST_F(LiberationTest, OnTheShippedWorldTheNewOrderAlwaysFindsItsPlaces) {
    std::ifstream file(std::filesystem::path(FROSTMARK_DATA_DIR) / "EIS.WLD", std::ios::binary);
    const std::vector<uint8_t> world{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        state() = GameState{};
        decodeWorld(world, state());
        setNormalView(state());
        // Seeded ahead of initNewGame, so that the seed named in a failure covers the new game and
        // the rebuild together.
        game().random.seed(seed);
        ASSERT_TRUE(initNewGame(game()));
        const int freed = state().neutralCastle;
        ASSERT_NE(freed, 0);
        rebuild(freed);
        EXPECT_EQ(state().objectTable[freed].kind, Kind::kCastle) << seed;
        EXPECT_EQ(recordsOfKind(state(), Kind::kCastle), std::vector<int>{freed}) << seed;
        EXPECT_TRUE(recordsOfKind(state(), Kind::kEnemyCamp).empty()) << seed;
        EXPECT_TRUE(recordsOfKind(state(), Kind::kPerson).empty()) << seed;
        ASSERT_EQ(recordsOfKind(state(), Kind::kSalanOwnCastle), std::vector<int>{state().dungeonValue}) << seed;
        const std::vector<int> dungeons = recordsOfKind(state(), Kind::kDungeon);
        ASSERT_EQ(dungeons.size(), 6u) << seed;
        int locks = 0;
        for (int n : dungeons) locks += state().objectTable[n].raidCount == 200;
        EXPECT_EQ(locks, 1) << seed;
        for (int n : dungeons) {
            const Cell cell = keyToCell(state().objectTable[n].cellKey);
            EXPECT_NE(terrainAt(state(), cell.x, cell.y), 0) << seed;
            EXPECT_NE(terrainAt(state(), cell.x, cell.y), kLake) << seed;
        }
    }
}

// The rescue as the player sees it: three pictures, each dissolved in and
// clicked away; entry 4 of "E4.MES" on black; the rescue's pictures with
// their pauses (800 ms, the flash of 100 ms, then 800 ms each) and clicks;
// entry 5 on black.
TEST_F(LiberationTest, TheRescueShowsItsPicturesAndNarrationsInOrder) {
    fillLand(state(), 1, 1, 99, 99);
    placeObject(state(), 5, Kind::kCastle, 20, 20, kCastleTile, "FELS");
    state().neutralCastle = 5;
    // Entries count from 0, so the two texts are numbers 4 and 5, after four empty ones. The #
    // ends a text and is not shown: the trace holds VORHER alone.
    writeDataFile("E4.MES", messageFile({"", "", "", "", "VORHER#", "NACHHER#"}));
    std::string clicks;
    // Eight clicks, although eleven pictures are shown: five of the rescue's eight end in a pause
    // instead and go on by themselves. The two narrations take a click each.
    for (int k = 0; k < 8; ++k) clicks += clickAnywhere();
    platform().startTrace();
    playScene(platform(), clicks, [&] { liberateNeutralCastle(game()); });
    const SceneTrace& traced = platform().sceneTrace();
    const auto withPalette = [](const char* name) {
        return SceneTrace{trace::picture(name, kScenePage, true), trace::paletteApplied(), trace::show(kScenePage)};
    };
    const auto without = [](const char* name) {
        return SceneTrace{trace::picture(name, kScenePage, false), trace::show(kScenePage)};
    };
    const SceneTrace pictures = joined({
        {trace::picture(layout::liberation::kFreeing[0].file, kScenePage, true), trace::wipe(0, 5), trace::paletteApplied(),
         trace::dissolve(kScenePage), trace::wait(), trace::picture(layout::liberation::kFreeing[1].file, kScenePage, false),
         trace::dissolve(kScenePage), trace::wait(), trace::picture(layout::liberation::kFreeing[2].file, kScenePage, false),
         trace::dissolve(kScenePage), trace::wait()},
        {trace::wipe(0, 5), trace::picture(layout::liberation::kRescue[0].file, kScenePage, true), trace::paletteApplied(),
         trace::dissolve(kScenePage), trace::pause(800)},
        without(layout::liberation::kRescue[1].file), {trace::pause(100)}, without(layout::liberation::kRescue[2].file), {trace::wait(), trace::wipe(0, 5)},
        withPalette(layout::liberation::kRescue[3].file), {trace::pause(800)}, withPalette(layout::liberation::kRescue[4].file), {trace::wait()},
        withPalette(layout::liberation::kRescue[5].file), {trace::pause(800)}, withPalette(layout::liberation::kRescue[6].file), {trace::pause(800)},
        withPalette(layout::liberation::kRescue[7].file), {trace::wait()},
    });
    // traceHas has to accept events in between, since the first narration falls inside this list.
    // The count below then rules out extras: 11 pictures, 5 pauses and 2 texts make 18.
    EXPECT_TRUE(traceHas(traced, pictures));
    EXPECT_EQ(storyOf(traced).size(), only(pictures, {TraceKind::Picture, TraceKind::Pause}).size() + 2)
        << "no other picture, pause or text:\n" << listTrace(storyOf(traced));
    // The narrations: the first between the third click and the rescue's
    // first picture, the second after its last click.
    const auto at = [&](const TraceEvent& ev) { return std::find(traced.begin(), traced.end(), ev) - traced.begin(); };
    const auto textAt = [&](const std::string& text) {
        return std::find_if(traced.begin(), traced.end(),
                            [&](const TraceEvent& ev) { return ev.kind == TraceKind::Text && ev.text == text; }) -
               traced.begin();
    };
    EXPECT_EQ(textsOf(traced), (std::vector<std::string>{"VORHER", "NACHHER"}));
    EXPECT_GT(textAt("VORHER"), at(trace::picture(layout::liberation::kFreeing[2].file, kScenePage, false)));
    EXPECT_LT(textAt("VORHER"), at(trace::picture(layout::liberation::kRescue[0].file, kScenePage, true)));
    EXPECT_GT(textAt("NACHHER"), at(trace::picture(layout::liberation::kRescue[7].file, kScenePage, true)));
    // The first narration is wiped away; the last picture waits for its click before the second.
    const auto nextAfter = [&](std::ptrdiff_t from, const TraceEvent& ev) {
        return std::find(traced.begin() + from, traced.end(), ev) - traced.begin();
    };
    EXPECT_LT(nextAfter(textAt("VORHER"), trace::wipe(0, 5)), at(trace::picture(layout::liberation::kRescue[0].file, kScenePage, true)));
    EXPECT_LT(nextAfter(at(trace::picture(layout::liberation::kRescue[7].file, kScenePage, true)), trace::wait()), textAt("NACHHER"));
}

// What the player sees at each click: both narrations on black, over
// pictures drawn in colours of their own; the freed castle in the first or
// the last record loses its pride all the same.
using LiberationSceneTest = BasicSceneFixture<ClickShotPlatform>;

TEST_F(LiberationSceneTest, TheNarrationsStandOnBlackWhereverTheFreedCastleIs) {
    // Colours 7 and 9 differ from each other and from black, which is 0, so one pixel tells what
    // is on the screen at a click.
    writePlainPicture(layout::liberation::kFreeing[2].file, 7);
    writePlainPicture(layout::liberation::kRescue[7].file, 9);
    for (const int freed : {1, kObjectCount - 1}) {
        game().state = GameState{};
        platform().screensAtClicks.clear();
        fillLand(game().state, 1, 1, 99, 99);
        placeObject(game().state, freed, Kind::kCastle, 20, 20, kCastleTile, "FELS").status = 5;
        game().state.neutralCastle = static_cast<uint16_t>(freed);
        std::string clicks;
        for (int k = 0; k < 8; ++k) clicks += clickAnywhere();
        playScene(platform(), clicks, [&] { liberateNeutralCastle(game()); });
        EXPECT_EQ(game().state.objectTable[freed].status, 0) << freed;
        const std::vector<Page>& presses = platform().screensAtClicks;
        // An ASSERT, because the lines below index up to 7 and would read past the end of a
        // shorter list.
        ASSERT_EQ(presses.size(), 8u) << freed;
        // Indices 0 to 2 are the clicks on the freeing pictures, 3 the one on the first narration,
        // 4 to 6 those in the rescue and 7 the one on the second narration.
        EXPECT_EQ(presses[2][0], 7) << "the third picture is seen before the narration";
        EXPECT_EQ(presses[3][0], 0) << "the narration before";
        EXPECT_EQ(presses[6][0], 9) << "the last picture";
        EXPECT_EQ(presses[7][0], 0) << "the narration after";
    }
}

}  // namespace
