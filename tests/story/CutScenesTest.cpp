// The story's cut-scenes: the time machine's raids, the refusals at the
// Salan's castle, defeat and victory, and the strips that rise in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/HandWorld.h"
#include "screen/Pages.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/StoryLayout.h"
#include "scenes/story/DefeatScene.h"
#include "scenes/story/OpeningScene.h"
#include "ground/ObjectReplacement.h"
#include "screen/RiseReveal.h"
#include "scenes/story/SalanCastle.h"
#include "scenes/story/TimeMachineWarning.h"
#include "scenes/story/TownDestruction.h"
#include "scenes/story/VictoryScene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceFigures.h"
#include "support/TraceMatch.h"
#include "ground/MessageBox.h"

namespace {

const std::string kClick = clickAnywhere();
// Joins the script line for one click as many times as asked. The counts passed below are the
// numbers of waits in a scene's expected trace: 2 for a raid, 6 for the third raid, 3 for the
// defeat and 5 for one showing of the victory. A scene that gains or loses a wait needs its count
// changed here too.
std::string clicks(int count) {
    std::string lines;
    for (int n = 0; n < count; ++n) lines += kClick;
    return lines;
}

class CutScenesTest : public SceneFixture {
protected:
    GameState& state() { return game().state; }
};

// What a destroyed town leaves on the object map: overlay number 27 with the explored flag set in
// the same byte. The replacement tests pass a bare 27 and expect this value, so the flag is added
// by the code under test.
constexpr uint8_t kRuin = 27 | kExplored;

// The three towns differ on purpose: 3 and 9 are of kind 1, one unexplored and one already
// explored, and 4 is of kind 3 close by. A raid on kind 1 must find both of its towns, although
// the other kind's record lies between them.
TEST_F(CutScenesTest, ARaidTakesBothTownsOfItsKindAndLeavesTheOthers) {
    placeObject(state(), 3, 1, 10, 10, 1, "ALPHA");
    placeObject(state(), 4, 3, 12, 10, 3, "BETA");
    placeObject(state(), 9, 1, 20, 30, 1 | kExplored, "GAMMA");
    state().setStage(EventChain::kAlarm);
    playScene(platform(), clicks(2), [&] { runTownDestruction(game(), 1); });

    for (const int n : {3, 9}) {
        // The record is emptied but keeps its cell key, which is why the next line can still find
        // the town's cell through it. Clearing the key along with the kind would break this
        // lookup.
        EXPECT_EQ(state().objectTable[n].kind, Kind::kEmpty) << n;
        const Cell cell = keyToCell(state().objectTable[n].cellKey);
        EXPECT_EQ(overlayAt(state(), cell.x, cell.y), kRuin) << "the ruin keeps its place and counts as explored";
    }
    EXPECT_EQ(state().objectTable[3].cellKey, cellKey(10, 10));
    EXPECT_EQ(state().objectTable[4].kind, 3);
    EXPECT_EQ(overlayAt(state(), 12, 10), 3);
    // The count of raids goes up while the stage falls back from the alarm to counting. The stage
    // alone therefore can't tell a first raid from a second; the count carries that.
    EXPECT_EQ(state().quest(Quest::kEventRounds), 1);
    EXPECT_EQ(state().stage<EventChain>(), EventChain::kCounting) << "the chain starts over";
}

// With two raids already counted this one is the third. It needs six clicks: two for the raid
// itself, on the alarm and on the ruins, and one for each of the four aftermath pictures. The
// chain then finishes instead of starting over.
TEST_F(CutScenesTest, TheThirdRaidEndsTheChainWithFourPicturesMore) {
    placeObject(state(), 5, 6, 40, 40, 6);
    state().setStage(EventChain::kAlarm);
    state().quest(Quest::kEventRounds) = 2;
    writePlainPicture(layout::townDestruction::kTown.file, 1, 10);
    writePlainPicture(layout::townDestruction::kAftermath[0].file, 2, 30);
    // The town and the first aftermath picture are the two whose loading is followed by a new
    // palette in the trace below. Comparing before and after shows that the player's palette comes
    // back even when the scene has changed it twice.
    const Palette before = game().screen.palette;
    playScene(platform(), clicks(6), [&] { runTownDestruction(game(), 6); });
    EXPECT_EQ(state().objectTable[5].kind, Kind::kEmpty);
    EXPECT_EQ(state().quest(Quest::kEventRounds), 3);
    EXPECT_EQ(state().stage<EventChain>(), EventChain::kFinished);
    EXPECT_EQ(game().screen.palette, before);
}

// The new castle takes its own cell and the one to its right as overlay 44, and marks a third cell
// as explored. The last column is 100: from x 99 the third cell would be column 101 and is
// dropped, and from x 100 only the castle's own cell remains.
TEST_F(CutScenesTest, ReplacingThePantraCastleTakesItsTwoCellsAndStaysOnTheMap) {
    struct Case {
        int x;
        const char* what;
    };
    for (const Case& c : {Case{50, "inland"}, Case{99, "next to the edge"}, Case{100, "on the edge"}}) {
        // Both maps start from zero in each case, so that a cell written for one position can't
        // hide a stray write for the next. The terrain map is cleared as well because the last
        // check of the loop expects it to be untouched.
        state().objectMap.fill(0);
        state().terrainMap.fill(0);
        placeObject(state(), 2, Kind::kPantraCastle, c.x, 7, 37);
        // A copy of the whole map, not a few cells, so a write that runs past the row's end into
        // another cell fails the comparison. It is taken before the replacement and then patched
        // by hand with the cells that may change.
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

// Record 8 is placed before record 6, so taking 6 shows that the number in the table decides and
// not the order of placing. The first call asks for kind 4, which none of the placed objects has,
// and must leave the map as it was.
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
    // The search includes index kObjectCount - 1; a loop that stopped one short would leave this
    // record's kind at 5.
    replaceFirstObjectOfKind(state(), 5, 0, 27);
    EXPECT_EQ(state().objectTable[kObjectCount - 1].kind, 0);
    EXPECT_EQ(overlayAt(state(), 80, 80), kRuin);
    // A record whose key lies beyond the map changes kind and nothing else.
    state().objectTable[8].cellKey = 60000;
    // Record 6 has already been replaced and record 0 is not searched, so record 8 is the next of
    // kind 2 and the call below reaches it. The map is copied afresh because the earlier
    // replacements have changed it.
    const auto before = state().objectMap;
    replaceFirstObjectOfKind(state(), 2, 0, 27);
    EXPECT_EQ(state().objectTable[8].kind, 0);
    EXPECT_EQ(state().objectMap, before);
}

// One click on the message is enough to end the warning. By then the alarm picture has replaced
// the contents of the frame page, the step counter has gone from 41 to 0 and the stage has moved
// from counting to warned.
TEST_F(CutScenesTest, TheWarningTurnsTheFrameToTheAlarm) {
    writePlainPicture(layout::frame::kAlarmPicture.file, 11);
    state().stepCounter = 41;
    state().setStage(EventChain::kCounting);
    playScene(platform(), clickOk(), [&] { showTimeMachineWarning(game()); });
    EXPECT_EQ(pixel(kFramePage, 0, 0), 11);
    EXPECT_EQ(state().stepCounter, 0);
    EXPECT_EQ(state().stage<EventChain>(), EventChain::kWarned);
}

// The two pictures are plain and in different colours, 61 and 58, so a single pixel of the scene
// page tells which refusal was shown. The palette is compared only after both, so neither may
// leave its own behind.
TEST_F(CutScenesTest, EachRefusalShowsItsPictureUntilAClick) {
    writePlainPicture(layout::salanCastle::kLockClosed.file, 61, 5);
    writePlainPicture(layout::salanCastle::kNotYet.file, 58, 9);
    const Palette before = game().screen.palette;
    playScene(platform(), kClick, [&] { showRefusalPicture(game(), Refusal::LockClosed); });
    EXPECT_EQ(pixel(kScenePage, 5, 5), 61);
    playScene(platform(), kClick, [&] { showRefusalPicture(game(), Refusal::TooManyUnits); });
    EXPECT_EQ(pixel(kScenePage, 5, 5), 58);
    EXPECT_EQ(game().screen.palette, before);
}

// The three waits come on the first picture, after the strip has risen and on the closing picture.
TEST_F(CutScenesTest, DefeatWaitsForThreeClicks) {
    playScene(platform(), clicks(3), [&] { playDefeatScene(game()); });
}

// The sequence waits for five clicks; a right click on the last one plays it
// all again, as often as the player likes.
TEST_F(CutScenesTest, VictoryPlaysAgainAfterARightClickOnTheLastPicture) {
    playScene(platform(), clicks(5), [&] { playVictoryScene(game()); });
    // One whole showing, its last wait answered with the right button. Two of these and five plain
    // clicks make three showings, fifteen clicks in all.
    const std::string once = clicks(4) + rightClick();
    playScene(platform(), once + once + clicks(5), [&] { playVictoryScene(game()); });
    // A right click anywhere before the last picture is a click like any other.
    playScene(platform(), rightClick() + clicks(4), [&] { playVictoryScene(game()); });
}

// Page 1 holds the strips in colour 9, the background page colour 3: the
// last frame of each rise shows the whole strip at its place.
TEST_F(CutScenesTest, EachStripEndsAtItsPlaceAndHeight) {
    // The rise is held by reference, so the cut-short copy below has to stay alive, and be fully
    // set up, for as long as the cases are used.
    struct Case {
        const layout::Rise& rise;
        int top, height;
        const char* what;
    };
    // Ten frames of the first caption: still growing, a row a frame out of its first row.
    layout::Rise cutShort = layout::openingCaptions::kFirstRise;
    // The first caption starts at row 70 and moves one row a frame. Setting aboveRow to 60 leaves
    // ten frames, with tops from row 70 to row 61, and the last one shows ten of the strip's 42
    // rows. That is where the case's top of fromRow - 9 and height of 10 come from.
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
        {layout::lockOpenedImages::kFirstRise, 11, 189, "lock image 1"},
        {layout::lockOpenedImages::kSecondRise, 11, 189, "lock image 2"},
    };
    // In a full rise by single rows the strip ends one row below aboveRow: the first caption has
    // aboveRow 10 and rests at row 11, the defeat strip has 22 and rests at 23.
    for (const Case& c : cases) {
        clearPage(game(), 9, kFramePage);
        clearPage(game(), 3, c.rise.background);
        riseReveal(game(), c.rise);
        const int left = c.rise.x;
        // Both edges are inclusive. A strip 260 wide at x 20 ends at column 279, so the columns
        // looked at are 19, 20, 279 and 280: the two edges and their neighbours outside.
        const int right = left + c.rise.strip->rect.width() - 1;
        for (int y = 0; y < kScreenHeight; ++y)
            for (const int x : {left - 1, left, right, right + 1}) {
                // A strip as wide as the screen has no neighbours: its outer columns would be -1
                // and 320.
                if (x < 0 || x >= kScreenWidth) continue;
                const bool inside = x >= left && x <= right && y >= c.top && y < c.top + c.height;
                // Rows above and below the strip must show the background's 3, so a rise that left
                // a trail from its earlier frames fails here. The assertion stops at the first
                // wrong pixel instead of reporting thousands.
                ASSERT_EQ(pixel(kScreenPage, x, y), inside ? 9 : 3) << c.what << " at " << x << ", " << y;
            }
    }
}

// The headless backend that keeps the rows of one column of the screen at
// each delay: what the window showed of a rise, frame by frame.
class ColumnWatchingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    // The column is copied before the base class handles the delay, so each entry is what stood on
    // the screen when that delay began. A rise is therefore seen frame by frame only if it delays
    // once after drawing each frame.
    void delayMs(int ms) override {
        std::vector<uint8_t> rows(kScreenHeight);
        for (int y = 0; y < kScreenHeight; ++y) rows[y] = screen()[y * kScreenWidth + column];
        seen.push_back(rows);
        HeadlessPlatform::delayMs(ms);
    }
    // Set this to a column inside the strip before the rise starts; the entries pile up over
    // successive rises, so the test empties them in between.
    int column = 0;
    std::vector<std::vector<uint8_t>> seen;
};
using RiseFramesTest = BasicSceneFixture<ColumnWatchingPlatform>;

