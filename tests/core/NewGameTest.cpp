/*
 * Runs initNewGame on small hand-made worlds and checks the game state it leaves: what is set,
 * drawn or cleared, what is kept, and when a world is refused. Each test first writes map cells
 * and objects into the fixture's game state, often adds leftovers of an earlier game, then makes
 * the call and reads the same state back. The random generator is shared by all draws, so the
 * tests for exact values seed it right before the call. Prices are drawn first and secret digits
 * after them, which the prepared draw lists rely on.
 */
#include "frame/NewGame.h"

#include <gtest/gtest.h>

#include <set>

#include "core/HandWorld.h"
#include "frame/Overworld.h"
#include "support/GameFixture.h"
#include "support/Seeds.h"

namespace {

class NewGameTest : public GameFixture {
protected:
    // The fixed seed makes the draws repeat from run to run. The view form matters too, because
    // its party column and row decide which cell is tried first as the start.
    NewGameTest() {
        game().random.seed(1);
        setNormalView(game().state);
    }
    // Land over most of the map, five Salan units, two castles (the second
    // neutral), towns of kinds 1 and 2.
    void buildWorld() {
        GameState& state = game().state;
        // Land covers the start diagonal, so the first cell tried is passable and the party stays
        // at (8, 7).
        fillLand(state, 1, 1, 99, 99);
        // The units get the numbers 10, 20, 30, 40 and 50, not neighbouring ones, so a roamer
        // holding a plain count or list position instead of an object number is noticed.
        for (int n = 1; n <= 5; ++n) placeObject(state, 10 * n, Kind::kSalanUnit, 20 + n, 30, 30);
        // The statuses 3, 4 and 5 lie around the limit for the neutral castle. Object 60 is below
        // it, while 61 and 62 both reach it, so expecting 61 shows that the search takes the first
        // match and not the last.
        placeObject(state, 60, Kind::kCastle, 40, 40, 24).status = 3;
        placeObject(state, 61, Kind::kCastle, 42, 40, 24).status = 4;
        placeObject(state, 62, Kind::kCastle, 44, 40, 24).status = 5;
        placeObject(state, 70, 1, 50, 50, 1);
        placeObject(state, 71, 2, 52, 50, 2);
        // Set beforehand so that the zero expected after the call proves a clearing and not just
        // an untouched default.
        state.objectTable[71].timeMachineHere = 1;
    }
};

TEST_F(NewGameTest, SetsTheStartOfAGame) {
    buildWorld();
    GameState& state = game().state;
    // Leftover values that differ from the expected ones; on a fresh state the zeros below would
    // pass even if nothing were cleared.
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
    // A price is 10 plus a draw from 0 to 69, so 10 and 79 are both possible values.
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

    // The view starts at (5, 5) and the normal view keeps the party 3 columns and 2 rows into it:
    // 5 + 3 = 8 and 5 + 2 = 7. Every teleport mark begins on that same cell.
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
    // Holds for the waiting gatherer as well: it already has a unit and a target, though it does
    // not march yet.
    for (const Roamer& roamer : state.roamers) EXPECT_TRUE(units.count(roamer.unit));
    EXPECT_NE(state.roamers[kFirstRaider].unit, state.roamers[kSecondRaider].unit);
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kFirstRaider].unit);
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kSecondRaider].unit);
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kGatherer].target);
    EXPECT_TRUE(units.count(state.roamers[kGatherer].target));
    EXPECT_EQ(state.objectTable[state.roamers[kFirstRaider].target].kind, Kind::kCastle);
    // The raiders are two different units sent against one and the same castle.
    EXPECT_EQ(state.roamers[kSecondRaider].target, state.roamers[kFirstRaider].target);
}

