#include "scenes/combat/VehicleCockpit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "combat/CombatTrace.h"
#include "combat/ShieldTestKit.h"
#include "core/HandWorld.h"
#include "frame/CommandBar.h"
#include "frame/Overworld.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/CombatLayout.h"
#include "support/GameFixture.h"
#include "support/RecordingPlatform.h"
#include "support/SceneDriver.h"

namespace {

using namespace layout::cockpit;

// Index into partyGoods of the goods traded against fuel; the constant below is the index for
// ammunition.
constexpr int kFuelGoods = 5;
constexpr int kAmmunitionGoods = 4;
constexpr uint32_t kSeed = 77;
// The numbers vehicleDir holds, in clockwise order: a right turn adds one and a left turn takes
// one away, wrapping between 4 and 1.
enum Heading : int16_t { kWest = 1, kNorth = 2, kEast = 3, kSouth = 4 };

// Dismisses the picture that follows a shot or a miss. A shot refused for lack of ammunition shows
// none, so its script must leave this click out.
const std::string kAnywhere = clickAnywhere();

// The party in its vehicle at (20, 30) on open land, heading east, the gun at 5.
void parkHeadingEast(GameState& state) {
    fillLand(state, 1, 1, 99, 99);
    state.partyX = state.vehicleX = 20;
    state.partyY = state.vehicleY = 30;
    state.vehicleDir = kEast;
    state.gunSetting = 5;
}

class CockpitTest : public GameFixture {
protected:
    CockpitTest() {
        game().random.seed(kSeed);
        parkHeadingEast(state());
    }
    GameState& state() { return game().state; }
    void play(const std::string& lines) {
        playScene(platform(), lines, [&] { runVehicleCockpit(game()); });
    }
    bool nothingDrawn() { return drewExactly(game().random, kSeed, 0); }
    // One shot at the camp in front, its losses clicked away, then out.
    WorldObject& shootAtCamp(uint16_t workers, const std::array<uint16_t, 8>& troops, uint16_t ammunition) {
        WorldObject& camp = placeObject(state(), 7, Kind::kEnemyCamp, 25, 30, 31);
        camp.value = workers;
        camp.troops = troops;
        state().ammunition = ammunition;
        play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
        return camp;
    }
};

TEST_F(CockpitTest, HeldButtonsMoveOneUnitAReadUpToTheLimits) {
    struct Case {
        const layout::Area& area;
        int reads;
        int fuel, ammunition, eiswein, natureis;  // before
        int fuelAfter, ammunitionAfter, eisweinAfter, natureisAfter;
    };
    const std::vector<Case> cases = {
        {kGoodsToFuel, 300, 0, 0, 500, 0, 200, 0, 300, 0},           // the tank holds 200
        {kGoodsToFuel, 7, 10, 0, 500, 0, 17, 0, 493, 0},             // one unit a read
        {kGoodsToFuel, 50, 0, 0, 30, 0, 30, 0, 0, 0},                // until the goods run out
        {kFuelToGoods, 20, 10, 0, 63995, 0, 5, 0, 64000, 0},         // the goods stop at 64,000
        {kGoodsToAmmunition, 700, 0, 0, 0, 1000, 0, 600, 0, 400},    // 600 units of ammunition
        {kAmmunitionToGoods, 40, 0, 25, 0, 3, 0, 0, 0, 28},          // until the store is empty
        {kGoodsToFuel, 5, 199, 0, 10, 0, 200, 0, 9, 0},              // the last unit into the tank
        {kFuelToGoods, 30, 25, 0, 0, 0, 0, 0, 25, 0},                // until the tank is empty
        {kAmmunitionToGoods, 9, 0, 40, 0, 63998, 0, 38, 0, 64000},   // the goods stop at 64,000
        {kGoodsToAmmunition, 5, 0, 599, 0, 10, 0, 600, 0, 9},        // the last unit of ammunition
        {kGoodsToAmmunition, 40, 0, 3, 0, 25, 0, 28, 0, 0},          // until the goods run out
    };
    for (const Case& c : cases) {
        state().fuel = static_cast<int16_t>(c.fuel);
        state().ammunition = static_cast<int16_t>(c.ammunition);
        state().partyGoods[kFuelGoods] = static_cast<uint16_t>(c.eiswein);
        state().partyGoods[kAmmunitionGoods] = static_cast<uint16_t>(c.natureis);
        play(holdOn(c.area, c.reads) + clickOn(kGetOut));
        EXPECT_EQ(state().fuel, c.fuelAfter) << c.area.name << " " << c.reads;
        EXPECT_EQ(state().ammunition, c.ammunitionAfter) << c.area.name << " " << c.reads;
        EXPECT_EQ(state().partyGoods[kFuelGoods], c.eisweinAfter) << c.area.name << " " << c.reads;
        EXPECT_EQ(state().partyGoods[kAmmunitionGoods], c.natureisAfter) << c.area.name << " " << c.reads;
    }
}

// The range stays within 2 and 10. From 9, the long hold and the extra click end at 10; from 3,
// the first click down gives 2 and the other two change nothing.
TEST_F(CockpitTest, OtherButtonsActOnceAtTheirLimits) {
    state().vehicleDir = kSouth;
    state().gunSetting = 9;
    play(clickOn(kTurnRight) + holdOn(kRangeUp, 30) + clickOn(kRangeUp) + clickOn(kGetOut));
    EXPECT_EQ(state().vehicleDir, kWest);  // 4 wraps to 1
    EXPECT_EQ(state().gunSetting, 10);     // never past 10, however long held
    // The heading is not reset here: the left turn starts from the kWest that the first play left.
    state().gunSetting = 3;
    play(clickOn(kTurnLeft) + clickOn(kRangeDown) + clickOn(kRangeDown) + clickOn(kRangeDown) + clickOn(kGetOut));
    EXPECT_EQ(state().vehicleDir, kSouth);  // 1 wraps to 4
    EXPECT_EQ(state().gunSetting, 2);
    EXPECT_EQ(state().inVehicle, 0);
}

// Away from the limits a press moves the range by one and the heading by one
// step, however long the button is held.
TEST_F(CockpitTest, AHeldButtonActsOnceAPress) {
    struct Case {
        const layout::Area& button;
        int16_t dirAfter, rangeAfter;
    };
    const Case cases[] = {{kRangeUp, kEast, 6}, {kRangeDown, kEast, 4}, {kTurnRight, kSouth, 5}, {kTurnLeft, kNorth, 5}};
    for (const Case& c : cases) {
        for (const int reads : {1, 4}) {
            state().vehicleDir = kEast;
            state().gunSetting = 5;
            play(holdOn(c.button, reads) + clickOn(kGetOut));
            EXPECT_EQ(state().vehicleDir, c.dirAfter) << c.button.name << " " << reads;
            EXPECT_EQ(state().gunSetting, c.rangeAfter) << c.button.name << " " << reads;
        }
    }
}

// Each heading turns to its neighbours; only 4 and 1 wrap.
TEST_F(CockpitTest, TheHeadingTurnsOneStepEachWay) {
    struct Case {
        int16_t from;
        const layout::Area& button;
        int16_t to;
    };
    const Case cases[] = {{kWest, kTurnRight, kNorth}, {kEast, kTurnRight, kSouth},  {kSouth, kTurnRight, kWest},
                          {kNorth, kTurnLeft, kWest},  {kSouth, kTurnLeft, kEast},   {kWest, kTurnLeft, kSouth}};
    for (const Case& c : cases) {
        state().vehicleDir = c.from;
        play(clickOn(c.button) + clickOn(kGetOut));
        EXPECT_EQ(state().vehicleDir, c.to) << c.from << " " << c.button.name;
    }
}

TEST_F(CockpitTest, DrivingNeedsFuel) {
    // Starts at 1 so that the 0 after get out shows the cockpit clearing it, and the 1 at the end
    // shows drive setting it.
    state().inVehicle = 1;
    play(clickOn(kDrive) + clickOn(kGetOut));  // "KEIN TREIBSTOFF !", and the cockpit stays
    EXPECT_EQ(state().inVehicle, 0);
    state().fuel = 1;
    play(clickOn(kDrive));
    EXPECT_EQ(state().inVehicle, 1);
}

TEST_F(CockpitTest, AShotCostsFiftyAndTakesUpToAFifthOfEachRowWorkersFirst) {
    // The rows in order: 100 workers (a draw of 0..19), then 50, 4, 0, 5 and
    // 12 of the types 0..4 (0..9, none, none, none, 0..1).
    const uint32_t seed = seedGiving({{20, 19}, {10, 0}, {0, -1}, {0, -1}, {1, -1}, {2, 1}});
    game().random.seed(seed);
    const WorldObject& camp = shootAtCamp(100, {50, 4, 0, 5, 12, 0, 0, 0}, 99);
    EXPECT_EQ(state().ammunition, 49);
    EXPECT_EQ(state().shots, 0);
    EXPECT_EQ(camp.value, 81);
    EXPECT_EQ(camp.troops, (std::array<uint16_t, 8>{50, 4, 0, 5, 11, 0, 0, 0}));
    EXPECT_EQ(camp.kind, Kind::kEnemyCamp);  // shooting never removes
    EXPECT_TRUE(drewExactly(game().random, seed, 6));
}

// Each row loses from its own count: 100 workers and 50, 60, 70, 80, 90 of
// the types 0..4, each row a draw below a fifth of its count.
TEST_F(CockpitTest, EachRowLosesFromItsOwnCount) {
    const std::array<int, 6> counts = {100, 50, 60, 70, 80, 90};
    const auto draw = [&](Random& random) {
        std::array<int, 6> losses{};
        for (size_t row = 0; row < counts.size(); ++row) losses[row] = random.below(counts[row] / 5);
        return losses;
    };
    const uint32_t seed = seedWhere([&](Random& probe) {
        const std::array<int, 6> losses = draw(probe);
        return std::count(losses.begin(), losses.end(), 0) == 0;
    });
    Random probe;
    probe.seed(seed);
    const std::array<int, 6> losses = draw(probe);
    game().random.seed(seed);
    const WorldObject& camp = shootAtCamp(100, {50, 60, 70, 80, 90, 0, 0, 0}, 50);
    EXPECT_EQ(camp.value, 100 - losses[0]);
    for (int type = 0; type < 5; ++type) EXPECT_EQ(camp.troops[type], counts[type + 1] - losses[type + 1]) << type;
}

// A held click on the losses goes no further: the cockpit waits for the
// next press, even where the held one lies on its fire button.
TEST_F(CockpitTest, TheClickOnTheLossesIsLetGoBeforeTheCockpit) {
    placeObject(state(), 7, Kind::kEnemyCamp, 25, 30, 31).value = 10;
    state().ammunition = 100;
    play(clickOn(kFire) + holdOn(kFire, 3) + clickOn(kGetOut));
    EXPECT_EQ(state().ammunition, 50);
}

// Slot 1 of the object table is a place like any other.
TEST_F(CockpitTest, TheFirstObjectCanBeShotAt) {
    placeObject(state(), 1, Kind::kEnemyCamp, 25, 30, 31).value = 10;
    state().ammunition = 50;
    play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
    EXPECT_EQ(state().ammunition, 0);
}

// The target lies range cells from the party along the heading, with each coordinate kept within 2
// and 98. West from x = 5 with range 10 gives -5, which becomes 2; east from x = 95 with range 8
// gives 103, which becomes 98.
TEST_F(CockpitTest, TheTargetIsClampedToTheMap) {
    struct Case {
        int partyX, partyY;
        Heading heading;
        int range;
        int targetX, targetY;
    };
    const std::vector<Case> cases = {
        {5, 30, kWest, 10, 2, 30},
        {20, 3, kNorth, 10, 20, 2},
        {95, 30, kEast, 8, 98, 30},
        {20, 97, kSouth, 4, 20, 98},
    };
    for (const Case& c : cases) {
        state().objectTable = {};
        // Only the party moves; vehicleX and vehicleY stay at (20, 30), so the expected targets
        // hold only if aiming starts from the party.
        state().partyX = static_cast<int16_t>(c.partyX);
        state().partyY = static_cast<int16_t>(c.partyY);
        state().vehicleDir = c.heading;
        state().gunSetting = static_cast<int16_t>(c.range);
        // Exactly one shot. A hit leaves 0 and a miss would leave all 50, so the ammunition alone
        // tells whether the clamped cell was the one aimed at.
        state().ammunition = 50;
        placeObject(state(), 3, Kind::kSalanUnit, c.targetX, c.targetY, 30).value = 10;
        play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
        EXPECT_EQ(state().ammunition, 0) << c.targetX << "," << c.targetY;
    }
}

TEST_F(CockpitTest, AMissShowsItsPictureAndCostsNothing) {
    state().ammunition = 120;
    placeObject(state(), 4, 2, 25, 30, 2).value = 40;  // a town cannot be shot at
    play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
    EXPECT_EQ(state().ammunition, 120);
    EXPECT_EQ(state().objectTable[4].value, 40);
    state().vehicleDir = kNorth;  // nothing at all there
    play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
    EXPECT_EQ(state().ammunition, 120);
    EXPECT_TRUE(nothingDrawn());
}

// Camps, gangs, Salan units and both kinds of Salan castle can be shot at;
// the shot costs 50 and takes its losses. Everything else is a miss.
TEST_F(CockpitTest, OnlyArmedPlacesCanBeShotAt) {
    const std::pair<uint8_t, bool> kinds[] = {
        {Kind::kEnemyCamp, true},       {Kind::kTalkingGang, true},   {Kind::kFightingGang, true},
        {Kind::kSalanUnit, true},       {Kind::kSalanCastle, true},   {Kind::kSalanOwnCastle, true},
        {Kind::kConqueredCamp, false},  {Kind::kCastle, false},       {Kind::kPantraCastle, false},
        {Kind::kPerson, false},         {Kind::kShieldGenerator, false}, {Kind::kDungeon, false},
    };
    // A loss of 1 of 10 workers, then nothing of the empty rows.
    const uint32_t seed = seedGiving({{2, 1}});
    state().quest(Quest::kShieldDown) = 1;
    for (const auto& [kind, armed] : kinds) {
        state().objectTable = {};
        placeObject(state(), 7, kind, 25, 30, 31).value = 10;
        state().ammunition = 50;
        game().random.seed(seed);
        play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
        EXPECT_EQ(state().ammunition, armed ? 0 : 50) << int(kind);
        EXPECT_EQ(state().objectTable[7].value, armed ? 9 : 10) << int(kind);
    }
    // A camp in the table's first or last record is hit like any other.
    for (const int record : {1, kObjectCount - 1}) {
        state().objectTable = {};
        placeObject(state(), record, Kind::kEnemyCamp, 25, 30, 31).value = 10;
        state().ammunition = 50;
        game().random.seed(seed);
        play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
        EXPECT_EQ(state().objectTable[record].value, 9) << record;
    }
}

// The shield field covers only the Salan's own castle.
TEST_F(CockpitTest, AShieldFieldUpSparesNoOtherSalanCastle) {
    const uint32_t seed = seedGiving({{2, 1}});
    for (const uint8_t kind : {Kind::kSalanOwnCastle, Kind::kSalanCastle}) {
        state().objectTable = {};
        placeObject(state(), 7, kind, 25, 30, 32).value = 10;
        state().ammunition = 50;
        game().random.seed(seed);
        play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
        EXPECT_EQ(state().objectTable[7].value, kind == Kind::kSalanCastle ? 9 : 10) << int(kind);
    }
}

// The gang stands on the aimed cell, which rules out a miss as the reason nothing changes: 49 is
// simply one short of the price.
TEST_F(CockpitTest, WithoutAFullShotNothingIsFired) {
    placeObject(state(), 4, Kind::kFightingGang, 25, 30, 41).value = 500;
    state().ammunition = 49;
    play(clickOn(kFire) + clickOn(kGetOut));  // "KEINE MUNITION !", no click asked
    EXPECT_EQ(state().ammunition, 49);
    EXPECT_EQ(state().objectTable[4].value, 500);
    EXPECT_TRUE(nothingDrawn());
}

TEST_F(CockpitTest, TheShieldFieldHoldsUntilItIsDown) {
    WorldObject& castle = placeObject(state(), 9, Kind::kSalanOwnCastle, 25, 30, 34);
    castle.value = 640;
    castle.troops = {300, 300, 300, 300, 300, 0, 0, 0};
    state().ammunition = 100;
    play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
    EXPECT_EQ(state().ammunition, 50);  // the shot is spent all the same
    EXPECT_EQ(castle.value, 640);
    EXPECT_EQ(castle.troops[0], 300);
    EXPECT_TRUE(drewExactly(game().random, kSeed, 6));  // the draws are made regardless

    // The first shot left 50 ammunition, just enough for this one.
    state().quest(Quest::kShieldDown) = 1;
    play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
    // The second shot's draws are not chosen, and a single row may draw 0, so only the total over
    // workers and troops is compared.
    int left = castle.value;
    for (int t = 0; t < 5; ++t) left += castle.troops[t];
    EXPECT_LT(left, 640 + 5 * 300);
}

// The target window at the moment of a press: the aimed cell's terrain tile
// with its overlay tile laid over it, colour 0 letting the terrain through,
// and the cockpit's picture around it.
using CockpitScreenTest = TypedTextFixture;

// Paints a tile in two colours that meet at its centre column, so a pixel tells which tile it came
// from and which half. The rectangle's edges are inclusive.
void fillTile(Game& game, int page, int tile, uint8_t left, uint8_t right) {
    const layout::Rect r = layout::terrainSheet::tile(tile);
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) game.page(page)[y * kScreenWidth + x] = x < r.centreX() ? left : right;
}

