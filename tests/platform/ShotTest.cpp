/*
 * Checks the pictures the platform writes, both the 320 x 200 game screen and the 640 x 400 text
 * screen. Shots go through a real PNG file in a temporary folder and are decoded again with
 * libpng, so the tests compare what a viewer would see. One scene is played twice from the same
 * script to show that shots are reproducible byte for byte.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/PngShot.h"
#include "platform/TextScreen.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error, so callers must check for that
// before comparing.
std::vector<uint8_t> fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Returns an image without pixels when reading fails; the size checks in the tests then report it.
RgbImage decodePng(const fs::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    RgbImage image;
    if (!png_image_begin_read_from_file(&png, path.string().c_str())) return image;
    // Must be set before the buffer is sized, since PNG_IMAGE_SIZE depends on it. It makes libpng
    // deliver three bytes per pixel whatever the file stores.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return RgbImage{};
    return image;
}

TEST(PngShot, DacComponentsSpanTheWholeRange) {
    // The expected values fit v * 4 + v / 16 on the low six bits: 32 gives 128 + 2 = 130 and 63
    // gives 252 + 3 = 255. Higher bits are dropped, so 127 acts as 63 and 64 as 0.
    const std::pair<uint8_t, uint8_t> cases[] = {{0, 0}, {1, 4}, {32, 130}, {62, 251}, {63, 255}, {64 + 63, 255}, {64, 0}};
    for (const auto& [component, expected] : cases) EXPECT_EQ(dacComponentTo8Bit(component), expected) << int(component);
}

TEST(PngShot, ShowsPageZeroThroughTheDac) {
    TempDir dir;
    HeadlessPlatform platform(dir.path(), dir.path(), false);
    uint8_t dac[768] = {};
    dac[3 * 7 + 0] = 63;  // colour 7: red
    dac[3 * 9 + 2] = 21;  // colour 9: dark blue
    platform.setDac(dac);
    platform.screen()[0] = 7;
    platform.screen()[199 * 320 + 319] = 9;
    const fs::path file = dir.path() / "shot.png";
    platform.writeShot(file.string());
    const RgbImage image = decodePng(file);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    // The first pixel is pure red and its neighbour black, which also shows that the order is red,
    // green, blue.
    EXPECT_EQ((std::vector<uint8_t>(image.pixels.begin(), image.pixels.begin() + 6)),
              (std::vector<uint8_t>{255, 0, 0, 0, 0, 0}));
    // The last pixel of the page: a blue of 21 becomes 21 * 4 + 1 = 85.
    EXPECT_EQ((std::vector<uint8_t>(image.pixels.end() - 3, image.pixels.end())), (std::vector<uint8_t>{0, 0, 85}));
}

// A tiny scene: every click paints the clicked pixel's row in a colour that
// counts the clicks, and the script takes shots between the clicks.
std::vector<std::vector<uint8_t>> runScene(const fs::path& dir) {
    HeadlessPlatform platform(dir, dir, true);
    uint8_t dac[768];
    for (int i = 0; i < 768; ++i) dac[i] = static_cast<uint8_t>(i * 7 % 64);
    platform.setDac(dac);
    const std::string a = (dir / "a.png").string();
    const std::string b = (dir / "b.png").string();
    platform.loadScript("click 10 20\nshot " + a + "\nclick 30 40\nwait 500\nshot " + b + "\n");
    int clicks = 0;
    try {
        for (;;) {
            const LeftPressReading reading = platform.readLeftPress();
            if (reading.pressCount == 0) continue;
            ++clicks;
            // Painting happens before the next read, so the script cannot reach its shot line
            // first. The first shot has row 20 in colour 40; the second adds row 40 in colour 80.
            std::fill_n(platform.screen() + reading.y * 320, 320, static_cast<uint8_t>(clicks * 40));
        }
    } catch (const QuitRequested&) {
    }
    return {fileBytes(a), fileBytes(b)};
}

TEST(PngShot, SameScriptGivesTheSameBytes) {
    TempDir first, second;
    const auto one = runScene(first.path());
    const auto two = runScene(second.path());
    // Two missing files would compare equal, so both shots must exist before the runs are
    // compared. The last check rules out shots that ignore what was drawn between them.
    ASSERT_FALSE(one[0].empty());
    ASSERT_FALSE(one[1].empty());
    EXPECT_EQ(one, two);
    EXPECT_NE(one[0], one[1]);
}

TEST(TextScreen, DrawsTheFontsGlyphsInTallCells) {
    TempDir dir;
    TextFont bytes{};
    // The lowest bit is the leftmost pixel, so 0x01 lights column 0 and 0x10 column 4.
    bytes['A' * 8 + 0] = 0x01;  // top-left pixel
    bytes['A' * 8 + 7] = 0x10;  // bottom row, column 4
    {
        // The inner scope closes the stream, so the bytes are on disk before the font is loaded.
        std::ofstream font(dir.path() / "c_z88.fnt", std::ios::binary);
        font.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    const TextFont font = loadTextFont(FileStore(dir.path(), dir.path()));
    const RgbImage image = renderTextScreen({"", "xA"}, font);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    const auto lit = [&](int x, int y) { return image.pixels[(size_t(y) * 640 + x) * 3] != 0; };
    int count = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x) count += lit(x, y);
    // Cells are 8 x 16 with glyph rows doubled, so two font pixels become four. The A is in text
    // row 1, column 1: its top pixel lands at x 8, y 16 and 17, its bottom one at x 8 + 4, y 16 +
    // 14 and 15.
    EXPECT_EQ(count, 4);  // 'x' has no glyph in this font
    EXPECT_TRUE(lit(8, 16) && lit(8, 17));
    EXPECT_TRUE(lit(12, 30) && lit(12, 31));
}

TEST(TextScreen, MissingFontGivesBlankGlyphsAndShotsShowTheTextScreen) {
    TempDir dir;
    HeadlessPlatform platform(dir.path(), dir.path(), false);
    // From here the shot shows the text screen at its own size instead of page 0.
    platform.showTextScreen({"Sie scheinen"});
    const fs::path file = dir.path() / "text.png";
    platform.writeShot(file.string());
    const RgbImage image = decodePng(file);
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 400);
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](uint8_t v) { return v == 0; }));
}

}  // namespace
