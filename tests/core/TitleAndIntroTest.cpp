// Start-up's title scene and intro, and the pause a click cuts short.
#include <gtest/gtest.h>

#include <string>

#include "core/Intro.h"
#include "core/SceneKit.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "story/OpeningScene.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"

namespace {

class TitleAndIntroTest : public SceneFixture {
protected:
    // Virtual milliseconds the call took.
    uint32_t timed(const std::string& lines, const std::function<void()>& run) {
        script(lines);
        const uint32_t start = platform().now();
        run();
        return platform().now() - start;
    }
};

TEST_F(TitleAndIntroTest, APauseLastsItsTimeUnlessAFreshClickCutsItShort) {
    const auto pause = [&] { pauseUnlessClicked(game(), 3000); };
    const uint32_t full = timed("wait 5000\n", pause);
    EXPECT_GE(full, 3000u);
    EXPECT_LT(full, 3020u);
    EXPECT_LT(timed("wait 100\n" + clickAnywhere() + "wait 5000\n", pause), 150u);
    // A button still held from before does not cut it short; once let go,
    // the next press does.
    const uint32_t held = timed(holdAnywhere(80) + "wait 5000\n", [&] {
        mouseButtons(game());
        ASSERT_NE(mouseButtons(game()), 0);
        pause();
    });
    EXPECT_GE(held, 3000u);
    const uint32_t heldThenClicked = timed(holdAnywhere(80) + "wait 500\n" + clickAnywhere(), [&] {
        mouseButtons(game());
        mouseButtons(game());
        pause();
    });
    EXPECT_GT(heldThenClicked, 500u);
    EXPECT_LT(heldThenClicked, 2000u);
}

// The title scene has only pauses: it plays on by itself, a click skips a
// pause, and it ends faded out over the last caption.
TEST_F(TitleAndIntroTest, TheTitlePlaysThroughByItselfOrClickByClick) {
    writePicture("EISK160A.MCP", [](int, int y) -> uint8_t { return y < 114 ? 9 : 0; });
    writePlainPicture("EISK160.MCP", 1, 20);
    writePlainPicture("EISK160I.MCP", 2);
    const uint32_t untouched = timed("wait 60000\n", [&] { playOpeningScene(game()); });
    EXPECT_GE(untouched, 3000u + 2000 + 3 * 800 + 3 * 100 + 3000);
    const layout::Rect& caption = layout::openingCaptions::kCaption3.rect;
    EXPECT_EQ(pixel(kScreenPage, 20, 11), 9);
    EXPECT_EQ(pixel(kScreenPage, 20 + caption.width() - 1, 11 + caption.height() - 1), 9);
    EXPECT_EQ(pixel(kScreenPage, 20, 11 + caption.height()), 2) << "EISK160I under the last caption";
    const Palette black{};
    Palette shown;
    std::copy(platform().dac(), platform().dac() + shown.size(), shown.begin());
    EXPECT_EQ(shown, black);

    std::string clicks;
    for (int n = 0; n < 9; ++n) clicks += clickAnywhere();
    const uint32_t clicked = timed(clicks + "wait 60000\n", [&] { playOpeningScene(game()); });
    EXPECT_LT(clicked, 1000u) << "one click for each of the nine pauses";
}

// Three waits of their own and the speaker's pages; with the pauses cut
// short the intro ends black and faded out, whatever the speaker says.
TEST_F(TitleAndIntroTest, TheIntroCanBeClickedThroughToItsEnd) {
    writePlainPicture("QOR0.MCP", 4, 10);
    writePlainPicture("EIST5.MCP", 5);
    std::string clicks;
    for (int n = 0; n < 60; ++n) clicks += clickAnywhere();
    script(clicks);
    ASSERT_NO_THROW(playIntro(game())) << "the intro wanted more clicks";
    EXPECT_FALSE(platform().scriptUsedUp());
    for (int y = 0; y < kScreenHeight; y += 7)
        for (int x = 0; x < kScreenWidth; x += 7) ASSERT_EQ(pixel(kScreenPage, x, y), 0);
    Palette shown;
    std::copy(platform().dac(), platform().dac() + shown.size(), shown.begin());
    EXPECT_EQ(shown, Palette{});
}

}  // namespace

namespace {

// The right button alone (Esc in a window) skips the rest of the title and
// of the intro; a left click only cuts the pause it falls in.
TEST_F(TitleAndIntroTest, TheRightButtonSkipsTheRestOfTheTitleAndTheIntro) {
    uint32_t took = 0;
    took = timed("wait 100\n" + rightClick(), [&] { EXPECT_FALSE(playOpeningScene(game())); });
    EXPECT_LT(took, 3000u);
    took = timed("wait 100\n" + rightClick(), [&] { EXPECT_FALSE(playIntro(game())); });
    EXPECT_LT(took, 3000u);
    EXPECT_TRUE(platform().scriptUsedUp());
}

// Esc in a window, a key line in a script: the right button for the pauses.
TEST_F(TitleAndIntroTest, EscSkipsAsTheRightButtonDoes) {
    const uint32_t took = timed("wait 100\nkey Esc\n", [&] { EXPECT_FALSE(playIntro(game())); });
    EXPECT_LT(took, 3000u);
}

}  // namespace