TEST_F(CockpitScreenTest, TheWindowShowsTheCellAimedAt) {
    GameState& state = game().state;
    fillLand(state, 1, 1, 99, 99);
    state.terrainMap[cellIndex(2, 30)] = 7;
    fillTile(game(), kTerrainPage, 1, 10, 10);
    fillTile(game(), kTerrainPage, 7, 70, 70);
    fillTile(game(), kOverlayPage, 0, 140, 140);  // no overlay: never drawn
    fillTile(game(), kOverlayPage, 1, 0, 121);
    fillTile(game(), kOverlayPage, 31, 0, 131);
    state.partyX = state.vehicleX = 5;
    state.partyY = state.vehicleY = 30;
    state.vehicleDir = kWest;
    state.gunSetting = 10;
    const std::pair<uint8_t, uint8_t> cases[] = {{31, 131}, {1, 121}, {0, 70}};  // overlay, its right half
    for (const auto& [overlay, right] : cases) {
        overlayAt(state, 2, 30) = overlay | kExplored;
        playScene(platform(), clickOn(kGetOut), [&] { runVehicleCockpit(game()); });
        const layout::Rect& window = kTargetCell.rect;
        const auto shown = [&](int x, int y) { return presses().back()[y * kScreenWidth + x]; };
        EXPECT_EQ(shown(window.left, window.top), 70) << int(overlay);
        EXPECT_EQ(shown(window.right, window.bottom), right) << int(overlay);
        EXPECT_EQ(shown(window.right + 1, window.bottom), 0) << int(overlay);
    }
}

