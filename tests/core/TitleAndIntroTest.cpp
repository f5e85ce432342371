// Start-up's title scene and intro, and the pause a click cuts short.
#include <gtest/gtest.h>

#include <string>

#include "frame/Intro.h"
#include "ground/SceneKit.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/StoryLayout.h"
#include "scenes/story/OpeningScene.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceMatch.h"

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
    writePicture(layout::openingCaptions::kPicture.file, [](int, int y) -> uint8_t { return y < 114 ? 9 : 0; });
    writePlainPicture(layout::openingScene::kFirst.file, 1, 20);
    writePlainPicture(layout::openingScene::kFlash[2].file, 2);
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
    // The clicks cut the pauses; the three captions still rise, 60 frames
    // each, a frame no longer than a refresh of a 60 Hz display.
    const uint32_t rising = 3 * 60 * 1000 / 60;
    EXPECT_LT(clicked, rising + 1000u) << "one click for each of the nine pauses";
    EXPECT_GT(clicked, rising / 2) << "the captions rise";
}

// Three waits of their own and the speaker's pages; with the pauses cut
// short the intro ends black and faded out, whatever the speaker says.
TEST_F(TitleAndIntroTest, TheIntroCanBeClickedThroughToItsEnd) {
    writePlainPicture(layout::studioLogo::kPicture.file, 4, 10);
    writePlainPicture(layout::title::kFrames[4].file, 5);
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

// The logo rises over a black page 2, whatever the title left there.
TEST_F(TitleAndIntroTest, TheLogoRisesOverBlack) {
    std::fill(game().page(kTerrainPage), game().page(kTerrainPage) + kPageSize, 7);
    script("wait 100\n" + rightClick());
    EXPECT_FALSE(playIntro(game()));
    EXPECT_EQ(pixel(kScreenPage, 10, 10), 0);
    EXPECT_EQ(pixel(kScreenPage, 300, 190), 0);
}

// Esc in a window, a key line in a script: the right button for the pauses.
TEST_F(TitleAndIntroTest, EscSkipsAsTheRightButtonDoes) {
    const uint32_t took = timed("wait 100\nkey Esc\n", [&] { EXPECT_FALSE(playIntro(game())); });
    EXPECT_LT(took, 3000u);
}

}  // namespace

namespace {

// The intro's pictures, their pages and palettes, the rises and dissolves,
// the pauses and the waits, in their order, up to the speaker; the pauses
// run out (each wait comes long after them).
TEST_F(TitleAndIntroTest, TheIntroShowsItsPicturesInOrderWithTheirPauses) {
    std::string lines;
    for (int n = 0; n < 4; ++n) lines += "wait 30000\n" + clickAnywhere();
    for (int n = 0; n < 40; ++n) lines += "wait 3000\n" + clickAnywhere();
    script(lines);
    platform().startTrace();
    ASSERT_NO_THROW(playIntro(game())) << "the intro wanted more clicks";

    const auto frame = [](const char* name) {
        return SceneTrace{trace::picture(name, kFramePage, false), trace::show(kFramePage)};
    };
    const SceneTrace click = {trace::cursorShown(), trace::wait(), trace::cursorHidden()};
    const auto dissolved = [](const char* name) {
        return SceneTrace{trace::picture(name, kScenePage, false), trace::dissolve(kScenePage)};
    };
    const TraceEvent storyRise = trace::rise(0, 0, 320, 189, kTerrainPage, 0, 199, 10, 2);
    const SceneTrace steps[] = {
        {trace::cleared(0), trace::picture(layout::studioLogo::kPicture.file, kFramePage, true),
         trace::picture(layout::studioValley::kPicture.file, kOverlayPage, false),
         trace::paletteApplied(), trace::dissolve(kTerrainPage),
         trace::rise(0, 0, 320, 40, kTerrainPage, 0, 199, 64, 1), trace::pauseOrClick(2000),
         trace::dissolve(kOverlayPage), trace::rise(0, 155, 100, 16, kOverlayPage, 135, 199, 130, 1),
         trace::pauseOrClick(1000)},
        {trace::cleared(0), trace::picture(layout::title::kBackground.file, kFramePage, true), trace::paletteApplied(),
         trace::show(kFramePage),
         trace::pauseOrClick(300)},
        frame(layout::title::kFrames[0].file), {trace::pauseOrClick(300)},
        frame(layout::title::kFrames[1].file), {trace::pauseOrClick(2000)},
        frame(layout::title::kFrames[2].file), {trace::pauseOrClick(2500)},
        frame(layout::title::kFrames[3].file), {trace::pauseOrClick(500)},
        frame(layout::title::kFrames[4].file), click,
        {trace::wipe(0, 5), trace::picture(layout::title::kApproach[4].file, kTerrainPage, true), trace::paletteApplied(),
         trace::dissolve(kTerrainPage), trace::picture(layout::storyPages::kPages[0].file, kFramePage, false), storyRise},
        click, {trace::picture(layout::storyPages::kPages[1].file, kFramePage, false), storyRise}, click,
        {trace::wipe(0, 0)},
        dissolved(layout::title::kApproach[0].file), {trace::pauseOrClick(500)},
        dissolved(layout::title::kApproach[1].file), {trace::pauseOrClick(500)},
        dissolved(layout::title::kApproach[2].file), {trace::pauseOrClick(500)},
        dissolved(layout::title::kApproach[3].file), click,
        dissolved(layout::title::kApproach[4].file), {trace::pauseOrClick(500)},
        {trace::picture(layout::talkingHead::kFacePicture.file, kScenePage, false), trace::picture(layout::talkingHead::kPicture.file, kOverlayPage, false),
         trace::dissolve(kScenePage)},
    };
    SceneTrace expected;
    for (const SceneTrace& step : steps) expected.insert(expected.end(), step.begin(), step.end());
    SceneTrace shown = without(platform().sceneTrace(), {TraceKind::Fade, TraceKind::Text});
    ASSERT_GE(shown.size(), expected.size());
    shown.resize(expected.size());
    EXPECT_TRUE(traceIs(shown, expected));

    // The logo fades out in steps of 5 ms, the speaker's picture at the end in steps of 8.
    const SceneTrace fades = only(platform().sceneTrace(), {TraceKind::Fade});
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_EQ(fades[0].b, 5);
    EXPECT_EQ(fades[1].b, 8);
    const SceneTrace& all = platform().sceneTrace();
    EXPECT_TRUE(traceHas(all, {trace::pauseOrClick(1000), fades[0], trace::picture(layout::title::kBackground.file, kFramePage, true)}));
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2], fades[1]) << "the intro ends with the fade";
    EXPECT_EQ(all.back(), trace::cleared(0)) << "and a black screen";
}

}  // namespace

