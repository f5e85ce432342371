// The click waits every scene is built on.
#include "ground/SceneKit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"
#include "screen/Input.h"
#include "ground/MessageBox.h"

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

// The waits alone, on areas of several pictures and of none: unchecked.
class SceneKitTest : public BasicGameFixture<CursorWatchingPlatform> {
protected:
    SceneKitTest() { game().pictures.checked = false; }
};

namespace menu = layout::mainMenu;

TEST_F(SceneKitTest, TheAreaWaitIgnoresClicksBesideItsAreasAndTellsWhichWasHit) {
    SceneClick click;
    playScene(platform(),
              clickBetween(menu::kNewGame, menu::kLoadGame) + clickOnNoAreaOf(layout::mainMenu::kPicture.file) + clickOn(menu::kLoadGame),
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

}  // namespace

namespace {

using SceneKitTraceTest = GameFixture;

// The ways into and out of a scene, step by step: the cursor, the palette
// kept and brought back, the black wipe; the endings fade to black (one step
// per level of the brightest component) and clear the screen first.
TEST_F(SceneKitTraceTest, EnteringLeavingAndFadingToAPicture) {
    showMouse(game());
    platform().startTrace();
    const layout::PictureLayout lookout = layout::picture("EISK99.MCP");
    enterScenePicture(game(), lookout);
    leaveScenePicture(game());
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        {trace::cursorHidden(), trace::paletteSaved(), trace::wipe(0, 5),
                         trace::picture("EISK99.MCP", kScenePage, true), trace::paletteApplied(), trace::wipe(0, 5),
                         trace::paletteRestored(), trace::paletteApplied()}));

    game().screen.palette.fill(3);
    game().screen.palette[100] = 20;
    platform().startTrace();
    fadeToPicture(game(), kTerrainPage, layout::picture("EISK98.MCP"));
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        {trace::fade(20, 8), trace::cleared(0), trace::picture("EISK98.MCP", kTerrainPage, true),
                         trace::paletteApplied()}));
}

// The waits look at the areas of the declared pictures the pages hold, a
// box's too; a picture read through page 5 takes the place of what page 5
// held. A wait on the areas of any other picture is the scene's mistake
// and stops it.
TEST_F(SceneKitTraceTest, AWaitOnTheAreasOfAPictureNoPageHoldsIsCaught) {
    namespace shop = layout::shop;
    namespace square = layout::townSquare;
    const auto waitOn = [&](const AreaList& areas) {
        platform().loadScript(clickOn(*areas.areas().front()));
        waitForAreaClick(game(), areas);
    };
    ASSERT_TRUE(game().pictures.checked);
    EXPECT_THROW(waitOn({shop::kLeave}), std::logic_error);  // nothing loaded yet

    enterScenePicture(game(), shop::kPicture);
    waitOn(AreaList{shop::kLeave}.add(shop::kKeypad));
    EXPECT_THROW(waitOn({square::kShopDoor}), std::logic_error);
    EXPECT_THROW(waitOn({shop::kLeave, square::kShopDoor}), std::logic_error);

    platform().loadScript(clickOk());
    showMessage(game(), Message::kOutOfStock, MessageBoxPicture::kTown);  // the box is read into page 5
    waitOn({shop::kMode, layout::messageBox::kOk});
    loadPictureInto(game(), kFramePage, square::kPicture);
    waitOn({square::kShopDoor, shop::kMode});
    EXPECT_THROW(waitOn({layout::messageBox::kOk}), std::logic_error);

    loadScenePicture(game(), layout::crystalTrader::kGreeting);
    EXPECT_THROW(waitOn({shop::kMode}), std::logic_error);
    // Places the picture does not draw count as its own.
    loadPictureInto(game(), kFramePage, layout::crystalTrader::kPicture);
    waitOn({layout::crystalTrader::kButtonRow});
}

}  // namespace