// The cockpit's picture lies under everything drawn on it.
TEST_F(CockpitScreenTest, TheCockpitComposesOverItsPicture) {
    writePlainPicture(layout::cockpit::kPicture.file, 44);
    parkHeadingEast(game().state);
    playScene(platform(), clickOn(kGetOut), [&] { runVehicleCockpit(game()); });
    ASSERT_EQ(presses().size(), 1u);
    EXPECT_EQ(presses()[0][kMessage.rect.top * kScreenWidth + 5], 44);
}

// "FEHLSCHUSS" on the row below the losses when none was lost.
TEST_F(CockpitScreenTest, AShotThatKillsNobodyIsCalledAMiss) {
    GameState& state = game().state;
    parkHeadingEast(state);
    WorldObject& castle = placeObject(state, 9, Kind::kSalanOwnCastle, 25, 30, 34);
    castle.value = 640;
    namespace target = layout::targetView;
    constexpr int kMissY = target::kFirstLossRow + 6 * target::kLossRowStep;  // under the six loss rows
    const int width = target::kShownPart.width();
    const auto missRow = [&](const Page& page) {
        std::vector<uint8_t> row;
        for (int y = kMissY; y < kMissY + 10; ++y)
            row.insert(row.end(), page.begin() + y * kScreenWidth, page.begin() + y * kScreenWidth + width);
        return row;
    };
    for (int shieldDown : {0, 1}) {
        state.quest(Quest::kShieldDown) = static_cast<uint8_t>(shieldDown);
        game().random.seed(seedGiving({{128, 1}}));  // one worker lost when the shield is down
        state.ammunition = 50;
        playScene(platform(), clickOn(kFire) + clickAnywhere() + clickOn(kGetOut), [&] { runVehicleCockpit(game()); });
    }
    ASSERT_EQ(presses().size(), 6u);  // fire, the losses, get out; twice
    clearPage(game(), 0, kScreenPage);
    typeTextShadowed(game(), "FEHLSCHUSS", target::kWordsLeft, target::kWordsRight, kMissY, 255, kTransparent);
    Page miss;
    std::copy(game().page(kScreenPage), game().page(kScreenPage) + kPageSize, miss.begin());
    EXPECT_EQ(missRow(presses()[1]), missRow(miss));
    EXPECT_EQ(missRow(presses()[4]), std::vector<uint8_t>(10 * width, 0));
    EXPECT_EQ(castle.value, 639);
}

