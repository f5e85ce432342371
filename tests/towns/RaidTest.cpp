/*
 * Plays whole raids on the town through scripted clicks and checks the raid count, the pictures
 * read and what moved between town and party. The outcome hangs on the game's generator, so
 * drawsFrom repeats the scene's draws on a generator of its own, and firstSeedWhere looks for a
 * seed that brings the wanted guard or hits. The game is then seeded with it, and the script gets
 * as many clicks as that course of the raid needs. The town's raidCount carries over from raid to
 * raid within a test, so the longer tests set it back.
 */
#include "towns/RaidScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

#include "screen/layout/CoreLayout.h"
#include "screen/layout/TownLayout.h"
#include "towns/TownFixture.h"

namespace {

const std::string kAnyClick = clickAnywhere();

// What the generator will give the raid from a seed: the guard first, then
// the eight throws of the dice.
struct RaidDraws {
    int guard = 0;
    int hits = 0;
};
RaidDraws drawsFrom(uint32_t seed) {
    Random random;
    random.seed(seed);
    const int r = random.below(300);
    RaidDraws draws;
    // Of 0 to 299, the numbers to 100 bring guard 0, 101 to 200 guard 1 and 201 to 299 guard 2.
    // The guard's number is also the index of the disguise that fools him.
    draws.guard = r <= 100 ? 0 : r <= 200 ? 1 : 2;
    for (int n = 0; n < 8; ++n) draws.hits += random.below(200) > 100;
    return draws;
}
// The search has no upper end, so the condition must be one that some seed can meet; nine hits
// from eight throws would keep it running.
uint32_t firstSeedWhere(const std::function<bool(const RaidDraws&)>& wanted) {
    for (uint32_t seed = 1;; ++seed)
        if (wanted(drawsFrom(seed))) return seed;
}

enum class Loot { Goods, Volunteers, Chips };

std::string chooseRaid(int costume, int disguise, Loot loot) {
    const layout::Area& lootArea = loot == Loot::Goods        ? layout::raidLoot::kGoods
                                   : loot == Loot::Volunteers ? layout::raidLoot::kVolunteers
                                                              : layout::raidLoot::kChips;
    return clickOn(layout::raidCostumes::kCostumes[costume]) + clickOn(layout::raidDisguise::kDisguises[disguise]) +
           clickOn(lootArea);
}

class RaidTest : public TownFixture {
protected:
    RaidTest() { state().partyTroops[0] = 10; }