// Every frame of a rise stays on the screen for a moment, so that the
// window shows the strip rising: frame f stands at fromRow - f steps, as
// high as it has grown, over the background.
TEST_F(RiseFramesTest, EachFrameOfARiseIsShownInTurn) {
    for (const layout::Rise& rise : {layout::studioLogo::kLogoRise, layout::storyPages::kRise}) {
        clearPage(game(), 9, kFramePage);
        clearPage(game(), 3, rise.background);
        platform().column = rise.x;
        platform().seen.clear();
        const uint32_t start = platform().ticksMs();
        riseReveal(game(), rise);
        // The division rounds up, so a last partial step still counts as a frame. A span of 60
        // rows gives 60 frames in steps of 1, and 9 frames in steps of 7. The top of the last
        // frame always stays below aboveRow on the screen.
        const int frames = (rise.fromRow - rise.aboveRow + rise.step - 1) / rise.step;
        // This has to be an assertion that ends the test, since the loop below indexes the
        // recorded frames by number.
        ASSERT_EQ(static_cast<int>(platform().seen.size()), frames);
        for (int f = 0; f < frames; ++f) {
            const int top = rise.fromRow - f * rise.step;
            // The first frame shows a single row, and the strip grows until it is whole. Take a
            // strip 42 high that starts at row 70 in steps of 1: frame 41 covers rows 29 to 70,
            // and frame 42 covers 28 to 69, so the background must be back in row 70.
            const int height = std::min(1 + f * rise.step, static_cast<int>(rise.strip->rect.height()));
            for (int y = 0; y < kScreenHeight; ++y) {
                const bool strip = y >= top && y < top + height;
                ASSERT_EQ(platform().seen[f][y], strip ? 9 : 3) << "frame " << f << " row " << y;
            }
        }
        // About a refresh of a display of its day, 70 a second, a frame.
        EXPECT_GE(platform().ticksMs() - start, static_cast<uint32_t>(frames * 1000 / 72));
        // Sixty frames may take from 833 to 1000 ms; at exactly 70 a second they take about 857.
        EXPECT_LE(platform().ticksMs() - start, static_cast<uint32_t>(frames * 1000 / 60));
    }
}