// The explosion: six frames, each on a fresh copy of the target view for
// 10 ms, of which only the upper left 200 x 140 reaches the screen; frames
// 1..5 are the 55 x 55 blocks at (1 + 57 k, 144) shown at (80, 40), frame 6
// the 35 x 51 block at (285, 144) shown at (88, 42). The target's tile lies
// in the view at (89, 60).
using ExplosionTest = BasicSceneFixture<RecordingPlatform>;

TEST_F(ExplosionTest, SixFramesOverTheTargetsTile) {
    GameState& state = game().state;
    parkHeadingEast(state);
    state.ammunition = 50;
    placeObject(state, 7, Kind::kEnemyCamp, 25, 30, 31).value = 10;
    const layout::Rect tile = layout::terrainSheet::tile(31);
    for (int y = tile.top; y <= tile.bottom; ++y)
        for (int x = tile.left; x <= tile.right; ++x) game().page(kOverlayPage)[y * kScreenWidth + x] = 90;
    // Each frame marks only its top row, with 60 + its number.
    writePicture(layout::targetView::kPicture.file, [](int x, int y) -> uint8_t {
        if (y < 144) return 5;
        if (y != 144) return 0;
        if (x >= 285) return 66;
        return x % 57 >= 1 && x % 57 <= 55 ? static_cast<uint8_t>(61 + x / 57) : 0;
    });
    platform().recordScreens = true;
    playScene(platform(), clickOn(kFire) + clickAnywhere() + clickOn(kGetOut), [&] { runVehicleCockpit(game()); });
    std::vector<const Page*> frames;
    for (size_t n = 0; n < platform().delays.size(); ++n)
        if (platform().delays[n] == 10) frames.push_back(&platform().screensAtDelays[n]);
    ASSERT_EQ(frames.size(), 6u);
    const auto shown = [&](size_t frame, int x, int y) { return (*frames[frame])[y * kScreenWidth + x]; };
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shown(k, 80, 40), 61 + k);
        EXPECT_EQ(shown(k, 134, 40), 61 + k);
        EXPECT_EQ(shown(k, 135, 40), 5);
        EXPECT_EQ(shown(k, 80, 41), 5);
        EXPECT_EQ(shown(k, 100, 70), 90);  // the tile, through the frame's colour 0
        EXPECT_EQ(shown(k, 199, 139), 5);
        EXPECT_NE(shown(k, 200, 139), 5);  // the cockpit beside the view
        EXPECT_NE(shown(k, 199, 140), 5);
    }
    EXPECT_EQ(shown(5, 88, 42), 66);
    EXPECT_EQ(shown(5, 122, 42), 66);
    EXPECT_EQ(shown(5, 123, 42), 5);
    EXPECT_EQ(shown(5, 87, 42), 5);
    EXPECT_EQ(shown(5, 88, 40), 5);
    // Then the view alone while the losses are listed (the first row's name ends short of x 110).
    const Page& listed = platform().screensAtDelays.back();
    EXPECT_EQ(listed[40 * kScreenWidth + 110], 5);
    EXPECT_EQ(listed[42 * kScreenWidth + 110], 5);
}

