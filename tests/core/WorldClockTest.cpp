#include "frame/WorldClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "core/HandWorld.h"
#include "ground/MessageBox.h"
#include "support/GameFixture.h"
#include "support/TraceMatch.h"
#include "support/Seeds.h"

namespace {

class WorldClockTest : public GameFixture {
protected:
    WorldClockTest() {
        game().random.seed(1);
        fillLand(state(), 1, 1, 99, 99);
    }
    GameState& state() { return game().state; }
    Cell cellOf(int object) { return keyToCell(state().objectTable[object].cellKey); }
};

TEST_F(WorldClockTest, MarchingEndsNextToTheTargetWithTheSideItArrivedFrom) {
    struct Case {
        int targetX, targetY;
        int expectedX, expectedY;  // where the unit ends
        RoamerState arrival;
    };
    const Case cases[] = {
        {12, 10, 11, 10, RoamerState::kArrivedFromLeft},
        {8, 10, 9, 10, RoamerState::kArrivedFromRight},
        {10, 8, 10, 9, RoamerState::kArrivedFromBelow},
        {10, 12, 10, 11, RoamerState::kArrivedFromAbove},
    };
    for (const Case& c : cases) {
        state().objectMap.fill(0);
        placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30 | kExplored);
        placeObject(state(), 2, Kind::kCastle, c.targetX, c.targetY, 24);
        EXPECT_EQ(marchStep(game(), 1, 2), c.arrival) << c.targetX << "," << c.targetY;
        EXPECT_EQ(cellOf(1).x, c.expectedX);
        EXPECT_EQ(cellOf(1).y, c.expectedY);
        // The old cell keeps only its explored bit; the new one shows the unit,
        // unexplored as it was.
        EXPECT_EQ(overlayAt(state(), 10, 10), kExplored);
        EXPECT_EQ(overlayAt(state(), c.expectedX, c.expectedY), 30);
    }
}

// A seed whose draws of 0..199 open with the given values: the first picks
// the order of the two steps toward the target, the second the way out when
// both are blocked.
uint32_t seedDrawing(std::initializer_list<int> draws) {
    std::vector<std::pair<int, int>> asked;
    for (const int draw : draws) asked.push_back({200, draw});
    return seedGiving(asked);
}

TEST_F(WorldClockTest, UpToADrawOf100TheUpOrDownStepIsTriedFirst) {
    for (const int draw : {0, 100, 101, 199}) {
        state().objectMap.fill(0);
        placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
        placeObject(state(), 2, Kind::kCastle, 14, 14, 24);
        game().random.seed(seedDrawing({draw}));
        marchStep(game(), 1, 2);
        const Cell expected = draw <= 100 ? Cell{10, 11} : Cell{11, 10};
        EXPECT_EQ(cellOf(1).x, expected.x) << draw;
        EXPECT_EQ(cellOf(1).y, expected.y) << draw;
    }
    // The least number of the generator that draws 101: 16,548 x 200 / 32,768.
    state().objectMap.fill(0);
    placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
    game().random.seed(seedWhere([](Random& probe) { return probe.next() == 16548; }));
    marchStep(game(), 1, 2);
    EXPECT_EQ(cellOf(1).x, 11);
    EXPECT_EQ(cellOf(1).y, 10);
}