// ---- The scenes step by step, as the player sees them ----

// A fade's steps follow the palette in force; what is checked is that it
// fades, and how fast.
SceneTrace seen(const SceneTrace& events) {
    // Cursor events are dropped because the traces below don't list them, so showing or hiding the
    // cursor doesn't count as a step of the scene.
    SceneTrace kept = without(events, {TraceKind::CursorShown, TraceKind::CursorHidden});
    for (TraceEvent& ev : kept)
        if (ev.kind == TraceKind::Fade) ev.a = 0;
    return kept;
}
// The 0 matches the value that seen() writes into each fade, so this constant only fits a trace
// that has gone through seen(). The 8 is still compared.
const TraceEvent kFade = trace::fade(0, 8);
// The ending shared by the raids and the refusals, the scenes that begin by saving the palette.
// The defeat and the victory don't save it and don't end this way.
const SceneTrace kWipeBack = {trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied()};
// A picture loaded to the scene page and shown at once. The false marks one loaded without a
// palette being applied after it; the pictures traced with true are each followed by that step.
SceneTrace shownAt4(const char* name) { return {trace::picture(name, kScenePage, false), trace::show(kScenePage)}; }

TEST_F(CutScenesTest, TheOpeningShowsItsPicturesRisesAndPausesInOrder) {
    // The three captions lie one under the other in a single picture, at rows 0, 42 and 62 with
    // heights 42, 20 and 52. They all rise at x 20 from row 70 to rest at row 11, so only the
    // source rows vary.
    const auto rise = [](int top, int height) { return trace::rise(0, top, 260, height, kTerrainPage, 20, 70, 10, 1); };
    const auto loaded = [](const char* name, int page) { return trace::picture(name, page, false); };
    platform().startTrace();
    // No click is given, and the wait is far longer than the scene's pauses, which add up to 10.7
    // seconds. Each pause runs out by itself, and the scene returns true for having played to its
    // end.
    script("wait 60000\n");
    EXPECT_TRUE(playOpeningScene(game()));
    // The flight and flash pictures are each loaded as a set of three onto three pages before the
    // first of the set is shown, so no loading comes between pictures that stand for only 800 or
    // 100 ms.
    EXPECT_TRUE(traceIs(
        seen(platform().sceneTrace()),
        {trace::cleared(0), loaded(layout::openingCaptions::kPicture.file, kFramePage), trace::picture(layout::openingScene::kFirst.file, kTerrainPage, true),
         trace::paletteApplied(),
         loaded(layout::openingScene::kSecond.file, kOverlayPage), loaded(layout::openingScene::kThird.file, kScenePage), trace::dissolve(kTerrainPage),
         rise(0, 42), trace::pauseOrClick(3000), trace::dissolve(kTerrainPage), rise(42, 20), trace::pauseOrClick(2000),
         trace::show(kScenePage), loaded(layout::openingScene::kFlight[0].file, kTerrainPage), loaded(layout::openingScene::kFlight[1].file, kOverlayPage),
         loaded(layout::openingScene::kFlight[2].file, kScenePage), trace::show(kTerrainPage), trace::pauseOrClick(800),
         trace::show(kOverlayPage), trace::pauseOrClick(800), trace::show(kScenePage), trace::pauseOrClick(800),
         loaded(layout::openingScene::kFlash[0].file, kScenePage), loaded(layout::openingScene::kFlash[1].file, kOverlayPage), loaded(layout::openingScene::kFlash[2].file, kTerrainPage),
         trace::show(kScenePage), trace::pauseOrClick(100), trace::show(kOverlayPage), trace::pauseOrClick(100),
         trace::show(kTerrainPage), trace::pauseOrClick(100), rise(62, 52), trace::pauseOrClick(3000), kFade}));
}

