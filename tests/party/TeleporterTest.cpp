/*
 * Plays scripted clicks through the teleporter scene and checks what they do to the marks, the
 * party's place and the drawn pages. The fixture sets up land, a party at 40, 50 and marks on 10,
 * 10, and each test changes only what it needs. run() plays one visit from the click lines; the
 * game state outlives it, so a test can read the result or open the scene again. Scripts that
 * finish with a jump to a mark on the map carry no close click, the others end with one.
 */
#include "party/TeleporterScene.h"

#include <gtest/gtest.h>

#include "core/HandWorld.h"
#include "core/Overworld.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceFigures.h"
#include "support/TraceMatch.h"

namespace {

using namespace layout::teleporter;

// Turns a button column and a mark's row, counted from 0, into the script line that clicks there.
std::string onRow(const layout::Area& column, int row) { return clickAt(markRow(column, row)); }
const std::string kCloseClick = clickOn(kClose);

class TeleporterTest : public SceneFixture {
protected:
    TeleporterTest() {
        setNormalView(state());
        fillLand(state(), 1, 1, 99, 99);
        placeParty(40, 50);
        // 10, 10 differs from the party's 40, 50, so a mark that was stored over can be told from
        // an untouched one.
        for (TeleportMark& mark : state().teleportMarks) mark = {10, 10};
    }
    GameState& state() { return game().state; }
    // Sets the view's origin and the party's own coordinates together. The origin depends on
    // viewPartyCol and viewPartyRow, so call this after choosing the view, not before.
    void placeParty(int x, int y) {
        state().viewX = static_cast<int16_t>(x - state().viewPartyCol);
        state().viewY = static_cast<int16_t>(y - state().viewPartyRow);
        state().partyX = static_cast<int16_t>(x);
        state().partyY = static_cast<int16_t>(y);
    }
    // Works the place out from the view, not from state().partyX, so the tests see where a jump
    // has moved the map.
    int partyX() { return state().viewX + state().viewPartyCol; }
    int partyY() { return state().viewY + state().viewPartyRow; }
    void run(const std::string& lines) { playScene(platform(), lines, [&] { runTeleporterScene(game()); }); }
};

TEST_F(TeleporterTest, StoreAndJumpToTheSameMarkInOneVisit) {
    // Storing turns mark 3 from 10, 10 into 40, 50, and the jump in the same visit already uses
    // the new numbers.
    run(onRow(kStore, 3) + onRow(kJump, 3));
    EXPECT_EQ(state().teleportMarks[3].x, 40);
    EXPECT_EQ(state().teleportMarks[3].y, 50);
    EXPECT_EQ(state().teleportMarks[2].x, 10) << "the other marks stay";
    EXPECT_EQ(partyX(), 40);
    EXPECT_EQ(partyY(), 50);
}

TEST_F(TeleporterTest, AJumpPutsThePartyOnTheMarkInEitherViewAndLeavesTheVehicle) {
    for (const bool close : {false, true}) {
        if (close) setCloseView(state());
        // The second pass has changed the view and the first has moved the party to 77, 12, so the
        // party, the vehicle and the mark are all set again.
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
    // Spans the gap between the two columns at the height of row 4: from 5 pixels right of the
    // store buttons to the last pixel before the jump buttons.
    const std::string onTheField = clickAt({static_cast<int16_t>(kStore.rect.right + 5), field.top,
                                            static_cast<int16_t>(kJump.rect.left - 1), field.bottom});
    // Neither of the first two clicks may move the party, so the visit needs the close click to
    // end.
    run(onTheField + onRow(kJump, 1) + kCloseClick);
    EXPECT_EQ(partyX(), 40);
    EXPECT_EQ(partyY(), 50);
}

// At the edge the view reaches past the map; the overworld draws and
// settles the party on the mark without reading beyond it.
TEST_F(TeleporterTest, AJumpToTheCornersOfTheMapLandsOnThem) {
    // The land was filled from 1 to 99, so coordinates of 0 and 100 lie just outside it.
    for (const TeleportMark corner : {TeleportMark{0, 0}, TeleportMark{100, 100}, TeleportMark{0, 100}}) {
        state().teleportMarks[0] = corner;
        run(onRow(kJump, 0));
        script("wait 100\n");
        // The overworld loop is left by QuitRequested here, so the exception is the expected end
        // of the run and not a failure.
        EXPECT_THROW(runOverworld(game()), QuitRequested);
        // Reads the party's own coordinates, which the overworld settles, instead of the helpers
        // that go by the view.
        EXPECT_EQ(state().partyX, corner.x);
        EXPECT_EQ(state().partyY, corner.y);
    }
}

TEST_F(TeleporterTest, TheLabelNamesThePlaceOnTheMarkOrOpenCountry) {
    placeObject(state(), 4, 2, 30, 20, 2, "NORDHAFN");
    state().teleportMarks[5] = {30, 20};
    const layout::Rect label = kLabel.rect;
    run(onRow(kSelect, 5) + kCloseClick);
    // The expected label is drawn by drawText itself, so the check needs no stored pixels.
    EXPECT_TRUE(drawnAs(kComposePage, label, [&](int page) {
        drawText(game(), page, "NORDHAFN", label.left, label.top, 255, kTransparent);
    }));
    // Mark 2 is still on 10, 10, where no object was placed, so the label falls back to the open
    // country text.
    run(onRow(kSelect, 2) + kCloseClick);
    EXPECT_TRUE(drawnAs(kComposePage, label, [&](int page) {
        drawText(game(), page, "Pampa...", label.left, label.top, 255, kTransparent);
    }));
}

// The scene as the player sees it: the label, the party's place in dark
// figures, the seven marks with their shadows; a selection redraws it.
TEST_F(TeleporterTest, ThePageShowsTheLabelThePartyAndTheMarksAndRedrawsOnASelection) {
    placeObject(state(), 4, 2, 30, 20, 2, "NORDHAFN");
    // Gives every row its own pair of figures, from 3, 99 in row 0 to 87, 21 in row 6, so a
    // swapped row or coordinate shows up. Row 4 is then moved onto the town.
    for (int n = 0; n < kTeleportMarkCount; ++n)
        state().teleportMarks[n] = {static_cast<uint8_t>(3 + 14 * n), static_cast<uint8_t>(99 - 13 * n)};
    state().teleportMarks[4] = {30, 20};
    // Lists the events of one full redraw in their order: label, party, marks from top to bottom,
    // then the page shown. Rows are 13 pixels apart, so row 4 is written at 54 + 52 = 106.
    const auto page = [&](const char* label) {
        SceneTrace drawn = {trace::drawn(label, kComposePage, 87, 29, 255), trace::drawn("40", kComposePage, 105, 40, 0),
                            trace::drawn("50", kComposePage, 155, 40, 0)};
        for (int n = 0; n < kTeleportMarkCount; ++n) {
            const TeleportMark& mark = state().teleportMarks[n];
            drawn = joined({drawn, drawnShadowed(std::to_string(mark.x), kComposePage, 92, 54 + 13 * n),
                            drawnShadowedRight(std::to_string(mark.y), kComposePage, 152, 54 + 13 * n)});
        }
        drawn.push_back(trace::show(kComposePage));
        return drawn;
    };
    const TraceEvent wait = waitOn({kClose, kSelect, kStore, kJump});
    platform().startTrace();
    run(onRow(kSelect, 4) + kCloseClick);
    // The scene opens on mark 0, which has no town, and the click on row 4 brings the second page.
    // Picture and opening wipe come once, so a selection repeats only the drawing. Cursor events
    // are left out of the comparison.
    EXPECT_TRUE(traceIs(without(platform().sceneTrace(), {TraceKind::CursorShown, TraceKind::CursorHidden}),
                        joined({{trace::paletteSaved(), trace::wipe(0, 5), trace::picture("EISK4.MCP", kScenePage, true),
                                 trace::paletteApplied()},
                                page("Pampa..."), {wait}, page("NORDHAFN"), {wait},
                                {trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied()}})));
}

// The marker is cut from the picture and copied whole over the selected row;
// before any selection it stands on the first.
TEST_F(TeleporterTest, TheMarkerStandsOnTheSelectedRow) {
    const layout::Rect& marker = kMarker.rect;
    // The test's own picture is colour 1 everywhere except the marker, which is 9 with a single 0
    // in its top left corner. The rectangle's right and bottom edges belong to it.
    writePicture("EISK4.MCP", [&](int x, int y) -> uint8_t {
        if (x < marker.left || x > marker.right || y < marker.top || y > marker.bottom) return 1;
        return x == marker.left && y == marker.top ? 0 : 9;  // its colour 0 is copied too
    });
    for (const int selected : {0, 5}) {
        // For 0 no row is clicked, which tests the marker's place at opening; for 5 the row is
        // selected first.
        run((selected ? onRow(kSelect, selected) : "") + kCloseClick);
        for (int row = 0; row < kTeleportMarkCount; ++row) {
            const int top = kFirstSelection.y + kMarkPitch * row;
            // The selected row must show 0 and 9 at the marker's opposite corners, the other rows
            // the background's 1. A copy that skipped colour 0 would leave a 1 in the first
            // corner.
            const uint8_t corner = row == selected ? 0 : 1, inside = row == selected ? 9 : 1;
            EXPECT_EQ(pixel(kComposePage, kFirstSelection.x, top), corner) << selected << " " << row;
            EXPECT_EQ(pixel(kComposePage, kFirstSelection.x + marker.width() - 1, top + marker.height() - 1), inside)
                << selected << " " << row;
        }
        // The pixel just right of the marker must stay background, so the copy is no wider than
        // the marker.
        EXPECT_EQ(pixel(kComposePage, kFirstSelection.x + marker.width(), kFirstSelection.y + kMarkPitch * selected + 1),
                  1);
    }
}

// The first and last pixel rows of each mark's band store into that mark.
TEST_F(TeleporterTest, EachRowOfTheColumnsCountsForItsMarkToItsLastPixel) {
    for (int row = 0; row < kTeleportMarkCount; ++row)
        for (const bool last : {false, true}) {
            // The visit before has stored 40 into one mark, so all are put back first.
            for (TeleportMark& mark : state().teleportMarks) mark = {10, 10};
            const layout::Rect band = markRow(kStore, row);
            // A Point names the exact pixel to click, and band.bottom is itself the last row of
            // the band.
            run(clickAt(layout::Point{band.left, last ? band.bottom : band.top}) + kCloseClick);
            for (int n = 0; n < kTeleportMarkCount; ++n)
                EXPECT_EQ(state().teleportMarks[n].x, n == row ? 40 : 10) << "row " << row << (last ? " last" : " first");
        }
}

}  // namespace