// The view shows the target's overlay tile, and nothing where its cell has none.
TEST_F(ExplosionTest, TheViewShowsTheTargetsOverlayTile) {
    GameState& state = game().state;
    parkHeadingEast(state);
    placeObject(state, 7, Kind::kEnemyCamp, 25, 30, 31).value = 10;
    for (const int tile : {0, 1}) {
        const layout::Rect r = layout::terrainSheet::tile(tile);
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                game().page(kOverlayPage)[y * kScreenWidth + x] = static_cast<uint8_t>(90 + tile);
    }
    writePlainPicture(layout::targetView::kPicture.file, 5);
    platform().recordScreens = true;
    for (const int overlay : {1, 0}) {
        overlayAt(state, 25, 30) = static_cast<uint8_t>(overlay | kExplored);
        state.ammunition = 50;
        playScene(platform(), clickOn(kFire) + clickAnywhere() + clickOn(kGetOut), [&] { runVehicleCockpit(game()); });
        EXPECT_EQ(platform().screensAtDelays.back()[70 * kScreenWidth + 100], overlay == 1 ? 91 : 5) << overlay;
    }
}

// From the overworld: the vehicle command opens the cockpit on the vehicle's
// cell; filled and driven off, the vehicle moves with the party and burns fuel.
TEST_F(CockpitTest, TheOverworldDrivesOffWithWhatTheCockpitLoaded) {
    setNormalView(state());
    state().viewX = static_cast<int16_t>(20 - state().viewPartyCol);
    state().viewY = static_cast<int16_t>(30 - state().viewPartyRow);
    state().partyGoods[kFuelGoods] = 10;
    const std::string vehicle = clickOn(iconOf(Command::kVehicle));
    const std::string right = clickOn(layout::frame::kArrowRight);
    platform().loadScript(vehicle + holdOn(kGoodsToFuel, 3) + clickOn(kDrive) + right + right);
    EXPECT_THROW(runOverworld(game()), QuitRequested);
    EXPECT_EQ(state().inVehicle, 1);
    EXPECT_EQ(state().vehicleX, 22);
    EXPECT_EQ(state().vehicleY, 30);
    EXPECT_EQ(state().fuel, 1);
    EXPECT_EQ(state().partyGoods[kFuelGoods], 7);
}

