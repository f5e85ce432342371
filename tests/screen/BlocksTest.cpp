/*
 * Checks the opaque and the transparent block copy between the 320 x 200 pages of a Display. SetUp
 * fills six pages with a known pattern and keeps a copy of them; a test then copies a block and
 * compares the pages with that copy, pixel by pixel or by the number of changes. Tests that run
 * both copy functions call SetUp again in between, so that each starts from the same pages.
 */
#include "screen/Blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/GameFixture.h"

namespace {

class BlocksTest : public GameFixture {
protected:
    // Page 0 holds 1 to 41 and page 5 holds 211 to 251, which still fits a byte. A row is 320
    // pixels and 320 % 41 is 33, so the pixel below differs as well as the one beside.
    void SetUp() override {
        // No pixel is 0, no two pages share a value, and neighbours differ.
        for (int page = 0; page <= 5; ++page)
            for (int i = 0; i < kPageSize; ++i) game().page(page)[i] = static_cast<uint8_t>(1 + page * 42 + i % 41);
        for (int page = 0; page <= 5; ++page) before_[page].assign(game().page(page), game().page(page) + kPageSize);
    }
    uint8_t& at(int page, int x, int y) { return game().page(page)[y * kScreenWidth + x]; }
    uint8_t original(int page, int x, int y) const { return before_[page][y * kScreenWidth + x]; }
    // A pixel overwritten with its own value is not counted. Between two pages of the pattern that
    // cannot happen, so there the count is exact.
    int changedPixels(int page) {
        int changed = 0;
        for (int i = 0; i < kPageSize; ++i) changed += game().page(page)[i] != before_[page][i];
        return changed;
    }
    bool unchanged(int page) { return changedPixels(page) == 0; }

