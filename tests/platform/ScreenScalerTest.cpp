/*
 * Scales small made-up screens and checks the resulting pixels, with and without the stretch that
 * makes 200 rows 240 lines high. Most tests draw a whole screen through scaled(), which sizes the
 * output, asks which lines show all rows and fills them. The last one draws only the lines of some
 * changed rows over an older picture and compares that with a full redraw.
 */
#include "platform/ScreenScaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Platform.h"

namespace {

struct Scaled {
    ScaledSize size;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size.width + x]; }
};

// The rows given to linesShowingRows include both ends, hence kScreenHeight - 1. The last argument
// of scaleScreen is the length of an output line in pixels.
Scaled scaled(const std::vector<uint32_t>& screen, int scale, bool aspect) {
    Scaled out{scaledScreenSize(scale, aspect), {}};
    out.pixels.resize(size_t(out.size.width) * out.size.height);
    scaleScreen(screen.data(), scale, aspect, linesShowingRows(0, kScreenHeight - 1, scale, aspect), out.pixels.data(),
                out.size.width);
    return out;
}

// Every screen row, lit alone, covers 1.2 times its whole-pixel height: the
// blending spreads it evenly instead of giving some rows an extra line.
TEST(ScreenScaler, TheStretchKeepsEveryRowAsHighAsTheOthers) {
    for (int scale = 1; scale <= 4; ++scale) {
        // Steps of 7 reach row 196, then 197, 198 and 199 follow singly, so the bottom edge is
        // tested row by row.
        for (int row = 0; row < kScreenHeight; row += row < 196 ? 7 : 1) {
            std::vector<uint32_t> screen(kPageSize, 0xFF000000u);
            for (int x = 0; x < kScreenWidth; ++x) screen[row * kScreenWidth + x] = 0xFFFFFFFFu;
            const Scaled out = scaled(screen, scale, true);
            ASSERT_EQ(out.size.width, 320 * scale);
            ASSERT_EQ(out.size.height, 240 * scale);
            double lines = 0;
            // The row is white on black, so one colour byte of a line tells what share of it the
            // row has. At scale 2 the shares must add up to about 2.4 lines.
            for (int y = 0; y < out.size.height; ++y) lines += (out.at(0, y) & 0xFF) / 255.0;
            EXPECT_NEAR(lines, 1.2 * scale, 0.15) << "row " << row << " at scale " << scale;
        }
    }
}

// Columns are only ever widened: no pixel mixes with its left or right one.
TEST(ScreenScaler, ColumnsStaySharpAndWhole) {
    std::vector<uint32_t> screen(kPageSize);
    // All rows are alike, so blending them changes nothing and a wrong colour can only come from a
    // neighbouring column. For large x the product runs past 24 bits, but the alpha bits are all
    // set already.
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) screen[y * kScreenWidth + x] = 0xFF000000u | uint32_t(x * 0x010305);
    for (const bool aspect : {false, true}) {
        for (int scale = 1; scale <= 3; ++scale) {
            const Scaled out = scaled(screen, scale, aspect);
            for (int y = 0; y < out.size.height; ++y) {
                for (int x = 0; x < out.size.width; ++x) {
                    const uint32_t expected = 0xFF000000u | uint32_t(x / scale * 0x010305);
                    ASSERT_EQ(out.at(x, y), expected) << x << "," << y << " scale " << scale << " aspect " << aspect;
                }
            }
        }
    }
}

TEST(ScreenScaler, WithoutTheStretchEachPixelIsASquareOfWholePixels) {
    std::vector<uint32_t> screen(kPageSize);
    // The product wraps at 32 bits and the shift leaves 24, so the alpha stays whole.
    for (int i = 0; i < kPageSize; ++i) screen[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    const Scaled out = scaled(screen, 3, false);
    ASSERT_EQ(out.size.height, 600);
    // Output pixel (7, 4), for example, shows column 2 of row 1.
    for (int y = 0; y < out.size.height; ++y)
        for (int x = 0; x < out.size.width; ++x) ASSERT_EQ(out.at(x, y), screen[y / 3 * kScreenWidth + x / 3]);
}

// A change of some rows redraws only the lines that show them, and the
// picture comes out as if all of it had been drawn again.
TEST(ScreenScaler, RedrawingTheLinesOfChangedRowsGivesTheWholePicture) {
    std::vector<uint32_t> before(kPageSize), after(kPageSize);
    for (int i = 0; i < kPageSize; ++i) {
        before[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
        after[i] = 0xFF000000u | uint32_t(i * 40503u);
    }
    // The cases take in the first and the last row alone, the whole screen, and a span without the
    // stretch.
    const struct {
        int top, bottom, scale;
        bool aspect;
    } cases[] = {{0, 0, 4, true}, {199, 199, 4, true}, {7, 7, 1, true}, {50, 61, 3, true},
                 {120, 121, 2, true}, {0, 199, 4, true}, {33, 40, 3, false}};
    for (const auto& c : cases) {
        std::vector<uint32_t> changed = before;
        for (int i = c.top * kScreenWidth; i < (c.bottom + 1) * kScreenWidth; ++i) changed[i] = after[i];
        Scaled picture = scaled(before, c.scale, c.aspect);
        const LineSpan lines = linesShowingRows(c.top, c.bottom, c.scale, c.aspect);
        ASSERT_LT(lines.first, lines.end);
        // The output pointer is that of the first line to draw, not the top of the picture.
        scaleScreen(changed.data(), c.scale, c.aspect, lines, &picture.pixels[size_t(lines.first) * picture.size.width],
                    picture.size.width);
        // Comparing the whole picture also catches a line that shows a changed row but was left
        // out of the span.
        EXPECT_TRUE(picture.pixels == scaled(changed, c.scale, c.aspect).pixels)
            << "rows " << c.top << ".." << c.bottom << " at scale " << c.scale;
        // No more than the rows' own lines and a blended one on either side.
        const double rowLines = (c.aspect ? 1.2 : 1.0) * c.scale;
        // Rows 50 to 61 at scale 3 with the stretch allow 12 * 3.6 + 2 = 45.2, so at most 45
        // lines.
        EXPECT_LE(lines.end - lines.first, (c.bottom - c.top + 1) * rowLines + 2) << c.top;
    }
}

}  // namespace
