#include "frame/NewGame.h"

#include <gtest/gtest.h>

#include <set>

#include "core/HandWorld.h"
#include "frame/Overworld.h"
#include "support/GameFixture.h"

namespace {

class NewGameTest : public GameFixture {
protected:
    NewGameTest() {
        game().random.seed(1);
        setNormalView(game().state);
    }
    // Land over most of the map, five Salan units, two castles (the second
    // neutral), towns of kinds 1 and 2.
    void buildWorld() {
        GameState& state = game().state;
        fillLand(state, 1, 1, 99, 99);
        for (int n = 1; n <= 5; ++n) placeObject(state, 10 * n, Kind::kSalanUnit, 20 + n, 30, 30);
        placeObject(state, 60, Kind::kCastle, 40, 40, 24).status = 3;
        placeObject(state, 61, Kind::kCastle, 42, 40, 24).status = 4;
        placeObject(state, 62, Kind::kCastle, 44, 40, 24).status = 5;
        placeObject(state, 70, 1, 50, 50, 1);
        placeObject(state, 71, 2, 52, 50, 2);
        state.objectTable[71].timeMachineHere = 1;
    }
};

TEST_F(NewGameTest, SetsTheStartOfAGame) {
    buildWorld();
    GameState& state = game().state;
    state.chips = 5;
    state.questFlags[3] = 1;
    state.partyTroops[2] = 40;
    ASSERT_TRUE(initNewGame(game()));

    EXPECT_EQ(state.chips, 2500);
    EXPECT_EQ(state.partyTroops[2], 0);
    EXPECT_EQ(state.questFlags[3], 0);
    for (int k = 0; k < kSecretDigitCount; ++k) {
        EXPECT_GE(state.secretDigit(k), 1);
        EXPECT_LE(state.secretDigit(k), 6);
    }
    EXPECT_EQ(state.vehicleX, 11);
    EXPECT_EQ(state.vehicleY, 13);
    EXPECT_EQ(state.vehicleDir, 2);
    EXPECT_EQ(state.gunSetting, 2);
    EXPECT_EQ(state.gamePhase, GamePhase::kOpening);
    for (const auto& row : state.objectPrices)
        for (int16_t price : row) {
            EXPECT_GE(price, 10);
            EXPECT_LE(price, 79);
        }
    EXPECT_EQ(state.castleCount, 3);
    EXPECT_EQ(state.salanUnitCount, 5);
    EXPECT_EQ(state.neutralCastle, 61);  // the first with status 4 or more
    EXPECT_EQ(state.objectTable[71].timeMachineHere, 0);
    EXPECT_EQ(state.cheapTown, 70);
    EXPECT_EQ(state.dearTown, 71);

    EXPECT_EQ(state.partyX, 8);
    EXPECT_EQ(state.partyY, 7);
    for (const TeleportMark& mark : state.teleportMarks) {
        EXPECT_EQ(mark.x, 8);
        EXPECT_EQ(mark.y, 7);
    }

    const std::set<int> units = {10, 20, 30, 40, 50};
    EXPECT_EQ(state.roamers[kFirstRaider].state, RoamerState::kMarching);
    EXPECT_EQ(state.roamers[kSecondRaider].state, RoamerState::kMarching);
    EXPECT_EQ(state.roamers[kGatherer].state, RoamerState::kWaiting);
    for (const Roamer& roamer : state.roamers) EXPECT_TRUE(units.count(roamer.unit));
    EXPECT_NE(state.roamers[kFirstRaider].unit, state.roamers[kSecondRaider].unit);
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kFirstRaider].unit);
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kSecondRaider].unit);
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kGatherer].target);
    EXPECT_TRUE(units.count(state.roamers[kGatherer].target));
    EXPECT_EQ(state.objectTable[state.roamers[kFirstRaider].target].kind, Kind::kCastle);
    EXPECT_EQ(state.roamers[kSecondRaider].target, state.roamers[kFirstRaider].target);
}

TEST_F(NewGameTest, StartWalksDownTheDiagonalToPassableGround) {
    struct Case {
        bool closeView;
        int firstLand;  // steps down the diagonal
        int partyX, partyY, viewX;
    };
    const Case cases[] = {
        {false, 0, 8, 7, 5}, {true, 0, 7, 6, 5}, {false, 3, 11, 10, 8}, {true, 10, 17, 16, 15},
    };
    for (const Case& c : cases) {
        GameState& state = game().state;
        state = GameState{};
        if (c.closeView) setCloseView(state); else setNormalView(state);
        const int col = state.viewPartyCol, row = state.viewPartyRow;
        state.terrainMap[cellIndex(5 + col + c.firstLand, 5 + row + c.firstLand)] = kSnow;
        ASSERT_TRUE(initNewGame(game()));
        EXPECT_EQ(state.partyX, c.partyX);
        EXPECT_EQ(state.partyY, c.partyY);
        EXPECT_EQ(state.viewX, c.viewX);
        EXPECT_EQ(state.viewY, c.viewX);
    }
}

TEST_F(NewGameTest, AWorldWithoutLandOnTheDiagonalIsRefused) {
    GameState& state = game().state;
    fillLand(state, 1, 1, 99, 99);
    for (int i = 0; i < kMapSize; ++i)
        for (int j = i - 1; j <= i + 1; ++j)
            if (j >= 0 && j < kMapSize) state.terrainMap[cellIndex(i, j)] = kSea;
    EXPECT_FALSE(initNewGame(game()));
}

TEST_F(NewGameTest, FewSalanUnitsLeaveTheRoamersWaiting) {
    for (int units = 0; units <= 2; ++units) {
        GameState& state = game().state;
        state = GameState{};
        fillLand(state, 1, 1, 99, 99);
        for (int n = 1; n <= units; ++n) placeObject(state, n, Kind::kSalanUnit, 20 + n, 20, 30);
        ASSERT_TRUE(initNewGame(game())) << units;
        EXPECT_EQ(state.roamers[kGatherer].state, RoamerState::kWaiting) << units;
        const RoamerState expectedAB = units >= 2 ? RoamerState::kMarching : RoamerState::kWaiting;
        EXPECT_EQ(state.roamers[kFirstRaider].state, expectedAB) << units;
        EXPECT_EQ(state.roamers[kSecondRaider].state, expectedAB) << units;
    }
}

TEST_F(NewGameTest, TwoNewGamesDrawAnew) {
    buildWorld();
    ASSERT_TRUE(initNewGame(game()));
    const GameState first = game().state;
    ASSERT_TRUE(initNewGame(game()));
    const GameState& second = game().state;
    EXPECT_NE(first.objectPrices, second.objectPrices);
    bool sameDigits = true;
    for (int k = 0; k < kSecretDigitCount; ++k) sameDigits &= first.secretDigit(k) == second.secretDigit(k);
    bool sameRoamers = first.roamers[kGatherer].target == second.roamers[kGatherer].target;
    for (int r = 0; r < kRoamerCount; ++r) sameRoamers &= first.roamers[r].unit == second.roamers[r].unit;
    EXPECT_FALSE(sameDigits && sameRoamers);
}

}  // namespace
