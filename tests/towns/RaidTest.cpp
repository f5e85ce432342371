/*
 * Plays the raid scene from scripts of clicks and checks what it takes from the town, what it
 * shows and which random numbers it uses. A raid picks costume, disguise and loot, meets a random
 * guard, throws eight dice only if the disguise is not that guard's, and then robs or fails.
 * Because the draws come in that fixed order, a test can predict them from a seed, or search for a
 * seed that gives the case it wants, and choose disguise and clicks to suit. raidCount must be put
 * back between raids, as the scene refuses once it is 3.
 */
#include "scenes/towns/RaidScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "ground/MessageBox.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/RecordingPlatform.h"
#include "support/Seeds.h"
#include "support/TraceSteps.h"
#include "towns/TownFixture.h"

namespace {

const std::string kAnyClick = clickAnywhere();

// What the generator will give the raid from a seed: the guard first, then
// the eight throws of the dice.
struct RaidDraws {
    // 0 to 2, and also the number of the disguise that fools this guard.
    int guard = 0;
    // Five or more of the eight win. With the right disguise no dice are thrown, and the same
    // random numbers go to the loot instead.
    int hits = 0;
};
// Repeats the scene's draws in a generator of its own, so looking ahead does not move the game's.
RaidDraws drawsFrom(uint32_t seed) {
    Random random;
    random.seed(seed);
    const int r = random.below(300);
    RaidDraws draws;
    draws.guard = r <= 100 ? 0 : r <= 200 ? 1 : 2;
    for (int n = 0; n < 8; ++n) draws.hits += random.below(200) > 100;
    return draws;
}
// The search stops only at a match, so ask only for draws that can happen: guard 0 to 2 and hits 0
// to 8.
uint32_t firstSeedWhere(const std::function<bool(const RaidDraws&)>& wanted) {
    for (uint32_t seed = 1;; ++seed)
        if (wanted(drawsFrom(seed))) return seed;
}

enum class Loot { Goods, Volunteers, Chips };

// The clicks are in the order the scene shows its pictures. Those from the guard on are left to
// the caller, because their number depends on the dice.
std::string chooseRaid(int costume, int disguise, Loot loot) {
    const layout::Area& lootArea = loot == Loot::Goods        ? layout::raidLoot::kGoods
                                   : loot == Loot::Volunteers ? layout::raidLoot::kVolunteers
                                                              : layout::raidLoot::kChips;
    return clickOn(layout::raidCostumes::kCostumes[costume]) + clickOn(layout::raidDisguise::kDisguises[disguise]) +
           clickOn(lootArea);
}

class RaidTest : public TownFixture {
protected:
    // A party without men is refused before the costumes, so every test starts with ten; those
    // about refusal empty it again.
    RaidTest() { state().partyTroops[0] = 10; }

