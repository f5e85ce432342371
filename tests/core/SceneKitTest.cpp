// The click waits every scene is built on.
#include "core/SceneKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/GameFixture.h"
#include "support/PcxBytes.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"
#include "screen/Input.h"

namespace {

// Notes whether the cursor was shown at each read of the buttons.
class CursorWatchingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    MouseReading readMouse() override {
        cursorAtReads.push_back(cursorVisible());
        return HeadlessPlatform::readMouse();
    }
    std::vector<bool> cursorAtReads;
};

using SceneKitTest = BasicGameFixture<CursorWatchingPlatform>;

namespace menu = layout::mainMenu;

TEST_F(SceneKitTest, TheAreaWaitIgnoresClicksBesideItsAreasAndTellsWhichWasHit) {
    SceneClick click;
    playScene(platform(),
              clickBetween(menu::kNewGame, menu::kLoadGame) + clickOnNoAreaOf("EISB50.MCB") + clickOn(menu::kLoadGame),
              [&] { click = waitForAreaClick(game(), {menu::kNewGame, menu::kLoadGame}); });
    EXPECT_TRUE(click.on(menu::kLoadGame));
    EXPECT_FALSE(click.back);
    EXPECT_EQ(click.x, menu::kLoadGame.rect.centreX());
    EXPECT_EQ(click.y, menu::kLoadGame.rect.centreY());
    EXPECT_FALSE(platform().cursorVisible());
}

// Areas are tested in the order listed: the first that holds the click wins.
TEST_F(SceneKitTest, OverlappingAreasAnswerInTheirOrder) {
    const layout::Area wide{"wide", layout::Use::Click, {0, 0, 200, 100}};
    SceneClick click;
    playScene(platform(), clickOn(menu::kNewGame), [&] { click = waitForAreaClick(game(), {menu::kNewGame, wide}); });
    EXPECT_TRUE(click.on(menu::kNewGame));
    playScene(platform(), clickOn(menu::kNewGame), [&] { click = waitForAreaClick(game(), {wide, menu::kNewGame}); });
    EXPECT_TRUE(click.on(wide));
}

// A list built in another source file holds that file's copies of the
// table's areas: the click still answers to the area it hit.
TEST_F(SceneKitTest, AnAreaCopiedElsewhereIsTheSameArea) {
    const layout::Area copy = menu::kLoadGame;
    layout::Area moved = menu::kLoadGame;
    ++moved.rect.right;
    SceneClick click;
    playScene(platform(), clickOn(menu::kLoadGame), [&] { click = waitForAreaClick(game(), {copy}); });
    EXPECT_TRUE(click.on(menu::kLoadGame));
    EXPECT_FALSE(click.on(moved));
    EXPECT_FALSE(click.on(menu::kNewGame));
}

TEST_F(SceneKitTest, TheRightButtonAloneGoesBackOnlyWhereTheSceneOffersIt) {
    SceneClick click;
    // Ignored: a right click beside the areas goes by, one on an area counts.
    playScene(platform(), rightClick() + rightClickOn(menu::kQuit),
              [&] { click = waitForAreaClick(game(), {menu::kQuit}); });
    EXPECT_TRUE(click.on(menu::kQuit));
    EXPECT_TRUE(click.back);
    playScene(platform(), rightClick(), [&] { click = waitForAreaClick(game(), {menu::kQuit}, BackButton::Returns); });
    EXPECT_TRUE(click.back);
    EXPECT_EQ(click.area, nullptr);
    // Both buttons together are a left click.
    playScene(platform(), bothClickOn(menu::kQuit),
              [&] { click = waitForAreaClick(game(), {menu::kQuit}, BackButton::Returns); });
    EXPECT_TRUE(click.on(menu::kQuit));
    EXPECT_FALSE(click.back);
}