    std::vector<uint8_t> before_[6];
};

using CopyFunction = void (*)(Display&, int, int, int, int, int, int, int, int);

TEST_F(BlocksTest, TileFromTheSheetsBottomRightCorner) {
    // The order is source page, x, y, width, height, then target page, x, y. 288 + 32 is 320, so
    // the block reaches the last column without being cut.
    copyBlock(game(), 2, 288, 160, 32, 32, 5, 8, 14);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(at(5, 8 + x, 14 + y), original(2, 288 + x, 160 + y)) << x << ", " << y;
    EXPECT_EQ(changedPixels(5), 32 * 32);
    EXPECT_TRUE(unchanged(2));
}

TEST_F(BlocksTest, OnePixelBlockCopiesOnePixel) {
    for (CopyFunction copy : {&copyBlock, &copyBlockTransparent}) {
        SetUp();
        copy(game(), 3, 17, 9, 1, 1, 4, 200, 150);
        EXPECT_EQ(at(4, 200, 150), original(3, 17, 9));
        EXPECT_EQ(changedPixels(4), 1);
    }
}

TEST_F(BlocksTest, BlackSpriteBlacksOutOpaqueAndVanishesTransparent) {
    std::fill_n(game().page(1), kPageSize, 0);
    // The transparent copy goes first, because it must leave page 5 untouched for the opaque one
    // to be counted on.
    copyBlockTransparent(game(), 1, 10, 10, 24, 16, 5, 100, 100);
    EXPECT_TRUE(unchanged(5));
    copyBlock(game(), 1, 10, 10, 24, 16, 5, 100, 100);
    EXPECT_EQ(changedPixels(5), 24 * 16);
    for (int y = 100; y < 116; ++y)
        for (int x = 100; x < 124; ++x) ASSERT_EQ(at(5, x, y), 0);
}

TEST_F(BlocksTest, TransparentCopySkipsOnlyColourZero) {
    at(1, 0, 0) = 0;
    // 255 and 1 are the ends of the range that must be drawn; a test for a sign or a threshold
    // would lose one of them.
    at(1, 1, 0) = 255;
    at(1, 2, 0) = 0;
    at(1, 3, 0) = 1;
    copyBlockTransparent(game(), 1, 0, 0, 4, 1, 5, 50, 60);
    EXPECT_EQ(at(5, 50, 60), original(5, 50, 60));
    EXPECT_EQ(at(5, 51, 60), 255);
    EXPECT_EQ(at(5, 52, 60), original(5, 52, 60));
    EXPECT_EQ(at(5, 53, 60), 1);
}

TEST_F(BlocksTest, SamePlaceOnTheSamePageChangesNothing) {
    copyBlock(game(), 4, 30, 40, 100, 50, 4, 30, 40);
    copyBlockTransparent(game(), 4, 30, 40, 100, 50, 4, 30, 40);
    EXPECT_TRUE(unchanged(4));
}

// Rows top to bottom, each left to right: a copy further right or down on
// the same page reads what it has just written; one further left or up
// does not.
TEST_F(BlocksTest, OverlappingCopiesRunInRowOrder) {
    for (CopyFunction copy : {&copyBlock, &copyBlockTransparent}) {
        SetUp();
        copy(game(), 4, 10, 0, 5, 1, 4, 11, 0);
        // Pixel 11 takes the value of 10, then 12 reads the new 11, and so on, so one value runs
        // along the row. A copy through a buffer, as memmove behaves, would shift the five pixels
        // and fail here.
        for (int x = 11; x <= 15; ++x) EXPECT_EQ(at(4, x, 0), original(4, 10, 0)) << x;

        copy(game(), 4, 20, 10, 1, 4, 4, 20, 11);
        for (int y = 11; y <= 14; ++y) EXPECT_EQ(at(4, 20, y), original(4, 20, 10)) << y;

        copy(game(), 4, 41, 30, 5, 1, 4, 40, 30);
        for (int x = 40; x <= 44; ++x) EXPECT_EQ(at(4, x, 30), original(4, x + 1, 30)) << x;
        // The last source pixel is only read and keeps its value.
        EXPECT_EQ(at(4, 45, 30), original(4, 45, 30));

        copy(game(), 4, 60, 51, 1, 4, 4, 60, 50);
        for (int y = 50; y <= 53; ++y) EXPECT_EQ(at(4, 60, y), original(4, 60, y + 1)) << y;
    }
}

struct ClipCase {
    const char* what;
    int sourceX, sourceY, width, height, targetX, targetY;
    // Width times height of what is left after cutting: a target at -8, -4 loses 8 columns and 4
    // rows of 32 x 32, leaving 24 * 28.
    int expectedChanged;
};

// Pixels off either page are neither read nor written, and nothing wraps
// onto the next row or into the next page.
TEST_F(BlocksTest, BlocksPartlyOffAPageAreCut) {
    const std::vector<ClipCase> cases = {
        {"target past the right edge", 0, 0, 32, 32, 300, 10, 20 * 32},
        {"target past the bottom", 0, 0, 32, 32, 10, 190, 32 * 10},
        {"target above and left", 0, 0, 32, 32, -8, -4, 24 * 28},
        {"source past the right edge", 310, 0, 32, 2, 0, 100, 10 * 2},
        {"source below the page", 0, 195, 4, 32, 0, 0, 4 * 5},
        {"wholly off", 0, 0, 32, 32, 320, 200, 0},
        {"width zero", 0, 0, 0, 32, 10, 10, 0},
        {"negative height", 0, 0, 32, -1, 10, 10, 0},
    };
    for (const ClipCase& c : cases) {
        for (CopyFunction copy : {&copyBlock, &copyBlockTransparent}) {
            SetUp();
            copy(game(), 2, c.sourceX, c.sourceY, c.width, c.height, 4, c.targetX, c.targetY);
            EXPECT_EQ(changedPixels(4), c.expectedChanged) << c.what;
            // Pages 3 and 5 are the neighbours of the target, where a row number off the page
            // could end up.
            EXPECT_TRUE(unchanged(3)) << c.what;
            EXPECT_TRUE(unchanged(5)) << c.what;
        }
    }
    SetUp();
    copyBlock(game(), 2, 0, 0, 32, 32, 4, 300, 10);
    // Cutting on the right must not shift the source: column 319 is the twentieth of the block and
    // gets source column 19.
    EXPECT_EQ(at(4, 319, 10), original(2, 19, 0));
    // This pixel follows 319, 10 in memory, so an uncut row would run on into it.
    EXPECT_EQ(at(4, 0, 11), original(4, 0, 11));
}

}  // namespace