// The right button during the pause after the second caption ends the
// title there: the caption stands over the second background.
TEST_F(CutScenesTest, TheSecondCaptionRisesOverTheSecondBackground) {
    // The backgrounds get different colours, so that the pixel at the end tells which one lies
    // under the caption. It is taken at column 0 of the bottom row, which the captions at x 20
    // don't cover.
    writePlainPicture(layout::openingScene::kFirst.file, 60);
    writePlainPicture(layout::openingScene::kSecond.file, 61);
    script("wait 4000\n" + rightClick());
    EXPECT_FALSE(playOpeningScene(game()));
    EXPECT_EQ(pixel(kScreenPage, 0, kScreenHeight - 1), 61);
}

TEST_F(CutScenesTest, TheWarningShowsTheAlarmFrameAndItsMessage) {
    platform().startTrace();
    playScene(platform(), clickOk(), [&] { showTimeMachineWarning(game()); });
    const SceneTrace& events = platform().sceneTrace();
    // The frame has to change, and stand for 50 ms, before the message opens over it.
    EXPECT_TRUE(traceHas(events, {trace::picture(layout::frame::kAlarmPicture.file, kFramePage, true),
                                  trace::paletteApplied(), trace::pause(50),
                                  trace::message(Message::kTimeMachineInUse, MessageBoxPicture::kTimeMachine)}));
    EXPECT_EQ(textsOf(events), std::vector<std::string>{"DIE ZEITMASCHINE WIRD BENUTZT !"});
}