namespace {

// The title: its pictures into their pages, the three captions rising out of
// row 70 over page 2, the shown pages and the pauses, then the fade.
TEST_F(TitleAndIntroTest, TheTitleShowsItsPicturesAndCaptionsInOrder) {
    script("wait 60000\n");
    platform().startTrace();
    EXPECT_TRUE(playOpeningScene(game()));
    const auto into = [](const char* name, int page) { return trace::picture(name, page, false); };
    const auto caption = [](int top, int height) { return trace::rise(0, top, 260, height, kTerrainPage, 20, 70, 10, 1); };
    const SceneTrace expected = {
        trace::cleared(0), into(layout::openingCaptions::kPicture.file, kFramePage), trace::picture(layout::openingScene::kFirst.file, kTerrainPage, true),
        trace::paletteApplied(),
        into(layout::openingScene::kSecond.file, kOverlayPage), into(layout::openingScene::kThird.file, kScenePage), trace::dissolve(kTerrainPage),
        caption(0, 42), trace::pauseOrClick(3000),
        trace::dissolve(kTerrainPage), caption(42, 20), trace::pauseOrClick(2000),
        trace::show(kScenePage), into(layout::openingScene::kFlight[0].file, kTerrainPage), into(layout::openingScene::kFlight[1].file, kOverlayPage),
        into(layout::openingScene::kFlight[2].file, kScenePage),
        trace::show(kTerrainPage), trace::pauseOrClick(800), trace::show(kOverlayPage), trace::pauseOrClick(800),
        trace::show(kScenePage), trace::pauseOrClick(800),
        into(layout::openingScene::kFlash[0].file, kScenePage), into(layout::openingScene::kFlash[1].file, kOverlayPage), into(layout::openingScene::kFlash[2].file, kTerrainPage),
        trace::show(kScenePage), trace::pauseOrClick(100), trace::show(kOverlayPage), trace::pauseOrClick(100),
        trace::show(kTerrainPage), trace::pauseOrClick(100),
        caption(62, 52), trace::pauseOrClick(3000),
    };
    const SceneTrace& shown = platform().sceneTrace();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(traceIs(SceneTrace(shown.begin(), shown.end() - 1), expected));
    EXPECT_EQ(shown.back().kind, TraceKind::Fade);
    EXPECT_EQ(shown.back().b, 8) << "the fade's steps are 8 ms apart";
}

}  // namespace
