#include "combat/ShieldGenerators.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/ShieldScreens.h"
#include "core/HandWorld.h"
#include "screen/layout/CombatLayout.h"
#include "support/SceneDriver.h"

namespace {

using namespace layout::generator;

constexpr uint32_t kSeed = 5;
const std::string kAnywhere = "click 160 100\n";

class ShieldGeneratorTest : public TypedTextFixture {
protected:
    ShieldGeneratorTest() {
        game().random.seed(kSeed);
        fillLand(state(), 1, 1, 99, 99);
        placeObject(state(), 3, Kind::kShieldGenerator, 40, 41, 20);
        placeObject(state(), 8, Kind::kShieldGenerator, 60, 12, 20);
        placeObject(state(), 12, Kind::kShieldGenerator, 70, 80, 20);
    }
    GameState& state() { return game().state; }
    // The party stands on the generator and uses the destroy command.
    void destroyWith(int generator, const std::string& lines) {
        const Cell cell = keyToCell(state().objectTable[generator].cellKey);
        state().partyX = static_cast<int16_t>(cell.x);
        state().partyY = static_cast<int16_t>(cell.y);
        state().partyCellKey = state().objectTable[generator].cellKey;
        state().currentObject = static_cast<uint16_t>(generator);
        playScene(platform(), lines, [&] { runShieldGenerator(game()); });
    }
};

TEST_F(ShieldGeneratorTest, TheCountNamesTheGeneratorsLeft) {
    playScene(platform(), kAnywhere, [&] { showShieldGeneratorCount(game()); });
    ASSERT_EQ(presses().size(), 1u);
    EXPECT_TRUE(presses()[0] == typedAlone({{"ES EXISTIEREN NOCH 3 SCHILDGENERATOREN !", 180}}));

    destroyWith(8, clickOn(kLeave));
    ASSERT_EQ(presses().size(), 2u);
    EXPECT_TRUE(presses()[1] == typedAlone({{"ES EXISTIEREN NOCH 3 SCHILDGENERATOREN !", 154}}));
    EXPECT_EQ(state().objectTable[8].kind, Kind::kShieldGenerator);  // leaving destroys nothing
}

TEST_F(ShieldGeneratorTest, EachCrystalDestroysOneAndTheLastBringsTheFieldDown) {
    state().crystals() = 3;
    overlayAt(state(), 40, 41) = 20;
    for (int generator : {8, 3, 12}) {
        EXPECT_EQ(state().quest(Quest::kShieldDown), 0) << generator;
        destroyWith(generator, clickOn(kDestroy));
        EXPECT_EQ(state().objectTable[generator].kind, Kind::kEmpty);
        EXPECT_EQ(state().objectTable[generator].cellKey, 0);
    }
    EXPECT_EQ(state().quest(Quest::kShieldDown), 1);
    EXPECT_EQ(state().crystals(), 0);
    EXPECT_EQ(overlayAt(state(), 40, 41), kExplored);  // explored, nothing on it
    EXPECT_EQ(overlayAt(state(), 60, 12), kExplored);
}

TEST_F(ShieldGeneratorTest, WithoutACrystalTheBlastCostsUpToAThirdOfEachType) {
    const std::array<uint16_t, 6> before = {2, 30, 9, 100, 0, 61};
    std::copy(before.begin(), before.end(), state().partyTroops.begin());
    destroyWith(3, clickOn(kDestroy) + kAnywhere + kAnywhere);
    EXPECT_EQ(state().objectTable[3].kind, Kind::kShieldGenerator);
    EXPECT_EQ(state().quest(Quest::kShieldDown), 0);
    Random draws;
    draws.seed(kSeed);
    for (int t = 0; t < 6; ++t) EXPECT_EQ(state().partyTroops[t], before[t] - draws.below(before[t] / 3)) << t;
    EXPECT_EQ(state().partyTroops[0], 2);  // 2 div 3 is 0
    EXPECT_EQ(game().random.next(), draws.next());
}

}  // namespace
