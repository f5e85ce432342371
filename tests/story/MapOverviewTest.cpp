#include "story/MapOverview.h"

#include <gtest/gtest.h>

#include "core/HandWorld.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "support/RecordingPlatform.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceMatch.h"

namespace {

using namespace layout::mapOverview;

constexpr uint8_t kMapGround = 7;  // the picture's own colour under the map

// Each swatch of the picture in a colour of its own.
uint8_t swatchColour(const layout::Area& swatch) { return static_cast<uint8_t>(100 + swatch.rect.top); }

class MapOverviewTest : public BasicSceneFixture<RecordingPlatform> {
protected:
    MapOverviewTest() {
        writePicture("EISK0B.MCP", [](int x, int y) -> uint8_t {
            for (const layout::Area& area : kAreas)
                if (area.use == layout::Use::Copy && area.contains(x, y)) return swatchColour(area);
            return kMapGround;
        });
        fillLand(state(), 0, 0, 100, 100);
        state().partyX = 40;
        state().partyY = 60;
    }
    GameState& state() { return game().state; }
    uint8_t cellOn(int page, int x, int y) {
        const int left = kMap.rect.left + kCellPixels * x, top = kMap.rect.top + kCellPixels * y;
        const uint8_t colour = pixel(page, left, top);
        const bool even = colour == pixel(page, left + 1, top) && colour == pixel(page, left, top + 1) &&
                          colour == pixel(page, left + 1, top + 1);
        return even ? colour : 0;
    }
    void show(const std::string& lines = "wait 450\n" + clickAnywhere()) {
        playScene(platform(), lines, [&] { showMapOverview(game()); });
    }
};

TEST_F(MapOverviewTest, AnUnexploredWorldShowsEveryPassableCellUnexploredAndTheBlinkingMark) {
    platform().recordScreens = true;
    show();
    const uint8_t unexplored = swatchColour(kUnexploredSwatch);
    int unexploredCells = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y) {
            unexploredCells += cellOn(kComposePage, x, y) == unexplored;
            ASSERT_EQ(cellOn(kComposePage, x, y), unexplored) << x << " " << y;
        }
    EXPECT_EQ(unexploredCells, 100 * 100) << "the first column and row are drawn too";
    // The last column and row are land too, but the map has no room for them.
    EXPECT_EQ(pixel(kComposePage, 216, 10), kMapGround);
    EXPECT_EQ(cellOn(kScenePage, 40, 60), swatchColour(kPartySwatch));

    // The screen shows the mark and the map without it in turn, 100 ms each.
    std::vector<uint8_t> shown;
    for (size_t n = 0; n < platform().delays.size(); ++n)
        if (platform().delays[n] == 100) {
            const Page& screen = platform().screensAtDelays[n];
            shown.push_back(screen[2 * 60 * kScreenWidth + 16 + 2 * 40]);
        }
    ASSERT_GE(shown.size(), 4u);
    for (size_t n = 0; n < shown.size(); ++n)
        EXPECT_EQ(shown[n], n % 2 == 0 ? swatchColour(kPartySwatch) : unexplored) << n;
    // The overview's palette stays for the overworld.
    EXPECT_EQ(platform().dacLoads.back(), game().screen.palette);
}

TEST_F(MapOverviewTest, EachExploredCellShowsTheSwatchOfWhatStandsThere) {
    struct Case {
        uint8_t terrain, overlay;
        const layout::Area& swatch;
    };
    const Case cases[] = {
        {9, 0, kIceSwatch},           {1, 0, kLandSwatch},         {1, 1, kTownSwatch},
        {1, 5, kTownSwatch},          {1, 11, kTownSwatch},        {1, 15, kTownSwatch},
        {1, 20, kGeneratorSwatch},    {1, 21, kCampSwatch},        {1, 25, kCampSwatch},
        {1, 30, kSalanUnitSwatch},    {1, 31, kSalanPlaceSwatch},  {1, 35, kSalanPlaceSwatch},
        {1, 6, kOtherSwatch},         {1, 27, kOtherSwatch},       {1, 40, kOtherSwatch},
        // Both sides of each bound.
        {8, 0, kLandSwatch},          {10, 0, kLandSwatch},        {9, 1, kTownSwatch},
        {1, 10, kOtherSwatch},        {1, 16, kOtherSwatch},       {1, 19, kOtherSwatch},
        {1, 26, kOtherSwatch},        {1, 29, kOtherSwatch},       {1, 36, kOtherSwatch},
        {1, 127, kOtherSwatch},
    };
    int x = 2;
    for (const Case& c : cases) {
        state().terrainMap[cellIndex(x, 5)] = c.terrain;
        state().objectMap[cellIndex(x, 5)] = static_cast<uint8_t>(c.overlay | kExplored);
        state().objectMap[cellIndex(x, 6)] = c.overlay;  // the same, not explored
        x += 2;
    }
    state().terrainMap[cellIndex(3, 5)] = 0;
    state().objectMap[cellIndex(3, 5)] = kExplored | 3;
    show();
    x = 2;
    for (const Case& c : cases) {
        EXPECT_EQ(cellOn(kComposePage, x, 5), swatchColour(c.swatch)) << int(c.terrain) << " " << int(c.overlay);
        EXPECT_EQ(cellOn(kComposePage, x, 6), swatchColour(kUnexploredSwatch)) << int(c.overlay);
        x += 2;
    }
    EXPECT_EQ(cellOn(kComposePage, 3, 5), kMapGround) << "impassable ground shows the picture";
}

