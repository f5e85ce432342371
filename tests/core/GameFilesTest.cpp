#include "ground/GameFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "core/HandWorld.h"
#include "frame/Overworld.h"
#include "ground/WorldFiles.h"
#include "support/GameFixture.h"

namespace {

class GameFilesTest : public GameFixture {
protected:
    std::vector<uint8_t> savedBytes(const std::string& name) const {
        // A file that cannot be opened gives an empty vector here, not an error, so it shows up in
        // the comparison with the expected bytes.
        std::ifstream in(savesDir() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeSave(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(savesDir() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

void fillEverySavedField(GameState& state) {
    giveEverySavedByteItsOwnValue(state);
    // ... within what a loader keeps as it is.
    for (WorldObject& object : state.objectTable) object.cellKey %= 10201;
    state.neutralCastle = 17;
    state.pantraOrderObject = 18;
    state.cheapTown = 19;
    state.dearTown = 20;
    state.dungeonValue = 21;
    state.counter(Counter::kActressTown) = 22;
    state.counter(Counter::kDancerTown) = 23;
    state.roamers[kFirstRaider] = {31, 32, RoamerState::kMarching};
    state.roamers[kSecondRaider] = {33, 34, RoamerState::kArrivedFromBelow};
    state.roamers[kGatherer] = {35, 36, RoamerState::kWaiting};
    state.gangCellKey = 4321;
    state.vehicleDir = 3;
    for (int i = 0; i < kTeleportMarkCount; ++i) state.teleportMarks[i] = {uint8_t(10 + i), uint8_t(90 - i)};
    state.viewX = 40;
    state.viewY = 60;
    state.partyX = 43;
    state.partyY = 62;
}

TEST_F(GameFilesTest, SavedGameRoundTripRestoresEveryField) {
    GameState& state = game().state;
    fillEverySavedField(state);
    const std::vector<uint8_t> expected = encodeSavedGame(state);
    ASSERT_TRUE(writeSavedGame(game(), "ROUND.EST"));
    EXPECT_EQ(savedBytes("ROUND.EST"), expected);

    state = GameState{};
    state.stepCounter = 77;
    state.viewCols = 5;  // the view form is not part of the file
    state.tickCount = 9;
    ASSERT_TRUE(readSavedGame(game(), "ROUND.EST"));
    EXPECT_EQ(encodeSavedGame(state), expected);
    EXPECT_TRUE(gameIsSaved(game()));  // quitting right away asks nothing
    EXPECT_EQ(state.stepCounter, 77);
    EXPECT_EQ(state.viewCols, 5);
    EXPECT_EQ(state.tickCount, 9);
}

TEST_F(GameFilesTest, BadFilesAreRefusedAndTheGameStaysAsItWas) {
    GameState& state = game().state;
    fillEverySavedField(state);
    const std::vector<uint8_t> before = encodeSavedGame(state);

    std::vector<uint8_t> shortSave = before;
    shortSave.pop_back();
    writeSave("SHORT.EST", shortSave);
    std::vector<uint8_t> farKey = before;
    farKey[10201 * 2 + 53 * 5 + 10] = 0xD9;  // object 5's cell key: 10,201
    farKey[10201 * 2 + 53 * 5 + 11] = 0x27;
    writeSave("FARKEY.EST", farKey);
    for (const char* name : {"MISSING.EST", "SHORT.EST", "FARKEY.EST"}) {
        EXPECT_FALSE(readSavedGame(game(), name)) << name;
        EXPECT_EQ(encodeSavedGame(state), before) << name;
    }

    std::vector<uint8_t> world = encodeWorld(GameState{});
    world.pop_back();
    writeDataFile("SHORT.WLD", world);
    world.push_back(0);
    world[kWorldObjectsOffset + 53 * 3 + 10] = 0xFF;  // object 3's key: 65,535
    world[kWorldObjectsOffset + 53 * 3 + 11] = 0xFF;
    writeDataFile("FARKEY.WLD", world);
    for (const char* name : {"MISSING.WLD", "SHORT.WLD", "FARKEY.WLD"}) {
        setFileName(game(), name);
        EXPECT_FALSE(readWorld(game())) << name;
        EXPECT_EQ(encodeSavedGame(state), before) << name;
    }
}

TEST_F(GameFilesTest, ValuesPointingOutsideTheirTablesAreCutBack) {
    GameState written;
    written.roamers[kFirstRaider].unit = 320;
    written.roamers[kFirstRaider].target = 4;
    written.roamers[kFirstRaider].state = RoamerState::kMarching;
    written.roamers[kSecondRaider].unit = 5000;
    written.roamers[kSecondRaider].target = 7;
    written.roamers[kSecondRaider].state = RoamerState::kMarching;
    written.roamers[kGatherer].target = -3;
    written.neutralCastle = 400;
    written.pantraOrderObject = 320;
    written.cheapTown = -1;
    written.dearTown = -1;
    written.dungeonValue = 320;
    written.counter(Counter::kActressTown) = 320;
    written.counter(Counter::kDancerTown) = 999;
    written.gangCellKey = 10201;
    written.vehicleDir = 7;
    written.teleportMarks[3] = {200, 101};
    written.viewX = -50;  // the party would stand far off the map
    written.viewY = 300;
    writeSave("WILD.EST", encodeSavedGame(written));

    ASSERT_TRUE(readSavedGame(game(), "WILD.EST"));
    const GameState& state = game().state;
    EXPECT_EQ(state.roamers[kFirstRaider].unit, 0);
    EXPECT_EQ(state.roamers[kFirstRaider].target, 0);
    EXPECT_EQ(state.roamers[kFirstRaider].state, RoamerState::kWaiting);  // waits for a fresh assignment
    EXPECT_EQ(state.roamers[kSecondRaider].unit, 0);
    EXPECT_EQ(state.roamers[kSecondRaider].target, 0);
    EXPECT_EQ(state.roamers[kSecondRaider].state, RoamerState::kWaiting);
    EXPECT_EQ(state.roamers[kGatherer].state, RoamerState::kWaiting);
    EXPECT_EQ(state.neutralCastle, 0);
    EXPECT_EQ(state.pantraOrderObject, 0);
    EXPECT_EQ(state.cheapTown, 0);
    EXPECT_EQ(state.dearTown, 0);
    EXPECT_EQ(state.dungeonValue, 0);
    EXPECT_EQ(state.counter(Counter::kActressTown), 0);
    EXPECT_EQ(state.counter(Counter::kDancerTown), 0);
    EXPECT_EQ(state.gangCellKey, 0);
    EXPECT_EQ(state.vehicleDir, 2);
    EXPECT_EQ(state.teleportMarks[3].x, 100);
    EXPECT_EQ(state.teleportMarks[3].y, 100);
    // In the normal view the party's cell (viewX + 3, viewY + 2) is on the map.
    EXPECT_EQ(state.viewX, -3);
    EXPECT_EQ(state.viewY, 98);

    // Just beyond the other ends.
    for (const int dir : {0, 5}) {
        written = GameState{};
        written.vehicleDir = static_cast<int16_t>(dir);
        written.viewX = 98;
        written.viewY = -3;
        writeSave("WILD.EST", encodeSavedGame(written));
        ASSERT_TRUE(readSavedGame(game(), "WILD.EST"));
        EXPECT_EQ(state.vehicleDir, 2) << dir;
        EXPECT_EQ(state.viewX, 97) << dir;
        EXPECT_EQ(state.viewY, -2) << dir;
    }
}

// The first and last value of each range are a game's own values: they load
// as written.
TEST_F(GameFilesTest, ValuesAtTheEndsOfTheirRangesAreKept) {
    struct Case {
        const char* what;
        int16_t object;   // a number of the object table
        uint16_t cellKey;
        int16_t vehicleDir;
        int16_t viewX, viewY;  // the party's cell on the edge of the map
    };
    const Case cases[] = {
        {"low", 0, 0, 1, -3, -2},
        {"high", 319, 10200, 4, 97, 98},
    };
    for (const Case& c : cases) {
        GameState written;
        fillEverySavedField(written);
        written.objectTable[9].cellKey = c.cellKey;
        written.neutralCastle = static_cast<uint16_t>(c.object);
        written.pantraOrderObject = c.object;
        written.cheapTown = c.object;
        written.counter(Counter::kDancerTown) = c.object;
        // A roamer whose draw found no unit keeps its target and state.
        written.roamers[kFirstRaider] = {0, c.object, RoamerState::kArrivedFromLeft};
        written.roamers[kSecondRaider] = {c.object, 0, RoamerState::kArrivedFromRight};
        written.gangCellKey = static_cast<int16_t>(c.cellKey);
        written.vehicleDir = c.vehicleDir;
        written.teleportMarks[6] = {uint8_t(c.cellKey % 101), uint8_t(c.cellKey / 101)};
        written.viewX = c.viewX;
        written.viewY = c.viewY;
        written.partyX = static_cast<int16_t>(c.viewX + 3);
        written.partyY = static_cast<int16_t>(c.viewY + 2);
        writeSave("EDGE.EST", encodeSavedGame(written));
        ASSERT_TRUE(readSavedGame(game(), "EDGE.EST")) << c.what;
        EXPECT_EQ(encodeSavedGame(game().state), encodeSavedGame(written)) << c.what;
    }
}

// Each value that names a record, a cell or a heading is kept up to the end
// of its table and cut back one beyond.
// Each value that names a record, a cell, a heading or the view's place is
// kept up to the end of its table and cut back one beyond.
TEST_F(GameFilesTest, ValuesAreKeptUpToTheEndOfTheirTables) {
    struct Case {
        const char* what;
        std::function<void(GameState&, int)> set;
        std::function<int(const GameState&)> get;
        int written, loaded;
    };
    const auto number = [](auto GameState::*field) {
        return std::pair{std::function<void(GameState&, int)>([field](GameState& s, int v) { s.*field = v; }),
                         std::function<int(const GameState&)>([field](const GameState& s) { return int(s.*field); })};
    };
    std::vector<Case> cases;
    const auto add = [&](const char* what, auto field, std::initializer_list<std::pair<int, int>> values) {
        for (const auto& [written, loaded] : values) cases.push_back({what, field.first, field.second, written, loaded});
    };
    const std::initializer_list<std::pair<int, int>> records = {{319, 319}, {320, 0}, {0, 0}, {-1, 0}};
    add("neutral castle", number(&GameState::neutralCastle), {{319, 319}, {320, 0}});
    add("order's town", number(&GameState::pantraOrderObject), records);
    add("cheap town", number(&GameState::cheapTown), records);
    add("dear town", number(&GameState::dearTown), records);
    add("dungeon", number(&GameState::dungeonValue), records);
    const auto counter = [](Counter entry) {
        return std::pair{std::function<void(GameState&, int)>([entry](GameState& s, int v) { s.counter(entry) = int16_t(v); }),
                         std::function<int(const GameState&)>([entry](const GameState& s) { return int(s.counter(entry)); })};
    };
    add("actress's town", counter(Counter::kActressTown), records);
    add("dancer's town", counter(Counter::kDancerTown), records);
    add("gang's cell", number(&GameState::gangCellKey), {{10200, 10200}, {10201, 0}, {0, 0}, {-1, 0}});
    add("heading", number(&GameState::vehicleDir), {{0, 2}, {1, 1}, {4, 4}, {5, 2}});
    const auto mark = [](bool row) {
        return std::pair{std::function<void(GameState&, int)>([row](GameState& s, int v) {
                             (row ? s.teleportMarks[6].y : s.teleportMarks[6].x) = uint8_t(v);
                         }),
                         std::function<int(const GameState&)>(
                             [row](const GameState& s) { return int(row ? s.teleportMarks[6].y : s.teleportMarks[6].x); })};
    };
    add("mark's column", mark(false), {{100, 100}, {101, 100}});
    add("mark's row", mark(true), {{100, 100}, {101, 100}});
    // Roamer A's unit and target: a record, or the roamer waits for a new assignment.
    const auto roamer = [](bool target) {
        return std::pair{std::function<void(GameState&, int)>([target](GameState& s, int v) {
                             s.roamers[kFirstRaider] = {7, 8, RoamerState::kArrivedFromLeft};
                             (target ? s.roamers[kFirstRaider].target : s.roamers[kFirstRaider].unit) = int16_t(v);
                         }),
                         std::function<int(const GameState&)>([](const GameState& s) {
                             const Roamer& a = s.roamers[kFirstRaider];
                             return a.state == RoamerState::kArrivedFromLeft ? (a.unit == 7 ? a.target : a.unit) : -99;
                         })};
    };
    add("roamer's unit", roamer(false), {{319, 319}, {0, 0}, {320, -99}, {-1, -99}});
    add("roamer's target", roamer(true), {{319, 319}, {0, 0}, {320, -99}, {-1, -99}});
    // The party's cell stays on the map: in the normal view it is three
    // columns and two rows into the view.
    const auto view = [](bool row) {
        return std::pair{std::function<void(GameState&, int)>([row](GameState& s, int v) {
                             s.viewX = s.viewY = 40;
                             (row ? s.viewY : s.viewX) = int16_t(v);
                             s.partyX = int16_t(s.viewX + 3);
                             s.partyY = int16_t(s.viewY + 2);
                         }),
                         std::function<int(const GameState&)>([row](const GameState& s) { return int(row ? s.viewY : s.viewX); })};
    };
    add("view's column", view(false), {{-3, -3}, {-4, -3}, {97, 97}, {98, 97}});
    add("view's row", view(true), {{-2, -2}, {-3, -2}, {98, 98}, {99, 98}});

    for (const Case& c : cases) {
        GameState written;
        written.viewX = written.viewY = 40;
        written.partyX = 43;
        written.partyY = 42;
        c.set(written, c.written);
        writeSave("EDGE.EST", encodeSavedGame(written));
        game().state = GameState{};
        setNormalView(game().state);
        ASSERT_TRUE(readSavedGame(game(), "EDGE.EST")) << c.what;
        EXPECT_EQ(c.get(game().state), c.loaded) << c.what << " written as " << c.written;
    }
}

TEST_F(GameFilesTest, AGameSavedInTheOtherViewFormKeepsThePartyOnItsCell) {
    struct Case {
        const char* savedIn;
        uint8_t col, row;  // the party's place in the view when saved
        uint8_t loadCol, loadRow;
    };
    // The party's cell (8, 15) is what must survive, not the view's corner. Saved in the normal
    // view the corner is (5, 13); loaded where the party stands at column 2, row 1 of the view, it
    // has to become (6, 14).
    for (const Case& c : {Case{"normal", 3, 2, 2, 1}, Case{"close", 2, 1, 3, 2}, Case{"same", 3, 2, 3, 2}}) {
        GameState written;
        written.partyX = 8;
        written.partyY = 15;
        written.viewX = static_cast<int16_t>(8 - c.col);
        written.viewY = static_cast<int16_t>(15 - c.row);
        writeSave("FORM.EST", encodeSavedGame(written));
        GameState& state = game().state;
        state.viewPartyCol = c.loadCol;
        state.viewPartyRow = c.loadRow;
        ASSERT_TRUE(readSavedGame(game(), "FORM.EST")) << c.savedIn;
        EXPECT_EQ(state.viewX + state.viewPartyCol, 8) << c.savedIn;
        EXPECT_EQ(state.viewY + state.viewPartyRow, 15) << c.savedIn;
    }
}

TEST_F(GameFilesTest, WorldsComeFromTheSavesDirectoryToo) {
    GameState world;
    world.terrainMap[cellIndex(4, 5)] = 9;
    world.worldHeaderValue = 0x01020304;
    placeObject(world, 7, Kind::kCastle, 3, 3, 24, "BURGA");
    writeSave("OWN.WLD", encodeWorld(world));

    game().state.chips = 1234;  // not part of a world
    // The file was written as OWN.WLD and is asked for in small letters, so the name's case must
    // not matter.
    setFileName(game(), "own.wld");
    ASSERT_TRUE(readWorld(game()));
    const GameState& state = game().state;
    EXPECT_EQ(state.terrainMap[cellIndex(4, 5)], 9);
    EXPECT_EQ(state.worldHeaderValue, 0x01020304u);
    EXPECT_EQ(state.objectTable[7].kind, Kind::kCastle);
    EXPECT_EQ(state.chips, 1234);
}

}  // namespace