    // A raid with the disguise that fools the guard the seed brings.
    void raidPastTheGuard(uint32_t seed, Loot loot) {
        game().random.seed(seed);
        // With the guard fooled, two clicks remain: one for the guard's picture, one for the
        // loot's.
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
    EXPECT_TRUE(read(layout::raidRefused::kPicture.file));
    EXPECT_FALSE(read(layout::raidCostumes::kPicture.file));
    EXPECT_TRUE(read(layout::frame::kPicture.file));
    // A second generator with the seed 1994 is still in step with the game's, so neither refusal
    // took a number.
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

    // Disguise 0 is wrong for guard 1 or 2, and four hits are one too few, so this raid runs to
    // the end and takes nothing.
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
    // A seed with no hits at all is used for the matching case: if the dice were thrown there, the
    // raid would be lost, so success shows they were skipped.
    const std::vector<Case> cases = {
        {"matching", [](const RaidDraws& d) { return d.hits == 0; }, true, true, nullptr},
        {"wrong, five hits", [](const RaidDraws& d) { return d.hits == 5; }, false, true, layout::raidGuard::kWon.file},
        {"wrong, four hits", [](const RaidDraws& d) { return d.hits == 4; }, false, false, layout::raidGuard::kLost.file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t seed = firstSeedWhere(c.draws);
        const int guard = drawsFrom(seed).guard;
        // The next guard's disguise is always wrong: for guard 2 it wraps round to 0.
        const int disguise = c.matching ? guard : (guard + 1) % 3;
        std::string lines = chooseRaid(4, disguise, Loot::Chips);
        if (!c.matching) lines += kAnyClick + kAnyClick;  // the question, the dice
        // In all two clicks for a matching disguise, four for a fight won and three for one lost.
        lines += kAnyClick + (c.robbed ? kAnyClick : "");  // won or lost, then the loot
        state().chips = 0;
        town().raidCount = 0;
        game().random.seed(seed);
        platform().startTrace();
        play(lines, [&] { runRaidScene(game()); });
        EXPECT_EQ(town().raidCount, 1);
        EXPECT_EQ(state().chips > 0, c.robbed);
        EXPECT_TRUE(read(layout::raidGuard::kGuards[guard].file));
        for (const char* picture : {layout::raidGuard::kLost.file, layout::raidGuard::kWon.file})
            EXPECT_EQ(read(picture), c.outcome && std::string(c.outcome) == picture) << picture;
        EXPECT_EQ(read(layout::raidSpoils::kPicture.file), c.robbed);

        // From the guard on: each picture shown, each with its click.
        const std::string guardPicture = layout::raidGuard::kGuards[guard].file;
        // The last wait here is the guard's own click when the disguise fits, or the answer to the
        // question when it does not.
        SceneTrace shown = {trace::picture(guardPicture, kScenePage, false), trace::show(kScenePage), trace::wait()};
        if (c.outcome)
            shown = joined({shown, {trace::show(kScenePage), trace::wait(), trace::picture(c.outcome, kScenePage, false),
                                    trace::show(kScenePage), trace::wait()}});
        if (c.robbed)
            shown = joined({shown, {trace::picture(layout::raidSpoils::kPicture.file, kScenePage, true), trace::show(kScenePage), trace::wait()}});
        shown.push_back(trace::picture(layout::frame::kPicture.file, kFramePage, true));
        const SceneTrace steps = only(platform().sceneTrace(), {TraceKind::Picture, TraceKind::Show, TraceKind::Wait});
        // Costume, disguise and loot pictures come before the guard's and are skipped. If the
        // guard's is not found, an empty trace is compared and fails.
        const auto guardShown = std::find(steps.begin(), steps.end(), shown.front());
        EXPECT_TRUE(traceIs(SceneTrace(guardShown, steps.end()), shown));
    }
}

TEST_F(RaidTest, EachLootTakesWhatTheTownHasAndThePartyCanCarry) {
    const auto partyMen = [&] { return std::accumulate(state().partyTroops.begin(), state().partyTroops.end(), 0); };
    const auto townMen = [&] { return std::accumulate(town().troops.begin(), town().troops.end(), 0); };
    const auto partyGoods = [&] { return std::accumulate(state().partyGoods.begin(), state().partyGoods.end(), 0); };
    const auto townGoods = [&] { return std::accumulate(town().goods.begin(), town().goods.end(), 0); };
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        town().troops.fill(0);
        raidPastTheGuard(seed, Loot::Volunteers);
        EXPECT_EQ(partyMen(), 10);  // no men of the drawn type, none found
        EXPECT_TRUE(read(layout::raidVolunteers::kPicture.file));

        town().troops = {100, 100, 100, 100, 100, 0, 0, 0};
        // Each raid adds one to the count, and the fourth in a row would be refused, so it goes
        // back to 0 in between.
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
        // Only 10 more fit up to the limit of 65000, although the draw is worth at least 50. The
        // other kinds stay at 64990, and what does not fit is left with the town.
        EXPECT_EQ(partyGoods(), 7 * 64990 + 65000);
        state().partyGoods.fill(0);

        state().chips = 100;
        town().raidCount = 0;
        raidPastTheGuard(seed, Loot::Chips);
        EXPECT_GE(state().chips, 400);
        EXPECT_LE(state().chips, 5399);
        // Needed for the next seed, whose first raid does not reset the count itself.
        town().raidCount = 0;
    }
}

// The guard a draw of 300 brings: 0 up to 100, 1 from 101 to 200, 2 above.
// Of the numbers 0..32767 behind the draw, 11032 is the first to give 101
// and 21955 the first to give 201.
TEST_F(RaidTest, TheGuardsRollTurnsAt100And200) {
    // roll asks for a scaled draw, number for the raw value beneath it. 11032 * 300 / 32768 is
    // just over 101 and 11031 * 300 / 32768 just under, so the two sides of the edge bring
    // different guards. value is captured by copy because the returned check outlives the call.
    const auto roll = [](int value) { return [value](Random& r) { return r.below(300) == value; }; };
    const auto number = [](int value) { return [value](Random& r) { return r.next() == value; }; };
    const struct {
        const char* what;
        std::function<bool(Random&)> draw;
        int guard;
    } edges[] = {{"0", roll(0), 0},           {"100", roll(100), 0},        {"101", roll(101), 1},
                 {"200", roll(200), 1},       {"201", roll(201), 2},        {"299", roll(299), 2},
                 {"11031", number(11031), 0}, {"11032", number(11032), 1}, {"21954", number(21954), 1},
                 {"21955", number(21955), 2}};
    const char* const pictures[] = {layout::raidGuard::kGuards[0].file, layout::raidGuard::kGuards[1].file, layout::raidGuard::kGuards[2].file};
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.what);
        town().raidCount = 0;
        game().random.seed(seedWhere(edge.draw));
        platform().startTrace();
        // The guard's own disguise passes without dice.
        play(chooseRaid(2, edge.guard, Loot::Chips) + kAnyClick + kAnyClick, [&] { runRaidScene(game()); });
        const std::string pass = "DIE TARNUNG IST DER RENNER !";
        EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::picture(pictures[edge.guard], kScenePage, false),
                                                       trace::show(kScenePage), typedCentred(pass, 170, 255)}));
    }
}

