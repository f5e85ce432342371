#include "text/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/RecordingPlatform.h"

namespace {

constexpr uint8_t kUntouched = 0xEE;
constexpr uint8_t kInk = 9;

// A font whose glyphs show what a test needs: capitals and digits are full
// 5 x 8 blocks, a few small letters are single pixels.
std::vector<uint8_t> testFont() {
    std::vector<uint8_t> font(2048, 0);
    auto row = [&](int c, int r) -> uint8_t& { return font[c * 8 + r]; };
    for (int c : {'A', 'B', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'})
        for (int r = 0; r < 8; ++r) row(c, r) = 0x1F;
    row('-', 3) = 0x1F;
    row('a', 0) = 0x01;          // column 0, row 0
    row('b', 7) = 0x10;          // column 4, row 7
    row('c', 0) = 0x01;          // (0, 0) and (1, 1)
    row('c', 1) = 0x02;
    row('d', 2) = 0xE1;          // bits 5..7 are no columns
    row(0x9A, 0) = 0x04;         // cp437 "Ü" has a glyph of its own
    return font;
}

class FontTest : public BasicGameFixture<RecordingPlatform> {
protected:
    void SetUp() override {
        writeDataFile("C_Z88.FNT", testFont());
        loadFont(game(), "C_Z88.FNT");
        for (int page = 0; page <= 5; ++page) std::fill_n(game().page(page), kPageSize, kUntouched);
    }
    uint8_t pixel(int page, int x, int y) { return game().page(page)[y * kScreenWidth + x]; }
    int countPixels(int page, uint8_t value) {
        return static_cast<int>(std::count(game().page(page), game().page(page) + kPageSize, value));
    }
    // The leftmost column of row y that holds the colour, or -1.
    int firstColumn(int page, int y, uint8_t colour = kInk) {
        for (int x = 0; x < kScreenWidth; ++x)
            if (pixel(page, x, y) == colour) return x;
        return -1;
    }
    int lastColumn(int page, int y, uint8_t colour = kInk) {
        for (int x = kScreenWidth - 1; x >= 0; --x)
            if (pixel(page, x, y) == colour) return x;
        return -1;
    }
};

TEST_F(FontTest, GlyphBitsAreColumnsFromTheLeft) {
    drawText(game(), 4, "d", 10, 10, kInk, -1);
    EXPECT_EQ(pixel(4, 10, 12), kInk);
    EXPECT_EQ(countPixels(4, kInk), 1);

    drawText(game(), 4, "b\x9A", 100, 50, kInk, -1);
    EXPECT_EQ(pixel(4, 104, 57), kInk);
    EXPECT_EQ(pixel(4, 108, 50), kInk);
    EXPECT_EQ(countPixels(4, kInk), 3);
}

TEST_F(FontTest, BackgroundPaintsTheGlyphCellOnly) {
    drawText(game(), 4, "aA A", 0, 0, kInk, 7);
    // "a": one lit pixel, 39 of background, its blank column left alone.
    EXPECT_EQ(pixel(4, 0, 0), kInk);
    EXPECT_EQ(pixel(4, 4, 7), 7);
    EXPECT_EQ(pixel(4, 5, 0), kUntouched);
    EXPECT_EQ(pixel(4, 0, 8), kUntouched);
    // "A" at 6, then a space: its gap of 3 is not painted either.
    for (int x = 11; x <= 14; ++x) EXPECT_EQ(pixel(4, x, 3), kUntouched) << x;
    EXPECT_EQ(firstColumn(4, 3), 6);
    EXPECT_EQ(pixel(4, 15, 3), kInk);
    EXPECT_EQ(lastColumn(4, 3), 19);
    EXPECT_EQ(countPixels(4, 7), 39);
}

TEST_F(FontTest, NegativeBackgroundLeavesThePicture) {
    drawText(game(), 2, "a", 30, 30, kInk, -1);
    drawText(game(), 2, "a", 60, 30, kInk, -200);
    EXPECT_EQ(countPixels(2, kInk), 2);
    EXPECT_EQ(countPixels(2, kUntouched), kPageSize - 2);
    // 0 is black, drawn or typed.
    drawText(game(), 3, "a", 30, 30, kInk, 0);
    EXPECT_EQ(countPixels(3, 0), 39);
    typeText(game(), "a", 30, 30, kInk, 0);
    EXPECT_EQ(countPixels(kScreenPage, 0), 39);
}

struct StartCase {
    const char* what;
    int length;  // bytes of capitals
    int x;
    int expectedStart;
};

TEST_F(FontTest, DrawTextCentresOnTheLineWhenXIsNegative) {
    const std::vector<StartCase> cases = {
        {"10 bytes centred", 10, -1, 130},
        {"60 bytes are wider than the line", 60, -1, 0},
        {"one byte", 1, -5, 157},
        {"given column", 10, 5, 5},
    };
    for (const StartCase& c : cases) {
        SetUp();
        const std::string text(c.length, 'A');
        EXPECT_EQ(drawText(game(), 5, text.c_str(), c.x, 20, kInk, -1), c.length) << c.what;
        EXPECT_EQ(firstColumn(5, 20), c.expectedStart) << c.what;
    }
}

TEST_F(FontTest, SpacesCountForCentringButAdvanceByThree) {
    drawText(game(), 5, "A  A", -1, 0, kInk, -1);
    EXPECT_EQ(firstColumn(5, 0), 148);       // (320 - 24) / 2
    EXPECT_EQ(lastColumn(5, 0), 148 + 16);   // 6 + 3 + 3, then a glyph
}

TEST_F(FontTest, NumbersAreDrawnInDecimal) {
    drawNumber(game(), 4, -5, 50, 10, kInk, -1);
    EXPECT_EQ(pixel(4, 50, 13), kInk);   // the minus: its middle row only
    EXPECT_EQ(pixel(4, 50, 12), kUntouched);
    EXPECT_EQ(firstColumn(4, 10), 56);   // then the 5
    EXPECT_EQ(lastColumn(4, 10), 60);

    drawNumber(game(), 4, 1234567890, -1, 40, kInk, -1);  // not centred
    EXPECT_EQ(firstColumn(4, 40), 0);
    EXPECT_EQ(lastColumn(4, 40), 57);
}

TEST_F(FontTest, RightAlignedNumbersEndOneBlankColumnBeforeRightX) {
    const std::vector<StartCase> cases = {
        {"1234 at 190", 1234, 190, 166},
        {"0 at 190", 0, 190, 184},
        {"-42 at 100", -42, 100, 82},
        {"would start left of the page", 123456, 20, 0},
    };
    for (const StartCase& c : cases) {
        SetUp();
        drawNumberRight(game(), 5, c.length, c.x, 0, kInk, -1);
        const int start = c.length < 0 ? firstColumn(5, 3) : firstColumn(5, 0);
        EXPECT_EQ(start, c.expectedStart) << c.what;
    }
    SetUp();
    drawNumberRight(game(), 5, 1234, 190, 0, kInk, -1);
    EXPECT_EQ(lastColumn(5, 0), 188);
}

TEST_F(FontTest, TypedTextsStartWhereTheirRulesSay) {
    typeText(game(), std::string(10, 'A').c_str(), -1, 0, kInk, -1);
    EXPECT_EQ(firstColumn(0, 0), 138);
    typeText(game(), "A", 77, 20, kInk, -1);
    EXPECT_EQ(firstColumn(0, 20), 77);
    typeTextShadowed(game(), std::string(20, 'A').c_str(), 30, 260, 40, kInk, -1);
    EXPECT_EQ(firstColumn(0, 40), 85);
    typeTextShadowed(game(), std::string(20, 'A').c_str(), 100, 110, 60, kInk, -1);
    EXPECT_EQ(firstColumn(0, 60), 100);  // too wide: starts at the left column
}

TEST_F(FontTest, TypingPausesBeforeEachColumnAndEachSpace) {
    platform().recordScreens = true;
    typeText(game(), "A B", 0, 0, kInk, -1);
    EXPECT_EQ(platform().delays, std::vector<int>(11, kTypingDelayMs));
    const auto& shots = platform().screensAtDelays;
    ASSERT_EQ(shots.size(), 11u);
    auto litColumns = [](const Page& shown) {
        int lit = 0;
        for (int x = 0; x < kScreenWidth; ++x) lit += shown[x] == kInk;
        return lit;
    };
    const int expectedLit[11] = {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(litColumns(shots[i]), expectedLit[i]) << i;
    EXPECT_EQ(firstColumn(0, 7), 0);
    EXPECT_EQ(lastColumn(0, 7), 13);  // 6 + 3, then five columns
}

TEST_F(FontTest, EmptyTextsDrawNothingAndTypeWithoutPause) {
    EXPECT_EQ(drawText(game(), 0, "", -1, 0, kInk, 7), 0);
    typeText(game(), "", -1, 0, kInk, 7);
    typeTextShadowed(game(), "", 0, 319, 0, kInk, 7);
    EXPECT_TRUE(platform().delays.empty());
    EXPECT_EQ(countPixels(0, kUntouched), kPageSize);
}

// The shadow goes one right and one down; the glyph's later columns cover
// what of it falls inside the cell, lit pixels always, a background too.
TEST_F(FontTest, ShadowStaysOnlyWhereLaterColumnsDoNotCoverIt) {
    typeTextShadowed(game(), "A", 0, 12, 0, kInk, -1);  // starts at 3
    for (int y = 0; y <= 9; ++y)
        for (int x = 0; x <= 10; ++x) {
            const bool lit = x >= 3 && x <= 7 && y <= 7;
            const bool shadow = !lit && x >= 4 && x <= 8 && y >= 1 && y <= 8;
            ASSERT_EQ(pixel(0, x, y), lit ? kInk : shadow ? 0 : kUntouched) << x << ", " << y;
        }

    struct Case {
        const char* text;
        int background;
        int x, y;  // relative to the glyph's top left
        uint8_t expected;
    };
    const std::vector<Case> cases = {
        {"a", -1, 1, 1, 0},     // on an unlit pixel of the cell
        {"a", 5, 1, 1, 5},      // painted over by the next column's background
        {"b", 5, 5, 8, 0},      // below and right of the cell
        {"c", -1, 1, 1, kInk},  // a lit pixel covers it
        {"c", -1, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        typeTextShadowed(game(), c.text, 100, 105, 50, kInk, c.background);  // starts at 100
        EXPECT_EQ(pixel(0, 100 + c.x, 50 + c.y), c.expected) << c.text << " " << c.background;
    }
}

TEST_F(FontTest, PlainTypingCastsNoShadow) {
    typeText(game(), "c", 10, 10, kInk, -1);
    EXPECT_EQ(countPixels(0, kInk), 2);
    EXPECT_EQ(countPixels(0, 0), 0);
}

// Nothing is clipped by the callers, but no pixel lands off the page, on
// another row or in the next page.
TEST_F(FontTest, PixelsOffThePageAreNotWritten) {
    drawText(game(), 4, "AA", 318, 0, kInk, 7);
    EXPECT_EQ(pixel(4, 318, 0), kInk);
    EXPECT_EQ(pixel(4, 319, 7), kInk);
    EXPECT_EQ(pixel(4, 0, 1), kUntouched);
    drawText(game(), 4, "AB", 310, 196, kInk, 7);
    drawNumber(game(), 4, 88, -8, 100, kInk, 7);
    EXPECT_EQ(pixel(4, 319, 99), kUntouched);
    EXPECT_EQ(pixel(4, 2, 100), kInk);
    EXPECT_EQ(pixel(4, 3, 100), kUntouched);
    EXPECT_EQ(countPixels(5, kUntouched), kPageSize);
    EXPECT_EQ(countPixels(3, kUntouched), kPageSize);

    typeTextShadowed(game(), "AAAA", 300, 340, 195, kInk, -1);  // starts at 308
    EXPECT_EQ(pixel(0, 318, 199), kInk);
    EXPECT_EQ(pixel(0, 319, 199), 0);
    EXPECT_EQ(pixel(0, 0, 196), kUntouched);
}

TEST_F(FontTest, FontFileFillsTheTableAsFarAsItGoes) {
    std::vector<uint8_t> longer = testFont();
    longer.resize(3000, 0x1F);
    longer[0] = 0x03;
    writeDataFile("LONG.FNT", longer);
    loadFont(game(), "LONG.FNT");
    EXPECT_TRUE(std::equal(game().fontTable.begin(), game().fontTable.end(), longer.begin()));

    writeDataFile("SHORT.FNT", std::vector<uint8_t>(12, 0x1F));
    loadFont(game(), "SHORT.FNT");
    EXPECT_EQ(game().fontTable[11], 0x1F);
    EXPECT_EQ(game().fontTable[12], 0);
    EXPECT_EQ(std::count(game().fontTable.begin(), game().fontTable.end(), 0), 2048 - 12);

    loadFont(game(), "NONE.FNT");
    EXPECT_EQ(game().fontTable[11], 0x1F);
}

TEST_F(FontTest, BlankFontDrawsOnlyBackgroundCells) {
    rebuild(dataDir(), false);  // a fresh game: its font table is all zero
    for (int page = 0; page <= 5; ++page) std::fill_n(game().page(page), kPageSize, kUntouched);
    drawText(game(), 4, "AB", 0, 0, kInk, 7);
    EXPECT_EQ(countPixels(4, kInk), 0);
    EXPECT_EQ(countPixels(4, 7), 80);
}

}  // namespace
