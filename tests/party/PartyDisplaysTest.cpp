// The goods sack, the loot, the troop list, the status page, scouting and
// the access pictures.
#include <gtest/gtest.h>

#include "core/HandWorld.h"
#include "party/ClosedPlace.h"
#include "party/GoodsSack.h"
#include "party/LootDisplay.h"
#include "party/ScoutScene.h"
#include "party/StatusPanel.h"
#include "party/TeleporterScene.h"
#include "party/TroopList.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"
#include "support/RecordingPlatform.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceFigures.h"
#include "support/TraceMatch.h"

namespace {

// One click, enough to close a display that waits. A scene that must not wait is played with an
// empty script instead.
const std::string kClick = clickAnywhere();

class PartyDisplaysTest : public BasicSceneFixture<RecordingPlatform> {
protected:
    GameState& state() { return game().state; }
    // The overworld shows the cursor when it opens a display.
    void traceFromTheOverworld() {
        // The cursor is shown before the trace starts, so this step is not recorded and a
        // display's own hiding of the cursor can be the first one seen.
        showMouse(game());
        platform().startTrace();
    }
    // Draws the expected number right-aligned at the area's right edge and compares a strip eight
    // pixels high with the compose page. For a column of figures, row moves the strip down by
    // kRowPitch, so the troops of kind 4 are found four pitches below the first.
    bool figureShows(const layout::Area& area, int32_t value, int row = 0) {
        const int y = area.rect.top + layout::statusPage::kRowPitch * row;
        return drawnAs(kComposePage, {area.rect.left, static_cast<int16_t>(y), area.rect.right, static_cast<int16_t>(y + 7)},
                       [&](int page) { drawNumberRight(game(), page, value, area.rect.right, y, 255, kTransparent); });
    }
};

TEST_F(PartyDisplaysTest, LootFillsThePartyUpTo65000AndLeavesThePlaceItsStock) {
    WorldObject& place = placeObject(state(), 17, Kind::kEnemyCamp, 5, 5, 22);
    // The goods try the limit from several sides: 64000 + 5000 is cut to 65000, 100 + 7 is a plain
    // sum, 65000 + 65000 stays full and 64999 + 1 just reaches the limit. The first sum is 69000,
    // which no longer fits in 16 bits and would wrap to 3464 if it were not widened before the
    // comparison.
    place.goods = {5000, 7, 0, 65000, 1, 0, 0, 2};
    state().partyGoods = {64000, 100, 3, 65000, 64999, 0, 0, 0};
    state().currentObject = 17;
    playScene(platform(), "", [&] { showAndTakeLoot(game()); });  // it does not wait
    const std::array<uint16_t, kGoodsCount> expected = {65000, 107, 3, 65000, 65000, 0, 0, 2};
    EXPECT_EQ(state().partyGoods, expected);
    // The loot is copied to the party and not taken out of the place, so its stock is the same
    // after the visit.
    EXPECT_EQ(place.goods[0], 5000);
    const layout::Rect& first = layout::goodsSack::kGoods[0].rect;
    // The strip runs over the full width, so goods 0 and 1, which share the first row, are checked
    // together. It goes one line below the figures to take in their shadow.
    EXPECT_TRUE(drawnAs(kComposePage, {0, first.top, 319, static_cast<int16_t>(first.bottom + 1)}, [&](int page) {
        for (const int n : {0, 1}) {
            const layout::Rect& at = layout::goodsSack::kGoods[n].rect;
            drawNumber(game(), page, place.goods[n], at.left + 1, at.top + 1, 0, kTransparent);
            drawNumber(game(), page, place.goods[n], at.left, at.top, 255, kTransparent);
        }
    })) << "the place's goods are shown, with their shadow";
}

TEST_F(PartyDisplaysTest, TheStatusPageCountsTheCampsHeldNowInItsOwnPalette) {
    // Records 3, 9 and 200 count as held. Record 12 is an enemy camp and record 0 is skipped, so
    // the page must show 3.
    placeObject(state(), 3, Kind::kConqueredCamp, 5, 5, 21);
    placeObject(state(), 9, Kind::kConqueredCamp, 6, 5, 21);
    placeObject(state(), 200, Kind::kConqueredCamp, 7, 5, 21);
    placeObject(state(), 0, Kind::kConqueredCamp, 8, 5, 21);  // record 0 is no place
    placeObject(state(), 12, Kind::kEnemyCamp, 9, 5, 22);
    // Unlike the camps held, this total is stored and not counted from the table. It is given a
    // different value so that the two figures cannot be mistaken for one another.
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
    // The palette in the state and the loads sent to the platform are checked separately: a
    // palette loaded and then put back would pass the first check but not the second.
    EXPECT_EQ(game().screen.palette, before);
    EXPECT_TRUE(platform().dacLoads.empty()) << "the overworld's palette stays in force";
}

// Which report scouting opens, by the kind of place and the disguise:
// each picture is drawn in a colour of its own.
TEST_F(PartyDisplaysTest, ScoutingShowsTheReportOfThePlaceOrTheRefusalOrNothing) {
    // Each picture's colour is the number in its file name, so the value read from the page names
    // the report directly.
    writePlainPicture("EISK14.MCP", 14);
    writePlainPicture("EISK13.MCP", 13);
    writePlainPicture("EISK10.MCP", 10);
    writePlainPicture("EISK157.MCP", 157);
    struct Case {
        uint8_t kind;
        uint8_t disguise;
        uint8_t shown;  // 0: nothing at all
    };
    // Kinds 1 and 6 give the town report, and 41, 50, 51, 60 and 80 give report 13, all without a
    // disguise. Kinds 0, 40, 90 and 92 are refused below disguise 3. At 3, kind 40 opens report 10
    // and 90 to 92 open report 13, while kind 0 shows nothing.
    const Case cases[] = {
        {1, 0, 14},  {6, 0, 14},  {50, 0, 13},  {51, 0, 13},  {41, 0, 13}, {60, 0, 13},  {80, 0, 13},
        {100, 3, 0}, {150, 3, 0}, {156, 0, 0},  {40, 2, 157}, {90, 0, 157}, {92, 2, 157}, {0, 0, 157},
        {40, 3, 10}, {90, 3, 13}, {91, 3, 13},  {92, 3, 13},  {0, 3, 0},
    };
    // Scouting finds the place by its cell, so the party and record 30 must share the cell (20,
    // 20).
    state().partyCellKey = static_cast<uint16_t>(cellKey(20, 20));
    for (const Case& c : cases) {
        placeObject(state(), 30, c.kind, 20, 20, 1);
        state().questFlags[Quest::kDisguise] = c.disguise;
        // Cleared to 0 before each case, so a 0 afterwards means that no picture was drawn, and no
        // colour is left from the case before.
        clearPage(game(), 0, kScenePage);
        // A case that shows nothing gets no click, since the scene has to return without waiting
        // for one.
        playScene(platform(), c.shown ? kClick : "", [&] { runScoutScene(game()); });
        EXPECT_EQ(pixel(kScenePage, 0, 0), c.shown) << int(c.kind) << " " << int(c.disguise);
        // A report makes the scouted place the current one. This is not checked for a refusal or
        // for a visit that shows nothing.
        if (c.shown && c.shown != 157) {
            EXPECT_EQ(state().currentObject, 30);
        }
    }
}

TEST_F(PartyDisplaysTest, TheScoutReportShowsMenStrengthAndTheTimeMachine) {
    WorldObject& town = placeObject(state(), 30, 2, 20, 20, 2);
    // The report takes the workers from value and the strength from extra. The workers start at
    // their left edge, while the strength is aligned to the right at kStrengthEnd.
    town.value = 321;
    town.extra = 65000;
    town.troops = {1, 2, 3, 4, 5, 0, 0, 0};
    town.timeMachineHere = 1;
    state().partyCellKey = static_cast<uint16_t>(cellKey(20, 20));
    playScene(platform(), kClick, [&] { runScoutScene(game()); });
    using namespace layout::scoutReport;
    // The whole page is compared, not just the figures, so a number in the wrong place or an extra
    // one fails as well.
    EXPECT_TRUE(drawnAs(kComposePage, {0, 0, 319, 199}, [&](int page) {
        const auto shadowed = [&](int32_t value, int x, int y, bool right) {
            // Left- and right-aligned figures share this helper. The shadow is drawn first, so
            // that the figure lies on top of it.
            const auto draw = right ? drawNumberRight : drawNumber;
            draw(game(), page, value, x + 1, y + 1, 0, kTransparent);
            draw(game(), page, value, x, y, 255, kTransparent);
        };
        shadowed(321, kWorkers.rect.left, kWorkers.rect.top, false);
        shadowed(65000, kStrengthEnd, kStrength.rect.top, true);
        for (int t = 0; t < 5; ++t) shadowed(t + 1, kTroops[t].rect.left, kTroops[t].rect.top, false);
        drawText(game(), page, "ZEITMASCHINE", kTimeMachine.rect.left, kTimeMachine.rect.top, 255, kTransparent);
    }));
}

TEST_F(PartyDisplaysTest, TheSmallDisplaysCloseOnOneClickAndBringThePaletteBack) {
    writePlainPicture("EISK15.MCP", 15, 7);
    writePlainPicture("EISK65.MCP", 65, 8);
    writePlainPicture("EISK3.MCP", 3, 9);
    writePlainPicture("EISK12.MCP", 12, 11);
    // Taken once before the four displays. As each must bring it back, the same copy serves for
    // all of them, and a display that left its own palette would be caught in its own round.
    const Palette before = game().screen.palette;
    const std::pair<std::function<void()>, uint8_t> scenes[] = {
        {[&] { showClosedPlace(game(), ClosedPlace::Town); }, 15},
        {[&] { showClosedPlace(game(), ClosedPlace::Castle); }, 65},
        {[&] { showGoodsSack(game()); }, 3},
        {[&] { showTroopList(game()); }, 12},
    };
    for (const auto& [scene, colour] : scenes) {
        playScene(platform(), kClick, scene);
        // The picture is still on the scene page after the display has closed, so it can be read
        // there once the scene has returned.
        EXPECT_EQ(pixel(kScenePage, 0, 0), colour);
        EXPECT_EQ(game().screen.palette, before) << int(colour);
    }
}

// Each display composes its figures over its own picture, not over whatever
// the page held before.
TEST_F(PartyDisplaysTest, EachDisplayComposesOverItsOwnPicture) {
    WorldObject& town = placeObject(state(), 30, 2, 20, 20, 2);
    state().partyCellKey = static_cast<uint16_t>(cellKey(20, 20));
    // The displays find their place in different ways: scouting goes by the party's cell and the
    // loot by currentObject. Both lead to record 30 here, so one set-up serves the whole table.
    state().currentObject = 30;
    town.value = 5;
    const struct {
        const char* picture;
        std::function<void()> scene;
        std::string clicks;
    } displays[] = {
        {"EISK3.MCP", [&] { showGoodsSack(game()); }, kClick},
        {"EISK3A.MCP", [&] { showAndTakeLoot(game()); }, ""},
        {"EISK12.MCP", [&] { showTroopList(game()); }, kClick},
        {"EISK41.MCP", [&] { showStatusPanel(game()); }, kClick},
        {"EISK14.MCP", [&] { runScoutScene(game()); }, kClick},
        {"EISK4.MCP", [&] { runTeleporterScene(game()); }, clickOn(layout::teleporter::kClose)},
    };
    // Counted up before each picture, so the colours run from 21 to 26. None is the 0 of the
    // cleared pages or the colour of an earlier picture, so a display composed over old contents
    // cannot pass.
    uint8_t colour = 20;
    for (const auto& display : displays) {
        writePlainPicture(display.picture, ++colour);
        clearPage(game(), 0, kScenePage);
        clearPage(game(), 0, kComposePage);
        playScene(platform(), display.clicks, display.scene);
        // The two opposite corners lie outside the figures, so they must show the bare picture.
        // Checking both shows that the copy reached from the first pixel to the last.
        EXPECT_EQ(pixel(kComposePage, 0, 0), colour) << display.picture;
        EXPECT_EQ(pixel(kComposePage, 319, 199), colour) << display.picture;
    }
}

// ---- What the player sees, step by step ----

SceneTrace goodsColumns(const std::array<uint16_t, kGoodsCount>& goods) {
    // Even goods stand at x 40 and odd ones at x 200, two to a row, with rows 42 apart from 28.
    // Good 5 therefore stands at x 200 and y 28 + 42 * 2 = 112. The steps are listed in the order
    // of the goods, and the exact comparisons depend on it.
    SceneTrace texts;
    for (int g = 0; g < kGoodsCount; ++g)
        texts = joined({texts, drawnShadowed(std::to_string(goods[g]), kComposePage, g % 2 ? 200 : 40, 28 + 42 * (g / 2))});
    return texts;
}

// The ending shared by the troop list, the scout report and the closed places. The palette is
// restored after the wipe, so the old colours do not fall on a picture that is still showing. The
// goods sack leaves with wipe(0, 0) instead and lists its own steps.
const SceneTrace kLeaveSlowly = {trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied()};

TEST_F(PartyDisplaysTest, TheGoodsSackShowsTheGoodsInTwoColumnsWithTheCursorForItsClick) {
    state().partyGoods = {1, 22, 333, 4444, 5, 60, 7, 65000};
    traceFromTheOverworld();
    playScene(platform(), kClick, [&] { showGoodsSack(game()); });
    // The comparison is exact: the cursor comes on after the finished page is shown and goes off
    // again before the wipe, so it is visible just for the wait.
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        joined({{trace::paletteSaved(), trace::cursorHidden(), trace::wipe(0, 0),
                                 trace::picture("EISK3.MCP", kScenePage, true), trace::paletteApplied()},
                                goodsColumns(state().partyGoods),
                                {trace::show(kComposePage), trace::cursorShown(), trace::wait(), trace::cursorHidden(),
                                 trace::wipe(0, 0), trace::paletteRestored(), trace::paletteApplied()}})));
}