// Costumes, disguises and loot in their pictures; a wrong disguise is told so,
// asked after 400 ms, and thrown for eight times with 300 ms after each, the
// hits ending at x 10 on the screen; four hits lose.
TEST_F(RaidTest, TheRaidShowsItsPicturesAndALostDiceFight) {
    // Disguise 0 is chosen, so guard 2 is not fooled; goods are picked as loot but never reached.
    const uint32_t lost = firstSeedWhere([](const RaidDraws& d) { return d.guard == 2 && d.hits == 4; });
    game().random.seed(lost);
    platform().startTrace();
    play(chooseRaid(3, 0, Loot::Goods) + kAnyClick + kAnyClick + kAnyClick, [&] { runRaidScene(game()); });
    using namespace layout;
    SceneTrace dice;
    for (int n = 0; n < 8; ++n) dice.push_back(trace::pause(300));
    // The whole trace is compared, so an extra picture, wait or pause fails too. The loot picture
    // is loaded to the frame page and shown from there, while costumes, disguises and guard use
    // the scene page.
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({{trace::wipe(0, 5), trace::picture(layout::costumeSheet::kPicture.file, kFramePage, false),
                                 trace::picture(layout::raidCostumes::kPicture.file, kScenePage, true), trace::paletteApplied(),
                                 trace::show(kScenePage),
                                 waitOn({raidCostumes::kCostumes[0], raidCostumes::kCostumes[1],
                                         raidCostumes::kCostumes[2], raidCostumes::kCostumes[3],
                                         raidCostumes::kCostumes[4], raidCostumes::kGiveUp}),
                                 trace::picture(layout::raidDisguise::kPicture.file, kScenePage, false), trace::show(kScenePage),
                                 waitOn({raidDisguise::kDisguises[0], raidDisguise::kDisguises[1],
                                         raidDisguise::kDisguises[2]}),
                                 trace::picture(layout::raidLoot::kPicture.file, kFramePage, false), trace::show(kFramePage),
                                 waitOn({raidLoot::kGoods, raidLoot::kVolunteers, raidLoot::kChips}),
                                 trace::picture(layout::raidGuard::kGuards[2].file, kScenePage, false), trace::show(kScenePage),
                                 typedCentred("DIE TARNUNG IST WOHL KAUM DER RENNER !", 170, 255), trace::pause(400),
                                 typedCentred("WOLLT IHR EUCH TROTZEM BERAUBEN LASSEN ?", 180, 255), trace::wait(),
                                 trace::show(kScenePage)},
                                dice,
                                {numberEndingAt(4, kScreenPage, 10, 10, 255), trace::wait(),
                                 trace::picture(layout::raidGuard::kLost.file, kScenePage, false), trace::show(kScenePage),
                                 trace::wait(), trace::wipe(0, 5), trace::picture(layout::frame::kPicture.file, kFramePage, true),
                                 trace::paletteApplied()}})));
}