// A raid's flashes and pictures, and after the third raid the four pictures
// of the time machine's end; the second raid still starts the chain over.
TEST_F(CutScenesTest, ARaidShowsItsFlashesAndTheThirdItsEnd) {
    SceneTrace raid = {trace::paletteSaved(), trace::wipe(0, 5), trace::picture(layout::townDestruction::kTown.file, kScenePage, true),
                       trace::paletteApplied(), trace::dissolve(kScenePage), trace::pause(1000)};
    raid = joined({raid, shownAt4(layout::townDestruction::kAlarm.file), {trace::wait()}});
    // Each round goes through both flame pictures and back to the town, fifteen showings in all,
    // with no wait among them. The next click is asked for only on the ruins.
    for (int flash = 0; flash < 5; ++flash)
        raid = joined({raid, shownAt4(layout::townDestruction::kFlames[0].file), shownAt4(layout::townDestruction::kFlames[1].file), shownAt4(layout::townDestruction::kTown.file)});
    raid = joined({raid, shownAt4(layout::townDestruction::kRuins.file), {trace::wait()}});
    // Only the first of the four pictures wipes the screen and brings a palette; the other three
    // are shown in its colours. Each waits for a click.
    const SceneTrace end = joined({{trace::wipe(0, 5), trace::picture(layout::townDestruction::kAftermath[0].file, kScenePage, true),
                                    trace::paletteApplied(), trace::show(kScenePage), trace::wait()},
                                   shownAt4(layout::townDestruction::kAftermath[1].file), {trace::wait()}, shownAt4(layout::townDestruction::kAftermath[2].file), {trace::wait()},
                                   shownAt4(layout::townDestruction::kAftermath[3].file), {trace::wait()}});
    struct Case {
        uint8_t roundsBefore;
        bool last;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        state().setStage(EventChain::kAlarm);
        state().quest(Quest::kEventRounds) = c.roundsBefore;
        platform().startTrace();
        playScene(platform(), clicks(c.last ? 6 : 2), [&] { runTownDestruction(game(), 3); });
        // The palette is restored once, at the very end. On the last raid the aftermath comes
        // between the ruins and that ending.
        EXPECT_TRUE(traceIs(seen(platform().sceneTrace()), joined({raid, c.last ? end : SceneTrace{}, kWipeBack})))
            << int(c.roundsBefore);
        EXPECT_EQ(state().quest(Quest::kEventRounds), c.roundsBefore + 1);
        EXPECT_EQ(state().stage<EventChain>(), c.last ? EventChain::kFinished : EventChain::kCounting);
    }
}

