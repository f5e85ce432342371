// The balance of the default world as the player program meets it, over
// fifty seeds: money stays short until the last third of the story, and the
// story asks for a number of battles a player enjoys. The figures and why
// they were chosen: data/world/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "story/Walkthrough.h"
#include "support/TempDir.h"

namespace {

constexpr int kPassRate = 1000;
constexpr uint32_t kSeeds = 50;
constexpr int kPlayers = 4;  // games played side by side

constexpr int kMostBattles = 16;           // in the whole story
constexpr int kMostUnitBattles = 5;        // against the Salan units
constexpr int64_t kMostForATrip = 250000;  // about three crystals
constexpr int32_t kMostChipsHeld = 400000;
constexpr int kFewestTrips = 3;            // in the whole story, on every seed
constexpr int kFewestTripsAtTheMedian = 5;
constexpr int kFewestTripsForTheCrystals = 2;
constexpr int kFewestFinaleTripsAtTheMedian = 2;
constexpr int64_t kChipsAfterHiring = 32500;
constexpr int64_t kCrystals = 2 * 80000;  // one for each shield generator

struct Played {
    uint32_t seed = 0;
    std::string failure;
    std::vector<StageRecord> curve;
};

Played play(uint32_t seed) {
    TempDir dir;
    Played played;
    played.seed = seed;
    StoryPlayer player(FROSTMARK_DATA_DIR, dir.path(), seed, kPassRate);
    Walkthrough walk(player);
    try {
        player.start();
        walk.wholeStory();
    } catch (const StageFailed& failure) {
        played.failure = failure.what();
    }
    player.finish();
    played.curve = walk.curve;
    return played;
}

struct Figures {
    int battles = 0, unitBattles = 0, trips = 0, crystalTrips = 0, finaleTrips = 0;
    int64_t bestTrip = 0;
    int32_t mostChips = 0;
    int64_t recruiting = 0;  // what went on recruits: all chips but the crystals and what is left
};

Figures figuresOf(const std::vector<StageRecord>& curve) {
    Figures f;
    for (const StageRecord& r : curve) {
        f.battles += r.fights;
        f.trips += r.trips;
        f.bestTrip = std::max(f.bestTrip, r.bestTrip);
        f.mostChips = std::max(f.mostChips, r.mostChips);
        if (r.stage == "the Salan units") f.unitBattles = r.fights;
        if (r.stage == "the shield generators") f.crystalTrips = r.trips;
        if (r.stage == "the finale's recruits" || r.stage == "the Salan's castle") f.finaleTrips += r.trips;
        f.recruiting += r.traded + r.loot;
    }
    if (!curve.empty()) f.recruiting += kChipsAfterHiring - kCrystals - curve.back().chips;
    return f;
}

int median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TEST(Balance, TheDefaultWorldHoldsItsFiguresOverFiftySeeds) {
    std::vector<Played> games(kSeeds);
    std::atomic<uint32_t> next{0};
    std::vector<std::thread> players;
    for (int n = 0; n < kPlayers; ++n)
        players.emplace_back([&] {
            for (uint32_t i = next++; i < kSeeds; i = next++) games[i] = play(i + 1);
        });
    for (std::thread& t : players) t.join();

    std::vector<int> trips, finaleTrips;
    int mostBattles = 0;
    int64_t bestTrip = 0, leastRecruiting = 1 << 30;
    int32_t mostChips = 0;
    for (const Played& game : games) {
        SCOPED_TRACE("seed " + std::to_string(game.seed));
        EXPECT_EQ(game.failure, "");
        const Figures f = figuresOf(game.curve);
        EXPECT_LE(f.battles, kMostBattles);
        EXPECT_LE(f.unitBattles, kMostUnitBattles);
        EXPECT_LE(f.bestTrip, kMostForATrip);
        EXPECT_LE(f.mostChips, kMostChipsHeld);
        EXPECT_GE(f.trips, kFewestTrips);
        EXPECT_GE(f.crystalTrips, kFewestTripsForTheCrystals);
        trips.push_back(f.trips);
        finaleTrips.push_back(f.finaleTrips);
        mostBattles = std::max(mostBattles, f.battles);
        bestTrip = std::max(bestTrip, f.bestTrip);
        mostChips = std::max(mostChips, f.mostChips);
        leastRecruiting = std::min(leastRecruiting, f.recruiting);
    }
    EXPECT_GE(median(trips), kFewestTripsAtTheMedian);
    EXPECT_GE(median(finaleTrips), kFewestFinaleTripsAtTheMedian);
    RecordProperty("median trips", median(trips));
    RecordProperty("median trips for the finale", median(finaleTrips));
    RecordProperty("most battles", mostBattles);
    RecordProperty("most one trip brought", static_cast<int>(bestTrip));
    RecordProperty("most chips held", mostChips);
    RecordProperty("least chips spent on recruits", static_cast<int>(leastRecruiting));
}

}  // namespace
