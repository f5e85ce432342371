/*
 * Checks the functions that move, clear and blend whole 320 x 200 pages and those that handle the
 * palette. Page 0 is the screen and pages 1 to 5 are separate buffers. The recording platform logs
 * DAC loads and delays and, when recordScreens is set, keeps the screen as it stood at each delay,
 * so that the steps of a fade or wipe can be checked and not just its result. Tests usually fill
 * the pages, take a snapshot, run one effect and compare.
 */
#include "screen/Pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/GameFixture.h"
#include "support/RecordingPlatform.h"

namespace {

class PagesTest : public BasicGameFixture<RecordingPlatform> {
protected:
    // Every page, the screen included, gets its own recognisable content.
    void fillAllPages() {
        for (int page = 0; page <= 5; ++page) {
            uint8_t* pixels = game().page(page);
            // Both the slope and the start depend on the page: pixel 1 is 1 * 5 + 2 = 7 on page 2
            // and 1 * 6 + 3 = 9 on page 3. A copy from the wrong page therefore shows.
            for (int i = 0; i < kPageSize; ++i) pixels[i] = static_cast<uint8_t>(i * (page + 3) + page);
        }
    }
    // Returns copies, so a snapshot keeps the old contents while the effects change the pages.
    std::vector<Page> snapshotPages() {
        std::vector<Page> pages(6);
        for (int page = 0; page <= 5; ++page) std::copy_n(game().page(page), kPageSize, pages[page].begin());
        return pages;
    }
    bool pageEquals(int page, const Page& expected) { return std::equal(expected.begin(), expected.end(), game().page(page)); }
    uint8_t pixel(int page, int x, int y) { return game().page(page)[y * kScreenWidth + x]; }
};

TEST_F(PagesTest, PageNumbersOutsideOneToFiveAreTheScreen) {
    EXPECT_EQ(game().page(0), platform().screen());
    EXPECT_EQ(game().page(6), platform().screen());
    EXPECT_EQ(game().page(-1), platform().screen());
    for (int page = 1; page <= 5; ++page) EXPECT_NE(game().page(page), platform().screen());
}

// In all four calls source and destination are the same memory, since pages 0 and 6 both mean the
// screen.
TEST_F(PagesTest, CopiesThatChangeNothing) {
    fillAllPages();
    const std::vector<Page> before = snapshotPages();
    copyPage(game(), 3, 3);
    showPage(game(), 0);
    saveScreenToPage(game(), 0);
    saveScreenToPage(game(), 6);
    EXPECT_EQ(snapshotPages(), before);
}

TEST_F(PagesTest, WholePageCopies) {
    fillAllPages();
    const std::vector<Page> before = snapshotPages();

    copyPage(game(), 2, 4);
    EXPECT_TRUE(pageEquals(4, before[2]));
    EXPECT_TRUE(pageEquals(2, before[2]));

    showPage(game(), 5);
    EXPECT_TRUE(pageEquals(0, before[5]));

    // The copies above changed pages 4 and 0. The fill is deterministic, so refilling makes the
    // earlier snapshot valid again.
    fillAllPages();
    saveScreenToPage(game(), 1);
    EXPECT_TRUE(pageEquals(1, before[0]));
    for (int page = 2; page <= 5; ++page) EXPECT_TRUE(pageEquals(page, before[page])) << page;
}

TEST_F(PagesTest, ClearPageTakesColourFirstAndLeavesTheDac) {
    fillAllPages();
    const std::vector<Page> before = snapshotPages();
    clearPage(game(), 0, 0);
    EXPECT_TRUE(std::all_of(game().page(0), game().page(0) + kPageSize, [](uint8_t p) { return p == 0; }));
    EXPECT_TRUE(platform().dacLoads.empty());
    // Two different arguments settle their order, colour before page, which the call with 0 and 0
    // can't show.
    clearPage(game(), 77, 3);
    EXPECT_TRUE(std::all_of(game().page(3), game().page(3) + kPageSize, [](uint8_t p) { return p == 77; }));
    EXPECT_TRUE(pageEquals(2, before[2]));
    EXPECT_TRUE(pageEquals(4, before[4]));
}

TEST_F(PagesTest, PaletteReachesTheDacOnlyThroughApplyPalette) {
    Palette& palette = game().screen.palette;
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i % 64);
    savePalette(game());
    // Changes the working palette only; the saved copy must keep the values i % 64 for the restore
    // below.
    palette.fill(9);
    EXPECT_TRUE(platform().dacLoads.empty());
    applyPalette(game());
    ASSERT_EQ(platform().dacLoads.size(), 1u);
    EXPECT_EQ(platform().dacLoads[0], palette);

