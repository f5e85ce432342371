/*
 * Checks the scenes around the shield generators: the count of those left, and the visit to one,
 * which ends in leaving, in its destruction with a crystal, or in a blast that costs troops. The
 * fixture sets up three generators and a helper that puts the party on one and plays the scene
 * with scripted clicks. Results are read in three ways: from the game state, from the screen saved
 * at each press, and from the trace of drawing steps. The blast's losses are drawn at random, so
 * those tests pick a seed that gives known values.
 */
#include "scenes/combat/ShieldGenerators.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/CombatTrace.h"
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
        // Records 3, 8 and 12 lie apart and the table holds other free records between them, so
        // the expected 3 has to come from counting kinds.
        placeObject(state(), 3, Kind::kShieldGenerator, 40, 41, 20);
        placeObject(state(), 8, Kind::kShieldGenerator, 60, 12, 20);
        placeObject(state(), 12, Kind::kShieldGenerator, 70, 80, 20);
    }
    GameState& state() { return game().state; }
    // The party stands on the generator and uses the destroy command.
    void destroyWith(int generator, const std::string& lines) {
        // The cell is read before the scene runs, because a destroyed generator's cellKey is 0
        // afterwards. Despite the helper's name, it is the clicks in lines that decide between
        // destroying and leaving.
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
    // typedAlone draws on the screen page itself, so it has to wait until the scene is over; the
    // saved presses are copies and keep what was shown.
    EXPECT_TRUE(presses()[0] == typedAlone({{"ES EXISTIEREN NOCH 3 SCHILDGENERATOREN !", 180}}));

    destroyWith(8, clickOn(kLeave));
    // Presses pile up over the scenes of one test: index 0 is still the click on the count.
    ASSERT_EQ(presses().size(), 2u);
    EXPECT_TRUE(presses()[1] == typedAlone({{"ES EXISTIEREN NOCH 3 SCHILDGENERATOREN !", 154}}));
    EXPECT_EQ(state().objectTable[8].kind, Kind::kShieldGenerator);  // leaving destroys nothing
}

TEST_F(ShieldGeneratorTest, EachCrystalDestroysOneAndTheLastBringsTheFieldDown) {
    state().crystals() = 3;
    // Set to the bare 20, so that the kExplored found here at the end must come from the
    // destruction.
    overlayAt(state(), 40, 41) = 20;
    for (int generator : {8, 3, 12}) {
        // Looked at before each blast, so the field must still stand with 3, 2 and 1 generators
        // left.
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

// The first and the last record of the table hold generators like any
// other: counted, and the last one left brings the field down.
TEST_F(ShieldGeneratorTest, GeneratorsInTheTablesFirstAndLastRecordsAreDestroyed) {
    for (const int generator : {1, kObjectCount - 1}) {
        // Emptying the table removes the fixture's generators and makes this one the last. The
        // quest value is reset too, or the second round would pass on the first one's 1.
        state().objectTable = {};
        state().quest(Quest::kShieldDown) = 0;
        placeObject(state(), generator, Kind::kShieldGenerator, 30, 33, 20);
        state().crystals() = 1;
        destroyWith(generator, clickOn(kDestroy));
        EXPECT_EQ(state().objectTable[generator].kind, Kind::kEmpty) << generator;
        EXPECT_EQ(overlayAt(state(), 30, 33), kExplored) << generator;
        EXPECT_EQ(state().quest(Quest::kShieldDown), 1) << generator;
    }
}

TEST_F(ShieldGeneratorTest, GeneratorsInTheFirstAndLastRecordsCountAndGo) {
    placeObject(state(), 1, Kind::kShieldGenerator, 20, 30, 20);
    placeObject(state(), kObjectCount - 1, Kind::kShieldGenerator, 30, 20, 20);
    state().crystals() = 2;
    destroyWith(1, clickOn(kDestroy));
    // One press in all: with a crystal the scene ends without a further click. Its line still
    // counts the generator about to go, 3 from the fixture and 2 added here.
    ASSERT_EQ(presses().size(), 1u);
    EXPECT_TRUE(presses()[0] == typedAlone({{"ES EXISTIEREN NOCH 5 SCHILDGENERATOREN !", 154}}));
    destroyWith(kObjectCount - 1, clickOn(kDestroy));
    for (const int generator : {1, kObjectCount - 1}) {
        EXPECT_EQ(state().objectTable[generator].kind, Kind::kEmpty) << generator;
        EXPECT_EQ(state().objectTable[generator].cellKey, 0) << generator;
    }
    EXPECT_EQ(overlayAt(state(), 20, 30), kExplored);
    EXPECT_EQ(overlayAt(state(), 30, 20), kExplored);
}

TEST_F(ShieldGeneratorTest, WithoutACrystalTheBlastCostsUpToAThirdOfEachType) {
    // 2 men lose none (2 div 3 is 0); 30 lose 0..9, 9 lose 0..2, 100 lose 0..32, 61 lose 0..19.
    const uint32_t seed = seedGiving({{0, -1}, {10, 9}, {3, 2}, {33, 0}, {0, -1}, {20, 19}});
    game().random.seed(seed);
    state().partyTroops = {2, 30, 9, 100, 0, 61, 0, 0};
    destroyWith(3, clickOn(kDestroy) + kAnywhere + kAnywhere);
    EXPECT_EQ(state().objectTable[3].kind, Kind::kShieldGenerator);
    EXPECT_EQ(state().quest(Quest::kShieldDown), 0);
    // The second value of a pair is the loss: 30 - 9 = 21, 9 - 2 = 7, 100 - 0 = 100 and 61 - 19 =
    // 42.
    EXPECT_EQ(state().partyTroops, (std::array<uint16_t, 8>{2, 21, 7, 100, 0, 42, 0, 0}));
    // Six draws for six types: those with a range of 0 use one up as well, and skipping them would
    // shift the losses of the types after them.
    EXPECT_TRUE(drewExactly(game().random, seed, 6));
}

// The count: its picture dissolved in, the line typed centred at row 180,
// one click.
TEST_F(ShieldGeneratorTest, TheCountSceneTypesItsLineOnItsPicture) {
    platform().startTrace();
    playScene(platform(), kAnywhere, [&] { showShieldGeneratorCount(game()); });
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({enteringPicture(layout::generatorCount::kPicture.file),
                                {trace::dissolve(kScenePage),
                                 typedCentred("ES EXISTIEREN NOCH 3 SCHILDGENERATOREN !", 180, 255), trace::wait()},
                                leaving()})));
}