// The six towns of kind 3 have records 10 to 60, and the five lowest are taken. Record 5 comes
// before them but is of kind 1, so it is neither destroyed nor counted towards the five. Two
// clicks are enough however many towns fall.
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
         {std::pair{Refusal::LockClosed, layout::salanCastle::kLockClosed.file}, std::pair{Refusal::TooManyUnits, layout::salanCastle::kNotYet.file}}) {
        // Tracing starts anew for each refusal, so the second comparison doesn't see the first
        // one's events.
        platform().startTrace();
        playScene(platform(), kClick, [&] { showRefusalPicture(game(), which); });
        EXPECT_TRUE(traceIs(seen(platform().sceneTrace()),
                            joined({{trace::paletteSaved(), trace::wipe(0, 5), trace::picture(name, kScenePage, true),
                                     trace::paletteApplied(), trace::dissolve(kScenePage), trace::wait()},
                                    kWipeBack})));
    }
}

// The background and the strip are loaded before the first wait, so the strip can start to rise as
// soon as the click comes. It rises from row 199 to row 23 in 177 frames, which is also its
// height: it is whole only in the last frame and then fills the screen down to the bottom row.
TEST_F(CutScenesTest, TheDefeatShowsItsThreePicturesAndTheRisingStrip) {
    platform().startTrace();
    playScene(platform(), clicks(3), [&] { playDefeatScene(game()); });
    EXPECT_TRUE(traceIs(seen(platform().sceneTrace()),
                        {kFade, trace::cleared(0), trace::picture(layout::defeat::kPicture.file, kScenePage, true), trace::paletteApplied(),
                         trace::dissolve(kScenePage), trace::picture(layout::defeat::kBelow.file, kTerrainPage, false),
                         trace::picture(layout::defeatStrip::kPicture.file, kFramePage, false), trace::wait(),
                         trace::rise(0, 0, 320, 177, kTerrainPage, 0, 199, 22, 1), trace::wait(), kFade,
                         trace::cleared(0), trace::picture(layout::defeat::kEnd.file, kTerrainPage, true), trace::paletteApplied(),
                         trace::dissolve(kTerrainPage), trace::wait()}));
}

