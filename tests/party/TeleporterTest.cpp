/*
 * Plays the teleporter scene through scripted clicks and checks where the party, its vehicle and
 * the stored marks end up. The fixture builds a map of plain land with the party at 40, 50 and all
 * marks at 10, 10; a test then changes what it needs and hands a string of clicks to run(). The
 * party's place is read back from the view's origin plus the party's offset in the view. A jump
 * that succeeds ends the scene, so only scripts without one finish with a click on the close
 * button.
 */
#include "party/TeleporterScene.h"

#include <gtest/gtest.h>

#include "core/HandWorld.h"
#include "core/Overworld.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"

namespace {

using namespace layout::teleporter;

std::string onRow(const layout::Area& column, int row) { return clickAt(markRow(column, row)); }
const std::string kCloseClick = clickOn(kClose);

class TeleporterTest : public SceneFixture {
protected:
    TeleporterTest() {
        // The view has to be set before placeParty, which reads the party's column and row within
        // it.
        setNormalView(state());
        fillLand(state(), 1, 1, 99, 99);
        placeParty(40, 50);
        // A common value far from the party makes an untouched mark easy to tell from a stored
        // one.
        for (TeleportMark& mark : state().teleportMarks) mark = {10, 10};
    }
    GameState& state() { return game().state; }
    // Works back from the cell to the view's origin, so that partyX() and partyY() give x and y
    // again. Call it anew after changing the view, as the offsets are taken from the state at that
    // moment.
    void placeParty(int x, int y) {
        state().viewX = static_cast<int16_t>(x - state().viewPartyCol);
        state().viewY = static_cast<int16_t>(y - state().viewPartyRow);
        state().partyX = static_cast<int16_t>(x);
        state().partyY = static_cast<int16_t>(y);
    }
    int partyX() { return state().viewX + state().viewPartyCol; }
    int partyY() { return state().viewY + state().viewPartyRow; }
    void run(const std::string& lines) { playScene(platform(), lines, [&] { runTeleporterScene(game()); }); }
};

TEST_F(TeleporterTest, StoreAndJumpToTheSameMarkInOneVisit) {
    // Nothing is selected first: the buttons of row 3 act on mark 3 by themselves.
    run(onRow(kStore, 3) + onRow(kJump, 3));
    EXPECT_EQ(state().teleportMarks[3].x, 40);
    EXPECT_EQ(state().teleportMarks[3].y, 50);
    EXPECT_EQ(state().teleportMarks[2].x, 10) << "the other marks stay";
    EXPECT_EQ(partyX(), 40);
    EXPECT_EQ(partyY(), 50);
}

TEST_F(TeleporterTest, AJumpPutsThePartyOnTheMarkInEitherViewAndLeavesTheVehicle) {
    // The second pass starts over from 40, 50 and in the vehicle, since the first has moved the
    // party and set it on foot.
    for (const bool close : {false, true}) {
        if (close) setCloseView(state());
        placeParty(40, 50);
        state().inVehicle = 1;
        state().vehicleX = 40;
        state().vehicleY = 50;
        state().teleportMarks[6] = {77, 12};
        run(onRow(kSelect, 6) + onRow(kJump, 6));
        EXPECT_EQ(partyX(), 77) << close;
        EXPECT_EQ(partyY(), 12) << close;
        EXPECT_EQ(state().inVehicle, 0);
        EXPECT_EQ(state().vehicleX, 40) << "the vehicle stays where it stood";
        EXPECT_EQ(state().vehicleY, 50);
    }
}

TEST_F(TeleporterTest, ClicksBesideTheButtonsAndOnMarksOffTheMapDoNothing) {
    state().teleportMarks[1] = {200, 30};  // only a damaged game holds one
    const layout::Rect field = markRow(kSelect, 4);
    // A spot in row 4 between the two button columns, starting 5 pixels right of the store button
    // and ending 1 pixel left of the jump button.
    const std::string onTheField = clickAt({static_cast<int16_t>(kStore.rect.right + 5), field.top,
                                            static_cast<int16_t>(kJump.rect.left - 1), field.bottom});
    // The refused jump leaves the scene open, so the close click is still needed.
    run(onTheField + onRow(kJump, 1) + kCloseClick);
    EXPECT_EQ(partyX(), 40);
    EXPECT_EQ(partyY(), 50);
}

// At the edge the view reaches past the map; the overworld draws and
// settles the party on the mark without reading beyond it.
TEST_F(TeleporterTest, AJumpToTheCornersOfTheMapLandsOnThem) {
    // Coordinates 0 and 100 are valid marks although the fixture fills land only from 1 to 99.
    for (const TeleportMark corner : {TeleportMark{0, 0}, TeleportMark{100, 100}, TeleportMark{0, 100}}) {
        state().teleportMarks[0] = corner;
        run(onRow(kJump, 0));
        script("wait 100\n");
        // The overworld runs until the short script is used up and then leaves by this exception.
        // Only afterwards are partyX and partyY read, which the overworld has settled by then.
        EXPECT_THROW(runOverworld(game()), QuitRequested);
        EXPECT_EQ(state().partyX, corner.x);
        EXPECT_EQ(state().partyY, corner.y);
    }
}

TEST_F(TeleporterTest, TheLabelNamesThePlaceOnTheMarkOrOpenCountry) {
    placeObject(state(), 4, 2, 30, 20, 2, "NORDHAFN");
    state().teleportMarks[5] = {30, 20};
    const layout::Rect label = kLabel.rect;
    run(onRow(kSelect, 5) + kCloseClick);
    EXPECT_TRUE(drawnAs(kComposePage, label, [&](int page) {
        drawText(game(), page, "NORDHAFN", label.left, label.top, 255, kTransparent);
    }));
    // Mark 2 is still at 10, 10, where no object stands.
    run(onRow(kSelect, 2) + kCloseClick);
    EXPECT_TRUE(drawnAs(kComposePage, label, [&](int page) {
        drawText(game(), page, "Pampa...", label.left, label.top, 255, kTransparent);
    }));
}

}  // namespace