// At a generator the line is typed at row 154 and the scene waits, the
// cursor shown, until leave or destroy is hit; a crystal destroys it at once.
TEST_F(ShieldGeneratorTest, TheGeneratorWaitsForLeaveOrDestroy) {
    state().crystals() = 1;
    platform().startTrace();
    destroyWith(8, clickBeside(kDestroy, AreaSide::Top) + clickOn(kDestroy));
    // The click just above kDestroy hits neither area, so the scene goes round again and this
    // group appears twice before it leaves.
    const SceneTrace waitOnce = {trace::cursorShown(), waitOn({kLeave, kDestroy}), trace::cursorHidden()};
    EXPECT_TRUE(traceHas(platform().sceneTrace(),
                         joined({enteringPicture(layout::generator::kPicture.file),
                                 {trace::dissolve(kScenePage),
                                  typedCentred("ES EXISTIEREN NOCH 3 SCHILDGENERATOREN !", 154, 255)},
                                 waitOnce, waitOnce, leaving()})));
    EXPECT_EQ(state().objectTable[8].kind, Kind::kEmpty);
}

// Without a crystal: the blast's two pictures, each on black, then a row of
// losses for each troop type from row 40, 13 rows apart, each followed by a
// pause of 200 ms, and a click.
TEST_F(ShieldGeneratorTest, TheBlastListsEachTypesLossesOnItsPicture) {
    const uint32_t seed = seedGiving({{0, -1}, {10, 9}, {3, 2}, {33, 0}, {0, -1}, {20, 19}});
    game().random.seed(seed);
    state().partyTroops = {2, 30, 9, 100, 0, 61, 0, 0};
    platform().startTrace();
    destroyWith(3, clickOn(kDestroy) + kAnywhere + kAnywhere);
    SceneTrace expected = {waitOn({kLeave, kDestroy}),
                           trace::wipe(0, 0), trace::picture(layout::generatorLosses::kBlast.file, kScenePage, true),
                           trace::paletteApplied(), trace::dissolve(kScenePage), trace::wait(),
                           trace::wipe(0, 0), trace::picture(layout::generatorLosses::kPicture.file, kScenePage, true),
                           trace::paletteApplied(), trace::dissolve(kScenePage)};
    const int losses[] = {0, 9, 2, 0, 0, 19};
    // A type without losses gets its row as well. The rows stand at 40, 53, 66, 79, 92 and 105.
    for (int type = 0; type < 6; ++type) {
        const SceneTrace row = lossRow(kTroopTypeNames[type], losses[type], 40 + 13 * type, 40, 260);
        expected.insert(expected.end(), row.begin(), row.end());
        expected.push_back(trace::pause(200));
    }
    expected.push_back(trace::wait());
    const SceneTrace out = leaving();
    expected.insert(expected.end(), out.begin(), out.end());
    const SceneTrace& traced = platform().sceneTrace();
    // Cuts off the entry and the typed line, which are not the subject here. Were the wait
    // missing, the rest would be empty and the comparison would fail.
    const auto from = std::find(traced.begin(), traced.end(), waitOn({kLeave, kDestroy}));
    EXPECT_TRUE(traceIs(withoutCursor(SceneTrace(from, traced.end())), expected));
}

}  // namespace