    // A raid with the disguise that fools the guard the seed brings.
    void raidPastTheGuard(uint32_t seed, Loot loot) {
        game().random.seed(seed);
        // The guard is worked out on a separate generator, which takes no draw from the game. A
        // matching disguise skips the question and the dice, so two clicks are enough: one for the
        // won raid, one for the loot.
        play(chooseRaid(1, drawsFrom(seed).guard, loot) + kAnyClick + kAnyClick, [&] { runRaidScene(game()); });
    }
};

TEST_F(RaidTest, NoMenOrAFourthRaidIsRefusedAndDrawsNothing) {
    state().partyTroops.fill(0);
    play(clickOn(layout::messageBox::kOk), [&] { runRaidScene(game()); });  // "ZUWENIG LEUTE DABEI !"

    state().partyTroops[0] = 10;
    town().raidCount = 3;
    play(kAnyClick, [&] { runRaidScene(game()); });  // the town on its guard, nothing else
    EXPECT_EQ(town().raidCount, 3);
    EXPECT_TRUE(read("EISK15A.MCP"));
    EXPECT_FALSE(read("EISK31.MCP"));
    EXPECT_TRUE(read("EISK0.MCP"));
    // The fixture seeds the game with 1994, so a fresh generator with that seed must still be in
    // step after both refusals.
    Random untouched;
    untouched.seed(1994);
    EXPECT_EQ(game().random.next(), untouched.next());
}

TEST_F(RaidTest, GivingUpAtTheCostumesDoesNotCountButAnyLaterEndDoes) {
    state().partyTroops.fill(0);
    state().partyTroops[5] = 1;  // workers may raid
    play(clickOn(layout::raidCostumes::kGiveUp), [&] { runRaidScene(game()); });
    play(rightClick(), [&] { runRaidScene(game()); });
    EXPECT_EQ(town().raidCount, 0);

    // With a guard other than 0 disguise 0 is the wrong one, and four hits are one short.
    const uint32_t lost = firstSeedWhere([](const RaidDraws& d) { return d.guard != 0 && d.hits == 4; });
    game().random.seed(lost);
    play(chooseRaid(0, 0, Loot::Chips) + kAnyClick + kAnyClick + kAnyClick, [&] { runRaidScene(game()); });
    EXPECT_EQ(town().raidCount, 1);
    EXPECT_EQ(state().chips, 0);
}

TEST_F(RaidTest, AMatchingDisguisePassesAndAWrongOneNeedsFiveHitsOfEight) {
    struct Case {
        const char* what;
        std::function<bool(const RaidDraws&)> draws;
        bool matching;
        bool robbed;
        const char* outcome;  // the picture after the dice, if any
    };
    // The matching case takes a seed without a single hit, so its success cannot come from the
    // dice.
    const std::vector<Case> cases = {
        {"matching", [](const RaidDraws& d) { return d.hits == 0; }, true, true, nullptr},
        {"wrong, five hits", [](const RaidDraws& d) { return d.hits == 5; }, false, true, "EISK39.MCP"},
        {"wrong, four hits", [](const RaidDraws& d) { return d.hits == 4; }, false, false, "EISK38.MCP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t seed = firstSeedWhere(c.draws);
        const int guard = drawsFrom(seed).guard;
        // Guard 2 gives (2 + 1) % 3 = 0: still a valid index, and different from the guard.
        const int disguise = c.matching ? guard : (guard + 1) % 3;
        std::string lines = chooseRaid(4, disguise, Loot::Chips);
        if (!c.matching) lines += kAnyClick + kAnyClick;  // the question, the dice
        lines += kAnyClick + (c.robbed ? kAnyClick : "");  // won or lost, then the loot
        state().chips = 0;
        town().raidCount = 0;
        game().random.seed(seed);
        play(lines, [&] { runRaidScene(game()); });
        EXPECT_EQ(town().raidCount, 1);
        EXPECT_EQ(state().chips > 0, c.robbed);
        EXPECT_TRUE(read("EISK3" + std::to_string(5 + guard) + ".MCP"));
        // A null outcome means that no dice were thrown, and then neither picture may have been
        // read.
        for (const char* picture : {"EISK38.MCP", "EISK39.MCP"})
            EXPECT_EQ(read(picture), c.outcome && std::string(c.outcome) == picture) << picture;
        EXPECT_EQ(read("EISK42.MCP"), c.robbed);
    }
}

TEST_F(RaidTest, EachLootTakesWhatTheTownHasAndThePartyCanCarry) {
    const auto partyMen = [&] { return std::accumulate(state().partyTroops.begin(), state().partyTroops.end(), 0); };
    const auto townMen = [&] { return std::accumulate(town().troops.begin(), town().troops.end(), 0); };
    // The int start value sets the type of the sum, which goes well past 16 bits once eight goods
    // stand at 64990.
    const auto partyGoods = [&] { return std::accumulate(state().partyGoods.begin(), state().partyGoods.end(), 0); };
    const auto townGoods = [&] { return std::accumulate(town().goods.begin(), town().goods.end(), 0); };
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        town().troops.fill(0);
        raidPastTheGuard(seed, Loot::Volunteers);
        EXPECT_EQ(partyMen(), 10);  // no men of the drawn type, none found
        EXPECT_TRUE(read("EISK42A.MCP"));

        town().troops = {100, 100, 100, 100, 100, 0, 0, 0};
        town().raidCount = 0;
        raidPastTheGuard(seed, Loot::Volunteers);
        EXPECT_LE(partyMen() - 10, 49);
        EXPECT_EQ(partyMen() + townMen(), 510);
        state().partyTroops = {10, 0, 0, 0, 0, 0, 0, 0};

        town().goods.fill(1);
        town().raidCount = 0;
        raidPastTheGuard(seed, Loot::Goods);
        EXPECT_EQ(partyGoods(), 0);  // half of one is nothing

        town().goods.fill(100);
        town().raidCount = 0;
        raidPastTheGuard(seed, Loot::Goods);
        EXPECT_GE(partyGoods(), 50);
        EXPECT_LE(partyGoods(), 99);
        EXPECT_EQ(partyGoods() + townGoods(), 800);

        // Carrying nearly the most: the rest stays in the town.
        state().partyGoods.fill(64990);
        town().goods.fill(100);
        town().raidCount = 0;
        raidPastTheGuard(seed, Loot::Goods);
        EXPECT_EQ(partyGoods() + townGoods(), 8 * 64990 + 800);
        // Just one goods grows, and only 10 units of its loot fit below the ceiling of 65000; the
        // other seven stay at 64990.
        EXPECT_EQ(partyGoods(), 7 * 64990 + 65000);
        state().partyGoods.fill(0);

        state().chips = 100;
        town().raidCount = 0;
        raidPastTheGuard(seed, Loot::Chips);
        EXPECT_GE(state().chips, 400);
        EXPECT_LE(state().chips, 5399);
        // The next seed's first raid does not reset the count itself, so it has to be back at 0
        // here.
        town().raidCount = 0;
    }
}

}  // namespace