TEST_F(SceneKitTest, GroupsAnswerWithTheIndexOfTheAreaHit) {
    SceneClick click;
    playScene(platform(), clickOn(layout::frame::kIcons[7]),
              [&] { click = waitForAreaClick(game(), AreaList(layout::frame::kIcons).add(layout::frame::kMenu)); });
    EXPECT_EQ(click.indexIn(layout::frame::kIcons), 7);
    EXPECT_FALSE(click.on(layout::frame::kMenu));
    // A keypad counts by its band.
    const layout::Keypad& keypad = layout::shop::kKeypad;
    playScene(platform(), keypadOk(keypad),
              [&] { click = waitForAreaClick(game(), AreaList{layout::shop::kLeave}.add(keypad)); });
    EXPECT_TRUE(click.on(keypad.band));
    EXPECT_EQ(click.indexIn(layout::frame::kIcons), -1);
}

// The cursor is shown for the wait and hidden when it returns.
TEST_F(SceneKitTest, AnyClickShowsTheCursorWhileItWaits) {
    SceneClick click;
    playScene(platform(), "wait 20\n" + clickOn(menu::kMusic), [&] { click = waitForAnyClick(game()); });
    EXPECT_EQ(click.area, nullptr);
    EXPECT_EQ(click.x, menu::kMusic.rect.centreX());
    ASSERT_FALSE(platform().cursorAtReads.empty());
    for (const bool shown : platform().cursorAtReads) EXPECT_TRUE(shown);
    EXPECT_FALSE(platform().cursorVisible());
}

// Answers count from 1 below row 134; the bottom row counts for answer 5.
TEST_F(SceneKitTest, AnswerBarsByRow) {
    using layout::question::kAnswers;
    const struct {
        std::string clicks;
        int answer;
    } cases[] = {
        {clickOn(kAnswers[0]), 1},
        {clickOnEdge(kAnswers[1], AreaSide::Top), 2},
        {clickOnEdge(kAnswers[2], AreaSide::Bottom), 3},
        {clickOn(kAnswers[4]), 5},
        {clickBeside(kAnswers[0], AreaSide::Top) + rightClickOn(kAnswers[3]), 4},  // above the bars: goes by
        {clickBeside(kAnswers[4], AreaSide::Bottom), 5},  // the last row of the screen
    };
    for (const auto& c : cases) {
        int answer = 0;
        playScene(platform(), c.clicks, [&] { answer = waitForAnswerBar(game()); });
        EXPECT_EQ(answer, c.answer) << c.clicks;
    }
}


// A press wait shows the cursor while it waits and hides it when the button
// goes down.
TEST_F(SceneKitTest, APressWaitShowsTheCursorUntilTheButtonGoesDown) {
    SceneClick press;
    platform().startTrace();
    playScene(platform(), holdOn(menu::kQuit, 3), [&] { press = waitForButtonDown(game(), {menu::kQuit}); });
    EXPECT_TRUE(press.on(menu::kQuit));
    EXPECT_TRUE(traceIs(only(platform().sceneTrace(), {TraceKind::CursorShown, TraceKind::CursorHidden}),
                        {trace::cursorShown(), trace::cursorHidden()}));
    EXPECT_FALSE(platform().cursorVisible());
}

// With the keys comfort every digit key presses its key of a keypad.
TEST_F(SceneKitTest, EveryDigitPressesItsKeypadKey) {
    const layout::Keypad& keypad = layout::shop::kKeypad;
    for (const int digit : {0, 9}) {
        SceneClick click;
        playScene(platform(), "type " + std::to_string(digit) + "\n",
                  [&] { click = waitForSceneClick(game(), AreaList{}.add(keypad)); });
        const layout::Rect key = layout::keypadKey(keypad, layout::kKeypadDigitKeys[digit]);
        EXPECT_EQ(click.x, key.centreX()) << digit;
        EXPECT_EQ(click.y, key.centreY()) << digit;
    }
}