    // Restoring copies the saved values back into the working palette but loads nothing, so the
    // DAC still holds the nines. Entry 700 comes back as 700 % 64 = 60.
    restorePalette(game());
    EXPECT_EQ(palette[5], 5);
    EXPECT_EQ(palette[700], 700 % 64);
    EXPECT_EQ(platform().dacLoads.size(), 1u);
    EXPECT_EQ(std::vector<uint8_t>(platform().dac(), platform().dac() + 768), std::vector<uint8_t>(768, 9));
}

// The fade lowers a copy of the palette by one per step, loads it and waits. The largest component
// sets the number of steps, here 63.
TEST_F(PagesTest, FadeOutDarkensOneStepPerDelayUntilTheBrightestIsBlack) {
    Palette& palette = game().screen.palette;
    palette.fill(0);
    palette[0] = 63;  // the brightest sets the step count
    palette[1] = 1;
    palette[2] = 20;
    palette[767] = 40;
    const Palette picture = palette;
    const uint32_t start = platform().now();

    fadeOut(game(), 8);

    const auto& loads = platform().dacLoads;
    ASSERT_EQ(loads.size(), 63u);
    EXPECT_EQ(platform().delays, std::vector<int>(63, 8));
    EXPECT_EQ(platform().now() - start, 63u * 8u);
    for (size_t step = 0; step < loads.size(); ++step) {
        // After a given number of steps each component has lost that much, stopping at 0: the 20
        // is 19 after the first step, 0 after the twentieth, and stays there.
        const int done = static_cast<int>(step) + 1;
        EXPECT_EQ(loads[step][0], 63 - done);
        EXPECT_EQ(loads[step][1], std::max(0, 1 - done));
        EXPECT_EQ(loads[step][2], std::max(0, 20 - done));
        EXPECT_EQ(loads[step][767], std::max(0, 40 - done));
    }
    EXPECT_EQ(loads.back(), Palette{});
    // The working palette survives the fade while the saved one ends up black. Hence applyPalette
    // brings the picture back, whereas restorePalette would make it black.
    EXPECT_EQ(palette, picture);
    EXPECT_EQ(game().screen.savedPalette, Palette{});

    applyPalette(game());
    EXPECT_EQ(platform().dacLoads.back(), picture);
    restorePalette(game());
    EXPECT_EQ(palette, Palette{});
}

// A largest component of 0 means no steps, so there is neither a load nor a delay, but the saved
// palette is still set to black.
TEST_F(PagesTest, FadeOutOfABlackPaletteTakesNoStep) {
    game().screen.savedPalette.fill(30);
    fadeOut(game(), 8);
    EXPECT_TRUE(platform().dacLoads.empty());
    EXPECT_TRUE(platform().delays.empty());
    EXPECT_EQ(game().screen.savedPalette, Palette{});
}

// The values fit x * 17 + 87: 87 * 17 + 87 = 1566 and 1566 * 17 + 87 = 26709.
TEST(DissolveOrder, StartsWithTheGeneratorsFirstValues) {
    EXPECT_EQ(nextDissolveOffset(0), 87);
    EXPECT_EQ(nextDissolveOffset(87), 1566);
    EXPECT_EQ(nextDissolveOffset(1566), 26709);
}

// Starting from 0, offset 0 itself must come up last: the sequence continues with 87, which is
// what follows 0. A dissolve that starts from 0 thus still reaches the first pixel.
TEST(DissolveOrder, SkipsOffsetsBeyondThePageAndCoversEveryPixelOnce) {
    std::vector<int> hits(kPageSize, 0);
    uint16_t offset = 0;
    for (int i = 0; i < kPageSize; ++i) {
        offset = nextDissolveOffset(offset);
        // Must stop the test on failure, because the next line uses the offset as an index.
        ASSERT_LT(offset, kPageSize);
        ++hits[offset];
    }
    EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int n) { return n == 1; }));
    // The remaining 1,535 copies start the sequence over.
    EXPECT_EQ(nextDissolveOffset(offset), 87);
}