// One showing of the victory, from the first picture to the farewell.
SceneTrace victoryOnce() {
    SceneTrace steps = {kFade, trace::cleared(0), trace::picture(layout::victory::kPicture.file, kScenePage, true), trace::paletteApplied(),
                        trace::dissolve(kScenePage), trace::pause(800)};
    // The number is the pause in milliseconds, and 0 stands for a wait for a click. Only the third
    // frame has it, which makes it the first of the showing's five clicks; the other four come
    // with the strips.
    const std::pair<const char*, int> moments[] = {
        {layout::victory::kFrames[0].file, 800},  {layout::victory::kFrames[1].file, 800},  {layout::victory::kFrames[2].file, 0},    {layout::victory::kFrames[3].file, 1000},
        {layout::victory::kFrames[4].file, 2500}, {layout::victory::kFrames[5].file, 2500}, {layout::victory::kFrames[6].file, 2500}, {layout::victory::kFrames[7].file, 600},
        {layout::victory::kFrames[8].file, 600},  {layout::victory::kFrames[9].file, 2500}, {layout::victory::kFrames[10].file, 1500}, {layout::victory::kFrames[11].file, 600},
        {layout::victory::kFrames[12].file, 600}};
    for (const auto& [name, ms] : moments) {
        steps.push_back(trace::picture(name, kScenePage, false));
        steps.push_back(trace::dissolve(kScenePage));
        steps.push_back(ms ? trace::pause(ms) : trace::wait());
    }
    const auto strip = [](const char* name) { return trace::picture(name, kFramePage, false); };
    // The first two strips rise and the last two are dissolved in. The first is 190 high and rests
    // at row 3, leaving background below it from row 193; the second is 164 high, rests at row 36
    // and reaches the bottom row.
    return joined({steps,
                   {kFade, trace::cleared(0), trace::picture(layout::victory::kRiseGround.file, kTerrainPage, true), trace::paletteApplied(),
                    strip(layout::victoryStrip::kFirstPicture.file), trace::dissolve(kTerrainPage),
                    trace::rise(0, 0, 320, 190, kTerrainPage, 0, 199, 2, 1), trace::wait(), strip(layout::victoryStrip::kSecondPicture.file),
                    trace::dissolve(kTerrainPage), trace::rise(0, 0, 320, 164, kTerrainPage, 0, 199, 35, 1),
                    trace::wait(), strip(layout::victory::kThirdStrip.file), trace::dissolve(kFramePage), trace::wait(),
                    strip(layout::victory::kLast.file), trace::dissolve(kFramePage), trace::wait()}});
}

TEST_F(CutScenesTest, TheVictoryShowsItsPicturesInOrderWithTheirPauses) {
    platform().startTrace();
    playScene(platform(), clicks(5), [&] { playVictoryScene(game()); });
    EXPECT_TRUE(traceIs(seen(platform().sceneTrace()), victoryOnce()));
}

// Only the right button alone on the farewell plays it again; both buttons
// end it like a left click.
TEST_F(CutScenesTest, TheVictoryPlaysAgainOnlyForTheRightButtonAlone) {
    // The second showing has to be identical to the first from its opening fade on, so nothing may
    // be skipped or kept over when the scene starts again.
    platform().startTrace();
    playScene(platform(), clicks(4) + rightClick() + clicks(5), [&] { playVictoryScene(game()); });
    EXPECT_TRUE(traceIs(seen(platform().sceneTrace()), joined({victoryOnce(), victoryOnce()})));
    platform().startTrace();
    playScene(platform(), clicks(4) + bothClickOn(layout::taskList::kTasks), [&] { playVictoryScene(game()); });
    EXPECT_TRUE(traceIs(seen(platform().sceneTrace()), victoryOnce()));
}

}  // namespace