TEST_F(MapOverviewTest, TheButtonOfTheMapCommandStillHeldDoesNotEndIt) {
    // The overworld has seen the press that opened the map; the button is
    // held for 60 reads more, and only the click after it ends the overview.
    playScene(platform(), holdAnywhere(60) + "wait 300\n" + clickAnywhere(), [&] {
        mouseButtons(game());
        // Makes sure that the button still reads as held when the overview opens; with it released
        // the test would prove nothing.
        ASSERT_NE(mouseButtons(game()), 0);
        showMapOverview(game());
    });
}

// The picture comes with its palette, the two pages take turns 100 ms each
// until the click, and nothing is wiped or given back: the overworld is
// drawn over it in the overview's palette.
TEST_F(MapOverviewTest, TheMarkBlinksBetweenTheTwoPagesUntilAClickAndNothingIsWiped) {
    platform().startTrace();
    show("wait 1000\n" + clickAnywhere());
    const SceneTrace& events = platform().sceneTrace();
    const SceneTrace blink = {trace::show(kScenePage), trace::pause(100), trace::show(kComposePage), trace::pause(100)};
    EXPECT_TRUE(traceIs(SceneTrace(events.begin(), events.begin() + 2),
                        {trace::picture("EISK0B.MCP", kScenePage, true), trace::paletteApplied()}));
    ASSERT_GE(events.size(), 2 + 2 * blink.size());
    for (size_t n = 2; n < events.size(); ++n)
        ASSERT_EQ(events[n], blink[(n - 2) % blink.size()]) << n << "\n" << listTrace(events);
    for (const TraceEvent& unwanted :
         {trace::wipe(0, 5), trace::wipe(0, 0), trace::paletteSaved(), trace::paletteRestored()})
        EXPECT_TRUE(traceLacks(events, unwanted));
}

// Each page stays its 100 ms before the button is looked at, and the look
// that sees it ends the overview at once. The press is read at the second
// look after the script's wait (the first still sees the button up).
TEST_F(MapOverviewTest, EachPageIsShownItsWholeBlinkBeforeTheClickIsSeen) {
    const SceneTrace blink = {trace::show(kScenePage), trace::pause(100), trace::show(kComposePage), trace::pause(100)};
    struct Case {
        int waitMs;
        size_t halves;  // pages shown with their pause, the last one's pause ending on the press
    };
    for (const Case c : {Case{150, 3}, Case{250, 4}}) {
        platform().startTrace();
        show("wait " + std::to_string(c.waitMs) + "\n" + clickAnywhere());
        SceneTrace expected = {trace::picture("EISK0B.MCP", kScenePage, true), trace::paletteApplied()};
        for (size_t n = 0; n < 2 * c.halves; ++n) expected.push_back(blink[n % blink.size()]);
        EXPECT_TRUE(traceIs(platform().sceneTrace(), expected)) << c.waitMs;
    }
}

// A cell with no terrain shows nothing, explored or not.
TEST_F(MapOverviewTest, ImpassableGroundStaysUndrawnEvenUnexplored) {
    state().terrainMap[cellIndex(7, 7)] = 0;
    state().objectMap[cellIndex(7, 7)] = 3;
    show();
    EXPECT_EQ(cellOn(kComposePage, 7, 7), kMapGround);
    EXPECT_EQ(cellOn(kComposePage, 8, 7), swatchColour(kUnexploredSwatch));
}

// A player quicker than the blink: each click is let go before the overview
// looks, so only the count of presses tells it.
class QuickClickPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    LeftPressReading readLeftPress() override {
        LeftPressReading reading = HeadlessPlatform::readLeftPress();
        reading.buttons = 0;
        return reading;
    }
};
using MapOverviewQuickClickTest = BasicSceneFixture<QuickClickPlatform>;

TEST_F(MapOverviewQuickClickTest, AClickLetGoBetweenTwoLooksEndsIt) {
    playScene(platform(), "wait 300\n" + clickAnywhere(), [&] { showMapOverview(game()); });
}

}  // namespace