TEST_F(PartyDisplaysTest, TheLootShowsThePlacesGoodsAndLeavesTheWaitToItsCaller) {
    WorldObject& place = placeObject(state(), 17, Kind::kEnemyCamp, 5, 5, 22);
    place.goods = {9, 0, 12, 300, 4000, 50000, 6, 65000};
    state().currentObject = 17;
    traceFromTheOverworld();
    playScene(platform(), "", [&] { showAndTakeLoot(game()); });
    // There is no saved palette, no wait and no way out in this list. The trace ends with the page
    // on the screen, and the caller has to wait, clear it and bring the palette back.
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        joined({{trace::cursorHidden(), trace::wipe(0, 0), trace::picture("EISK3A.MCP", kScenePage, true),
                                 trace::paletteApplied()},
                                goodsColumns(place.goods),
                                {trace::show(kComposePage)}})));
}

// A place number beyond the table (a damaged saved game) shows no loot.
TEST_F(PartyDisplaysTest, NoLootFromAPlaceBeyondTheTable) {
    // kObjectCount is the first number past the end of the table, whose last record is
    // kObjectCount - 1. The number must be checked before the record is read.
    state().currentObject = kObjectCount;
    traceFromTheOverworld();
    playScene(platform(), "", [&] { showAndTakeLoot(game()); });
    // An empty trace means that the scene returned before its first step, without even hiding the
    // cursor.
    EXPECT_TRUE(traceIs(platform().sceneTrace(), {}));
    EXPECT_EQ(state().partyGoods, (std::array<uint16_t, kGoodsCount>{}));
}