// Both steps toward the target lie in the sea; the second draw names the
// sides tried, in their order.
TEST_F(WorldClockTest, BlockedTowardTheTargetTheSecondDrawPicksTheSidesTried) {
    struct Case {
        int targetX, targetY;  // diagonal, so both steps toward it exist
        int draw;
        int expectedX, expectedY;
    };
    const Case cases[] = {
        // Down-right blocked: above 150 only right, which is sea too.
        {14, 14, 151, 10, 10},
        {14, 14, 150, 9, 10},  // left, then right
        {14, 14, 51, 9, 10},   // down, left, right
        {14, 14, 50, 10, 9},   // up first
        // Up-left blocked.
        {6, 6, 101, 11, 10},  // left fails, right
        {6, 6, 100, 10, 11},  // down first
        {6, 6, 0, 10, 11},    // up fails, down
    };
    for (const Case& c : cases) {
        fillLand(state(), 1, 1, 99, 99);
        state().objectMap.fill(0);
        placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
        placeObject(state(), 2, Kind::kCastle, c.targetX, c.targetY, 24);
        const int stepX = c.targetX > 10 ? 1 : -1, stepY = c.targetY > 10 ? 1 : -1;
        state().terrainMap[cellIndex(10 + stepX, 10)] = kSea;
        state().terrainMap[cellIndex(10, 10 + stepY)] = kSea;
        game().random.seed(seedDrawing({0, c.draw}));
        marchStep(game(), 1, 2);
        EXPECT_EQ(cellOf(1).x, c.expectedX) << c.targetX << " " << c.draw;
        EXPECT_EQ(cellOf(1).y, c.expectedY) << c.targetX << " " << c.draw;
    }
}

TEST_F(WorldClockTest, AFarTargetGivesNoDirection) {
    placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
    placeObject(state(), 2, Kind::kCastle, 20, 10, 24);
    EXPECT_EQ(marchStep(game(), 1, 2), RoamerState::kMarching);
    EXPECT_EQ(cellOf(1).x, 11);
}

TEST_F(WorldClockTest, BlockedOnAllSidesTheUnitStays) {
    placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
    placeObject(state(), 2, Kind::kCastle, 20, 10, 24);
    for (const Cell around : {Cell{9, 10}, Cell{11, 10}, Cell{10, 9}, Cell{10, 11}})
        state().terrainMap[cellIndex(around.x, around.y)] = kSea;
    overlayAt(state(), 11, 10) = 2;  // and an overlay on sea changes nothing
    EXPECT_EQ(marchStep(game(), 1, 2), RoamerState::kMarching);
    EXPECT_EQ(cellOf(1).x, 10);
    EXPECT_EQ(cellOf(1).y, 10);
}

TEST_F(WorldClockTest, AUnitInThePathIsAbsorbed) {
    WorldObject& unit = placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
    WorldObject& other = placeObject(state(), 5, Kind::kSalanUnit, 11, 10, 30 | kExplored);
    placeObject(state(), 2, Kind::kCastle, 13, 10, 24);
    unit.troops[0] = 60000;
    other.troops[0] = 10000;
    unit.value = 3;
    other.value = 4;
    other.goods[0] = 5;
    other.goods[6] = 12;
    state().salanUnitCount = 7;
    state().roamers[kSecondRaider].unit = 5;
    state().roamers[kSecondRaider].state = RoamerState::kMarching;
    script(clickOk());
    platform().startTrace();

    EXPECT_EQ(marchStep(game(), 1, 2), RoamerState::kMarching);
    EXPECT_EQ(unit.troops[0], 65000);
    EXPECT_EQ(unit.value, 7);
    EXPECT_EQ(unit.goods[0], 5);
    EXPECT_EQ(unit.goods[6], 12);
    EXPECT_EQ(cellOf(1).x, 10);  // the absorbing unit stays where it was
    EXPECT_EQ(other.kind, 0);
    EXPECT_EQ(other.cellKey, 0);
    EXPECT_EQ(overlayAt(state(), 11, 10), 0);
    EXPECT_EQ(state().salanUnitCount, 6);
    EXPECT_EQ(state().roamers[kSecondRaider].state, RoamerState::kGone);
    EXPECT_STREQ(game().fileNameBuffer(), "SALANER SAMMELN SICH !!");
    EXPECT_TRUE(traceIs(only(platform().sceneTrace(), {TraceKind::Message}),
                        {trace::message(Message::kSalanGather, MessageBoxPicture::kUnitsMerge)}));
}

