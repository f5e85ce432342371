// The goods sack, the loot, the troop list, the status page, scouting and
// the access pictures.
#include <gtest/gtest.h>

#include "core/HandWorld.h"
#include "party/ClosedPlace.h"
#include "party/GoodsSack.h"
#include "party/LootDisplay.h"
#include "party/ScoutScene.h"
#include "party/StatusPanel.h"
#include "party/TroopList.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"
#include "support/RecordingPlatform.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"

namespace {

// The script for a scene that waits for the player. Scenes that return by themselves are played
// with an empty script instead.
const std::string kClick = clickAnywhere();

class PartyDisplaysTest : public BasicSceneFixture<RecordingPlatform> {
protected:
    GameState& state() { return game().state; }
    // Passes when the composed page holds the value as drawNumberRight would set it, ending at the
    // right edge of the area. A list is checked through its first area: row 7 lies seven row
    // pitches below it. The strip runs from y to y + 7, so a figure in the wrong row does not
    // pass.
    bool figureShows(const layout::Area& area, int32_t value, int row = 0) {
        const int y = area.rect.top + layout::statusPage::kRowPitch * row;
        return drawnAs(kComposePage, {area.rect.left, static_cast<int16_t>(y), area.rect.right, static_cast<int16_t>(y + 7)},
                       [&](int page) { drawNumberRight(game(), page, value, area.rect.right, y, 255, kTransparent); });
    }
};

TEST_F(PartyDisplaysTest, LootFillsThePartyUpTo65000AndLeavesThePlaceItsStock) {
    WorldObject& place = placeObject(state(), 17, Kind::kEnemyCamp, 5, 5, 22);
    // Each slot is added to the party's and held at 65000. Slot 0 gives 64000 + 5000 = 69000 and
    // is cut to 65000; that sum no longer fits 16 bits and would wrap to 3464 if it were stored
    // before the cut. Slot 4 reaches the limit exactly with 64999 + 1, slot 3 is full already, and
    // slot 1 adds up to 107 untouched by the limit.
    place.goods = {5000, 7, 0, 65000, 1, 0, 0, 2};
    state().partyGoods = {64000, 100, 3, 65000, 64999, 0, 0, 0};
    state().currentObject = 17;
    playScene(platform(), "", [&] { showAndTakeLoot(game()); });  // it does not wait
    const std::array<uint16_t, kGoodsCount> expected = {65000, 107, 3, 65000, 65000, 0, 0, 2};
    EXPECT_EQ(state().partyGoods, expected);
    EXPECT_EQ(place.goods[0], 5000);
    // The strip is as wide as the screen, so the expected drawing holds both goods 0 and 1. It
    // goes one row below the rectangle to take in the shadow, which lies one pixel lower.
    const layout::Rect& first = layout::goodsSack::kGoods[0].rect;
    EXPECT_TRUE(drawnAs(kComposePage, {0, first.top, 319, static_cast<int16_t>(first.bottom + 1)}, [&](int page) {
        for (const int n : {0, 1}) {
            const layout::Rect& at = layout::goodsSack::kGoods[n].rect;
            // The shadow comes first, since the figure has to cover it where the two overlap.
            drawNumber(game(), page, place.goods[n], at.left + 1, at.top + 1, 0, kTransparent);
            drawNumber(game(), page, place.goods[n], at.left, at.top, 255, kTransparent);
        }
    })) << "the place's goods are shown, with their shadow";
}

TEST_F(PartyDisplaysTest, TheStatusPageCountsTheCampsHeldNowInItsOwnPalette) {
    // Records 3, 9 and 200 make the three camps held. They are counted from the objects
    // themselves, apart from the running total in campsConquered, which is set to 9 so that the
    // two figures cannot be mistaken for each other.
    placeObject(state(), 3, Kind::kConqueredCamp, 5, 5, 21);
    placeObject(state(), 9, Kind::kConqueredCamp, 6, 5, 21);
    placeObject(state(), 200, Kind::kConqueredCamp, 7, 5, 21);
    placeObject(state(), 0, Kind::kConqueredCamp, 8, 5, 21);  // record 0 is no place
    placeObject(state(), 12, Kind::kEnemyCamp, 9, 5, 22);
    state().campsConquered = 9;
    state().unitsDestroyed = 4;
    state().castleCount = 3;
    state().chips = 123456;
    state().partyTroops[4] = 77;
    state().partyGoods[7] = 65000;
    writePlainPicture("EISK41.MCP", 0, 90);
    const Palette before = game().screen.palette;
    playScene(platform(), kClick, [&] { showStatusPanel(game()); });
    using namespace layout::statusPage;
    EXPECT_TRUE(figureShows(kCampsHeld, 3));
    EXPECT_TRUE(figureShows(kCampsConquered, 9));
    EXPECT_TRUE(figureShows(kUnitsDestroyed, 4));
    EXPECT_TRUE(figureShows(kCastles, 3));
    EXPECT_TRUE(figureShows(kChips, 123456));
    EXPECT_TRUE(figureShows(kTroops, 77, 4));
    EXPECT_TRUE(figureShows(kGoods, 65000, 7));
    // An equal palette alone would also pass if the page had loaded another one and put the old
    // one back. The empty list of loads rules that out.
    EXPECT_EQ(game().screen.palette, before);
    EXPECT_TRUE(platform().dacLoads.empty()) << "the overworld's palette stays in force";
}

// Which report scouting opens, by the kind of place and the disguise:
// each picture is drawn in a colour of its own.
TEST_F(PartyDisplaysTest, ScoutingShowsTheReportOfThePlaceOrTheRefusalOrNothing) {
    // The colour of each picture is the number in its file name, so the pixel read back can be
    // compared directly with the shown column below.
    writePlainPicture("EISK14.MCP", 14);
    writePlainPicture("EISK13.MCP", 13);
    writePlainPicture("EISK10.MCP", 10);
    writePlainPicture("EISK157.MCP", 157);
    struct Case {
        uint8_t kind;
        uint8_t disguise;
        uint8_t shown;  // 0: nothing at all
    };
    // The disguise can change the outcome for one and the same kind: kind 40 gives 157 with
    // disguise 2 but 10 with disguise 3, and kind 0 gives 157 without a disguise but nothing with
    // 3. Kinds such as 1 and 50 open their report with no disguise at all, while 100 and 150 show
    // nothing even with 3.
    const Case cases[] = {
        {1, 0, 14},  {6, 0, 14},  {50, 0, 13},  {51, 0, 13},  {41, 0, 13}, {60, 0, 13},  {80, 0, 13},
        {100, 3, 0}, {150, 3, 0}, {156, 0, 0},  {40, 2, 157}, {90, 0, 157}, {92, 2, 157}, {0, 0, 157},
        {40, 3, 10}, {90, 3, 13}, {91, 3, 13},  {92, 3, 13},  {0, 3, 0},
    };
    // The key has to name the cell where the object is placed in the loop, because scouting looks
    // at the party's own cell.
    state().partyCellKey = static_cast<uint16_t>(cellKey(20, 20));
    for (const Case& c : cases) {
        // Record 30 is used again in each pass, so the kind of the case before does not linger on
        // the cell.
        placeObject(state(), 30, c.kind, 20, 20, 1);
        state().questFlags[Quest::kDisguise] = c.disguise;
        // Without this the picture of the case before would still be on the page, and a case that
        // expects 0 would read its colour.
        clearPage(game(), 0, kScenePage);
        // A case that shows nothing gets no click, as there is no picture to close.
        playScene(platform(), c.shown ? kClick : "", [&] { runScoutScene(game()); });
        EXPECT_EQ(pixel(kScenePage, 0, 0), c.shown) << int(c.kind) << " " << int(c.disguise);
        if (c.shown && c.shown != 157) {
            EXPECT_EQ(state().currentObject, 30);
        }
    }
}

TEST_F(PartyDisplaysTest, TheScoutReportShowsMenStrengthAndTheTimeMachine) {
    WorldObject& town = placeObject(state(), 30, 2, 20, 20, 2);
    town.value = 321;
    // A strength this high also checks the sign: read as a signed 16-bit number it would come out
    // as -536.
    town.extra = 65000;
    town.troops = {1, 2, 3, 4, 5, 0, 0, 0};
    town.timeMachineHere = 1;
    state().partyCellKey = static_cast<uint16_t>(cellKey(20, 20));
    playScene(platform(), kClick, [&] { runScoutScene(game()); });
    using namespace layout::scoutReport;
    EXPECT_TRUE(drawnAs(kComposePage, {0, 0, 319, 199}, [&](int page) {
        // Draws the shadow in colour 0 one pixel down and to the right, then the figure in 255
        // over it. With right set, x is where the figure ends and not where it starts, which is
        // why the strength is given kStrengthEnd.
        const auto shadowed = [&](int32_t value, int x, int y, bool right) {
            // One variable can hold either function only because both take the same arguments.
            const auto draw = right ? drawNumberRight : drawNumber;
            draw(game(), page, value, x + 1, y + 1, 0, kTransparent);
            draw(game(), page, value, x, y, 255, kTransparent);
        };
        shadowed(321, kWorkers.rect.left, kWorkers.rect.top, false);
        shadowed(65000, kStrengthEnd, kStrength.rect.top, true);
        // The men in slots 0 to 4 are 1 to 5, so t + 1 is the expected count and two swapped slots
        // would show.
        for (int t = 0; t < 5; ++t) shadowed(t + 1, kTroops[t].rect.left, kTroops[t].rect.top, false);
        drawText(game(), page, "ZEITMASCHINE", kTimeMachine.rect.left, kTimeMachine.rect.top, 255, kTransparent);
    }));
}

TEST_F(PartyDisplaysTest, TheSmallDisplaysCloseOnOneClickAndBringThePaletteBack) {
    writePlainPicture("EISK15.MCP", 15, 7);
    writePlainPicture("EISK65.MCP", 65, 8);
    writePlainPicture("EISK3.MCP", 3, 9);
    writePlainPicture("EISK12.MCP", 12, 11);
    const Palette before = game().screen.palette;
    // Each scene is paired with the colour of its own picture, so a scene that opened the wrong
    // one is caught.
    const std::pair<std::function<void()>, uint8_t> scenes[] = {
        {[&] { showClosedPlace(game(), ClosedPlace::Town); }, 15},
        {[&] { showClosedPlace(game(), ClosedPlace::Castle); }, 65},
        {[&] { showGoodsSack(game()); }, 3},
        {[&] { showTroopList(game()); }, 12},
    };
    for (const auto& [scene, colour] : scenes) {
        playScene(platform(), kClick, scene);
        // The picture is still on the scene page after the scene has closed; it is the palette
        // that must be back by then.
        EXPECT_EQ(pixel(kScenePage, 0, 0), colour);
        EXPECT_EQ(game().screen.palette, before) << int(colour);
    }
}

}  // namespace