TEST_F(PartyDisplaysTest, TheTroopListShowsNoCursorForItsClick) {
    // Five counts are given and the remaining ones become zero. The list has five rows, 21 apart
    // from 83 to 167, and the exact comparison rules out a sixth.
    state().partyTroops = {5, 40, 300, 2000, 65000};
    traceFromTheOverworld();
    playScene(platform(), kClick, [&] { showTroopList(game()); });
    SceneTrace troops;
    for (int t = 0; t < 5; ++t)
        troops = joined({troops, drawnShadowed(std::to_string(state().partyTroops[t]), kComposePage, 120, 83 + 21 * t)});
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        joined({{trace::cursorHidden(), trace::paletteSaved(), trace::wipe(0, 5),
                                 trace::picture("EISK12.MCP", kScenePage, true), trace::paletteApplied()},
                                troops,
                                {trace::show(kComposePage), trace::wait()},
                                kLeaveSlowly})));
}

TEST_F(PartyDisplaysTest, TheStatusPageDrawsItsFiguresRightAlignedInTheOverworldsPalette) {
    state().partyTroops = {1, 20, 300, 4000, 50000};
    state().partyGoods = {8, 70, 600, 5000, 40000, 3, 20, 100};
    state().chips = 1234567;
    state().castleCount = 4;
    state().campsConquered = 11;
    state().unitsDestroyed = 250;
    // The camps held now: the first and the last record count, record 0 is no place.
    placeObject(state(), 1, Kind::kConqueredCamp, 5, 5, 21);
    // The two ends of the range that counts. Together with record 0, which does not count, they
    // show that the loop runs from 1 up to and including the last record, so the page must show 2.
    placeObject(state(), kObjectCount - 1, Kind::kConqueredCamp, 6, 5, 21);
    placeObject(state(), 0, Kind::kConqueredCamp, 7, 5, 21);
    traceFromTheOverworld();
    playScene(platform(), kClick, [&] { showStatusPanel(game()); });
    const auto figure = [](int32_t value, int rightX, int y) {
        return drawnRight(std::to_string(value), kComposePage, rightX, y, 255);
    };
    // The picture comes without its palette, and no palette step stands in the list, so the
    // figures are drawn in the colours of the overworld.
    SceneTrace expected = {trace::wipe(0, 0), trace::picture("EISK41.MCP", kScenePage, false)};
    // Rows are 13 apart. The five troop rows run from 17 to 69, and the goods follow at 17 + 13 *
    // 5 = 82 without a gap, down to 173. All of them end at x 65.
    for (int t = 0; t < 5; ++t) expected.push_back(figure(state().partyTroops[t], 65, 17 + 13 * t));
    for (int g = 0; g < 8; ++g) expected.push_back(figure(state().partyGoods[g], 65, 82 + 13 * g));
    // These come in drawing order: chips, castles, camps held now, camps conquered in all, units
    // destroyed. The 2 is the count from the table and the 11 the stored total.
    for (const TraceEvent& ev : {figure(1234567, 300, 173), figure(4, 300, 20), figure(2, 300, 50), figure(11, 215, 135),
                                 figure(250, 285, 135), trace::show(kComposePage), trace::wait(), trace::wipe(0, 0)})
        expected.push_back(ev);
    // Cursor steps are taken out first, so this test fixes the drawing and the wait but says
    // nothing about when the cursor is shown.
    EXPECT_TRUE(traceIs(without(platform().sceneTrace(), {TraceKind::CursorShown, TraceKind::CursorHidden}), expected));
}

