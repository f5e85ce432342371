// A visit on the default world, played from the overworld's clicks: the
// party walks to the nearest town with a shop and men, buys and sells,
// recruits, leaves and saves; the saved game holds what was done.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/HandWorld.h"
#include "frame/CommandBar.h"
#include "frame/Overworld.h"
#include "frame/StartMenu.h"
#include "ground/WorldFiles.h"
#include "screen/Input.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "text/Font.h"
#include "scenes/towns/PricesOfTheDay.h"

namespace {

constexpr int kBoughtUnits = 10;

struct Step {
    int dx, dy;
    const layout::Area* arrow;
};
const Step kSteps[] = {{-1, 0, &layout::frame::kArrowLeft},
                       {1, 0, &layout::frame::kArrowRight},
                       {0, -1, &layout::frame::kArrowUp},
                       {0, 1, &layout::frame::kArrowDown}};

// A town worth the walk: it stocks and buys one goods and has men to recruit.
int tradedGoods(const WorldObject& town) {
    if (!inRange(town.kind, Kind::kTownFirst, Kind::kTownLast)) return -1;
    if (std::all_of(town.troops.begin(), town.troops.begin() + 5, [](uint16_t men) { return men == 0; })) return -1;
    for (int g = 0; g < kGoodsCount; ++g)
        if (town.goods[g] >= kBoughtUnits && buysGoods(town, g)) return g;
    return -1;
}

struct Walk {
    int town = 0;
    std::string clicks;
};

// The shortest walk over passable ground to the nearest such town.
Walk walkToNearestTown(const GameState& state) {
    std::vector<int> from(kMapCells, -1);
    std::deque<Cell> queue{{state.partyX, state.partyY}};
    from[cellIndex(state.partyX, state.partyY)] = cellIndex(state.partyX, state.partyY);
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        const int16_t object = findObjectAtKey(state, cellKey(cell.x, cell.y));
        if (object > 0 && tradedGoods(state.objectTable[object]) >= 0) {
            Walk walk{object, ""};
            for (Cell at = cell; cellIndex(at.x, at.y) != from[cellIndex(at.x, at.y)];) {
                const int previous = from[cellIndex(at.x, at.y)];
                const Cell back{previous / kMapSize, previous % kMapSize};
                for (const Step& step : kSteps)
                    if (back.x + step.dx == at.x && back.y + step.dy == at.y) walk.clicks = clickOn(*step.arrow) + walk.clicks;
                at = back;
            }
            return walk;
        }
        for (const Step& step : kSteps) {
            const Cell next{cell.x + step.dx, cell.y + step.dy};
            if (terrainAt(state, next.x, next.y) == 0 || from[cellIndex(next.x, next.y)] >= 0) continue;
            from[cellIndex(next.x, next.y)] = cellIndex(cell.x, cell.y);
            queue.push_back(next);
        }
    }
    return {};
}

std::vector<uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using TownVisitTest = GameFixture;

TEST_F(TownVisitTest, APartyWalksInTradesRecruitsAndTheSavedGameShowsIt) {
    rebuild(FROSTMARK_DATA_DIR, false);
    game().random.seed(11);
    initMouse(game());
    loadFont(game(), "C_Z88.FNT");
    game().worldFileName = "EIS.WLD";
    ASSERT_TRUE(startNewGame(game()));
    GameState& state = game().state;
    // What the story would have given by now; and the Salan hold still, so
    // that no message of theirs takes a click meant for the walk.
    state.quest(Quest::kGoodsSack) = 1;
    state.recruitingAllowed = 1;
    state.truceState = Truce::kHolds;
    const int32_t chipsBefore = state.chips;

    const Walk walk = walkToNearestTown(state);
    ASSERT_GT(walk.town, 0) << "no town to trade in";
    const WorldObject before = state.objectTable[walk.town];
    const int goods = tradedGoods(before);
    // Nothing draws on the way while the Salan hold still: the offers the
    // town will roll on entry can be read ahead, and a type paid in chips chosen.
    Game lookAhead(platform());
    lookAhead.random = game().random;
    rollRecruitOffers(lookAhead);
    int type = 0;
    while (type < 5 && (lookAhead.state.recruitOffers[type].payKind != kPayInChips || before.troops[type] == 0)) ++type;
    ASSERT_LT(type, 5) << "no men for chips in the town";
    const std::string slot = clickAt(layout::shop::slotCell(goods));
    using namespace layout;
    const std::string visit =
        clickOn(iconOf(Command::kEnter)) + clickOn(townSquare::kShopDoor)                              //
        + clickOn(shop::kMode) + slot + typeOnKeypad(shop::kKeypad, std::to_string(kBoughtUnits))           // buy
        + keypadOk(shop::kKeypad) + clickOn(shop::kMode) + keypadAll(shop::kKeypad) + clickOn(shop::kLeave)  // sell
        + clickOn(townSquare::kRecruitingDoor) + clickOn(recruiting::kTypes[type]) + keypadAll(recruiting::kKeypad) + clickOn(recruiting::kLeave) +
        clickOn(townSquare::kLeave)  //
        + clickOn(frame::kMenu) + clickOn(mainMenu::kSaveGame) + clickOn(fileSelector::kNewName) +
        "type HANDEL\nkey Enter\nwait 100\n";
    script(walk.clicks + visit);
    EXPECT_THROW(runOverworld(game()), QuitRequested);

    std::vector<std::filesystem::path> saved;
    for (const auto& entry : std::filesystem::directory_iterator(savesDir())) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    GameState loaded;
    decodeSavedGame(readBytes(saved[0]), loaded);
    const WorldObject& town = loaded.objectTable[walk.town];
    EXPECT_EQ(cellKey(loaded.partyX, loaded.partyY), before.cellKey);

    // Bought and sold back: the goods are where they were, less 8..11 chips a unit.
    EXPECT_EQ(loaded.partyGoods[goods], 0);
    EXPECT_EQ(town.goods[goods], before.goods[goods]);
    const RecruitOffer offer = loaded.recruitOffers[type];
    ASSERT_EQ(offer.payKind, kPayInChips);
    const int recruited = loaded.partyTroops[type];
    EXPECT_GT(recruited, 0);
    EXPECT_EQ(town.troops[type], before.troops[type] - recruited);
    const int32_t tradeLoss = chipsBefore - recruited * offer.pricePerMan - loaded.chips;
    EXPECT_GE(tradeLoss, 0);
    EXPECT_LE(tradeLoss, 11 * kBoughtUnits);
    // The all key recruited as many as the chips paid for, or the whole town.
    EXPECT_TRUE(loaded.chips < offer.pricePerMan || town.troops[type] == 0);
}

}  // namespace
