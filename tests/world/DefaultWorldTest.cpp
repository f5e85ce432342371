#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "frame/NewGame.h"
#include "scenes/towns/PricesOfTheDay.h"
#include "scenes/towns/ShopScene.h"
#include "frame/Overworld.h"
#include "frame/WorldClock.h"
#include "core/HandWorld.h"
#include "ground/WorldFiles.h"
#include "datagen/world/WorldCheck.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "world/WorldSources.h"

namespace {

std::vector<uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

CommandResult runDatagen(const std::string& arguments) {
    const std::string command = std::string("\"") + FROSTMARK_DATAGEN + "\" " + arguments + " --source \"" +
                                repositoryData().string() + "\" 2>&1";
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

TEST(DefaultWorld, TheBuildWritesTheCompiledSources) {
    const std::filesystem::path built = std::filesystem::path(FROSTMARK_DATA_DIR) / "EIS.WLD";
    EXPECT_EQ(readBytes(built), encodeWorld(defaultWorld()));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(FROSTMARK_DATA_DIR).parent_path() / "review" / "world-map.png"));
}

class DefaultWorldGame : public GameFixture {};

TEST_F(DefaultWorldGame, ANewGameStartsAtTheStartCell) {
    GameState& state = game().state;
    decodeWorld(encodeWorld(defaultWorld()), state);
    setNormalView(state);
    game().random.seed(7);
    ASSERT_TRUE(initNewGame(game()));
    EXPECT_EQ(state.partyX, 8);
    EXPECT_EQ(state.partyY, 7);
    EXPECT_EQ(state.vehicleX, 11);
    EXPECT_EQ(state.vehicleY, 13);
    // More than four, so that the Salan march; seven, so that the castle
    // waits for five unit battles at most.
    EXPECT_EQ(state.salanUnitCount, 7);
    ASSERT_NE(state.neutralCastle, 0);
    EXPECT_GT(state.objectTable[state.neutralCastle].status, 4);
    EXPECT_EQ(state.objectTable[state.cheapTown].kind, 1);
    EXPECT_EQ(state.objectTable[state.dearTown].kind, 2);
}

namespace {

int weakCamps(const GameState& state) {
    int count = 0;
    for (int n = 1; n < kObjectCount; ++n) count += isWeakCamp(state.objectTable[n]);
    return count;
}

void startNewGame(Game& game, unsigned seed) {
    decodeWorld(encodeWorld(defaultWorld()), game.state);
    setNormalView(game.state);
    game.random.seed(seed);
    ASSERT_TRUE(initNewGame(game));
}

}  // namespace

// Before the first order the Salan gather camps and units on their own; a
// player who takes an hour over the loyalty test still finds eight weak camps.
TEST_F(DefaultWorldGame, TheSalanLeaveEightWeakCampsForAnHourOfDawdling) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        rebuild(dataDir(), false);
        startNewGame(game(), seed);
        GameState& state = game().state;
        std::string clicks;
        for (int i = 0; i < 200; ++i) clicks += clickOk();  // the gathering messages
        script(clicks);
        state.lastTickTime = static_cast<int32_t>(platform().calendarSeconds());
        for (int pass = 0; pass < kDefaultPassRate * 3600; ++pass) {
            platform().delayMs(1000 / kDefaultPassRate);
            runWorldClock(game());
            if (state.tickCount > 14) state.tickCount = 0;
        }
        EXPECT_GE(weakCamps(state), 8);
    }
}

namespace {

constexpr long kChipsAfterHiring = 2500 + 30000;

struct TradeRun {
    int trips = 0;
    long bestTrip = 0;  // the most one trip brought
    bool paid = false;
};

// Trips to the dear town with the shops' own prices and trades: each time
// the party buys all the chips pay for of the goods with the best margin
// (reckoned from the dear town's base price, less the worst daily cut) in
// one of the source towns, then sells everything it carries in the dear
// town; until the chips reach the target or no trade pays any more.
TradeRun tradeUntil(Game& game, long target, bool everyTown) {
    GameState& state = game.state;
    WorldObject& dear = state.objectTable[state.dearTown];
    TradeRun run;
    while (state.chips < target && run.trips < 500) {
        int bestTown = 0, bestGoods = -1;
        long bestGain = 0;
        for (int n = 1; n < kObjectCount; ++n) {
            const WorldObject& town = state.objectTable[n];
            if (n == state.dearTown || !inRange(town.kind, Kind::kTownFirst, Kind::kTownLast)) continue;
            if (!everyTown && n != state.cheapTown) continue;
            for (int g = 0; g < kGoodsCount; ++g) {
                if (!buysGoods(dear, g)) continue;
                const int asks = state.objectPrices[n][g] / (n == state.cheapTown ? 2 : 1);
                const int pays = std::max(4, 2 * state.objectPrices[state.dearTown][g] - 11);
                const long units = std::min<long>({town.goods[g], kAmountLimit - dear.goods[g], state.chips / asks});
                if (pays > asks && units * (pays - asks) > bestGain) {
                    bestGain = units * (pays - asks);
                    bestTown = n;
                    bestGoods = g;
                }
            }
        }
        if (bestGoods < 0) return run;
        const long before = state.chips;
        state.currentObject = static_cast<uint16_t>(bestTown);
        buyFromShop(state, state.objectTable[bestTown], rollShopPrices(game), bestGoods, kAmountLimit);
        state.currentObject = static_cast<uint16_t>(state.dearTown);
        const ShopPrices dearPrices = rollShopPrices(game);
        for (int g = 0; g < kGoodsCount; ++g) sellToShop(state, dear, dearPrices, g, kAmountLimit);
        ++run.trips;
        run.bestTrip = std::max(run.bestTrip, state.chips - before);
    }
    run.paid = state.chips >= target;
    return run;
}

}  // namespace