// A new game over the remains of an old one: what it sets comes out as the
// start of a game, what it leaves alone stays.
TEST_F(NewGameTest, ANewGameReplacesTheOldGamesStateButNotAll) {
    buildWorld();
    GameState& s = game().state;
    // Every field gets a value other than its starting one, so each check below can tell a field
    // that was written from one that was passed over.
    s.castleCount = s.salanUnitCount = 9;
    s.fuel = s.ammunition = s.inVehicle = s.vehicleSpare = 7;
    s.partyGoods.fill(3);
    s.knownFlags.fill(1);
    s.counters.fill(4);
    s.gameOver = GameOver::kDefeat;
    s.pantraOrder = s.pantraOrderDone = Order::kLetter;
    s.pantraOrderObject = s.campsConquered = s.unitsDestroyed = s.dungeonValue = 5;
    s.truceState = Truce::kHolds, s.recruitingAllowed = 1;
    s.gangCellKey = 1234;
    s.reservedLong = 99;
    s.shots = 6;
    s.vehicleReserve = 8;
    s.recruitOffers[3] = {2, 40};
    s.stepCounter = 17;
    ASSERT_TRUE(initNewGame(game()));

    EXPECT_EQ(s.castleCount, 3);
    EXPECT_EQ(s.salanUnitCount, 5);
    for (const int16_t cleared : {s.fuel, s.ammunition, s.inVehicle, s.vehicleSpare, s.pantraOrderObject,
                                  s.campsConquered, s.unitsDestroyed, s.dungeonValue})
        EXPECT_EQ(cleared, 0);
    EXPECT_EQ(s.gameOver, GameOver::kPlaying);
    EXPECT_EQ(s.pantraOrder, Order::kNone);
    EXPECT_EQ(s.pantraOrderDone, Order::kNone);
    EXPECT_EQ(s.truceState, Truce::kNone);
    EXPECT_EQ(s.recruitingAllowed, 0);
    // An empty-braced array of the field's own type is all zeros, so one comparison covers every
    // element whatever the array's length.
    EXPECT_EQ(s.partyGoods, decltype(s.partyGoods){});
    EXPECT_EQ(s.knownFlags, decltype(s.knownFlags){});
    EXPECT_EQ(s.counters, decltype(s.counters){});
    // Not the new game's: the gang's cell, the spare words, the shots, the
    // offers (rolled at each town entry) and the steps.
    EXPECT_EQ(s.gangCellKey, 1234);
    EXPECT_EQ(s.reservedLong, 99);
    EXPECT_EQ(s.shots, 6);
    EXPECT_EQ(s.vehicleReserve, 8);
    EXPECT_EQ(s.recruitOffers[3].payKind, 2);
    EXPECT_EQ(s.recruitOffers[3].pricePerMan, 40);
    EXPECT_EQ(s.stepCounter, 17);
}

// The draws in their order: every price, row by row, then the three digits.
TEST_F(NewGameTest, ThePricesAndTheDigitsAreExactDraws) {
    buildWorld();
    GameState& state = game().state;
    // Each pair is a range and the result wanted from it. The first two draws of 69 and 0 become
    // the prices 10 + 69 = 79 and 10 + 0 = 10.
    game().random.seed(seedGiving({{70, 69}, {70, 0}}));
    ASSERT_TRUE(initNewGame(game()));
    EXPECT_EQ(state.objectPrices[0][0], 79);
    EXPECT_EQ(state.objectPrices[0][1], 10);

    // One entry for every price of every object, whether or not the world uses that object. A -1
    // accepts any result, since no draw can give it; these entries only move the sequence on to
    // the digits.
    std::vector<std::pair<int, int>> draws(kObjectCount * kGoodsCount, {70, -1});
    // A digit is 1 plus a draw below 6, so 5, 0 and 2 give 6, 1 and 3.
    draws.insert(draws.end(), {{6, 5}, {6, 0}, {6, 2}});
    // The seed has to be set again here, because the first call has used up draws and the list
    // counts from the start of the sequence.
    game().random.seed(seedGiving(draws));
    ASSERT_TRUE(initNewGame(game()));
    EXPECT_EQ(state.secretDigit(0), 6);
    EXPECT_EQ(state.secretDigit(1), 1);
    EXPECT_EQ(state.secretDigit(2), 3);
}

