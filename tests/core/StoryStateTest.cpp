// The story's stages and modes are typed, but the saved game keeps them as
// the bytes they always were: each stage reads and writes its own byte of
// questFlags, and a value no name stands for is kept and compares by its
// number, as the scenes' tests of ranges (">= the handed-over mask") need.
#include <gtest/gtest.h>

#include "ground/GameState.h"
#include "ground/WorldFiles.h"

namespace {

constexpr uint8_t kUntouched = 0xEE;

template <typename Stage>
void expectStageAt(int byte, Stage stage) {
    GameState state;
    state.questFlags.fill(kUntouched);
    state.setStage(stage);
    for (int i = 0; i < kFlagCount; ++i)
        EXPECT_EQ(state.questFlags[i], i == byte ? static_cast<uint8_t>(stage) : kUntouched) << "byte " << i;
    EXPECT_EQ(state.stage<Stage>(), stage);
}

TEST(StoryState, EachStageIsItsOwnByteOfTheQuestFlags) {
    expectStageAt(2, PantraStage::kRespect);
    expectStageAt(5, PrinceTalks::kAgreed);
    expectStageAt(6, Rescue::kReceived);
    expectStageAt(10, Disguise::kDancerAgreed);
    expectStageAt(21, EventChain::kAlarm);
    expectStageAt(28, DancerNotice::kShown);
}

TEST(StoryState, AValueWithoutANameSurvivesTheSavedGameAndComparesByItsNumber) {
    GameState written;
    written.questFlags[10] = 9;  // a disguise past the mask
    written.gamePhase = static_cast<GamePhase>(200);
    written.truceState = static_cast<Truce>(3);
    written.pantraOrder = static_cast<Order>(7);
    written.roamers[kGatherer].state = static_cast<RoamerState>(-7);  // a signed 16-bit field
    written.roamers[kFirstRaider].state = static_cast<RoamerState>(1000);
    GameState read;
    decodeSavedGame(encodeSavedGame(written), read);

    EXPECT_EQ(read.quest(Quest::kDisguise), 9);
    EXPECT_GE(read.stage<Disguise>(), Disguise::kMaskHandedOver);
    EXPECT_EQ(static_cast<int>(read.gamePhase), 200);
    EXPECT_GT(read.gamePhase, GamePhase::kLastraFound);
    EXPECT_NE(read.truceState, Truce::kNone);
    EXPECT_GT(read.pantraOrder, Order::kNone);
    EXPECT_EQ(static_cast<int>(read.roamers[kGatherer].state), -7);
    EXPECT_LT(read.roamers[kGatherer].state, RoamerState::kMarching) << "below marching, never a large number";
    EXPECT_FALSE(hasArrived(read.roamers[kFirstRaider].state));
    EXPECT_EQ(encodeSavedGame(read), encodeSavedGame(written));
}

}  // namespace