TEST_F(WorldClockTest, AbsorbingACampKeepsTheUnitCount) {
    placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
    placeObject(state(), 5, Kind::kEnemyCamp, 11, 10, 31);
    placeObject(state(), 2, Kind::kEnemyCamp, 12, 10, 31);
    state().salanUnitCount = 7;
    state().roamers[kGatherer].target = 5;
    script(clickOk());
    platform().startTrace();
    // Not a unit: the direction to the target is given as usual.
    EXPECT_EQ(marchStep(game(), 1, 2), RoamerState::kMarching);
    EXPECT_EQ(state().objectTable[5].kind, 0);
    EXPECT_EQ(state().salanUnitCount, 7);
    EXPECT_TRUE(traceIs(only(platform().sceneTrace(), {TraceKind::Message}),
                        {trace::message(Message::kSalanGather, MessageBoxPicture::kUnitAbsorbs)}));
    EXPECT_EQ(state().roamers[kGatherer].state, RoamerState::kGone);
}

TEST_F(WorldClockTest, TheOtherStepIsTriedWhenTheFirstIsBlocked) {
    struct Case {
        int draw;
        Cell blocked, expected;
    };
    const Case cases[] = {
        {100, {10, 11}, {11, 10}},  // down first, then right
        {101, {11, 10}, {10, 11}},  // right first, then down
    };
    for (const Case& c : cases) {
        fillLand(state(), 1, 1, 99, 99);
        state().objectMap.fill(0);
        placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
        placeObject(state(), 2, Kind::kCastle, 14, 14, 24);
        state().terrainMap[cellIndex(c.blocked.x, c.blocked.y)] = kSea;
        game().random.seed(seedDrawing({c.draw, 0}));  // were both blocked: up
        marchStep(game(), 1, 2);
        EXPECT_EQ(cellOf(1).x, c.expected.x) << c.draw;
        EXPECT_EQ(cellOf(1).y, c.expected.y) << c.draw;
    }
}

// In a corner of the map the steps beyond its edges fail like the sea.
TEST_F(WorldClockTest, StepsOffTheMapFail) {
    for (const Cell corner : {Cell{0, 0}, Cell{100, 100}}) {
        state().objectMap.fill(0);
        placeObject(state(), 1, Kind::kSalanUnit, corner.x, corner.y, 30);
        placeObject(state(), 2, Kind::kCastle, corner.x == 0 ? 2 : 98, corner.y == 0 ? 2 : 98, 24);
        game().random.seed(seedDrawing({0, 0}));  // up, down, left, right
        EXPECT_EQ(marchStep(game(), 1, 2), RoamerState::kMarching);
        EXPECT_EQ(cellOf(1).x, corner.x);
        EXPECT_EQ(cellOf(1).y, corner.y);
    }
}

// Whose unit was absorbed: that roamer waits for a new assignment; roamer C
// waits too when its target is gone.
TEST_F(WorldClockTest, AbsorbingARoamersUnitSendsThatRoamerWaiting) {
    struct Case {
        const char* whose;
        int waiting;                 // the roamer whose field names object 5 (-1: none)
        int16_t Roamer::*field;
    };
    const Case cases[] = {
        {"A's", kFirstRaider, &Roamer::unit},
        {"B's", kSecondRaider, &Roamer::unit},
        {"C's", kGatherer, &Roamer::unit},
        {"C's target", kGatherer, &Roamer::target},
        {"nobody's", -1, nullptr},
    };
    for (const Case& c : cases) {
        state().objectMap.fill(0);
        placeObject(state(), 1, Kind::kSalanUnit, 10, 10, 30);
        placeObject(state(), 5, Kind::kSalanUnit, 11, 10, 30);
        placeObject(state(), 2, Kind::kCastle, 13, 10, 24);
        state().salanUnitCount = 7;
        state().roamers = {Roamer{7, 0, RoamerState::kMarching}, Roamer{8, 0, RoamerState::kMarching},
                           Roamer{9, 10, RoamerState::kMarching}};
        if (c.field) state().roamers[c.waiting].*c.field = 5;
        script(clickOk());
        marchStep(game(), 1, 2);
        for (int roamer = 0; roamer < kRoamerCount; ++roamer)
            EXPECT_EQ(state().roamers[roamer].state, roamer == c.waiting ? RoamerState::kGone : RoamerState::kMarching)
                << c.whose;
    }
}