// One pass of the cockpit: on page 5 the heading letter at (288, 20), the
// shots and the ammunition ending at column 211 (rows 12 and 39), the fuel
// and the range ending at column 85 (rows 39 and 160), all white; page 5
// shown; a wait for a button down on the areas in their order.
SceneTrace cockpitPass(const char* heading, int shots, int ammunition, int fuel, int range) {
    return {trace::drawn(heading, kComposePage, 288, 20, 255),
            numberEndingAt(shots, kComposePage, 211, 12, 255),
            numberEndingAt(ammunition, kComposePage, 211, 39, 255),
            numberEndingAt(fuel, kComposePage, 85, 39, 255),
            numberEndingAt(range, kComposePage, 85, 160, 255),
            trace::show(kComposePage),
            trace::waitForButtonDown("fuel to goods, goods to fuel, ammunition to goods, goods to ammunition, "
                                     "turn right, turn left, range up, range down, fire, drive, get out")};
}
const SceneTrace kCockpitPicture = {trace::picture(layout::cockpit::kPicture.file, kScenePage, true), trace::paletteApplied()};

TEST_F(CockpitTest, EachPassShowsTheHeadingAndTheNumbers) {
    state().ammunition = 120;
    state().fuel = 33;
    platform().startTrace();
    play(clickOn(kTurnLeft) + clickOn(kGetOut));
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({kCockpitPicture, cockpitPass("O", 2, 120, 33, 5), cockpitPass("N", 2, 120, 33, 5)})));
}