// The shops' shelves are short: the cheap town's alone do not pay for the
// crystals, no trip brings a fortune, and only many trips over the whole
// land pay for the crystals and recruits to match the Salan's castle at its
// strongest.
TEST_F(DefaultWorldGame, OnlyManyTripsPayForTheCrystalsAndTheFinale) {
    const GameState& world = defaultWorld();
    int generators = 0;
    for (int n = 1; n < kObjectCount; ++n) generators += world.objectTable[n].kind == Kind::kShieldGenerator;
    const long crystals = 80000L * generators;
    // 320: the dearest chips price of the cheapest troop type.
    const long finale = crystals + 320 * salanCastleMenAtWorst(world);

    int fewestTrips = 1000, mostTrips = 0;
    long bestTrip = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        startNewGame(game(), seed);
        GameState& state = game().state;
        state.chips = kChipsAfterHiring;
        const TradeRun cheap = tradeUntil(game(), crystals, false);
        EXPECT_FALSE(cheap.paid) << "after " << cheap.trips << " trips: " << state.chips << " chips";

        startNewGame(game(), seed);
        game().state.chips = kChipsAfterHiring;
        const TradeRun all = tradeUntil(game(), finale, true);
        EXPECT_TRUE(all.paid) << "after " << all.trips << " trips: " << game().state.chips << " chips";
        EXPECT_GE(all.trips, 8);
        EXPECT_LE(all.bestTrip, 60000);
        fewestTrips = std::min(fewestTrips, all.trips);
        mostTrips = std::max(mostTrips, all.trips);
        bestTrip = std::max(bestTrip, all.bestTrip);
    }
    RecordProperty("fewest trips for the finale", fewestTrips);
    RecordProperty("most trips for the finale", mostTrips);
    RecordProperty("most one trip brought", static_cast<int>(bestTrip));
}

// The land grows harder the further it lies from the start.
TEST(DefaultWorld, ArmiesGrowTowardsTheSalanLand) {
    const GameState& world = defaultWorld();
    for (int kind : {Kind::kEnemyCamp, Kind::kSalanUnit}) {
        SCOPED_TRACE(kind);
        std::vector<std::pair<int, int>> byDistance;  // distance from the start, class-weighted strength
        for (int n = 1; n < kObjectCount; ++n) {
            const WorldObject& o = world.objectTable[n];
            if (o.kind != kind) continue;
            int strength = o.value;
            for (int t = 0; t < 5; ++t) strength += (t + 2) * o.troops[t];
            const Cell cell = keyToCell(o.cellKey);
            byDistance.push_back({std::abs(cell.x - 8) + std::abs(cell.y - 7), strength});
        }
        std::sort(byDistance.begin(), byDistance.end());
        const size_t half = byDistance.size() / 2;
        long near = 0, far = 0;
        for (size_t i = 0; i < half; ++i) near += byDistance[i].second;
        for (size_t i = byDistance.size() - half; i < byDistance.size(); ++i) far += byDistance[i].second;
        EXPECT_GT(far, 2 * near);
    }
}

TEST(DefaultWorld, CommandsCheckAndConvertWorldFiles) {
    TempDir temp;
    const std::filesystem::path world = temp.path() / "EIS.WLD";
    const std::vector<uint8_t> bytes = encodeWorld(defaultWorld());
    std::ofstream(world, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    const CommandResult passed = runDatagen("check-world \"" + world.string() + "\"");
    EXPECT_EQ(passed.exitCode, 0) << passed.output;
    EXPECT_EQ(passed.output, "");

    EXPECT_EQ(runDatagen("world-to-text \"" + world.string() + "\" \"" + (temp.path() / "text").string() + "\"").exitCode, 0);
    const std::filesystem::path again = temp.path() / "AGAIN.WLD";
    EXPECT_EQ(runDatagen("world-from-text \"" + (temp.path() / "text").string() + "\" \"" + again.string() + "\"").exitCode, 0);
    EXPECT_EQ(readBytes(again), bytes);

    const std::filesystem::path cut = temp.path() / "CUT.WLD";
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 20402);
    const CommandResult failed = runDatagen("check-world \"" + cut.string() + "\"");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find("the file has 20402 bytes; a world file has 37394"), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("no Pantra's castle"), std::string::npos) << failed.output;
}