class ClockWindowTest : public WorldClockTest {
protected:
    ClockWindowTest() {
        for (int n = 1; n <= 6; ++n) placeObject(state(), n, Kind::kSalanUnit, 10 + 2 * n, 10, 30);
        state().salanUnitCount = 6;
        state().castleCount = 2;
        state().gamePhase = GamePhase::kFirstOrder;
        state().lastTickTime = static_cast<int32_t>(platform().calendarSeconds());
        state().tickPeriod = 3;
    }
};

TEST_F(ClockWindowTest, TicksComeEveryFourSecondsAtMostOnePerPass) {
    state().lastTickTime -= 3;
    runWorldClock(game());
    EXPECT_EQ(state().tickCount, 0);
    state().lastTickTime -= 100;
    runWorldClock(game());
    EXPECT_EQ(state().tickCount, 1);
    runWorldClock(game());
    EXPECT_EQ(state().tickCount, 1);
}

TEST_F(ClockWindowTest, FourUnitsOrFewerStandStill) {
    placeObject(state(), 50, Kind::kCastle, 30, 30, 24);
    state().roamers[kFirstRaider] = {1, 50, RoamerState::kMarching};
    state().tickCount = 4;
    state().salanUnitCount = 4;
    runWorldClock(game());
    EXPECT_EQ(cellOf(1).x, 12);
    EXPECT_EQ(cellOf(1).y, 10);
    state().salanUnitCount = 5;
    runWorldClock(game());
    EXPECT_NE(state().objectTable[1].cellKey, cellKey(12, 10));
}

// Which roamer marches in a pass: C in window 2 (and in window 4 early in
// the game with more than 16 units), A in window 4 from phase 2, B in window
// 6 from phase 3; A and B only while there are castles.
TEST_F(ClockWindowTest, EachRoamerMarchesOnlyInItsWindow) {
    struct Case {
        int16_t tick;
        GamePhase phase;
        uint8_t castles, units;
        char marches;  // 'A', 'B', 'C' or '-'
    };
    constexpr GamePhase p1 = GamePhase::kOpening, p2 = GamePhase::kFirstOrder, p3 = GamePhase::kLastraFound;
    const Case cases[] = {
        {2, p1, 2, 6, 'C'},  {2, p3, 2, 5, 'C'},  {4, p1, 2, 17, 'C'}, {4, p1, 2, 16, '-'}, {4, p2, 2, 17, 'A'},
        {4, p3, 2, 6, 'A'},  {4, p2, 0, 6, '-'},  {6, p2, 2, 6, '-'},  {6, p3, 2, 6, 'B'},  {6, p3, 0, 6, '-'},
        {3, p3, 2, 6, '-'},  {5, p3, 2, 6, '-'},  {7, p3, 2, 6, '-'},
    };
    for (const Case& c : cases) {
        state().objectMap.fill(0);
        for (int n = 1; n <= 6; ++n) placeObject(state(), n, Kind::kSalanUnit, 10 + 2 * n, 10, 30);
        placeObject(state(), 50, Kind::kCastle, 60, 60, 24);
        state().roamers = {Roamer{1, 50, RoamerState::kMarching}, Roamer{2, 50, RoamerState::kMarching},
                           Roamer{5, 50, RoamerState::kMarching}};
        state().tickCount = c.tick;
        state().gamePhase = c.phase;
        state().castleCount = c.castles;
        state().salanUnitCount = c.units;
        runWorldClock(game());
        const auto moved = [&](int unit) { return state().objectTable[unit].cellKey != cellKey(10 + 2 * unit, 10); };
        const std::string where = std::to_string(c.tick) + " " + std::to_string(static_cast<int>(c.phase)) + " " +
                                  std::to_string(c.castles) + " " + std::to_string(c.units);
        EXPECT_EQ(moved(1), c.marches == 'A') << where;
        EXPECT_EQ(moved(2), c.marches == 'B') << where;
        EXPECT_EQ(moved(5), c.marches == 'C') << where;
    }
}