TEST_F(PartyDisplaysTest, TheScoutReportIsDrawnBeforeItsPaletteComesIn) {
    WorldObject& town = placeObject(state(), 30, 4, 20, 20, 4);
    town.value = 77;
    town.extra = 4321;
    // The last three troop counts are 9 so that they would be seen if drawn. The report has five
    // rows, and the exact comparison fails on a sixth.
    town.troops = {1, 20, 300, 4000, 50000, 9, 9, 9};
    town.timeMachineHere = 1;
    state().partyCellKey = static_cast<uint16_t>(cellKey(20, 20));
    traceFromTheOverworld();
    playScene(platform(), kClick, [&] { runScoutScene(game()); });
    SceneTrace report =
        joined({drawnShadowed("77", kComposePage, 60, 44), drawnShadowedRight("4321", kComposePage, 300, 65)});
    for (int t = 0; t < 5; ++t)
        report = joined({report, drawnShadowed(std::to_string(town.troops[t]), kComposePage, 60, 65 + 21 * t)});
    report.push_back(trace::drawn("ZEITMASCHINE", kComposePage, 20, 185, 255));
    // The picture is loaded before the wipe, and its palette is applied after the last figure.
    // Applied earlier, it would recolour whatever is still on the screen while the report is being
    // put together.
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        joined({{trace::paletteSaved(), trace::picture("EISK14.MCP", kScenePage, true),
                                 trace::cursorHidden(), trace::wipe(0, 5)},
                                report,
                                {trace::paletteApplied(), trace::show(kComposePage), trace::cursorShown(), trace::wait(),
                                 trace::cursorHidden()},
                                kLeaveSlowly})));

    // town still refers to the record in the table, so the flag can be cleared in place and the
    // same town scouted again; the word must then be gone.
    town.timeMachineHere = 0;
    traceFromTheOverworld();
    playScene(platform(), kClick, [&] { runScoutScene(game()); });
    EXPECT_TRUE(traceLacks(platform().sceneTrace(), trace::drawn("ZEITMASCHINE", kComposePage, 20, 185, 255)));
}