// A throw of exactly 100 misses and one of 101 hits: a first throw at the
// edge with seven hits after it counts seven, one of 101 with seven misses one.
TEST_F(RaidTest, AThrowHitsAbove100) {
    // Guard 1 makes disguise 0 wrong, which is what brings the dice into play.
    const auto guardOne = [](Random& r) { const int roll = r.below(300); return roll >= 101 && roll <= 200; };
    const struct {
        int first;
        bool othersHit;
        int hits;
    } edges[] = {{100, true, 7}, {101, false, 1}};
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.first);
        game().random.seed(seedWhere([&](Random& r) {
            // The order of the two tests matters: the guard's draw comes first, then the first
            // throw, just as the scene takes them.
            if (!guardOne(r) || r.below(200) != edge.first) return false;
            for (int n = 1; n < 8; ++n)
                if ((r.below(200) > 100) != edge.othersHit) return false;
            return true;
        }));
        town().raidCount = 0;
        platform().startTrace();
        std::string lines = chooseRaid(0, 0, Loot::Chips) + kAnyClick + kAnyClick + kAnyClick;
        if (edge.hits >= 5) lines += kAnyClick;
        play(lines, [&] { runRaidScene(game()); });
        EXPECT_TRUE(traceHas(platform().sceneTrace(), {numberEndingAt(edge.hits, kScreenPage, 10, 10, 255)}));
    }
}