TEST_F(ClockWindowTest, RoamerAArrivesAtACastleAndTakesANewAssignment) {
    // Both castles: one of the party's side and the neutral one. The attack
    // goes to currentObject; the neutral castle is never attacked.
    for (const bool neutral : {false, true}) {
        placeObject(state(), 50, Kind::kCastle, 30, 30, 24).value = 5;  // holds against an empty unit
        placeObject(state(), 40, Kind::kSalanUnit, 29, 30, 30);
        state().neutralCastle = neutral ? 50 : 0;
        state().currentObject = 0;
        state().roamers[kFirstRaider] = {40, 50, RoamerState::kArrivedFromLeft};
        state().tickCount = 4;
        state().lastTickTime = static_cast<int32_t>(platform().calendarSeconds());  // no tick in between
        // The battle shows the castle attacked and the outcome, a click each.
        script(neutral ? "" : clickAnywhere() + clickAnywhere());
        platform().startTrace();
        runWorldClock(game());
        EXPECT_EQ(state().currentObject, 50);
        // The notice of the attack names the castle's place.
        const std::vector<std::string> texts = textsOf(platform().sceneTrace());
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "..........  X 30   Y 30"), neutral ? 0 : 1) << neutral;
        EXPECT_EQ(state().roamers[kFirstRaider].state, RoamerState::kMarching) << neutral;
        EXPECT_EQ(state().objectTable[state().roamers[kFirstRaider].unit].kind, Kind::kSalanUnit);
        EXPECT_EQ(state().objectTable[state().roamers[kFirstRaider].target].kind, Kind::kCastle);
    }
}

// Arrived next to its target (states 1..4), roamer A attacks it when it is
// a castle; a unit beaten or absorbed (50, 90) or a target no longer a
// castle gives only a new assignment.
TEST_F(ClockWindowTest, RoamerAAttacksOnlyACastleItArrivedAt) {
    const struct {
        RoamerState roamerState;
        uint8_t targetKind;
        bool attacks;
    } cases[] = {
        {RoamerState::kArrivedFromRight, Kind::kCastle, true},
        {RoamerState::kArrivedFromAbove, Kind::kCastle, true},
        {RoamerState::kBeaten, Kind::kCastle, false},
        {RoamerState::kGone, Kind::kCastle, false},
        {RoamerState::kArrivedFromAbove, Kind::kSalanCastle, false},
        {RoamerState::kArrivedFromRight, Kind::kPantraCastle, false},
    };
    for (const auto& c : cases) {
        placeObject(state(), 50, c.targetKind, 30, 30, 24).value = 5;  // holds against an empty unit
        placeObject(state(), 40, Kind::kSalanUnit, 29, 30, 30);
        state().currentObject = 0;
        state().roamers[kFirstRaider] = {40, 50, c.roamerState};
        state().tickCount = 4;
        state().lastTickTime = static_cast<int32_t>(platform().calendarSeconds());  // no tick in between
        script(c.attacks ? clickAnywhere() + clickAnywhere() : "");
        platform().startTrace();
        runWorldClock(game());
        const std::string what = std::to_string(static_cast<int>(c.roamerState)) + " " + std::to_string(c.targetKind);
        EXPECT_EQ(state().currentObject, c.attacks ? 50 : 0) << what;
        EXPECT_EQ(only(platform().sceneTrace(), {TraceKind::Picture}).empty(), !c.attacks) << what;
        EXPECT_TRUE(platform().scriptUsedUp()) << what;
    }
}