TEST_F(PagesTest, DissolveLeavesTheScreenEqualToThePage) {
    for (int i = 0; i < kPageSize; ++i) {
        game().page(4)[i] = static_cast<uint8_t>(i % 251);
        game().page(0)[i] = static_cast<uint8_t>(i % 251 + 1);  // differs everywhere
    }
    const std::vector<Page> before = snapshotPages();
    dissolveToScreen(game(), 4);
    EXPECT_TRUE(pageEquals(0, before[4]));
    EXPECT_TRUE(pageEquals(4, before[4]));
    EXPECT_TRUE(platform().delays.empty());
}

// After step k the frame of width k + 1 is done and nothing inside it.
void expectWipeAfterStep(int k, const Page& shown, const Page& before, const Page& wiped) {
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            // Distance to the nearest edge, which is also the step that wipes the pixel: (5, 100)
            // has distance 5 and changes in step 5.
            const int border = std::min({x, y, kScreenWidth - 1 - x, kScreenHeight - 1 - y});
            const int offset = y * kScreenWidth + x;
            const uint8_t expected = border <= k ? wiped[offset] : before[offset];
            if (shown[offset] != expected) {
                ADD_FAILURE() << "step " << k << ": pixel (" << x << ", " << y << ")";
                // Stops at the first wrong pixel, since a broken wipe could otherwise report
                // thousands.
                return;
            }
        }
}

TEST_F(PagesTest, WipeToColourClosesTheFrameOneStepPerDelay) {
    platform().recordScreens = true;
    fillAllPages();
    const Page before = snapshotPages()[0];
    Page wiped;
    wiped.fill(42);

    wipeToColour(game(), 42, 5);

    const auto& shots = platform().screensAtDelays;
    // The shorter side sets the step count: 200 rows closed from top and bottom take 100 steps.
    // The screen is recorded at the delay after each step, so shots[k] shows the result of step k.
    ASSERT_EQ(shots.size(), 100u);
    EXPECT_EQ(platform().delays, std::vector<int>(100, 5));
    for (int k : {0, 1, 37, 98, 99}) expectWipeAfterStep(k, shots[k], before, wiped);
    // A cheap check at the frame's left and top for the steps not compared in full. It stops
    // before step 99, when the pixel at x = 100 in row 100 is only 99 from the bottom edge and so
    // is wiped as well.
    for (int k = 0; k < 99; ++k) {
        const Page& shown = shots[k];
        EXPECT_EQ(shown[100 * kScreenWidth + k], 42);
        EXPECT_EQ(shown[k * kScreenWidth + 160], 42);
        EXPECT_EQ(shown[100 * kScreenWidth + k + 1], before[100 * kScreenWidth + k + 1]) << k;
    }
    EXPECT_TRUE(pageEquals(0, wiped));
}

TEST_F(PagesTest, WipeInPageTakesEachPixelFromPageFive) {
    platform().recordScreens = true;
    fillAllPages();
    const std::vector<Page> before = snapshotPages();

    wipeInPage(game(), 5);

    const auto& shots = platform().screensAtDelays;
    ASSERT_EQ(shots.size(), 100u);
    // Inside the frame the old screen must still show, outside it page 5 at the same position.
    for (int k : {0, 50, 99}) expectWipeAfterStep(k, shots[k], before[0], before[5]);
    EXPECT_TRUE(pageEquals(0, before[5]));
    EXPECT_TRUE(pageEquals(5, before[5]));
}

// A delay of 0 is still requested once per step, so the platform sees 100 calls.
TEST_F(PagesTest, WipeWithoutDelayStillTakesItsHundredSteps) {
    wipeToColour(game(), 3, 0);
    EXPECT_EQ(platform().delays, std::vector<int>(100, 0));
    // Both pixels lie 99 from their nearest edge, so only the last step reaches them.
    EXPECT_EQ(pixel(0, 160, 100), 3);
    EXPECT_EQ(pixel(0, 159, 99), 3);
}

}  // namespace