// The loot's exact draws at their ends, with the line each types, shadowed
// between 10 and 310 at 120 (volunteers) or 140.
TEST_F(RaidTest, EachLootsDrawsAtTheirEnds) {
    struct Case {
        const char* what;
        Loot loot;
        // Pairs of range and value, in the order drawn: first the type and then the amount, or the
        // amount alone for chips.
        std::vector<std::pair<int, int>> draws;  // after the guard's
        uint16_t townStock;                      // of every goods or troop type
        const char* picture;
        std::string line;
        int y;
        int into;   // the troop type or goods robbed (chips: -1)
        int taken;  // and how many
    };
    // Chips are 300 plus a draw of 5000. Goods taken from a stock of 100 are 50 plus a draw of 50.
    // Volunteers are a draw of 50 held to what the town has: 49 wanted from 48 gives 48.
    const std::vector<Case> cases = {
        {"the fewest chips", Loot::Chips, {{5000, 0}}, 0, layout::raidSpoils::kPicture.file, "Ihr raubt 300 CHIPS ", 140, -1, 300},
        {"the most chips", Loot::Chips, {{5000, 4999}}, 0, layout::raidSpoils::kPicture.file, "Ihr raubt 5299 CHIPS ", 140, -1, 5299},
        {"half the stock", Loot::Goods, {{8, 3}, {50, 0}}, 100, layout::raidSpoils::kPicture.file, "Ihr raubt 50 mal KAMINFEUER", 140, 3,
         50},
        {"nearly all the stock", Loot::Goods, {{8, 7}, {50, 49}}, 100, layout::raidSpoils::kPicture.file,
         "Ihr raubt 99 mal ALLES MOEGLICHE", 140, 7, 99},
        {"49 volunteers", Loot::Volunteers, {{5, 2}, {50, 49}}, 49, layout::raidVolunteers::kPicture.file,
         "Ihr FINDET 49 FREIWILLIGE HA HA ", 120, 2, 49},
        {"one man short", Loot::Volunteers, {{5, 4}, {50, 49}}, 48, layout::raidVolunteers::kPicture.file,
         "Ihr FINDET 48 FREIWILLIGE HA HA ", 120, 4, 48},
        // The count's draw from the highest number, 32767: still 49.
        {"the most volunteers", Loot::Volunteers, {{5, 3}, {32768, 32767}}, 100, layout::raidVolunteers::kPicture.file,
         "Ihr FINDET 49 FREIWILLIGE HA HA ", 120, 3, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A guard draw up to 100 means guard 0, whom disguise 0 fools, so no throws come between
        // and the loot's draws follow at once.
        game().random.seed(seedWhere([&](Random& r) {
            if (r.below(300) > 100) return false;  // guard 0
            for (const auto& [range, value] : c.draws)
                if (r.below(range) != value) return false;
            return true;
        }));
        town().raidCount = 0;
        town().goods.fill(c.townStock);
        // The troop type comes from a draw of 5, so only the first five are stocked.
        town().troops = {c.townStock, c.townStock, c.townStock, c.townStock, c.townStock, 0, 0, 0};
        // Fresh holdings for each case: the types robbed start at 0, so what is there afterwards
        // is the take itself.
        state().partyTroops = {10, 0, 0, 0, 0, 0, 0, 0};
        state().partyGoods.fill(0);
        state().chips = 0;
        platform().startTrace();
        play(chooseRaid(0, 0, c.loot) + kAnyClick + kAnyClick, [&] { runRaidScene(game()); });
        EXPECT_TRUE(traceHas(withoutCursor(platform().sceneTrace()),
                             {trace::wait(), trace::wipe(0, 5), trace::picture(c.picture, kScenePage, true),
                              trace::paletteApplied(), trace::show(kScenePage),
                              shadowedBetween(c.line, 10, 310, c.y, 255), trace::wait(), trace::wipe(0, 5)}));
        // Testing the loot first keeps the -1 of the chips cases from being used as an index.
        if (c.loot == Loot::Chips) { EXPECT_EQ(state().chips, c.taken); }
        if (c.loot == Loot::Goods) { EXPECT_EQ(state().partyGoods[c.into], c.taken); }
        if (c.loot == Loot::Volunteers) { EXPECT_EQ(state().partyTroops[c.into], c.taken); }
    }
}

TEST_F(RaidTest, TheRefusalsNameTheirMessageAndPicture) {
    state().partyTroops.fill(0);
    platform().startTrace();
    play(clickOn(layout::messageBox::kOk), [&] { runRaidScene(game()); });
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::message(Message::kTooFewMen, MessageBoxPicture::kGeneral),
                                                   trace::wipe(0, 5),
                                                   trace::picture(layout::frame::kPicture.file, kFramePage, true)}));
    // The third raid is still made.
    state().partyTroops[0] = 1;
    // Two raids made leave room for a third, so the costumes are shown. Giving up there leaves the
    // count alone.
    town().raidCount = 2;
    play(clickOn(layout::raidCostumes::kGiveUp), [&] { runRaidScene(game()); });
    EXPECT_TRUE(read(layout::raidCostumes::kPicture.file));
    town().raidCount = 3;
    platform().startTrace();
    play(kAnyClick, [&] { runRaidScene(game()); });
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        {trace::wipe(0, 5), trace::picture(layout::raidRefused::kPicture.file, kScenePage, true), trace::paletteApplied(),
                         trace::show(kScenePage), trace::wait(), trace::wipe(0, 5),
                         trace::picture(layout::frame::kPicture.file, kFramePage, true), trace::paletteApplied()}));
}

// ---- What the screen showed at the pauses ----

using RaidScreensTest = BasicTownFixture<RecordingPlatform>;

