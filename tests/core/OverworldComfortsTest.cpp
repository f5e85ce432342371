// What the overworld does for a player at a desktop: its own arrow is drawn
// on the screen only, so whatever opens over the frame (a box, a message)
// takes no copy of it into its picture; the arrow keys walk.
#include <gtest/gtest.h>

#include "core/HandWorld.h"
#include "core/Overworld.h"
#include "screen/Input.h"
#include "screen/Pictures.h"
#include "screen/layout/CoreLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

namespace {

class OverworldComfortsTest : public GameFixture {
protected:
    OverworldComfortsTest() {
        rebuild(FROSTMARK_DATA_DIR, false);
        game().random.seed(1);
        setNormalView(game().state);
        fillLand(game().state, 1, 1, 99, 99);
        game().state.viewX = 47;
        game().state.viewY = 48;
        loadPicture(game(), kComposePage, kFramePage, "EISK0.MCP", 1);
        loadPicture(game(), kComposePage, kTerrainPage, "EISK1.MCP", 0);
        loadPicture(game(), kComposePage, kOverlayPage, "EISK2.MCP", 0);
    }
};

TEST_F(OverworldComfortsTest, TheOptionsBoxOpensOverTheFrameWithoutAStaleArrow) {
    const layout::Area& button = layout::frame::kOptions;
    // The arrow is drawn where the mouse is, on the button's centre; the box
    // saves the screen around itself and shows it again beside the box.
    script("wait 200\n" + clickOn(button));
    EXPECT_THROW(runOverworld(game()), QuitRequested);
    const uint8_t* screen = game().page(kScreenPage);
    const uint8_t* frame = game().page(kFramePage);
    const layout::Rect arrow = layout::terrainSheet::kMouseArrow.rect;
    for (int y = button.rect.centreY(); y < button.rect.centreY() + arrow.height(); ++y)
        for (int x = button.rect.centreX(); x < button.rect.centreX() + arrow.width(); ++x)
            ASSERT_EQ(screen[y * kScreenWidth + x], frame[y * kScreenWidth + x]) << "at " << x << ", " << y;
}

TEST_F(OverworldComfortsTest, TheArrowKeysWalkOneCellAPressAndOtherKeysAreDropped) {
    // Right, right, down, left, up, then a letter and an extended key that is no arrow.
    script("wait 100\nkey #0\nkey #77\nwait 100\nkey #0\nkey #77\nwait 100\nkey #0\nkey #80\nwait 100\n"
           "key #0\nkey #75\nwait 100\nkey #0\nkey #72\nwait 100\nkey x\nkey #0\nkey #59\nwait 100\n");
    EXPECT_THROW(runOverworld(game()), QuitRequested);
    EXPECT_EQ(game().state.viewX, 48);
    EXPECT_EQ(game().state.viewY, 48);
    EXPECT_EQ(game().state.stepCounter, 5);
}

}  // namespace