TEST_F(NewGameTest, StartWalksDownTheDiagonalToPassableGround) {
    struct Case {
        bool closeView;
        int firstLand;  // steps down the diagonal
        int partyX, partyY, viewX;
    };
    // Third case: the normal view starts at cell (8, 7), and three steps lead to (11, 10) with the
    // view at 5 + 3 = 8. Fourth case: the close view has the party at column 2, row 1, so ten
    // steps give (7 + 10, 6 + 10) = (17, 16) and the view 15.
    const Case cases[] = {
        {false, 0, 8, 7, 5}, {true, 0, 7, 6, 5}, {false, 3, 11, 10, 8}, {true, 10, 17, 16, 15},
    };
    for (const Case& c : cases) {
        GameState& state = game().state;
        state = GameState{};
        // Must follow the reset, which would wipe the view form, and come before the column and
        // row are read from it.
        if (c.closeView) setCloseView(state); else setNormalView(state);
        const int col = state.viewPartyCol, row = state.viewPartyRow;
        // The only passable cell on an otherwise empty map, so the walk can end nowhere else.
        state.terrainMap[cellIndex(5 + col + c.firstLand, 5 + row + c.firstLand)] = kSnow;
        ASSERT_TRUE(initNewGame(game()));
        EXPECT_EQ(state.partyX, c.partyX);
        EXPECT_EQ(state.partyY, c.partyY);
        EXPECT_EQ(state.viewX, c.viewX);
        // View column and row start equal and grow together, so one expected number serves for
        // both.
        EXPECT_EQ(state.viewY, c.viewX);
    }
}

TEST_F(NewGameTest, AWorldWithoutLandOnTheDiagonalIsRefused) {
    GameState& state = game().state;
    fillLand(state, 1, 1, 99, 99);
    // The sea is three cells wide because the party's cell is not on the main diagonal: it starts
    // at (8, 7), one beside it, and stays one beside it at each step. The land left elsewhere
    // shows that the search does not leave its line.
    for (int i = 0; i < kMapSize; ++i)
        for (int j = i - 1; j <= i + 1; ++j)
            if (j >= 0 && j < kMapSize) state.terrainMap[cellIndex(i, j)] = kSea;
    EXPECT_FALSE(initNewGame(game()));
}

TEST_F(NewGameTest, FewSalanUnitsLeaveTheRoamersWaiting) {
    for (int units = 0; units <= 3; ++units) {
        GameState& state = game().state;
        // A fresh state each round, so that units and roamers of the round before are not counted
        // again.
        state = GameState{};
        fillLand(state, 1, 1, 99, 99);
        for (int n = 1; n <= units; ++n) placeObject(state, n, Kind::kSalanUnit, 20 + n, 20, 30);
        ASSERT_TRUE(initNewGame(game())) << units;
        EXPECT_EQ(state.roamers[kGatherer].state, RoamerState::kWaiting) << units;
        // The raiders need two different units, so with none or one both stay waiting.
        const RoamerState expectedAB = units >= 2 ? RoamerState::kMarching : RoamerState::kWaiting;
        EXPECT_EQ(state.roamers[kFirstRaider].state, expectedAB) << units;
        EXPECT_EQ(state.roamers[kSecondRaider].state, expectedAB) << units;
    }
    // Three are enough for roamer C to be drawn apart from A, B and its target.
    const GameState& state = game().state;
    // The state is that of the last round, with three units. If the raiders hold 1 and 2, the
    // gatherer must be 3 and its target 1 or 2, so a target may be a raider's own unit.
    const std::set<int> units = {1, 2, 3};
    EXPECT_TRUE(units.count(state.roamers[kGatherer].unit) && units.count(state.roamers[kGatherer].target));
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kFirstRaider].unit);
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kSecondRaider].unit);
    EXPECT_NE(state.roamers[kGatherer].unit, state.roamers[kGatherer].target);
}

TEST_F(NewGameTest, TwoNewGamesDrawAnew) {
    buildWorld();
    ASSERT_TRUE(initNewGame(game()));
    // A copy, because the second call overwrites the same state; a reference would compare the new
    // game with itself.
    const GameState first = game().state;
    ASSERT_TRUE(initNewGame(game()));
    const GameState& second = game().state;
    EXPECT_NE(first.objectPrices, second.objectPrices);
    // Three digits have only 6 * 6 * 6 = 216 combinations and may repeat by chance, as may the few
    // roamer choices. The test therefore fails only if both come out the same.
    bool sameDigits = true;
    for (int k = 0; k < kSecretDigitCount; ++k) sameDigits &= first.secretDigit(k) == second.secretDigit(k);
    bool sameRoamers = first.roamers[kGatherer].target == second.roamers[kGatherer].target;
    for (int r = 0; r < kRoamerCount; ++r) sameRoamers &= first.roamers[r].unit == second.roamers[r].unit;
    EXPECT_FALSE(sameDigits && sameRoamers);
}