// The guard's picture wears the disguise chosen, cut from the costume
// sheet; each throw puts its die on the screen before the 300 ms after it.
// Of the numbers 0..32767 behind a throw, 16547 is the last to draw 100 of
// 200 (a miss) and 16548 the first to draw 101 (a hit).
TEST_F(RaidScreensTest, TheGuardShowsTheDisguiseAndEachThrowItsDieBeforeItsPause) {
    using namespace layout;
    // The three colours differ, so one pixel tells a bare picture from a hit or a miss.
    constexpr uint8_t kGuardColour = 3, kHitColour = 91, kMissColour = 92;
    constexpr int kCostume = 3, kDisguise = 1;  // the guard of the seeds below is 0
    // Neighbouring pixels differ, by 1 across and 7 down, so a piece cut one pixel off shows
    // another colour: x 2, y 1 gives 10, x 3, y 1 gives 11. No value is 0.
    const auto sheet = [](int x, int y) { return static_cast<uint8_t>(1 + (x + 7 * y) % 250); };
    writePicture(layout::costumeSheet::kPicture.file, sheet);
    for (const char* guard : {layout::raidGuard::kGuards[0].file, layout::raidGuard::kGuards[1].file, layout::raidGuard::kGuards[2].file}) writePlainPicture(guard, kGuardColour);
    // The dice are copied from the overlay page, so painting both there in flat colours makes them
    // easy to tell on the screen.
    for (const Area* die : {&overlaySheet::kDieHit, &overlaySheet::kDieMiss})
        for (int y = die->rect.top; y <= die->rect.bottom; ++y)
            for (int x = die->rect.left; x <= die->rect.right; ++x)
                game().page(kOverlayPage)[y * kScreenWidth + x] = die == &overlaySheet::kDieHit ? kHitColour : kMissColour;
    state().partyTroops[0] = 10;
    platform().recordScreens = true;

    for (const auto& [first, hit] : {std::pair{16547, false}, std::pair{16548, true}}) {
        SCOPED_TRACE(first);
        // A guard draw up to 100 gives guard 0, so disguise 1 is wrong; the next raw number is
        // then the first throw's.
        game().random.seed(seedWhere([first = first](Random& r) { return r.below(300) <= 100 && r.next() == first; }));
        town().raidCount = 0;
        // Both lists are cleared together because one index is used for the two: screen k was
        // taken at delay k.
        platform().delays.clear();
        platform().screensAtDelays.clear();
        // Up to the click after the dice, whatever they gave.
        platform().loadScript(chooseRaid(kCostume, kDisguise, Loot::Chips) + kAnyClick);
        // The one click answers the question. The wait after the dice finds the script used up and
        // throws, so the test need not know whether the fight was won.
        EXPECT_THROW(runRaidScene(game()), QuitRequested);

        const std::vector<int>& delays = platform().delays;
        // The pause of 400 comes after the guard is shown and before the question, so its screen
        // holds the guard without dice.
        const auto question = std::find(delays.begin(), delays.end(), 400);
        ASSERT_NE(question, delays.end());
        const Page& guard = platform().screensAtDelays[question - delays.begin()];
        const Rect& costume = costumeSheet::kCostumes[kCostume].rect;
        const Rect& pasted = raidGuard::kDisguise.rect;
        // The disguises lie below one another in the costume's column of the sheet, each as high
        // as the pasted area; disguise 1 starts one height down.
        const int disguiseTop = pasted.height() * kDisguise;
        EXPECT_EQ(guard[pasted.top * kScreenWidth + pasted.left], sheet(costume.left, disguiseTop));
        EXPECT_EQ(guard[pasted.bottom * kScreenWidth + pasted.right],
                  sheet(costume.left + pasted.width() - 1, disguiseTop + pasted.height() - 1));
        EXPECT_EQ(guard[0], kGuardColour);

        std::vector<const Page*> throws;
        for (size_t k = question - delays.begin(); k < delays.size(); ++k)
            if (delays[k] == 300) throws.push_back(&platform().screensAtDelays[k]);
        ASSERT_EQ(throws.size(), 8u);
        const auto dieShown = [](const Page& screen, int n) {
            const Point at = raidGuard::dieAt(n);
            return screen[(at.y + 1) * kScreenWidth + at.x + 1];
        };
        // Only the first throw is known from the seed; of the later ones it is checked that a die
        // of either kind is there.
        EXPECT_EQ(dieShown(*throws[0], 0), hit ? kHitColour : kMissColour);
        for (int n = 0; n < 8; ++n) {
            SCOPED_TRACE(n);
            EXPECT_NE(dieShown(*throws[n], n), kGuardColour);
            // The next die's place is still bare, which shows the dice appear one at a time. The
            // eighth has no next place to look at.
            if (n < 7) { EXPECT_EQ(dieShown(*throws[n], n + 1), kGuardColour) << "thrown before its turn"; }
        }
    }
}

}  // namespace
