// The default world played from the program's start as a player plays it:
// clicks and waits only, decided from what the screen and the tables show.
// Each stage checks what it should have changed, so that a broken step
// names itself and the seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "story/Walkthrough.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

constexpr int kPassRate = 1000;

class PlaythroughTest : public ::testing::TestWithParam<uint32_t> {
protected:
    TempDir dir_;
};

TEST_P(PlaythroughTest, TheDefaultWorldPlaysFromTheStartToTheVictory) {
    StoryPlayer player(FROSTMARK_DATA_DIR, dir_.path(), GetParam(), kPassRate);
    Walkthrough walk(player);
    try {
        player.start();
        walk.wholeStory();
        player.writeOut();
    } catch (const StageFailed& failure) {
        ADD_FAILURE() << failure.what();
    }
    player.finish();
}

TEST(LosingRunTest, ABeatenPartyComesBackToTheStartMenu) {
    TempDir dir;
    StoryPlayer player(FROSTMARK_DATA_DIR, dir.path(), 5, kPassRate);
    Walkthrough walk(player);
    try {
        player.start();
        walk.titleAndIntro();
        walk.newGame();
        walk.goodsSack();
        walk.hiring();
        walk.camps();
        walk.loseABattle();
    } catch (const StageFailed& failure) {
        ADD_FAILURE() << failure.what();
    }
    player.finish();
}

// The moves written out play the same game in the program itself: it ends
// with the victory before the script is used up, and says farewell.
TEST(PlaythroughReplayTest, TheWrittenScriptPlaysTheSameGameToTheVictory) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "saves");
    std::string script;
    {
        StoryPlayer player(FROSTMARK_DATA_DIR, dir.path() / "saves", 1, kPassRate);
        Walkthrough walk(player);
        try {
            player.start();
            walk.wholeStory();
        } catch (const StageFailed& failure) {
            FAIL() << failure.what();
        }
        script = player.script();
    }
    writeText(dir.path() / "play.txt", script + "wait 60000\nshot after.png\n");
    const GameRun run = runGame(dir.path(), headless("--no-music --seed 1 --pass-rate " + std::to_string(kPassRate) +
                                                     " --script play.txt"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("DANKE F\xC3\x9CR IHR INTERESSE"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "after.png")) << "the replay did not end with the victory";
}

// Three seeds, and two on which the player once went wrong.
INSTANTIATE_TEST_SUITE_P(Seeds, PlaythroughTest, ::testing::Values(1u, 2u, 3u, 527u, 646u));

}  // namespace