// --show-hotspots: each wait outlines its areas along all four edges in
// dashes of two pixels, white and black, and leaves the inside alone.
TEST_F(SceneKitTest, HotspotsAreOutlinedAlongAllFourEdges) {
    const layout::Area area{"box", layout::Use::Click, {100, 50, 140, 80}};
    const auto edge = [&](bool horizontal, int at) {
        std::vector<uint8_t> pixels;
        const int first = horizontal ? area.rect.left : area.rect.top;
        const int last = horizontal ? area.rect.right : area.rect.bottom;
        for (int i = first; i <= last; ++i)
            pixels.push_back(horizontal ? game().page(kScreenPage)[at * kScreenWidth + i]
                                        : game().page(kScreenPage)[i * kScreenWidth + at]);
        return pixels;
    };
    const auto dashed = [](const std::vector<uint8_t>& pixels) {
        std::vector<size_t> runs{1};
        for (size_t i = 1; i < pixels.size(); ++i) {
            if (pixels[i] != 0 && pixels[i] != 255) return false;
            if (pixels[i] == pixels[i - 1]) ++runs.back(); else runs.push_back(1);
        }
        // The runs at the ends may be cut short.
        return runs.size() > 2 && std::all_of(runs.begin() + 1, runs.end() - 1, [](size_t run) { return run == 2; });
    };
    game().showHotspots = true;
    for (const bool press : {false, true}) {
        clearPage(game(), 7, kScreenPage);
        playScene(platform(), press ? holdOn(area, 3) : clickOn(area), [&] {
            if (press) waitForButtonDown(game(), {area});
            else waitForSceneClick(game(), {area});
        });
        EXPECT_TRUE(dashed(edge(true, area.rect.top))) << press;
        EXPECT_TRUE(dashed(edge(true, area.rect.bottom))) << press;
        EXPECT_TRUE(dashed(edge(false, area.rect.left))) << press;
        EXPECT_TRUE(dashed(edge(false, area.rect.right))) << press;
        EXPECT_EQ(game().page(kScreenPage)[60 * kScreenWidth + 120], 7) << press;
    }
}

// A box goes over the screen as it was, whatever the page it is composed in
// held before.
TEST_F(SceneKitTest, ABoxIsDrawnOverTheScreen) {
    writeDataFile("EISB77.MCB", mcbFile(30, 20, encodeRuns(std::vector<uint8_t>(30 * 20, 9))));
    clearPage(game(), 3, kScreenPage);
    std::fill(game().page(kComposePage), game().page(kComposePage) + kPageSize, 5);
    showBox(game(), 77, {40, 50});
    const uint8_t* screen = platform().screen();
    const auto at = [&](int x, int y) { return screen[y * kScreenWidth + x]; };
    EXPECT_EQ(at(40, 50), 9);
    EXPECT_EQ(at(69, 69), 9);
    EXPECT_EQ(at(39, 50), 3);
    EXPECT_EQ(at(70, 69), 3);
    EXPECT_EQ(at(40, 70), 3);
    EXPECT_EQ(at(300, 190), 3);
}

}  // namespace

namespace {

using SceneKitTraceTest = GameFixture;

// The ways into and out of a scene, step by step: the cursor, the palette
// kept and brought back, the black wipe; the endings fade to black (one step
// per level of the brightest component) and clear the screen first.
TEST_F(SceneKitTraceTest, EnteringLeavingAndFadingToAPicture) {
    showMouse(game());
    platform().startTrace();
    enterScenePicture(game(), "EISK99.MCP");
    leaveScenePicture(game());
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        {trace::cursorHidden(), trace::paletteSaved(), trace::wipe(0, 5),
                         trace::picture("EISK99.MCP", kScenePage, true), trace::paletteApplied(), trace::wipe(0, 5),
                         trace::paletteRestored(), trace::paletteApplied()}));

    game().screen.palette.fill(3);
    game().screen.palette[100] = 20;
    platform().startTrace();
    fadeToPicture(game(), kTerrainPage, "EISK98.MCP");
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        {trace::fade(20, 8), trace::cleared(0), trace::picture("EISK98.MCP", kTerrainPage, true),
                         trace::paletteApplied()}));
}

}  // namespace
