// The field battle without a screen: deployment, the moves, the duels, the
// class rules, closing ranks, the stall and the counts, and the return of
// the units to their owners.
#include "scenes/combat/FieldBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ground/GameState.h"
#include "support/Seeds.h"

namespace {

// The next draw from range, or -1 when the same draw from the neighbouring
// range would give it too: a seed chosen so holds the range itself as well
// as the edge the draw stands at.
int drawAcrossFrom(Random& random, int range, int neighbour) {
    Random twin = random;
    const int draw = random.below(range);
    return twin.below(neighbour) == draw ? -1 : draw;
}

Random seeded(uint32_t seed) {
    Random random;
    random.seed(seed);
    return random;
}

// One pass of duels along the fronts, nobody watching; the generator as the
// pass left it.
Random fightOnce(Battle& battle, uint32_t seed) {
    Random random = seeded(seed);
    BattleWatcher quiet;
    fightAlongTheFronts(battle, random, quiet);
    return random;
}

int unitsOnField(const FieldGrid& grid) {
    int units = 0;
    for (const auto& column : grid)
        for (uint8_t unit : column) units += unit != 0;
    return units;
}

int unitsInReserve(const Reserve& reserve) {
    int units = 0;
    for (uint16_t count : reserve) units += count;
    return units;
}

TEST(BattleDeployment, TenUnitsOfClassSixEnterEightAtATimeStrongestFirst) {
    Battle battle;
    battle.enemyReserve[5] = 10;
    battle.enemyReserve[0] = 3;
    battle.ownReserve = {2, 0, 1, 0, 0, 0};
    deployUnits(battle);
    for (int row = 0; row < kFieldRows; ++row) {
        const bool deployRow = row >= 1 && row <= 8;
        EXPECT_EQ(battle.enemy[kOtherEntryColumn][row], deployRow ? 6 : 0) << row;
    }
    EXPECT_EQ(battle.enemyReserve[5], 2);
    EXPECT_EQ(battle.enemyReserve[0], 3);
    // The own side: class 3 first, then its two workers, the rest empty.
    EXPECT_EQ(battle.own[0][1], 3);
    EXPECT_EQ(battle.own[0][2], 1);
    EXPECT_EQ(battle.own[0][3], 1);
    EXPECT_EQ(battle.own[0][4], 0);

    // Once the entry column is free again the last two follow, then workers.
    EXPECT_TRUE(moveOtherSideways(battle));
    deployUnits(battle);
    EXPECT_EQ(battle.enemy[kOtherEntryColumn][1], 6);
    EXPECT_EQ(battle.enemy[kOtherEntryColumn][2], 6);
    EXPECT_EQ(battle.enemy[kOtherEntryColumn][3], 1);
    EXPECT_EQ(battle.enemy[kOtherEntryColumn][6], 0);
    EXPECT_EQ(battle.enemyReserve[5], 0);
    EXPECT_EQ(battle.enemyReserve[0], 0);
}

TEST(BattleDeployment, LooksOnlyAtTheSidesOwnGrid) {
    Battle battle;
    battle.enemy[0][4] = 3;  // advanced into the own entry column
    battle.ownReserve[1] = 8;
    deployUnits(battle);
    EXPECT_EQ(battle.own[0][4], 2);
    EXPECT_EQ(battle.enemy[0][4], 3);
}

TEST(BattleMoves, SidewaysMovesStopShortOfTheOtherEntryColumnsAndGoOneCellAStep) {
    Battle battle;
    battle.own[0][3] = 2;
    battle.own[8][5] = 2;
    battle.own[9][6] = 2;
    battle.enemy[11][3] = 5;
    battle.enemy[2][7] = 5;
    battle.enemy[3][6] = 4;
    EXPECT_TRUE(moveOtherSideways(battle));
    EXPECT_TRUE(moveOwnSideways(battle));
    EXPECT_EQ(battle.enemy[10][3], 5);
    EXPECT_EQ(battle.enemy[2][7], 5);  // never into column 1
    EXPECT_EQ(battle.enemy[2][6], 4);  // but into column 2
    EXPECT_EQ(battle.own[1][3], 2);
    EXPECT_EQ(battle.own[9][5], 2);
    EXPECT_EQ(battle.own[9][6], 2);  // never into column 10

    // The outer rows move too.
    Battle outer;
    outer.own[3][0] = 2;
    outer.enemy[7][0] = 3;
    outer.own[3][9] = 2;
    outer.enemy[7][9] = 3;
    EXPECT_TRUE(moveOtherSideways(outer));
    EXPECT_TRUE(moveOwnSideways(outer));
    for (const int row : {0, 9}) {
        EXPECT_EQ(outer.own[4][row], 2) << row;
        EXPECT_EQ(outer.enemy[6][row], 3) << row;
    }

    // A cell taken by either side blocks the move.
    Battle blocked;
    blocked.own[4][2] = 1;
    blocked.enemy[5][2] = 1;
    EXPECT_FALSE(moveOwnSideways(blocked));
    EXPECT_FALSE(moveOtherSideways(blocked));
}

TEST(BattleMoves, ClosingRanksPullsBothHalvesTowardsTheMiddleOwnSideFirst) {
    Battle battle;
    battle.own[3][1] = 2;
    battle.own[3][0] = 4;
    battle.enemy[3][1] = 0;
    battle.own[6][8] = 5;
    battle.enemy[6][9] = 1;
    battle.own[7][3] = 1;  // own and enemy both could fill (7, 4): own wins it
    battle.enemy[7][3] = 6;
    closeRanks(battle);
    // Rows fill in order, so a unit runs as far as it can in one pass; the
    // one behind it follows in the second.
    EXPECT_EQ(battle.own[3][4], 2);
    EXPECT_EQ(battle.own[3][3], 4);
    EXPECT_EQ(battle.own[3][1], 0);
    EXPECT_EQ(battle.own[3][0], 0);
    EXPECT_EQ(battle.own[6][5], 5);
    EXPECT_EQ(battle.enemy[6][6], 1);
    EXPECT_EQ(battle.enemy[6][9], 0);
    EXPECT_EQ(battle.own[7][4], 1);
    EXPECT_EQ(battle.enemy[7][3], 6);
    EXPECT_EQ(battle.enemy[7][4], 0);

    // Two passes only: the third unit of a file stays where it was. The
    // entry columns close ranks too.
    Battle file;
    file.own[9][0] = 2;
    file.own[9][1] = 3;
    file.own[9][2] = 4;
    file.own[0][0] = 2;
    file.enemy[0][9] = 3;
    closeRanks(file);
    EXPECT_EQ(file.own[9][0], 2);
    EXPECT_EQ(file.own[9][3], 3);
    EXPECT_EQ(file.own[9][4], 4);
    EXPECT_EQ(file.own[0][4], 2);
    EXPECT_EQ(file.enemy[0][5], 3);
}

TEST(BattleDuels, TheOddsFollowTheClasses) {
    struct Case {
        int acting, opposing;
        double opposingDies;
    };
    const Case cases[] = {{4, 2, 199.0 / 300}, {3, 3, 99.0 / 200}, {2, 5, 99.0 / 300}};
    Random random = seeded(12345);
    for (const Case& c : cases) {
        const int duels = 60000;
        int opposingDied = 0;
        for (int n = 0; n < duels; ++n) opposingDied += fightDuel(random, c.acting, c.opposing) == DuelLoser::Opposing;
        EXPECT_NEAR(static_cast<double>(opposingDied) / duels, c.opposingDies, 0.01) << c.acting << " vs " << c.opposing;
    }
}

// A unit at the entry column never fights; one of the other side in column
// 1 that beats it advances into column 0.
TEST(BattleClassRules, TheOtherSidesClassThreeAdvancesOnAWin) {
    const uint32_t seed = seedWhere([](Random& r) { return r.below(300) > 100; });
    Battle battle;
    battle.own[0][4] = 1;
    battle.enemy[1][4] = 3;
    fightOnce(battle, seed);
    EXPECT_EQ(battle.own[0][4], 0);
    EXPECT_EQ(battle.enemy[0][4], 3);
    EXPECT_EQ(battle.enemy[1][4], 0);
}

// An own class 3 unit that advanced and then loses to the unit above dies in
// the cell it advanced into (the unit above stands in row 0, which never acts).
TEST(BattleClassRules, AnAdvancedOwnUnitBeatenAboveDiesWhereItStands) {
    const uint32_t seed = seedWhere([](Random& r) { return r.below(300) > 100 && r.below(300) <= 200; });
    Battle battle;
    battle.own[4][1] = 3;
    battle.enemy[5][1] = 2;
    battle.enemy[4][0] = 6;
    fightOnce(battle, seed);
    EXPECT_EQ(battle.enemy[5][1], 0);
    EXPECT_EQ(battle.own[4][1], 0);
    EXPECT_EQ(battle.own[5][1], 0);
    EXPECT_EQ(battle.enemy[4][0], 6);
}

TEST(BattleClassRules, OwnClassThreeAdvancesOnlyBelowColumnEight) {
    const uint32_t seed = seedWhere([](Random& r) { return r.below(300) > 100; });
    for (int column : {7, 8}) {
        Battle battle;
        battle.own[column][4] = 3;
        battle.enemy[column + 1][4] = 2;
        fightOnce(battle, seed);
        EXPECT_EQ(battle.enemy[column + 1][4], 0) << column;
        const int standing = column < 8 ? column + 1 : column;
        EXPECT_EQ(battle.own[standing][4], 3) << column;
        EXPECT_EQ(unitsOnField(battle.own), 1) << column;
    }
}

TEST(BattleClassRules, ClassFourStrikesTheWeakerUnitAboveAfterFightingInFront) {
    struct Case {
        int above;             // class of the enemy above the striker
        bool aboveDuelWon;     // the striker's third draw
        int aboveLeft;         // what stands above afterwards
        int strikerLeft;
    };
    // Draws: front duel won, strike above 250, then the duel with the unit
    // above as seen when the turn began.
    const Case cases[] = {{3, false, 0, 0}, {4, false, 4, 0}, {4, true, 0, 4}};
    for (const Case& c : cases) {
        const uint32_t seed = seedWhere([&](Random& r) {
            const bool frontWon = r.below(300) > 100;
            const bool strike = r.below(300) > 250;
            const int third = c.above < 4 ? r.below(300) : r.below(200);
            return frontWon && strike && (third > 100) == c.aboveDuelWon;
        });
        Battle battle;
        battle.own[5][1] = 4;
        battle.enemy[6][1] = 1;
        battle.enemy[5][0] = static_cast<uint8_t>(c.above);  // row 0 never acts
        fightOnce(battle, seed);
        EXPECT_EQ(battle.enemy[6][1], 0) << c.above;
        EXPECT_EQ(battle.enemy[5][0], c.aboveLeft) << c.above;
        EXPECT_EQ(battle.own[5][1], c.strikerLeft) << c.above;
    }
}

TEST(BattleClassRules, NoStrikeWithoutAUnitInFront) {
    Battle battle;
    battle.own[5][1] = 4;
    battle.enemy[5][0] = 1;
    Random random = fightOnce(battle, 1);
    Random untouched = seeded(1);
    // One duel with the unit above and no strike draw.
    fightDuel(untouched, 4, 1);
    EXPECT_EQ(random.next(), untouched.next());
}

// The draws a generator has made since it was seeded (up to 20; -1 beyond).
int drawsSince(const Random& generator, uint32_t seed) {
    for (int count = 0; count <= 20; ++count) {
        Random probe = seeded(seed);
        for (int k = 0; k < count; ++k) probe.next();
        Random copy = generator;
        bool same = true;
        for (int k = 0; k < 3; ++k) same = same && probe.next() == copy.next();
        if (same) return count;
    }
    return -1;
}

// Each threshold of the duel table on both sides: the draw at the edge lets
// the acting unit win, one above kills the opposing unit. The draw of 100
// from 200 would kill if it were taken from 300. Each draw is taken from a
// seed whose draw from the next range up or down lands across the edge, so
// that the range itself is held too.
TEST(BattleDuels, EachCaseKillsTheOpposingUnitOnlyAboveItsEdge) {
    struct Case {
        int acting, opposing, range, draw;
        DuelLoser loser;
        int neighbour;  // a range whose draw from the same seed is not this draw
    };
    const Case cases[] = {
        {4, 2, 300, 100, DuelLoser::Acting, 301}, {4, 2, 300, 101, DuelLoser::Opposing, 299},
        {3, 3, 200, 100, DuelLoser::Acting, 201}, {3, 3, 200, 101, DuelLoser::Opposing, 199},
        {2, 5, 300, 200, DuelLoser::Acting, 301}, {2, 5, 300, 201, DuelLoser::Opposing, 299},
    };
    for (const Case& c : cases) {
        const uint32_t seed =
            seedWhere([&](Random& probe) { return drawAcrossFrom(probe, c.range, c.neighbour) == c.draw; });
        Random random = seeded(seed);
        EXPECT_EQ(fightDuel(random, c.acting, c.opposing), c.loser) << c.acting << " vs " << c.opposing << " " << c.draw;
        EXPECT_EQ(drawsSince(random, seed), 1);
    }
}

// Only columns 1..10 and rows 1..8 fight: a unit of the other side stands
// over an own unit (the one it would fight below it), or beside the own unit
// in front of it; the first draw kills the opposing unit of whoever acts.
// Workers (class 1) act and are fought as the others are.
TEST(BattleClassRules, OnlyColumnsOneToTenAndRowsOneToEightFightWorkersToo) {
    struct Case {
        const char* what;
        int enemyColumn, enemyRow, ownColumn, ownRow;
        bool enemyLeft, ownLeft;
        int draws;
        uint8_t unit = 2;
    };
    const Case cases[] = {
        {"column 1 fights", 1, 4, 1, 5, true, false, 1},
        {"column 10 fights", 10, 4, 10, 5, true, false, 1},
        {"column 0 does not", 0, 4, 0, 5, true, true, 0},
        {"column 11 does not", 11, 4, 11, 5, true, true, 0},
        {"row 1 fights", 5, 1, 5, 2, true, false, 1},
        {"row 8 fights", 5, 8, 5, 9, true, false, 1},
        {"row 0 does not, the own unit below does", 5, 0, 5, 1, false, true, 1},
        {"row 9 does not", 5, 9, 4, 9, true, true, 0},
        {"the other side's worker fights the worker below it", 5, 4, 5, 5, true, false, 1, 1},
        {"the own worker fights the worker in front", 5, 4, 4, 4, false, true, 1, 1},
    };
    const uint32_t seed = seedWhere([](Random& r) { return r.below(200) > 100; });
    for (const Case& c : cases) {
        Battle battle;
        battle.enemy[c.enemyColumn][c.enemyRow] = c.unit;
        battle.own[c.ownColumn][c.ownRow] = c.unit;
        const Random random = fightOnce(battle, seed);
        EXPECT_EQ(battle.enemy[c.enemyColumn][c.enemyRow] != 0, c.enemyLeft) << c.what;
        EXPECT_EQ(battle.own[c.ownColumn][c.ownRow] != 0, c.ownLeft) << c.what;
        EXPECT_EQ(drawsSince(random, seed), c.draws) << c.what;
    }
}

// The other side's unit fights the own unit in front, then the one below
// (never the one above), with the class it had as its turn began: fallen in
// front it still fights below; advanced and beaten below, it dies in the
// cell it advanced into.
TEST(BattleClassRules, TheOtherSidesSecondDuelIsWithTheUnitBelow) {
    struct Case {
        const char* what;
        bool frontWon, belowWon;
        int advancedLeft, standingLeft, frontLeft, belowLeft;
    };
    const Case cases[] = {
        {"advances, then falls to the unit below", true, false, 0, 0, 0, 2},
        {"falls in front, still beats the unit below", false, true, 0, 0, 1, 0},
        {"advances and beats the unit below", true, true, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Class 3 against 1, then against 2: both draws from 300, a win above
        // 100. The second win is at most 200, which a class 0 would not make.
        const uint32_t seed = seedWhere([&](Random& r) {
            const int front = r.below(300), below = r.below(300);
            return (front > 100) == c.frontWon && (below > 100) == c.belowWon && below <= 200;
        });
        Battle battle;
        battle.enemy[1][4] = 3;
        battle.own[0][4] = 1;  // in front; the entry column never acts itself
        battle.own[1][3] = 1;  // above: not its enemy
        battle.own[1][5] = 2;  // below
        const Random random = fightOnce(battle, seed);
        EXPECT_EQ(battle.enemy[0][4], c.advancedLeft) << c.what;
        EXPECT_EQ(battle.enemy[1][4], c.standingLeft) << c.what;
        EXPECT_EQ(battle.own[0][4], c.frontLeft) << c.what;
        EXPECT_EQ(battle.own[1][5], c.belowLeft) << c.what;
        EXPECT_EQ(battle.own[1][3], 1) << c.what;
        EXPECT_EQ(drawsSince(random, seed), 2) << c.what;
    }
}

// A class 4 unit that has fought the unit in front strikes the opposing
// unit above it (for the other side too: above, not below, where its second
// duel goes) when its draw from 300 is over 250; from 299 or 301 the same
// seed would land across that edge.
TEST(BattleClassRules, AStrikeHitsTheUnitAboveOnADrawOver250) {
    for (const bool otherSide : {true, false}) {
        for (const int strike : {250, 251, 999}) {  // 999: 251 at a unit of class 4 above
            // The front duel won, the strike, then the duel with the unit below
            // (the other side) or above (the own side), lost.
            const uint32_t seed = seedWhere([&](Random& r) {
                const int front = r.below(300);
                const int draw = drawAcrossFrom(r, 300, strike == 250 ? 301 : 299);
                const int last = r.below(300);
                return front > 100 && draw == std::min(strike, 251) && last <= 100;
            });
            const uint8_t above = strike == 999 ? 4 : 3;
            Battle battle;
            if (otherSide) {
                battle.enemy[1][4] = 4;
                battle.own[0][4] = 1;
                battle.own[1][3] = above;
                battle.own[1][5] = 3;
            } else {
                battle.own[5][1] = 4;
                battle.enemy[6][1] = 1;
                battle.enemy[5][0] = above;  // row 0 never acts
            }
            const Random random = fightOnce(battle, seed);
            const bool struck = strike == 251;
            SCOPED_TRACE(std::string(otherSide ? "other side " : "own side ") + std::to_string(strike));
            if (otherSide) {
                EXPECT_EQ(battle.own[1][3], struck ? 0 : above);
                EXPECT_EQ(battle.own[1][5], 3);  // the duel below went against the striker
                EXPECT_EQ(battle.enemy[1][4], 0);
            } else {
                EXPECT_EQ(battle.enemy[5][0], struck ? 0 : above);
                EXPECT_EQ(battle.own[5][1], 0);
            }
            EXPECT_EQ(drawsSince(random, seed), 3);
        }
    }
}

// Within a cell the other side's unit acts first, then the own unit: the
// first draw goes to the other side's duel.
TEST(BattleClassRules, InACellTheOtherSidesUnitActsBeforeTheOwnUnit) {
    const uint32_t seed = seedWhere([](Random& r) { return r.below(300) > 100 && r.below(300) <= 100; });
    Battle battle;
    battle.enemy[1][4] = 2;
    battle.own[0][4] = 1;  // in front of it
    battle.own[1][4] = 2;  // the same cell
    battle.enemy[2][4] = 1;  // in front of the own unit
    const Random random = fightOnce(battle, seed);
    EXPECT_EQ(battle.own[0][4], 0);    // the first draw: beaten by the other side
    EXPECT_EQ(battle.own[1][4], 0);    // the second: the own unit falls
    EXPECT_EQ(battle.enemy[1][4], 2);
    EXPECT_EQ(battle.enemy[2][4], 1);  // its front is empty when its turn comes
    EXPECT_EQ(drawsSince(random, seed), 2);
}

// What each look at the field saw: the field and its counts.
class Snapshots : public BattleWatcher {
public:
    std::vector<Battle> shown;
    void fieldChanged(const Battle& battle) override { shown.push_back(battle); }
};

// A step shows the field once the new units stand at the entry columns,
// again after the sideways moves of both sides, and after each duel; the
// counts are those of the field shown.
TEST(BattleRounds, AStepShowsTheDeploymentTheMovesAndEachDuel) {
    Battle battle;
    battle.ownReserve[0] = 1;
    battle.enemyReserve[0] = 1;
    battle.own[4][4] = 2;
    battle.enemy[7][4] = 2;
    Random random = seeded(1);
    Snapshots watcher;
    bool interrupted = false;
    playBattleStep(battle, random, watcher, interrupted);
    ASSERT_EQ(watcher.shown.size(), 3u);
    const Battle& deployed = watcher.shown[0];
    EXPECT_EQ(deployed.own[0][1], 1);
    EXPECT_EQ(deployed.enemy[11][1], 1);
    EXPECT_EQ(deployed.own[4][4], 2);
    EXPECT_EQ(deployed.enemy[7][4], 2);
    EXPECT_EQ(deployed.ownCount, 2);
    EXPECT_EQ(deployed.enemyCount, 2);
    const Battle& moved = watcher.shown[1];
    EXPECT_EQ(moved.own[1][1], 1);
    EXPECT_EQ(moved.own[5][4], 2);
    EXPECT_EQ(moved.enemy[10][1], 1);
    EXPECT_EQ(moved.enemy[6][4], 2);
    const Battle& fought = watcher.shown[2];  // the duel at the front of row 4
    EXPECT_EQ(unitsOnField(fought.own) + unitsOnField(fought.enemy), 3);
    EXPECT_EQ(fought.ownCount + fought.enemyCount, 3);
}

// Each kind of duel is shown as soon as it is fought, one of the two gone.
TEST(BattleRounds, EachDuelIsShownWithTheFieldAfterIt) {
    struct Case {
        const char* what;
        int enemyColumn, enemyRow, ownColumn, ownRow;
    };
    const Case cases[] = {
        {"the other side's unit and the one in front", 1, 4, 0, 4},
        {"the other side's unit and the one below", 5, 4, 5, 5},
        {"the own unit and the one in front", 5, 4, 4, 4},
        {"the own unit and the one above", 5, 0, 5, 1},
    };
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            Battle battle;
            battle.enemy[c.enemyColumn][c.enemyRow] = 1;
            battle.own[c.ownColumn][c.ownRow] = 1;
            Random random = seeded(seed);
            Snapshots watcher;
            fightAlongTheFronts(battle, random, watcher);
            ASSERT_EQ(watcher.shown.size(), 1u) << c.what << " " << seed;
            EXPECT_EQ(watcher.shown[0].ownCount + watcher.shown[0].enemyCount, 1) << c.what << " " << seed;
        }
}

// A round begins with a look at the field as the last one left it.
TEST(BattleRounds, ARoundBeginsWithALookAtTheField) {
    Battle battle;
    battle.own[9][4] = 2;
    battle.enemy[2][5] = 2;
    battle.ownReserve[1] = 1;
    Random random = seeded(3);
    Snapshots watcher;
    playBattleRound(battle, random, watcher);
    ASSERT_FALSE(watcher.shown.empty());
    EXPECT_EQ(watcher.shown[0].own[0][1], 0) << "nobody deployed yet";
    EXPECT_EQ(watcher.shown[0].ownCount, 2);
    EXPECT_EQ(watcher.shown[0].enemyCount, 1);
}

class CountingWatcher : public BattleWatcher {
public:
    int looks = 0;
    void fieldChanged(const Battle&) override { ++looks; }
};

TEST(BattleRounds, LockedFrontsStallOnTheSecondRoundWithoutASidewaysMove) {
    Battle battle;
    battle.own[9][4] = 2;    // as far as own units go
    battle.enemy[2][5] = 2;  // as far as the other side goes, facing nobody
    Random random = seeded(3);
    CountingWatcher watcher;
    EXPECT_EQ(playBattleRound(battle, random, watcher), RoundEnd::Continue);
    EXPECT_EQ(battle.stallCount, 1);
    EXPECT_EQ(playBattleRound(battle, random, watcher), RoundEnd::Stalled);
    EXPECT_GT(battle.ownCount, 0);
    EXPECT_GT(battle.enemyCount, 0);
    EXPECT_GT(watcher.looks, 0);
}

// A side left with no units has lost, even in a round that would also count
// as stalled: a stall would send both home as if nothing had happened.
TEST(BattleRounds, ARoundThatEmptiesASideIsDecidedEvenWhenItStalls) {
    Battle battle;
    battle.enemy[2][5] = 2;  // the other side alone on the field, facing nobody
    battle.stallCount = 1;   // one locked round before this one
    Random random = seeded(3);
    CountingWatcher watcher;
    EXPECT_EQ(playBattleRound(battle, random, watcher), RoundEnd::Decided);
    EXPECT_EQ(battle.ownCount, 0);
}

TEST(BattleRounds, ReservesOfClassesFiveAndSixDoNotCount) {
    Battle battle;
    battle.ownReserve = {0, 0, 0, 0, 7, 9};
    battle.enemyReserve = {1, 2, 3, 4, 5, 6};
    battle.enemy[4][4] = 6;
    recountSides(battle);
    EXPECT_EQ(battle.ownCount, 0);
    EXPECT_EQ(battle.enemyCount, 11);
    battle.own[2][2] = 6;
    recountSides(battle);
    EXPECT_EQ(battle.ownCount, 1);
}

TEST(BattleRounds, AWatcherEndsTheBattleAfterAStep) {
    class StopAfterTwo : public BattleWatcher {
    public:
        int steps = 0;
        bool stepDone(Battle&) override { return ++steps == 2; }
    };
    Battle battle;
    battle.ownReserve[1] = 30;
    battle.enemyReserve[1] = 30;
    Random random = seeded(9);
    StopAfterTwo watcher;
    EXPECT_EQ(playBattleRound(battle, random, watcher), RoundEnd::Interrupted);
    EXPECT_EQ(watcher.steps, 2);
}

// Whole battles over many seeds: units only die, own units stay left of
// column 10, the other side reaches columns 0 and 1 only as class 3, and a
// battle ends decided or stalled.
TEST(BattleRounds, WholeBattlesKeepTheFieldsRules) {
    class Referee : public BattleWatcher {
    public:
        int total = 0;
        std::string broken;  // the first rule broken
        void fieldChanged(const Battle& battle) override {
            const int now = unitsOnField(battle.own) + unitsOnField(battle.enemy) + unitsInReserve(battle.ownReserve) +
                            unitsInReserve(battle.enemyReserve);
            if (now > total && broken.empty()) broken = "a unit was made";
            total = now;
            for (int r = 0; r < kFieldRows; ++r) {
                if ((battle.own[10][r] || battle.own[11][r]) && broken.empty()) broken = "own unit beyond column 9";
                for (int c = 0; c <= 1; ++c)
                    if (battle.enemy[c][r] != 0 && battle.enemy[c][r] != 3 && broken.empty())
                        broken = "other side in column " + std::to_string(c) + " without advancing";
            }
        }
    };
    for (uint32_t seed = 1; seed <= 40 && !HasFailure(); ++seed) {
        Battle battle;
        battle.ownReserve = {20, 10, 10, 10, 10, 10};
        battle.enemyReserve = {30, 8, 8, 8, 8, 8};
        Referee referee;
        referee.total = unitsInReserve(battle.ownReserve) + unitsInReserve(battle.enemyReserve);
        Random random = seeded(seed);
        RoundEnd end = RoundEnd::Continue;
        for (int round = 0; round < 500 && end == RoundEnd::Continue; ++round)
            end = playBattleRound(battle, random, referee);
        EXPECT_EQ(referee.broken, "") << seed;
        EXPECT_TRUE(end == RoundEnd::Decided || end == RoundEnd::Stalled) << seed;
        if (end == RoundEnd::Decided) {
            EXPECT_TRUE(battle.ownCount == 0 || battle.enemyCount == 0) << seed;
        }
    }
}

TEST(BattleWithdrawal, EveryUnitGoesHomeAndARetreatCostsAboutOneInSix) {
    Battle battle;
    for (int c = 0; c < kFieldColumns; ++c)
        for (int r = 0; r < kFieldRows; ++r) {
            battle.own[c][r] = static_cast<uint8_t>(1 + (c + r) % 6);
            battle.enemy[c][r] = 2;
        }
    battle.enemyReserve[1] = 5;
    Battle kept = battle;
    Random random = seeded(4);
    returnUnitsToReserves(kept, random, false);
    EXPECT_EQ(unitsOnField(kept.own) + unitsOnField(kept.enemy), 0);
    EXPECT_EQ(unitsInReserve(kept.ownReserve), kFieldColumns * kFieldRows);
    EXPECT_EQ(kept.enemyReserve[1], 5 + kFieldColumns * kFieldRows);
    EXPECT_EQ(random.next(), seeded(4).next()) << "no draws without a retreat";

    int lost = 0;
    const int trials = 200;
    for (int n = 0; n < trials; ++n) {
        Battle retreating = battle;
        returnUnitsToReserves(retreating, random, true);
        lost += kFieldColumns * kFieldRows - unitsInReserve(retreating.ownReserve);
        EXPECT_EQ(retreating.enemyReserve[1], 5 + kFieldColumns * kFieldRows);
    }
    EXPECT_NEAR(static_cast<double>(lost) / (trials * kFieldColumns * kFieldRows), 49.0 / 300, 0.01);

    Battle empty;
    empty.ownReserve = {4, 4, 4, 4, 4, 4};
    Random untouched = seeded(4);
    returnUnitsToReserves(empty, untouched, true);
    EXPECT_EQ(empty.ownReserve, (Reserve{4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(untouched.next(), seeded(4).next());
}

// A retreating unit is lost on a draw from 300 over 250 (49 in 300; the seeds
// would land across the edge from 299 or 301), one
// draw a unit, the own side's only; the other side's units all go home.
TEST(BattleWithdrawal, ARetreatingUnitIsLostOnlyOnADrawOver250) {
    for (const int draw : {250, 251}) {
        const uint32_t seed =
            seedWhere([&](Random& r) { return drawAcrossFrom(r, 300, draw == 250 ? 301 : 299) == draw; });
        Battle battle;
        battle.own[4][4] = 5;
        battle.enemy[6][2] = 3;
        Random random = seeded(seed);
        returnUnitsToReserves(battle, random, true);
        EXPECT_EQ(battle.ownReserve[4], draw > 250 ? 0 : 1) << draw;
        EXPECT_EQ(battle.enemyReserve[2], 1) << draw;
        EXPECT_EQ(drawsSince(random, seed), 1) << draw;
    }
}

TEST(BattleWithdrawal, TheReservesGoBackToTheirOwners) {
    GameState state;
    state.currentObject = 7;
    state.partyTroops = {1, 1, 1, 1, 1, 1, 9, 9};
    state.objectTable[3].troops = {1, 1, 1, 1, 1, 1, 8, 8};
    Battle battle;
    battle.ownReserve = {10, 20, 30, 40, 50, 60};
    battle.enemyReserve = {1, 2, 3, 4, 5, 6};

    writeBackReserves(state, battle, 0);
    EXPECT_EQ(state.partyTroops, (std::array<uint16_t, 8>{20, 30, 40, 50, 60, 10, 9, 9}));
    EXPECT_EQ(state.objectTable[7].troops, (std::array<uint16_t, 8>{2, 3, 4, 5, 6, 0, 0, 0}));
    EXPECT_EQ(state.objectTable[7].value, 1);

    writeBackReserves(state, battle, 3);
    EXPECT_EQ(state.objectTable[3].troops, (std::array<uint16_t, 8>{20, 30, 40, 50, 60, 1, 8, 8}));
    EXPECT_EQ(state.objectTable[3].value, 10);
    EXPECT_EQ(partyReserve(state), (Reserve{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(objectReserve(state.objectTable[7]), (Reserve{1, 2, 3, 4, 5, 6}));
}

}  // namespace