// Fire without a shot and drive without fuel: the word typed centred at
// row 120, 400 ms, and the cockpit again.
TEST_F(CockpitTest, TheRefusalsAreTypedForAMomentInTheCockpit) {
    state().ammunition = 49;
    platform().startTrace();
    play(clickOn(kFire) + clickOn(kDrive) + clickOn(kGetOut));
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({kCockpitPicture, cockpitPass("O", 0, 49, 0, 5),
                                {typedCentred("KEINE MUNITION !", 120, 255), trace::pause(400)},
                                cockpitPass("O", 0, 49, 0, 5),
                                {typedCentred("KEIN TREIBSTOFF !", 120, 255), trace::pause(400)},
                                cockpitPass("O", 0, 49, 0, 5)})));
}

// A miss: its picture on black for a click, then black and the cockpit
// from its own picture again.
TEST_F(CockpitTest, AMissShowsItsPictureOnBlack) {
    state().ammunition = 50;
    platform().startTrace();
    play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({kCockpitPicture, cockpitPass("O", 1, 50, 0, 5),
                                {trace::picture(layout::cockpit::kNothingToShoot.file, kScenePage, true), trace::wipe(0, 0),
                                 trace::paletteApplied(), trace::dissolve(kScenePage), trace::wait(),
                                 trace::wipe(0, 0)},
                                kCockpitPicture, cockpitPass("O", 1, 50, 0, 5)})));
}

