// The story's cut-scenes: the time machine's raids, the refusals at the
// Salan's castle, defeat and victory, and the strips that rise in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/HandWorld.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/StoryLayout.h"
#include "story/DefeatScene.h"
#include "story/OpeningScene.h"
#include "story/ObjectReplacement.h"
#include "story/RiseReveal.h"
#include "story/SalanCastle.h"
#include "story/TimeMachineWarning.h"
#include "story/TownDestruction.h"
#include "story/VictoryScene.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceFigures.h"
#include "support/TraceMatch.h"
#include "text/MessageBox.h"

namespace {

const std::string kClick = clickAnywhere();
std::string clicks(int count) {
    std::string lines;
    for (int n = 0; n < count; ++n) lines += kClick;
    return lines;
}

class CutScenesTest : public SceneFixture {
protected:
    GameState& state() { return game().state; }
};

constexpr uint8_t kRuin = 27 | kExplored;

TEST_F(CutScenesTest, ARaidTakesBothTownsOfItsKindAndLeavesTheOthers) {
    placeObject(state(), 3, 1, 10, 10, 1, "ALPHA");
    placeObject(state(), 4, 3, 12, 10, 3, "BETA");
    placeObject(state(), 9, 1, 20, 30, 1 | kExplored, "GAMMA");
    state().questFlags[Quest::kEventChain] = 3;
    playScene(platform(), clicks(2), [&] { runTownDestruction(game(), 1); });

    for (const int n : {3, 9}) {
        EXPECT_EQ(state().objectTable[n].kind, Kind::kEmpty) << n;
        const Cell cell = keyToCell(state().objectTable[n].cellKey);
        EXPECT_EQ(overlayAt(state(), cell.x, cell.y), kRuin) << "the ruin keeps its place and counts as explored";
    }
    EXPECT_EQ(state().objectTable[3].cellKey, cellKey(10, 10));
    EXPECT_EQ(state().objectTable[4].kind, 3);
    EXPECT_EQ(overlayAt(state(), 12, 10), 3);
    EXPECT_EQ(state().questFlags[Quest::kEventRounds], 1);
    EXPECT_EQ(state().questFlags[Quest::kEventChain], 1) << "the chain starts over";
}

TEST_F(CutScenesTest, TheThirdRaidEndsTheChainWithFourPicturesMore) {
    placeObject(state(), 5, 6, 40, 40, 6);
    state().questFlags[Quest::kEventChain] = 3;
    state().questFlags[Quest::kEventRounds] = 2;
    writePlainPicture("EISK130.MCP", 1, 10);
    writePlainPicture("EISK130E.MCP", 2, 30);
    const Palette before = game().screen.palette;
    playScene(platform(), clicks(6), [&] { runTownDestruction(game(), 6); });
    EXPECT_EQ(state().objectTable[5].kind, Kind::kEmpty);
    EXPECT_EQ(state().questFlags[Quest::kEventRounds], 3);
    EXPECT_EQ(state().questFlags[Quest::kEventChain], 4);
    EXPECT_EQ(game().screen.palette, before);
}

TEST_F(CutScenesTest, ReplacingThePantraCastleTakesItsTwoCellsAndStaysOnTheMap) {
    struct Case {
        int x;
        const char* what;
    };
    for (const Case& c : {Case{50, "inland"}, Case{99, "next to the edge"}, Case{100, "on the edge"}}) {
        state().objectMap.fill(0);
        state().terrainMap.fill(0);
        placeObject(state(), 2, Kind::kPantraCastle, c.x, 7, 37);
        auto expected = state().objectMap;
        replaceFirstObjectOfKind(state(), Kind::kPantraCastle, Kind::kCastle, 44);
        EXPECT_EQ(state().objectTable[2].kind, Kind::kCastle) << c.what;
        expected[cellIndex(c.x, 7)] = 44 | kExplored;
        if (c.x + 1 <= 100) expected[cellIndex(c.x + 1, 7)] = 44 | kExplored;
        if (c.x + 2 <= 100) expected[cellIndex(c.x + 2, 7)] = kExplored;
        EXPECT_EQ(state().objectMap, expected) << c.what;
        EXPECT_TRUE(std::all_of(state().terrainMap.begin(), state().terrainMap.end(), [](uint8_t t) { return t == 0; }));
    }
}

TEST_F(CutScenesTest, ReplacingTakesTheLowestNumberAndNothingWhenThereIsNone) {
    placeObject(state(), 8, 2, 5, 5, 2);
    placeObject(state(), 6, 2, 60, 60, 2);
    placeObject(state(), 0, 2, 70, 70, 2);  // record 0 is never searched
    const auto map = state().objectMap;
    replaceFirstObjectOfKind(state(), 4, 0, 27);
    EXPECT_EQ(state().objectMap, map);
    replaceFirstObjectOfKind(state(), 2, 0, 27);
    EXPECT_EQ(state().objectTable[6].kind, 0);
    EXPECT_EQ(state().objectTable[8].kind, 2);
    EXPECT_EQ(overlayAt(state(), 60, 60), kRuin);
    // The last record is searched too.
    placeObject(state(), kObjectCount - 1, 5, 80, 80, 5);
    replaceFirstObjectOfKind(state(), 5, 0, 27);
    EXPECT_EQ(state().objectTable[kObjectCount - 1].kind, 0);
    EXPECT_EQ(overlayAt(state(), 80, 80), kRuin);
    // A record whose key lies beyond the map changes kind and nothing else.
    state().objectTable[8].cellKey = 60000;
    const auto before = state().objectMap;
    replaceFirstObjectOfKind(state(), 2, 0, 27);
    EXPECT_EQ(state().objectTable[8].kind, 0);
    EXPECT_EQ(state().objectMap, before);
}

TEST_F(CutScenesTest, TheWarningTurnsTheFrameToTheAlarm) {
    writePlainPicture("EISK0A.MCP", 11);
    state().stepCounter = 41;
    state().questFlags[Quest::kEventChain] = 1;
    playScene(platform(), clickOk(), [&] { showTimeMachineWarning(game()); });
    EXPECT_EQ(pixel(kFramePage, 0, 0), 11);
    EXPECT_EQ(state().stepCounter, 0);
    EXPECT_EQ(state().questFlags[Quest::kEventChain], 2);
}

TEST_F(CutScenesTest, EachRefusalShowsItsPictureUntilAClick) {
    writePlainPicture("EISK161.MCP", 61, 5);
    writePlainPicture("EISK158.MCP", 58, 9);
    const Palette before = game().screen.palette;
    playScene(platform(), kClick, [&] { showRefusalPicture(game(), Refusal::LockClosed); });
    EXPECT_EQ(pixel(kScenePage, 5, 5), 61);
    playScene(platform(), kClick, [&] { showRefusalPicture(game(), Refusal::TooManyUnits); });
    EXPECT_EQ(pixel(kScenePage, 5, 5), 58);
    EXPECT_EQ(game().screen.palette, before);
}

TEST_F(CutScenesTest, DefeatWaitsForThreeClicks) {
    playScene(platform(), clicks(3), [&] { playDefeatScene(game()); });
}

// The sequence waits for five clicks; a right click on the last one plays it
// all again, as often as the player likes.
TEST_F(CutScenesTest, VictoryPlaysAgainAfterARightClickOnTheLastPicture) {
    playScene(platform(), clicks(5), [&] { playVictoryScene(game()); });
    const std::string once = clicks(4) + rightClick();
    playScene(platform(), once + once + clicks(5), [&] { playVictoryScene(game()); });
    // A right click anywhere before the last picture is a click like any other.
    playScene(platform(), rightClick() + clicks(4), [&] { playVictoryScene(game()); });
}

// Page 1 holds the strips in colour 9, the background page colour 3: the
// last frame of each rise shows the whole strip at its place.
TEST_F(CutScenesTest, EachStripEndsAtItsPlaceAndHeight) {
    struct Case {
        const layout::Rise& rise;
        int top, height;
        const char* what;
    };
    // Ten frames of the first caption: still growing, a row a frame out of its first row.
    layout::Rise cutShort = layout::openingCaptions::kFirstRise;
    cutShort.aboveRow = static_cast<int16_t>(cutShort.fromRow - 10);
    const Case cases[] = {
        {cutShort, cutShort.fromRow - 9, 10, "cut short"},
        {layout::openingCaptions::kFirstRise, 11, 42, "title caption 1"},
        {layout::openingCaptions::kSecondRise, 11, 20, "title caption 2"},
        {layout::openingCaptions::kThirdRise, 11, 52, "title caption 3"},
        {layout::studioLogo::kLogoRise, 65, 40, "studio logo"},
        {layout::studioLogo::kPresentsRise, 131, 16, "studio line"},
        {layout::storyPages::kRise, 11, 189, "story page"},
        {layout::defeatStrip::kRise, 23, 177, "defeat"},
        {layout::victoryStrip::kFirstRise, 3, 190, "victory 1"},
        {layout::victoryStrip::kSecondRise, 36, 164, "victory 2"},
    };
    for (const Case& c : cases) {
        clearPage(game(), 9, kFramePage);
        clearPage(game(), 3, c.rise.background);
        riseReveal(game(), c.rise);
        const int left = c.rise.x;
        const int right = left + c.rise.strip->rect.width() - 1;
        for (int y = 0; y < kScreenHeight; ++y)
            for (const int x : {left - 1, left, right, right + 1}) {
                if (x < 0 || x >= kScreenWidth) continue;
                const bool inside = x >= left && x <= right && y >= c.top && y < c.top + c.height;
                ASSERT_EQ(pixel(kScreenPage, x, y), inside ? 9 : 3) << c.what << " at " << x << ", " << y;
            }
    }
}

// ---- The scenes step by step, as the player sees them ----

// A fade's steps follow the palette in force; what is checked is that it
// fades, and how fast.
SceneTrace seen(const SceneTrace& events) {
    SceneTrace kept = without(events, {TraceKind::CursorShown, TraceKind::CursorHidden});
    for (TraceEvent& ev : kept)
        if (ev.kind == TraceKind::Fade) ev.a = 0;
    return kept;
}
const TraceEvent kFade = trace::fade(0, 8);
const SceneTrace kWipeBack = {trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied()};
SceneTrace shownAt4(const char* name) { return {trace::picture(name, kScenePage, false), trace::show(kScenePage)}; }

TEST_F(CutScenesTest, TheOpeningShowsItsPicturesRisesAndPausesInOrder) {
    const auto rise = [](int top, int height) { return trace::rise(0, top, 260, height, kTerrainPage, 20, 70, 10, 1); };
    const auto loaded = [](const char* name, int page) { return trace::picture(name, page, false); };
    platform().startTrace();
    script("wait 60000\n");
    EXPECT_TRUE(playOpeningScene(game()));
    EXPECT_TRUE(traceIs(
        seen(platform().sceneTrace()),
        {trace::cleared(0), loaded("EISK160A.MCP", kFramePage), trace::picture("EISK160.MCP", kTerrainPage, true),
         trace::paletteApplied(),
         loaded("EISK160B.MCP", kOverlayPage), loaded("EISK160C.MCP", kScenePage), trace::dissolve(kTerrainPage),
         rise(0, 42), trace::pauseOrClick(3000), trace::dissolve(kTerrainPage), rise(42, 20), trace::pauseOrClick(2000),
         trace::show(kScenePage), loaded("EISK160D.MCP", kTerrainPage), loaded("EISK160E.MCP", kOverlayPage),
         loaded("EISK160F.MCP", kScenePage), trace::show(kTerrainPage), trace::pauseOrClick(800),
         trace::show(kOverlayPage), trace::pauseOrClick(800), trace::show(kScenePage), trace::pauseOrClick(800),
         loaded("EISK160G.MCP", kScenePage), loaded("EISK160H.MCP", kOverlayPage), loaded("EISK160I.MCP", kTerrainPage),
         trace::show(kScenePage), trace::pauseOrClick(100), trace::show(kOverlayPage), trace::pauseOrClick(100),
         trace::show(kTerrainPage), trace::pauseOrClick(100), rise(62, 52), trace::pauseOrClick(3000), kFade}));
}

// The right button during the pause after the second caption ends the
// title there: the caption stands over the second background.
TEST_F(CutScenesTest, TheSecondCaptionRisesOverTheSecondBackground) {
    writePlainPicture("EISK160.MCP", 60);
    writePlainPicture("EISK160B.MCP", 61);
    script("wait 4000\n" + rightClick());
    EXPECT_FALSE(playOpeningScene(game()));
    EXPECT_EQ(pixel(kScreenPage, 0, kScreenHeight - 1), 61);
}

TEST_F(CutScenesTest, TheWarningShowsTheAlarmFrameAndItsMessage) {
    platform().startTrace();
    playScene(platform(), clickOk(), [&] { showTimeMachineWarning(game()); });
    const SceneTrace& events = platform().sceneTrace();
    EXPECT_TRUE(traceHas(events, {trace::picture("EISK0A.MCP", kFramePage, true), trace::paletteApplied(),
                                  trace::pause(50), trace::message(40, 40)}));
    EXPECT_EQ(textsOf(events), std::vector<std::string>{"DIE ZEITMASCHINE WIRD BENUTZT !"});
}

// A raid's flashes and pictures, and after the third raid the four pictures
// of the time machine's end; the second raid still starts the chain over.
TEST_F(CutScenesTest, ARaidShowsItsFlashesAndTheThirdItsEnd) {
    SceneTrace raid = {trace::paletteSaved(), trace::wipe(0, 5), trace::picture("EISK130.MCP", kScenePage, true),
                       trace::paletteApplied(), trace::dissolve(kScenePage), trace::pause(1000)};
    raid = joined({raid, shownAt4("EISK130C.MCP"), {trace::wait()}});
    for (int flash = 0; flash < 5; ++flash)
        raid = joined({raid, shownAt4("EISK130A.MCP"), shownAt4("EISK130B.MCP"), shownAt4("EISK130.MCP")});
    raid = joined({raid, shownAt4("EISK130D.MCP"), {trace::wait()}});
    const SceneTrace end = joined({{trace::wipe(0, 5), trace::picture("EISK130E.MCP", kScenePage, true),
                                    trace::paletteApplied(), trace::show(kScenePage), trace::wait()},
                                   shownAt4("EISK130H.MCP"), {trace::wait()}, shownAt4("EISK130F.MCP"), {trace::wait()},
                                   shownAt4("EISK130G.MCP"), {trace::wait()}});
    struct Case {
        uint8_t roundsBefore;
        bool last;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        state().questFlags[Quest::kEventChain] = 3;
        state().questFlags[Quest::kEventRounds] = c.roundsBefore;
        platform().startTrace();
        playScene(platform(), clicks(c.last ? 6 : 2), [&] { runTownDestruction(game(), 3); });
        EXPECT_TRUE(traceIs(seen(platform().sceneTrace()), joined({raid, c.last ? end : SceneTrace{}, kWipeBack})))
            << int(c.roundsBefore);
        EXPECT_EQ(state().questFlags[Quest::kEventRounds], c.roundsBefore + 1);
        EXPECT_EQ(state().questFlags[Quest::kEventChain], c.last ? 4 : 1);
    }
}

TEST_F(CutScenesTest, ARaidTakesFiveTownsOfItsKindAtMost) {
    for (int n = 1; n <= 6; ++n) placeObject(state(), 10 * n, 3, 10 + n, 10, 3);
    placeObject(state(), 5, 1, 30, 10, 1);
    playScene(platform(), clicks(2), [&] { runTownDestruction(game(), 3); });
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(state().objectTable[10 * n].kind, Kind::kEmpty) << n;
    EXPECT_EQ(state().objectTable[60].kind, 3) << "the sixth town is left";
    EXPECT_EQ(overlayAt(state(), 16, 10), 3);
    EXPECT_EQ(state().objectTable[5].kind, 1);
}

TEST_F(CutScenesTest, EachRefusalIsItsOwnPictureDissolvedIn) {
    for (const auto& [which, name] :
         {std::pair{Refusal::LockClosed, "EISK161.MCP"}, std::pair{Refusal::TooManyUnits, "EISK158.MCP"}}) {
        platform().startTrace();
        playScene(platform(), kClick, [&] { showRefusalPicture(game(), which); });
        EXPECT_TRUE(traceIs(seen(platform().sceneTrace()),
                            joined({{trace::paletteSaved(), trace::wipe(0, 5), trace::picture(name, kScenePage, true),
                                     trace::paletteApplied(), trace::dissolve(kScenePage), trace::wait()},
                                    kWipeBack})));
    }
}

TEST_F(CutScenesTest, TheDefeatShowsItsThreePicturesAndTheRisingStrip) {
    platform().startTrace();
    playScene(platform(), clicks(3), [&] { playDefeatScene(game()); });
    EXPECT_TRUE(traceIs(seen(platform().sceneTrace()),
                        {kFade, trace::cleared(0), trace::picture("EISK140.MCP", kScenePage, true), trace::paletteApplied(),
                         trace::dissolve(kScenePage), trace::picture("EISK140A.MCP", kTerrainPage, false),
                         trace::picture("EISK140B.MCP", kFramePage, false), trace::wait(),
                         trace::rise(0, 0, 320, 177, kTerrainPage, 0, 199, 22, 1), trace::wait(), kFade,
                         trace::cleared(0), trace::picture("EISK140C.MCP", kTerrainPage, true), trace::paletteApplied(),
                         trace::dissolve(kTerrainPage), trace::wait()}));
}

// One showing of the victory, from the first picture to the farewell.
SceneTrace victoryOnce() {
    SceneTrace steps = {kFade, trace::cleared(0), trace::picture("EISK170.MCP", kScenePage, true), trace::paletteApplied(),
                        trace::dissolve(kScenePage), trace::pause(800)};
    const std::pair<const char*, int> moments[] = {
        {"EISK170A.MCP", 800},  {"EISK170B.MCP", 800},  {"EISK170C.MCP", 0},    {"EISK170D.MCP", 1000},
        {"EISK170E.MCP", 2500}, {"EISK170F.MCP", 2500}, {"EISK170G.MCP", 2500}, {"EISK170H.MCP", 600},
        {"EISK170I.MCP", 600},  {"EISK170J.MCP", 2500}, {"EISK170K.MCP", 1500}, {"EISK170L.MCP", 600},
        {"EISK171.MCP", 600}};
    for (const auto& [name, ms] : moments) {
        steps.push_back(trace::picture(name, kScenePage, false));
        steps.push_back(trace::dissolve(kScenePage));
        steps.push_back(ms ? trace::pause(ms) : trace::wait());
    }
    const auto strip = [](const char* name) { return trace::picture(name, kFramePage, false); };
    return joined({steps,
                   {kFade, trace::cleared(0), trace::picture("EISK175.MCP", kTerrainPage, true), trace::paletteApplied(),
                    strip("EISK177.MCP"), trace::dissolve(kTerrainPage),
                    trace::rise(0, 0, 320, 190, kTerrainPage, 0, 199, 2, 1), trace::wait(), strip("EISK178.MCP"),
                    trace::dissolve(kTerrainPage), trace::rise(0, 0, 320, 164, kTerrainPage, 0, 199, 35, 1),
                    trace::wait(), strip("EISK176.MCP"), trace::dissolve(kFramePage), trace::wait(),
                    strip("EISK179.MCP"), trace::dissolve(kFramePage), trace::wait()}});
}

TEST_F(CutScenesTest, TheVictoryShowsItsPicturesInOrderWithTheirPauses) {
    platform().startTrace();
    playScene(platform(), clicks(5), [&] { playVictoryScene(game()); });
    EXPECT_TRUE(traceIs(seen(platform().sceneTrace()), victoryOnce()));
}

// Only the right button alone on the farewell plays it again; both buttons
// end it like a left click.
TEST_F(CutScenesTest, TheVictoryPlaysAgainOnlyForTheRightButtonAlone) {
    platform().startTrace();
    playScene(platform(), clicks(4) + rightClick() + clicks(5), [&] { playVictoryScene(game()); });
    EXPECT_TRUE(traceIs(seen(platform().sceneTrace()), joined({victoryOnce(), victoryOnce()})));
    platform().startTrace();
    playScene(platform(), clicks(4) + bothClickOn(layout::taskList::kTasks), [&] { playVictoryScene(game()); });
    EXPECT_TRUE(traceIs(seen(platform().sceneTrace()), victoryOnce()));
}

}  // namespace