TEST_F(ClockWindowTest, RoamerBIsNeverRoamerAsUnit) {
    placeObject(state(), 50, Kind::kCastle, 30, 30, 24);
    state().gamePhase = GamePhase::kLastraFound;
    state().tickCount = 6;
    for (int round = 0; round < 20; ++round) {
        state().roamers[kFirstRaider].unit = static_cast<int16_t>(1 + round % 6);
        state().roamers[kSecondRaider].state = RoamerState::kWaiting;
        runWorldClock(game());
        EXPECT_NE(state().roamers[kSecondRaider].unit, state().roamers[kFirstRaider].unit);
        EXPECT_EQ(state().roamers[kSecondRaider].state, RoamerState::kMarching);
    }
    // With a single unit left in the table roamer B cannot be drawn apart.
    for (int n = 2; n <= 6; ++n) state().objectTable[n].kind = 0;
    state().roamers[kFirstRaider].unit = 1;
    state().roamers[kSecondRaider].state = RoamerState::kWaiting;
    runWorldClock(game());
    EXPECT_EQ(state().roamers[kSecondRaider].state, RoamerState::kWaiting);
}

// Roamer C standing next to its target steps onto it and absorbs it; the
// emptied record is no target to march on, so C takes a new one at once.
TEST_F(ClockWindowTest, GathererThatAbsorbsItsTargetTakesANewOne) {
    for (const bool camp : {false, true}) {
        placeObject(state(), 20, Kind::kSalanUnit, 40, 40, 30);
        placeObject(state(), 21, camp ? Kind::kEnemyCamp : Kind::kSalanUnit, 41, 40, camp ? 31 : 30);
        placeObject(state(), 22, Kind::kEnemyCamp, 60, 60, 31);
        state().salanUnitCount = 17;
        state().gamePhase = GamePhase::kOpening;
        state().tickCount = camp ? 4 : 2;
        state().roamers[kFirstRaider].unit = 1, state().roamers[kSecondRaider].unit = 2;
        state().roamers[kGatherer] = {20, 21, RoamerState::kMarching};
        script(clickOk());
        runWorldClock(game());
        EXPECT_EQ(state().objectTable[21].kind, Kind::kEmpty) << camp;
        EXPECT_NE(state().roamers[kGatherer].target, 21) << camp;
        EXPECT_EQ(state().objectTable[state().roamers[kGatherer].target].kind,
                  camp ? Kind::kEnemyCamp : Kind::kSalanUnit)
            << camp;
    }
}

TEST_F(ClockWindowTest, EarlyGathererMarchesOnCampsInTheFourthWindow) {
    for (int n = 7; n <= 17; ++n) placeObject(state(), n, Kind::kSalanUnit, 10 + 2 * (n - 6), 20, 30);
    placeObject(state(), 100, Kind::kEnemyCamp, 50, 50, 31);
    state().salanUnitCount = 17;
    state().gamePhase = GamePhase::kOpening;
    state().tickCount = 4;
    state().roamers[kGatherer].state = RoamerState::kWaiting;
    runWorldClock(game());
    EXPECT_EQ(state().roamers[kGatherer].target, 100);
    EXPECT_EQ(state().roamers[kGatherer].state, RoamerState::kMarching);

    // The unit is drawn first, then its target: the draws 7 and 100 give
    // unit 7 marching on camp 100.
    game().random.seed(seedGiving({{kObjectCount - 1, 6}, {kObjectCount - 1, 99}}));
    state().roamers[kGatherer].state = RoamerState::kWaiting;
    runWorldClock(game());
    EXPECT_EQ(state().roamers[kGatherer].unit, 7);
    EXPECT_EQ(state().roamers[kGatherer].target, 100);

    // With 16 units the same window belongs to nobody in phase 1.
    state().salanUnitCount = 16;
    state().roamers[kGatherer].state = RoamerState::kWaiting;
    state().roamers[kGatherer].target = 0;
    runWorldClock(game());
    EXPECT_EQ(state().roamers[kGatherer].target, 0);
}

TEST_F(ClockWindowTest, GathererTakesOtherUnitsAsTargetsInTheSecondWindow) {
    state().tickCount = 2;
    state().roamers[kFirstRaider].unit = 1;
    state().roamers[kSecondRaider].unit = 2;
    state().roamers[kGatherer].state = RoamerState::kWaiting;
    for (int round = 0; round < 10; ++round) {
        runWorldClock(game());
        if (state().roamers[kGatherer].state == RoamerState::kMarching) break;
    }
    ASSERT_EQ(state().roamers[kGatherer].state, RoamerState::kMarching);
    EXPECT_EQ(state().objectTable[state().roamers[kGatherer].target].kind, Kind::kSalanUnit);
    EXPECT_NE(state().roamers[kGatherer].unit, state().roamers[kGatherer].target);
    EXPECT_NE(state().roamers[kGatherer].unit, 1);
    EXPECT_NE(state().roamers[kGatherer].unit, 2);
}