// A hit: the target view into page 1, six frames of 10 ms, "VERLUSTE"
// centred between columns 20 and 180 at row 20, then a row for the workers
// and one for each troop type 0..4 from row 40, 11 rows apart, each followed
// by 100 ms; when nobody was lost, "FEHLSCHUSS" on row 106; a click, and
// the overworld's frame back in page 1.
TEST_F(CockpitTest, AHitListsTheLossesRowByRow) {
    WorldObject& camp = placeObject(state(), 7, Kind::kEnemyCamp, 25, 30, 31);
    for (const bool anyLoss : {true, false}) {
        camp.value = anyLoss ? 10 : 0;  // 10 workers: a draw of 0 or 1
        camp.troops = {};
        const uint32_t seed = seedGiving({{2, 1}});
        game().random.seed(seed);
        state().ammunition = 100;
        platform().startTrace();
        play(clickOn(kFire) + kAnywhere + clickOn(kGetOut));
        SceneTrace expected = {trace::picture(layout::targetView::kPicture.file, kFramePage, false)};
        for (int frame = 0; frame < 6; ++frame) expected.push_back(trace::pause(10));
        expected.push_back(shadowedBetween("VERLUSTE", 20, 180, 20, 255));
        const char* names[] = {"ARBEITER", "EISSTOCKWERFER", "SCHNEEKETTENSCHWINGER", "SCHNEEBALLWERFER",
                               "SKISTOCKSTECHER", "SCHLITTENFAHRERINNEN"};
        for (int row = 0; row < 6; ++row) {
            const SceneTrace drawn = lossRow(names[row], row == 0 && anyLoss ? 1 : 0, 40 + 11 * row, 24, 190);
            expected.insert(expected.end(), drawn.begin(), drawn.end());
            expected.push_back(trace::pause(100));
        }
        if (!anyLoss) expected.push_back(shadowedBetween("FEHLSCHUSS", 20, 180, 106, 255));
        expected.insert(expected.end(), {trace::wait(), trace::picture(layout::frame::kPicture.file, kFramePage, false)});
        const SceneTrace pass = cockpitPass("O", 1, 50, 0, 5);
        expected.insert(expected.end(), pass.begin(), pass.end());
        const SceneTrace traced = withoutCursor(platform().sceneTrace());
        const SceneTrace first = joined({kCockpitPicture, cockpitPass("O", 2, 100, 0, 5)});
        ASSERT_GE(traced.size(), first.size());
        EXPECT_TRUE(traceIs(SceneTrace(traced.begin(), traced.begin() + first.size()), first));
        EXPECT_TRUE(traceIs(SceneTrace(traced.begin() + first.size(), traced.end()), expected)) << anyLoss;
    }
}

}  // namespace
