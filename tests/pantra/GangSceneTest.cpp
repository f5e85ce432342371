// A gang of kind 50: its demand, paying, leaving and refusing.
#include "pantra/GangScene.h"

#include "pantra/PantraFixture.h"
#include "screen/layout/PantraLayout.h"
#include "support/Seeds.h"

namespace {

using namespace layout::gangDemand;

TEST(GangDemand, TheGoodsAreTheSecondDigitOfTheCellKeyAndTheQuantityGrowsWithTheNumber) {
    const struct {
        int key, object;
        int goods, quantity;
    } cases[] = {
        {4213, 12, 2, 36},   // second digit 2
        {3871, 300, 7, 900},  // second digit 8 is cut to 7
        {1090, 1, 0, 3},
        {7, 319, 0, 957},   // one digit only
        {45, 50, 5, 150},   // two digits
        {10200, 2, 0, 6},   // the last cell of the map
    };
    for (const auto& c : cases) {
        const GangDemand demand = gangDemand(c.key, c.object);
        EXPECT_EQ(demand.goods, c.goods) << c.key;
        EXPECT_EQ(demand.quantity, c.quantity) << c.object;
    }
}

constexpr int kGang = 12;  // wants 36

class GangSceneTest : public PantraFixture {
protected:
    GangSceneTest() {
        // Cell (72, 41): key 4213, goods 2 ("STIEL AM EIS").
        state().partyX = 72;
        state().partyY = 41;
        WorldObject& gang = placeObject(state(), kGang, Kind::kTalkingGang, 72, 41, 41 | kExplored, "BANDE");
        gang.troops = {5, 6, 7, 8, 9, 0, 0, 0};
        state().currentObject = kGang;
    }
    WorldObject& gang() { return state().objectTable[kGang]; }
    void talk(const std::string& script) {
        playScene(platform(), script, [&] { runGangScene(game()); });
    }
};

// A seed whose first roll of 0..199 lies in the range.
uint32_t seedRolling(int low, int high) {
    return seedWhere([&](Random& probe) {
        const int roll = probe.below(200);
        return roll >= low && roll <= high;
    });
}

TEST_F(GangSceneTest, TheDemandAndTheStockAreShown) {
    state().partyGoods[2] = 20;
    talk(clickOn(kLeave));
    EXPECT_TRUE(lineShownAtClick(0, "36 STIEL AM EIS", kDemand.rect.top, kDemand.rect.left, kDemand.rect.right));
    EXPECT_TRUE(lineShownAtClick(0, "DU HAST 20", kStock.rect.top, kStock.rect.left, kStock.rect.right));
    EXPECT_EQ(state().gangCellKey, 4213);
}

TEST_F(GangSceneTest, PayingExactlyTheDemandMakesTheGangJoin) {
    state().partyGoods[2] = 36;
    state().partyTroops = {1, 64995, 0, 0, 0, 3, 0, 0};
    talk(clickOn(kPay) + goOn());
    EXPECT_EQ(state().partyGoods[2], 0);
    EXPECT_EQ(state().partyTroops, (std::array<uint16_t, 8>{6, 65000, 7, 8, 9, 3, 0, 0}));
    EXPECT_EQ(gang().kind, Kind::kEmpty);
    EXPECT_EQ(gang().cellKey, 0);
    EXPECT_EQ(overlayAt(state(), 72, 41), kExplored) << "the cell is emptied and stays explored";
}

TEST_F(GangSceneTest, LeavingOrPayingTooLittleChangesNothingAndCostsNothing) {
    state().partyGoods[2] = 35;
    for (const layout::Area* button : {&kLeave, &kPay, &kRefuse}) {
        game().random.seed(seedRolling(0, 100));  // no fight
        talk(clickBeside(*button, AreaSide::Top) + clickOn(*button));  // a click above the buttons is ignored
        EXPECT_EQ(state().partyGoods[2], 35) << button->name;
        EXPECT_EQ(gang().kind, Kind::kTalkingGang) << button->name;
        EXPECT_EQ(state().partyTroops, (std::array<uint16_t, 8>{})) << button->name;
    }
}

// The fight starts with the encounter's menu, which wants a click this
// script does not give; the gang's picture is gone before it, as after a
// quiet refusal. Of the numbers 0..32767 behind the roll, 16547 is the
// last to give 100 and 16548 the first to give 101.
TEST_F(GangSceneTest, ARefusalFightsOnlyOnARollAboveAHundred) {
    state().partyTroops[0] = 50;
    state().partyGoods[2] = 10;
    const auto number = [](int value) { return seedWhere([value](Random& r) { return r.next() == value; }); };
    const struct {
        const char* what;
        uint32_t seed;
        bool fights;
    } rolls[] = {{"101", seedRolling(101, 101), true}, {"199", seedRolling(199, 199), true},
                 {"16548", number(16548), true},       {"0", seedRolling(0, 0), false},
                 {"100", seedRolling(100, 100), false}, {"16547", number(16547), false}};
    for (const layout::Area* button : {&kRefuse, &kPay}) {
        for (const auto& roll : rolls) {
            SCOPED_TRACE(std::string(button->name) + " " + roll.what);
            game().random.seed(roll.seed);
            platform().startTrace();
            if (roll.fights) {
                platform().loadScript(clickOn(*button));
                EXPECT_THROW(runGangScene(game()), QuitRequested);
            } else {
                talk(clickOn(*button));
            }
            EXPECT_TRUE(traceHas(storyOfOrders(platform().sceneTrace()), leaving()));
        }
    }
}

// The roll is drawn once, before the gang speaks, whatever the answer is;
// a seed whose roll (0..100) lets the refusal end quietly.
TEST_F(GangSceneTest, TheFightRollIsDrawnOnceBeforeTheAnswer) {
    const uint32_t seed = seedRolling(0, 100);
    for (const layout::Area* button : {&kLeave, &kRefuse}) {
        game().random.seed(seed);
        Random expected;
        expected.seed(seed);
        expected.below(200);
        talk(clickOn(*button));
        EXPECT_EQ(game().random.next(), expected.next()) << button->name;
    }
}

// The demand typed shadowed between 110 and 310 over the gang's picture;
// paying shows the men who join, each count with its shadow, on page 5.
TEST_F(GangSceneTest, TheDemandAndTheMenWhoJoinInTheirPlaces) {
    state().partyGoods[2] = 40;
    platform().startTrace();
    talk(clickBeside(kPay, AreaSide::Bottom) + clickOn(kPay) + goOn());
    SceneTrace joining;
    for (int i = 0; i < 5; ++i) {
        const std::string men = std::to_string(5 + i);
        joining.push_back(trace::drawn(men, kComposePage, 121, 84 + 21 * i, 0));
        joining.push_back(trace::drawn(men, kComposePage, 120, 83 + 21 * i, 255));
    }
    const TraceEvent answers = waitOn({kLeave, kPay, kRefuse});
    EXPECT_TRUE(traceIs(storyOfOrders(platform().sceneTrace()),
                        joined({{trace::paletteSaved(), trace::wipe(0, 5), trace::picture("EISK12B.MCP", kScenePage, true),
                                 trace::paletteApplied(), trace::dissolve(kScenePage),
                                 shadowedBetween("36 STIEL AM EIS", 110, 310, 65, 255),
                                 shadowedBetween("DU HAST 40", 110, 310, 110, 255), answers, answers,
                                 trace::picture("EISK12A.MCP", kScenePage, false)},
                                joining,
                                {trace::dissolve(kComposePage), trace::wait()},
                                leaving()})));
}

}  // namespace