// Which roamer a pass moves: the one whose window the tick count, the phase,
// the castles and the number of units open. It takes a new assignment.
TEST_F(ClockWindowTest, EachRoamerHasItsWindow) {
    struct Case {
        const char* what;
        GamePhase phase;
        uint8_t castles, units;
        int16_t tick;
        int moving;  // the roamer that moves (-1: none)
    };
    constexpr GamePhase opening = GamePhase::kOpening, firstOrder = GamePhase::kFirstOrder,
                        lastraFound = GamePhase::kLastraFound;
    const Case cases[] = {
        {"phase 1, 17 units, 4th: C on the camps", opening, 1, 17, 4, kGatherer},
        {"phase 2, 17 units, 4th: A", firstOrder, 1, 17, 4, kFirstRaider},
        {"phase 1, 16 units, 4th: nobody", opening, 1, 16, 4, -1},
        {"phase 1, 6 units, 4th: nobody", opening, 1, 6, 4, -1},
        {"no castle, 4th: nobody", firstOrder, 0, 6, 4, -1},
        {"one castle, 4th: A", firstOrder, 1, 6, 4, kFirstRaider},
        {"phase 2, 6th: nobody", firstOrder, 1, 6, 6, -1},
        {"phase 3, 6th: B", lastraFound, 1, 6, 6, kSecondRaider},
        {"phase 3, no castle, 6th: nobody", lastraFound, 0, 6, 6, -1},
        {"2nd: C", lastraFound, 1, 6, 2, kGatherer},
    };
    placeObject(state(), 50, Kind::kCastle, 30, 30, 24);
    placeObject(state(), 100, Kind::kEnemyCamp, 50, 50, 31);
    const uint32_t units1And2 = seedGiving({{kObjectCount - 1, 0}, {kObjectCount - 1, 1}});
    for (const Case& c : cases) {
        game().random.seed(units1And2);
        state().gamePhase = c.phase;
        state().castleCount = c.castles;
        state().salanUnitCount = c.units;
        state().tickCount = c.tick;
        state().lastTickTime = static_cast<int32_t>(platform().calendarSeconds());
        for (Roamer& roamer : state().roamers) {
            roamer.unit = 0;
            roamer.state = RoamerState::kWaiting;
        }
        runWorldClock(game());
        for (int roamer = 0; roamer < kRoamerCount; ++roamer)
            EXPECT_EQ(state().roamers[roamer].state, roamer == c.moving ? RoamerState::kMarching : RoamerState::kWaiting)
                << c.what;
    }
}

// Every ending of a march is followed by a new assignment; only an arrival
// (1..4, the side the target lies on) attacks the castle.
TEST_F(ClockWindowTest, EveryEndingGivesANewAssignmentAndArrivalsAttack) {
    placeObject(state(), 50, Kind::kCastle, 30, 30, 24);
    state().neutralCastle = 50;  // its attack fights no battle
    for (const RoamerState ending : {RoamerState::kArrivedFromRight, RoamerState::kArrivedFromAbove, RoamerState::kBeaten,
                                     RoamerState::kGone, RoamerState::kWaiting}) {
        const int shown = static_cast<int>(ending);
        state().tickCount = 4;
        state().currentObject = 0;
        state().roamers[kFirstRaider] = {1, 50, ending};
        runWorldClock(game());
        EXPECT_EQ(state().roamers[kFirstRaider].state, RoamerState::kMarching) << shown;
        EXPECT_EQ(state().currentObject, hasArrived(ending) ? 50 : 0) << shown;

        state().tickCount = 2;
        state().roamers[kFirstRaider].unit = 1, state().roamers[kSecondRaider].unit = 2;
        state().roamers[kGatherer] = {3, 4, ending};
        game().random.seed(seedGiving({{kObjectCount - 1, 4}, {kObjectCount - 1, 5}}));  // units 5 and 6
        runWorldClock(game());
        EXPECT_EQ(state().roamers[kGatherer].state, RoamerState::kMarching) << shown;
    }
}