// Without the disguise the Salan's places turn the party away with a picture
// of their own; persons, the special places and an empty cell show nothing.
TEST_F(PartyDisplaysTest, ScoutingIsTurnedAwayOrShowsNothingAtTheBoundsOfTheKinds) {
    const SceneTrace turnedAway = {trace::paletteSaved(), trace::paletteSaved(), trace::wipe(0, 2),
                                   trace::picture("EISK157.MCP", kScenePage, true), trace::paletteApplied(),
                                   trace::dissolve(kScenePage), trace::wait(), trace::wipe(0, 0),
                                   trace::paletteRestored(), trace::paletteApplied()};
    // Scouting saves the palette before it looks at the place, so this one step is left even when
    // nothing is shown. The same step stands first in the refusal, which is why that list holds
    // two saves.
    const SceneTrace nothing = {trace::paletteSaved()};
    struct Case {
        uint8_t kind, disguise;
        const char* report;  // nullptr: turned away (a click) or nothing (none)
        bool click;
    };
    // The cases sit at the edges of the ranges. Kind 6 still gives the town report, while 7 is
    // refused at disguise 2 and ignored at 3. Kind 92 is the last with report 13, and 93 shows
    // nothing at 3. Kinds 100 and 150 show nothing even without a disguise, although 99, 101 and
    // 149 are refused. A disguise of 2 is not yet enough for any of them.
    const Case cases[] = {
        {0, 2, nullptr, true},   {7, 2, nullptr, true},    {7, 3, nullptr, false},  {40, 2, nullptr, true},
        {40, 3, "EISK10.MCP", true}, {42, 3, nullptr, false}, {89, 3, nullptr, false}, {90, 2, nullptr, true},
        {92, 3, "EISK13.MCP", true}, {93, 3, nullptr, false}, {99, 2, nullptr, true},  {100, 0, nullptr, false},
        {101, 2, nullptr, true}, {149, 2, nullptr, true},  {149, 3, nullptr, false}, {150, 0, nullptr, false},
        {255, 0, nullptr, false}, {6, 0, "EISK14.MCP", true}, {80, 0, "EISK13.MCP", true},
    };
    state().partyCellKey = static_cast<uint16_t>(cellKey(20, 20));
    for (const Case& c : cases) {
        placeObject(state(), 30, c.kind, 20, 20, 1);
        state().questFlags[Quest::kDisguise] = c.disguise;
        traceFromTheOverworld();
        playScene(platform(), c.click ? kClick : "", [&] { runScoutScene(game()); });
        const SceneTrace shown = without(platform().sceneTrace(), {TraceKind::CursorShown, TraceKind::CursorHidden});
        const std::string what = std::to_string(c.kind) + " disguise " + std::to_string(c.disguise);
        // A report is recognised by its picture alone, since its steps are checked in full
        // elsewhere. A refusal and an empty visit must match their lists exactly.
        if (c.report)
            EXPECT_TRUE(traceHas(shown, {trace::picture(c.report, kScenePage, true)})) << what;
        else
            EXPECT_TRUE(traceIs(shown, c.click ? turnedAway : nothing)) << what;
    }
    // The place is moved one cell to the side, so it is still in the table but no longer under the
    // party.
    state().objectTable[30].cellKey = static_cast<uint16_t>(cellKey(21, 20));
    // A number other than 30, so that the last check would notice if the scene changed the current
    // place without finding one.
    state().currentObject = 12;
    traceFromTheOverworld();
    playScene(platform(), "", [&] { runScoutScene(game()); });
    EXPECT_TRUE(traceIs(platform().sceneTrace(), nothing)) << "nothing on the party's cell";
    EXPECT_EQ(state().currentObject, 12) << "the place last visited stays the current one";
}

TEST_F(PartyDisplaysTest, AClosedPlaceShowsItsPictureWithoutACursorUntilAClick) {
    for (const auto& [place, picture] :
         {std::pair{ClosedPlace::Town, "EISK15.MCP"}, std::pair{ClosedPlace::Castle, "EISK65.MCP"}}) {
        // The cursor has to be shown again in each round, because the display before it hid it and
        // closed without showing it. Both places go through the same steps and differ in the
        // picture alone.
        traceFromTheOverworld();
        playScene(platform(), kClick, [&] { showClosedPlace(game(), place); });
        // The scene page itself is shown, as there are no figures to compose over the picture. No
        // cursor step stands before the wait, so the click is awaited with the cursor hidden.
        EXPECT_TRUE(traceIs(platform().sceneTrace(),
                            joined({{trace::cursorHidden(), trace::paletteSaved(), trace::wipe(0, 5),
                                     trace::picture(picture, kScenePage, true), trace::paletteApplied(),
                                     trace::show(kScenePage), trace::wait()},
                                    kLeaveSlowly})));
    }
}

}  // namespace
