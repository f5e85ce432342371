/*
 * Tests the scene at a shield generator: reading the count, leaving, destroying with a crystal and
 * trying without one. The fixture sets three generators on open land, and destroyWith puts the
 * party on one of them and plays the scripted clicks. Results are read from the game state and
 * from copies of the screen kept at each fresh button press.
 */
#include "combat/ShieldGenerators.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/ShieldTestKit.h"
#include "core/HandWorld.h"
#include "screen/layout/CombatLayout.h"
#include "support/SceneDriver.h"

namespace {

using namespace layout::generator;

constexpr uint32_t kSeed = 5;
const std::string kAnywhere = clickAnywhere();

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
        // The party's place is held as x and y, as a cell key and as the current object. All are
        // taken from one record so that they agree.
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
    // Pictures collect across the scenes of one test, so this scene's picture is at index 1. The
    // text is the same as before but typed at height 154 instead of 180.
    ASSERT_EQ(presses().size(), 2u);
    EXPECT_TRUE(presses()[1] == typedAlone({{"ES EXISTIEREN NOCH 3 SCHILDGENERATOREN !", 154}}));
    EXPECT_EQ(state().objectTable[8].kind, Kind::kShieldGenerator);  // leaving destroys nothing
}

TEST_F(ShieldGeneratorTest, EachCrystalDestroysOneAndTheLastBringsTheFieldDown) {
    state().crystals() = 3;
    // The cell starts as the plain tile without the explored flag, so the kExplored expected at
    // the end must have been set along the way.
    overlayAt(state(), 40, 41) = 20;
    // The order differs from the record order. The quest flag must still be 0 before each blast,
    // the third included.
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
    // 2 men lose none (2 div 3 is 0); 30 lose 0..9, 9 lose 0..2, 100 lose 0..32, 61 lose 0..19.
    const uint32_t seed = seedGiving({{0, -1}, {10, 9}, {3, 2}, {33, 0}, {0, -1}, {20, 19}});
    game().random.seed(seed);
    state().partyTroops = {2, 30, 9, 100, 0, 61, 0, 0};
    destroyWith(3, clickOn(kDestroy) + kAnywhere + kAnywhere);
    EXPECT_EQ(state().objectTable[3].kind, Kind::kShieldGenerator);
    EXPECT_EQ(state().quest(Quest::kShieldDown), 0);
    // With the draws above: 30 - 9 = 21, 9 - 2 = 7, 100 - 0 = 100 and 61 - 19 = 42.
    EXPECT_EQ(state().partyTroops, (std::array<uint16_t, 8>{2, 21, 7, 100, 0, 42, 0, 0}));
    // Six draws match the first six entries, including those whose third is 0. The last two
    // entries cause none.
    EXPECT_TRUE(drewExactly(game().random, seed, 6));
}

}  // namespace