// An assignment needs a unit and a target; object 1 is one like any other.
TEST_F(ClockWindowTest, AnAssignmentNeedsAUnitAndATarget) {
    struct Case {
        const char* what;
        bool castleRaider;  // roamer A, else the early gatherer C
        std::function<void(GameState&)> change;
        uint32_t seed;
        bool marching;
    };
    const auto noUnits = [](GameState& s) {
        for (int n = 1; n <= 6; ++n) s.objectTable[n].kind = Kind::kEmpty;
    };
    const uint32_t unit1ToCamp100 = seedGiving({{kObjectCount - 1, 0}, {kObjectCount - 1, 99}});
    const Case cases[] = {
        {"C: unit 1", false, nullptr, unit1ToCamp100, true},
        {"C: camp 1", false, [](GameState& s) {
             placeObject(s, 1, Kind::kEnemyCamp, 5, 5, 31);
             s.objectTable[100].kind = Kind::kEmpty;
         }, 1, true},
        {"C: no camp", false, [](GameState& s) { s.objectTable[100].kind = Kind::kEmpty; }, 1, false},
        {"C: no unit", false, noUnits, 1, false},
        {"A: castle 1", true, [](GameState& s) {
             placeObject(s, 1, Kind::kCastle, 5, 5, 24);
             s.objectTable[50].kind = Kind::kEmpty;
         }, 1, true},
        {"A: no castle", true, [](GameState& s) { s.objectTable[50].kind = Kind::kEmpty; }, 1, false},
        {"A: no unit", true, noUnits, 1, false},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 6; ++n) placeObject(state(), n, Kind::kSalanUnit, 10 + 2 * n, 10, 30);
        placeObject(state(), 50, Kind::kCastle, 30, 30, 24);
        placeObject(state(), 100, Kind::kEnemyCamp, 50, 50, 31);
        if (c.change) c.change(state());
        state().gamePhase = c.castleRaider ? GamePhase::kFirstOrder : GamePhase::kOpening;
        state().salanUnitCount = 17;
        state().tickCount = 4;
        state().roamers[kFirstRaider].unit = 7, state().roamers[kSecondRaider].unit = 8;  // no unit of the table
        state().roamers[kFirstRaider].state = RoamerState::kWaiting;
        state().roamers[kGatherer].state = RoamerState::kWaiting;
        game().random.seed(c.seed);
        runWorldClock(game());
        const RoamerState roamerState = state().roamers[c.castleRaider ? kFirstRaider : kGatherer].state;
        EXPECT_EQ(roamerState, c.marching ? RoamerState::kMarching : RoamerState::kWaiting) << c.what;
    }
}

// Roamer A taking roamer C's unit sends C waiting; any other unit leaves C
// marching.
TEST_F(ClockWindowTest, RoamerATakingRoamerCsUnitDisplacesIt) {
    placeObject(state(), 50, Kind::kCastle, 30, 30, 24);
    for (const int16_t unitOfC : {1, 2}) {
        state().tickCount = 4;
        state().roamers[kFirstRaider].state = RoamerState::kWaiting;
        state().roamers[kGatherer] = {unitOfC, 6, RoamerState::kMarching};
        game().random.seed(seedGiving({{kObjectCount - 1, 0}, {kObjectCount - 1, 49}}));  // unit 1, castle 50
        runWorldClock(game());
        ASSERT_EQ(state().roamers[kFirstRaider].unit, 1);
        EXPECT_EQ(state().roamers[kGatherer].state, unitOfC == 1 ? RoamerState::kWaiting : RoamerState::kMarching)
            << unitOfC;
    }
}

}  // namespace