// A new game from the in-game menu reads only the world: everything else it
// sets afresh over what the game before left.
TEST_F(NewGameTest, ANewGameOverAPlayedOneStartsAfresh) {
    GameState& state = game().state;
    // The order matters: first every saved byte is filled, then the maps and the object table are
    // emptied, then the world is built. Otherwise filler entries could pass for castles or units
    // and upset the counts.
    giveEverySavedByteItsOwnValue(state);
    state.terrainMap.fill(kSea);
    state.objectMap.fill(0);
    state.objectTable.fill(WorldObject{});
    buildWorld();
    state.gameOver = GameOver::kDefeat;
    state.stepCounter = 77;
    // Taken after all preparation and before the call, as the reference for the fields that have
    // to survive.
    const GameState before = state;
    ASSERT_TRUE(initNewGame(game()));

    EXPECT_EQ(state.castleCount, 3);
    EXPECT_EQ(state.salanUnitCount, 5);
    EXPECT_EQ(state.neutralCastle, 61);
    EXPECT_EQ(state.vehicleDir, 2);
    EXPECT_EQ(state.vehicleX, 11);
    EXPECT_EQ(state.vehicleY, 13);
    EXPECT_EQ(state.fuel, 0);
    EXPECT_EQ(state.ammunition, 0);
    EXPECT_EQ(state.gunSetting, 2);
    EXPECT_EQ(state.inVehicle, 0);
    EXPECT_EQ(state.vehicleSpare, 0);
    EXPECT_EQ(state.partyGoods, decltype(state.partyGoods){});
    EXPECT_EQ(state.partyTroops, decltype(state.partyTroops){});
    EXPECT_EQ(state.knownFlags, decltype(state.knownFlags){});
    const int firstDigit = static_cast<int>(Quest::kFirstDigit);
    // The secret digits are kept among the quest flags and are 1 to 6 after the call, so their
    // places are left out of the check for zero.
    for (int flag = 0; flag < kFlagCount; ++flag)
        if (flag < firstDigit || flag >= firstDigit + kSecretDigitCount) {
            EXPECT_EQ(state.questFlags[flag], 0) << flag;
        }
    EXPECT_EQ(state.counters, decltype(state.counters){});
    EXPECT_EQ(state.chips, 2500);
    EXPECT_EQ(state.gameOver, GameOver::kPlaying);
    EXPECT_EQ(state.pantraOrder, Order::kNone);
    EXPECT_EQ(state.pantraOrderObject, 0);
    EXPECT_EQ(state.pantraOrderDone, Order::kNone);
    EXPECT_EQ(state.campsConquered, 0);
    EXPECT_EQ(state.unitsDestroyed, 0);
    EXPECT_EQ(state.gamePhase, GamePhase::kOpening);
    EXPECT_EQ(state.truceState, Truce::kNone);
    EXPECT_EQ(state.recruitingAllowed, 0);
    EXPECT_EQ(state.dungeonValue, 0);
    // Left as the game before had them.
    EXPECT_EQ(state.gangCellKey, before.gangCellKey);
    EXPECT_EQ(state.reservedLong, before.reservedLong);
    EXPECT_EQ(state.shots, before.shots);
    EXPECT_EQ(state.vehicleReserve, before.vehicleReserve);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(state.recruitOffers[i].payKind, before.recruitOffers[i].payKind) << i;
        EXPECT_EQ(state.recruitOffers[i].pricePerMan, before.recruitOffers[i].pricePerMan) << i;
    }
    EXPECT_EQ(state.stepCounter, 77);
}

// The highest draws: a price of 10 + 69 and a secret digit of 1 + 5.
TEST_F(NewGameTest, TheHighestDrawsGiveAPriceOf79AndADigitOf6) {
    buildWorld();
    std::vector<std::pair<int, int>> draws(kObjectCount * kGoodsCount, {70, -1});
    // Only the first price is fixed. The digit's pair has to stand behind all the price entries,
    // since it is drawn after the last price.
    draws.front().second = 69;
    draws.push_back({6, 5});
    game().random.seed(seedGiving(draws));
    ASSERT_TRUE(initNewGame(game()));
    EXPECT_EQ(game().state.objectPrices[0][0], 79);
    EXPECT_EQ(game().state.secretDigit(0), 6);
}

}  // namespace
