/*
 * Writes small picture files to the data folder, loads them and checks the pages, the palette and
 * the box size. A full picture is decoded into a load page, usually 5, and copied from there to
 * its target page. A box goes in two calls: loadBoxFile stages its pixels and stores its size in
 * game().screen, and the caller passes that size to drawBox with a position. Raw pictures are
 * copied straight into a page. The tests fill pages with 0xEE beforehand, so that bytes which
 * should stay untouched can be told apart.
 */
#include "screen/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/GameFixture.h"
#include "support/PcxBytes.h"

namespace {

std::vector<uint8_t> repeated(size_t count, uint8_t value) { return std::vector<uint8_t>(count, value); }

// Takes the first part by value, so it can be extended and returned without changing the caller's
// vector.
std::vector<uint8_t> joined(std::vector<uint8_t> first, const std::vector<uint8_t>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class PicturesTest : public GameFixture {
protected:
    // Pages 1..5 and the screen with content that no loader writes.
    void fillAllPages(uint8_t value) {
        for (int page = 0; page <= 5; ++page) std::fill_n(game().page(page), kPageSize, value);
    }
    uint8_t pixel(int page, int x, int y) { return game().page(page)[y * kScreenWidth + x]; }
    std::vector<uint8_t> pageBytes(int page) { return std::vector<uint8_t>(game().page(page), game().page(page) + kPageSize); }
    int countPixels(int page, uint8_t value) { return static_cast<int>(std::count(game().page(page), game().page(page) + kPageSize, value)); }

    // The stream alone, without the palette marker after it.
    void loadEncoded(const std::vector<uint8_t>& encoded) {
        writeDataFile("TEST.MCP", mcpFile(encoded, Palette{}, false));
        // Stages in page 5 and copies to page 4; the final 0 leaves the palette alone.
        loadPicture(game(), 5, 4, "TEST.MCP", 0);
    }
};

// The expected pixels must reach the end of the stream, because the test also checks that the
// pixel right after them is still 0xEE.
struct DecodeCase {
    const char* what;
    std::vector<uint8_t> encoded;
    int offset;                     // first pixel checked
    std::vector<uint8_t> expected;  // pixels from there on
};

TEST_F(PicturesTest, DecodesRunsAndLiterals) {
    // A byte from 0xC1 up holds a count in its low six bits and is followed by the colour: 0xC5
    // 0x07 is five pixels of 7. Lower bytes, 0xC0 included, are single pixels. In the longest run
    // 0xFF covers pixels 0 to 62, so the check starts on its last pixel. In the row end case the
    // four nines cover pixels 318 to 321, two on each side of the border.
    const std::vector<DecodeCase> cases = {
        {"run of five", {0xC5, 0x07, 0x03}, 0, {7, 7, 7, 7, 7, 3}},
        {"0xC0 is one pixel of colour 192", {0xC0, 0x05}, 0, {192, 5}},
        {"0xC1 escapes a colour above 192", {0xC1, 0xFF, 0xC1, 0xC1}, 0, {255, 193}},
        {"a run may have colour 0", {0x09, 0xC3, 0x00, 0x09}, 0, {9, 0, 0, 0, 9}},
        {"longest run is 63", {0xFF, 0x04, 0x06}, 62, {4, 6}},
        {"a run crosses a row end", joined(repeated(318, 1), {0xC4, 0x09, 0x02}), 317, {1, 9, 9, 9, 9, 2}},
    };
    for (const DecodeCase& c : cases) {
        fillAllPages(0xEE);
        loadEncoded(c.encoded);
        const std::vector<uint8_t> page = pageBytes(4);
        const std::vector<uint8_t> got(page.begin() + c.offset, page.begin() + c.offset + static_cast<int>(c.expected.size()));
        EXPECT_EQ(got, c.expected) << c.what;
        // Nothing else is decoded after the stream ends.
        EXPECT_EQ(page[c.offset + c.expected.size()], 0xEE) << c.what;
    }
}

TEST_F(PicturesTest, SixtyFourThousandLiteralsDecodeToThemselves) {
    std::vector<uint8_t> encoded(kPageSize);
    // The remainder stays within 0 to 192, so no byte is read as a count and the page must equal
    // the encoded data byte for byte.
    for (int i = 0; i < kPageSize; ++i) encoded[i] = static_cast<uint8_t>(i % 193);
    loadEncoded(encoded);
    EXPECT_EQ(pageBytes(4), encoded);
    EXPECT_EQ(pageBytes(5), encoded);  // staged in the load page
}

TEST_F(PicturesTest, ShortStreamRunsIntoThePaletteMarker) {
    fillAllPages(0xEE);
    // The stream ends in a count of three without a colour, so the decoder takes the palette
    // marker 0x0C for it. That gives 0x0C in pixels 1 to 3, and the palette behind it is not
    // decoded.
    writeDataFile("MARK.MCP", mcpFile({0x05, 0xC3}, Palette{}));
    loadPicture(game(), 5, 4, "MARK.MCP", 0);
    EXPECT_EQ(pixel(4, 0, 0), 5);
    EXPECT_EQ(pixel(4, 3, 0), 0x0C);
    EXPECT_EQ(pixel(4, 4, 0), 0xEE);
}

TEST_F(PicturesTest, RunAtThePicturesEndIsCut) {
    fillAllPages(0xEE);
    // Leaves two pixels free at the end: the run of five sevens is cut to two and the run of
    // eights finds no room at all.
    loadEncoded(joined(repeated(kPageSize - 2, 1), {0xC5, 0x07, 0xC5, 0x08}));
    EXPECT_EQ(pixel(4, 317, 199), 1);
    EXPECT_EQ(pixel(4, 318, 199), 7);
    EXPECT_EQ(pixel(4, 319, 199), 7);
    // Page 5, the load page, follows page 4 in memory: an overrun would
    // show there.
    EXPECT_EQ(pixel(5, 0, 0), 1);
    EXPECT_EQ(pixel(5, 2, 0), 1);
}

TEST_F(PicturesTest, CountWithoutColourAtTheStreamsEndIsDropped) {
    fillAllPages(0xEE);
    // 0xC9 announces nine pixels, but no colour byte follows, so not a single one is written.
    loadEncoded({0x05, 0xC9});
    EXPECT_EQ(pixel(4, 0, 0), 5);
    EXPECT_EQ(pixel(4, 1, 0), 0xEE);
}

TEST_F(PicturesTest, EncodedPartLongerThanThePageIsCutAtThePageEnd) {
    Palette palette{};
    palette[0] = 255;
    writeDataFile("LONG.MCP", mcpFile(joined(repeated(kPageSize, 1), repeated(5000, 2)), palette));
    fillAllPages(0xEE);
    // The target is page 3 so that page 4, still 0xEE, shows that nothing was copied beyond the
    // target.
    loadPicture(game(), 5, 3, "LONG.MCP", 1);
    EXPECT_EQ(countPixels(3, 1), kPageSize);
    EXPECT_EQ(countPixels(5, 1), kPageSize);
    EXPECT_EQ(pixel(4, 0, 0), 0xEE);
    EXPECT_EQ(game().screen.palette[0], 63);  // still the file's last 768 bytes
}

// No encoder writes a 320 x 200 picture this long; it is read only as far
// as the longest real one could go, so its palette is out of reach.
TEST_F(PicturesTest, OverlongFileDecodesItsStartAndKeepsThePalette) {
    Palette palette;
    palette.fill(255);
    writeDataFile("HUGE.MCP", mcpFile(repeated(200000, 0x21), palette));
    // The file's palette bytes of 255 would become 63, so a surviving 17 shows that none were
    // taken.
    game().screen.palette.fill(17);
    loadPicture(game(), 5, 4, "HUGE.MCP", 1);
    EXPECT_EQ(countPixels(4, 0x21), kPageSize);
    EXPECT_EQ(game().screen.palette[0], 17);
}

TEST_F(PicturesTest, PaletteComponentsAreScaledDown) {
    Palette palette{};
    // Scaling is value * 63 / 255, rounded down: 128 gives 31.6 and becomes 31, 4 gives 0.99 and
    // becomes 0. Dividing by four instead would give 32 and 1, so these values tell the two apart.
    const std::vector<std::pair<uint8_t, uint8_t>> conversions = {
        {255, 63}, {252, 62}, {128, 31}, {5, 1}, {4, 0}, {0, 0}};
    // Filled backwards from entry 765, near the palette's end, so that a palette read from a
    // shifted position in the file would show.
    for (size_t i = 0; i < conversions.size(); ++i) palette[765 - i] = conversions[i].first;
    writeDataFile("PAL.MCP", mcpFile({0x01}, palette));
    game().screen.palette.fill(50);

    loadPicture(game(), 5, 4, "PAL.MCP", 1);

    for (size_t i = 0; i < conversions.size(); ++i)
        EXPECT_EQ(game().screen.palette[765 - i], conversions[i].second) << int{conversions[i].first};
    // The file holds 0 here, so the 50 set before the load must be gone: the whole palette is
    // replaced, not just its nonzero entries.
    EXPECT_EQ(game().screen.palette[767], 0);
    // The DAC waits for applyPalette.
    EXPECT_EQ(std::count(platform().dac(), platform().dac() + 768, 0), 768);
}

TEST_F(PicturesTest, WithoutPaletteFlagThePaletteStays) {
    Palette palette;
    palette.fill(200);
    writeDataFile("PAL.MCP", mcpFile({0xC3, 0x04}, palette));
    Palette old;
    old.fill(17);
    // Only a flag of 1 loads the palette; 2 counts as no, not as true. The pixels are loaded
    // either way.
    for (int flag : {0, 2}) {
        game().screen.palette = old;
        loadPicture(game(), 5, 4, "PAL.MCP", flag);
        EXPECT_EQ(game().screen.palette, old) << flag;
        EXPECT_EQ(pixel(4, 2, 0), 4) << flag;
    }
}

TEST_F(PicturesTest, MissingOrTooShortPictureChangesNothing) {
    // A header of 128 bytes and a palette of 768 take 896 bytes, so this file is one short of
    // holding even those.
    writeDataFile("SHORT.MCP", repeated(895, 0xC1));
    for (const char* name : {"NONE.MCP", "SHORT.MCP"}) {
        fillAllPages(0xEE);
        game().screen.palette.fill(33);
        loadPicture(game(), 5, 4, name, 1);
        EXPECT_EQ(countPixels(4, 0xEE), kPageSize) << name;
        // The load page must be untouched too, so the size has to be checked before any decoding
        // starts.
        EXPECT_EQ(countPixels(5, 0xEE), kPageSize) << name;
        EXPECT_EQ(game().screen.palette[0], 33) << name;
    }
}

TEST_F(PicturesTest, FileNamesAreMatchedWithoutRegardToCase) {
    writeDataFile("eisk0.mcp", mcpFile({0xC2, 0x0B}, Palette{}));
    // The file is stored in lower case and asked for in upper case, which matters on file systems
    // that tell the two apart.
    loadPicture(game(), 5, 1, "EISK0.MCP", 0);
    EXPECT_EQ(pixel(1, 1, 0), 11);
}

// A picture written by another program's PCX encoder (see the fixtures'
// README for how it was made and what it shows).
TEST_F(PicturesTest, PictureFromAnotherEncoderLoadsAsItWasDrawn) {
    // Goes from this source file up to the tests folder, so the fixture is found whatever the
    // working directory is.
    const std::filesystem::path fixture = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "MAGICK.MCP";
    std::ifstream in(fixture, std::ios::binary);
    ASSERT_TRUE(in) << fixture;
    writeDataFile("MAGICK.MCP", std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));

    loadPicture(game(), 5, 4, "MAGICK.MCP", 1);

    const Palette& palette = game().screen.palette;
    // Mismatches are counted and reported once, because a wrong decode could fail on up to 192,000
    // components.
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            // The upper 190 rows consist of bands 40 pixels wide, which encode as runs; in the
            // last ten the index changes with every pixel.
            const int index = y < 190 ? (x / 40 + y) % 250 : (x * 3 + y) % 250;
            // Colours are compared instead of palette indices, as another encoder may number its
            // palette differently. Index 100 stands for 17 * 4 = 68, 17 * 6 = 102 and 51 * 4 =
            // 204, and the 68 is loaded as 68 * 63 / 255 = 16.
            const int expected[3] = {17 * (index % 16), 17 * (index / 16), 51 * (index % 6)};
            const int shown = pixel(4, x, y);
            for (int c = 0; c < 3; ++c)
                if (palette[shown * 3 + c] != expected[c] * 63 / 255) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

class BoxTest : public PicturesTest {};

TEST_F(BoxTest, BoxAtTwentyTwentyCoversExactlyItsRectangle) {
    std::vector<uint8_t> pixels(40 * 3);
    // Every seventh pixel is 0, to show that colour 0 is drawn like any other and doesn't let the
    // background through.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 7 == 0 ? 0 : static_cast<uint8_t>(i);
    writeDataFile("BOX.MCB", mcbFile(40, 3, encodeRuns(pixels)));
    fillAllPages(0xEE);

    loadBoxFile(game(), 5, "BOX.MCB");
    ASSERT_EQ(game().screen.boxWidth, 40);
    ASSERT_EQ(game().screen.boxHeight, 3);
    ASSERT_EQ(game().screen.boxPixelCount, 120u);
    // Copies from page 5 to the screen. The staged pixels lie one after another without page-wide
    // rows, so drawBox needs the width to know where a row ends.
    drawBox(game(), 5, 0, game().screen.boxPixelCount, game().screen.boxWidth, 20, 20);

    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool inside = x >= 20 && x <= 59 && y >= 20 && y <= 22;
            const uint8_t expected = inside ? pixels[(y - 20) * 40 + (x - 20)] : 0xEE;
            ASSERT_EQ(pixel(0, x, y), expected) << x << ", " << y;
        }
}

TEST_F(BoxTest, HeaderGivesTheSizeFromItsCorners) {
    // Corners are inclusive: 109 - 100 + 1 = 10 wide and 53 - 50 + 1 = 4 high. The corner position
    // itself has no effect on staging, which starts at the page's first pixel.
    std::vector<uint8_t> file = pictureHeader(100, 50, 109, 53);
    file.push_back(0x01);
    writeDataFile("B.MCB", file);
    loadBoxFile(game(), 4, "B.MCB");
    EXPECT_EQ(game().screen.boxWidth, 10);
    EXPECT_EQ(game().screen.boxHeight, 4);
    EXPECT_EQ(game().screen.boxPixelCount, 40u);
    EXPECT_EQ(pixel(4, 0, 0), 0x01);
}

TEST_F(BoxTest, RunsCrossTheBoxsRowEnds) {
    // Six threes and two fives at a width of 4 make the rows 3 3 3 3 and 3 3 5 5.
    writeDataFile("RUN.MCB", mcbFile(4, 2, {0xC6, 0x03, 0xC2, 0x05}));
    fillAllPages(0xEE);
    loadBoxFile(game(), 5, "RUN.MCB");
    drawBox(game(), 5, 4, game().screen.boxPixelCount, game().screen.boxWidth, 10, 10);
    // Six pixels from x = 9, one more than the box on either side, so a row that is shifted or too
    // long shows.
    const std::vector<uint8_t> top(game().page(4) + 10 * kScreenWidth + 9, game().page(4) + 10 * kScreenWidth + 15);
    const std::vector<uint8_t> below(game().page(4) + 11 * kScreenWidth + 9, game().page(4) + 11 * kScreenWidth + 15);
    EXPECT_EQ(top, (std::vector<uint8_t>{0xEE, 3, 3, 3, 3, 0xEE}));
    EXPECT_EQ(below, (std::vector<uint8_t>{0xEE, 3, 3, 5, 5, 0xEE}));
}

TEST_F(BoxTest, MissingOrHeaderlessBoxKeepsThePreviousBox) {
    writeDataFile("BOX.MCB", mcbFile(40, 3, {0xFF, 0x06, 0xFF, 0x06}));
    // One byte less than the 128 of a header, so no size can be read from it.
    writeDataFile("TINY.MCB", repeated(127, 0x20));
    loadBoxFile(game(), 5, "BOX.MCB");
    const std::vector<uint8_t> staged = pageBytes(5);
    for (const char* name : {"NONE.MCB", "TINY.MCB"}) {
        loadBoxFile(game(), 5, name);
        EXPECT_EQ(game().screen.boxWidth, 40) << name;
        EXPECT_EQ(game().screen.boxHeight, 3) << name;
        EXPECT_EQ(game().screen.boxPixelCount, 120u) << name;
        EXPECT_EQ(pageBytes(5), staged) << name;
    }
}

TEST_F(BoxTest, BoxLoadedForTheScreenSetsOnlyItsSize) {
    writeDataFile("BOX.MCB", mcbFile(7, 2, {0xCE, 0x06}));
    fillAllPages(0xEE);
    // Page 0 is the screen and is not used for staging: the size becomes 7 * 2 = 14, but no page
    // receives the pixels.
    loadBoxFile(game(), 0, "BOX.MCB");
    EXPECT_EQ(game().screen.boxPixelCount, 14u);
    for (int page = 0; page <= 5; ++page) EXPECT_EQ(countPixels(page, 0xEE), kPageSize) << page;
}

struct OffPageBox {
    const char* what;
    int x;
    int y;
    int expectedWritten;
};

// A 40 x 20 box of colour 6: whatever of it falls off the page is skipped,
// never wrapped onto the next row or into the next page.
TEST_F(BoxTest, PixelsOffThePageAreSkipped) {
    writeDataFile("BOX.MCB", mcbFile(40, 20, encodeRuns(repeated(800, 6))));
    // The counts are the visible part. At 300, 190 there remain 20 columns and 10 rows; at -10, -5
    // the box loses 10 columns and 5 rows, leaving 30 by 15.
    const std::vector<OffPageBox> cases = {
        {"bottom right", 300, 190, 20 * 10},
        {"top left", -10, -5, 30 * 15},
        {"right of the page", 320, 0, 0},
        {"below the page", 0, 200, 0},
        {"far off", -30000, 30000, 0},
    };
    for (const OffPageBox& c : cases) {
        fillAllPages(0xEE);
        loadBoxFile(game(), 5, "BOX.MCB");
        drawBox(game(), 5, 4, game().screen.boxPixelCount, game().screen.boxWidth, c.x, c.y);
        EXPECT_EQ(countPixels(4, 6), c.expectedWritten) << c.what;
        EXPECT_EQ(countPixels(3, 0xEE), kPageSize) << c.what;
        // Pixels wrapped past the right edge would land at the start of the next row. The limit of
        // 199 keeps that row on the page.
        if (c.x > 0 && c.y >= 0 && c.y < 199) {
            EXPECT_EQ(pixel(4, 0, c.y + 1), 0xEE) << c.what;
        }
    }
}

TEST_F(BoxTest, WidthZeroDrawsNothing) {
    fillAllPages(0xEE);
    game().page(5)[0] = 0x07;
    // The count of 100 alone must not cause any drawing; a width of zero or less gives no rows to
    // place pixels in.
    drawBox(game(), 5, 4, 100, 0, 20, 20);
    drawBox(game(), 5, 4, 100, -3, 20, 20);
    EXPECT_EQ(countPixels(4, 0xEE), kPageSize);
}

TEST_F(BoxTest, ReversedCornersMakeAHugeBoxThatStaysOnThePage) {
    // 5 - 10 + 1 is -4, which as an unsigned 16-bit number is 65,536 - 4.
    std::vector<uint8_t> file = pictureHeader(10, 10, 5, 5);  // width and height wrap to 65,532
    const std::vector<uint8_t> pixels = encodeRuns(repeated(2000, 9));
    file.insert(file.end(), pixels.begin(), pixels.end());
    writeDataFile("BAD.MCB", file);
    fillAllPages(0xEE);
    loadBoxFile(game(), 5, "BAD.MCB");
    EXPECT_EQ(game().screen.boxWidth, 65532);
    // The 2,000 encoded pixels all belong to the box's first row, of which only x = 0 to 319 is on
    // the page; the rest must not run on into row 101.
    drawBox(game(), 5, 4, game().screen.boxPixelCount, game().screen.boxWidth, 0, 100);
    EXPECT_EQ(countPixels(4, 9), 320);  // the first row's part on the page
    EXPECT_EQ(countPixels(3, 0xEE), kPageSize);
}

// Raw pictures have neither header nor runs: the file's bytes are the pixels, from the top left
// on.
TEST_F(PicturesTest, RawPictureFillsThePageAsFarAsTheFileGoes) {
    std::vector<uint8_t> whole(kPageSize);
    for (int i = 0; i < kPageSize; ++i) whole[i] = static_cast<uint8_t>(i * 7);
    writeDataFile("EISK82.PIC", whole);
    writeDataFile("SHORT.PIC", repeated(1000, 3));
    writeDataFile("LONG.PIC", repeated(kPageSize + 500, 4));

    fillAllPages(0xEE);
    loadRawPicture(game(), 5, "EISK82.PIC");
    EXPECT_EQ(pageBytes(5), whole);

    // The file ends after 1,000 bytes, and the remainder of the page keeps its old content instead
    // of being cleared.
    loadRawPicture(game(), 2, "SHORT.PIC");
    EXPECT_EQ(countPixels(2, 3), 1000);
    EXPECT_EQ(countPixels(2, 0xEE), kPageSize - 1000);

    loadRawPicture(game(), 3, "LONG.PIC");
    EXPECT_EQ(countPixels(3, 4), kPageSize);
    // Page 4 has not been loaded in this test, so the 500 surplus bytes would show up here.
    EXPECT_EQ(countPixels(4, 0xEE), kPageSize);

    // The screen is refused as a target even though the file exists and has the right size.
    loadRawPicture(game(), 0, "EISK82.PIC");
    loadRawPicture(game(), 1, "NONE.PIC");
    EXPECT_EQ(countPixels(0, 0xEE), kPageSize);
    EXPECT_EQ(countPixels(1, 0xEE), kPageSize);
}

}  // namespace
