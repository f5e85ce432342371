// The artwork of the default data set: the PCX writer against the game's
// own loaders, the font source, and the generated pictures against the
// areas the scenes click, copy from and write on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "datagen/Catalogue.h"
#include "datagen/FontMaker.h"
#include "datagen/Palette.h"
#include "datagen/Pcx.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/world/TileTable.h"
#include "screen/Pictures.h"
#include "support/GameFixture.h"

namespace {

// The repository's data/, found from this file's place in the tree.
const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";

// A picture as the player gets it: decoded by the game onto a page.
struct Decoded {
    std::vector<uint8_t> pixels;  // 320 x 200; boxes drawn at their place
    // These defaults describe a full-page picture; decode() replaces them just for a box, whose
    // size and origin then become the bounds EveryAreaLiesOnItsPicture checks against.
    int width = 320, height = 200, x = 0, y = 0;
    // Takes page coordinates for boxes too and checks no range: x = 320 would quietly read the
    // first pixel of the next row, so callers clip to 0..319 and 0..199 first.
    uint8_t at(int px, int py) const { return pixels[size_t(py) * 320 + size_t(px)]; }
};

// Tests that decode pictures through the game use this fixture; tests of the encoder, the font or
// the tables alone use plain TEST and need no game.
class ArtTest : public GameFixture {
protected:
    // Fills a page before loading, so a pixel the loader left alone can be told from one it wrote.
    // It is not 0, because the tests read 0 as see-through.
    static constexpr uint8_t kUntouched = 0xEE;

    // Puts the bytes where the game finds its data, then picks the loader by the last four
    // characters of the name. The match is case-sensitive, and a name without .PIC or .MCB goes to
    // loadPicture. The game's palette keeps what the load set, which the round-trip test reads
    // afterwards.
    Decoded decode(const std::string& name, const std::vector<uint8_t>& bytes) {
        writeDataFile(name, bytes);
        Decoded result;
        const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (kind == ".PIC") {
            std::fill_n(game().page(5), kPageSize, kUntouched);
            loadRawPicture(game(), 5, name);
            result.pixels.assign(game().page(5), game().page(5) + kPageSize);
        } else if (kind == ".MCB") {
            // Page 0 is the one the box is drawn on, so it gets the fill; the box data itself goes
            // to page 5.
            std::fill_n(game().page(0), kPageSize, kUntouched);
            loadBoxFile(game(), 5, name);
            // The origin is looked up by file name, so a test box must borrow the name of a real
            // one to have a known place.
            const BoxOrigin origin = boxOrigin(name);
            // The box sizes in the game's screen state belong to the box loaded last, so they are
            // read after loadBoxFile and before anything else is loaded.
            result.width = game().screen.boxWidth;
            result.height = game().screen.boxHeight;
            result.x = origin.x;
            result.y = origin.y;
            drawBox(game(), 5, 0, game().screen.boxPixelCount, game().screen.boxWidth, origin.x, origin.y);
            // The whole page is kept, not just the box, so a test can also see pixels drawn
            // outside it.
            result.pixels.assign(game().page(0), game().page(0) + kPageSize);
        } else {
            std::fill_n(game().page(4), kPageSize, kUntouched);
            loadPicture(game(), 5, 4, name, 1);
            result.pixels.assign(game().page(4), game().page(4) + kPageSize);
        }
        return result;
    }

    // A picture of the catalogue, made from the repository's data/.
    const Decoded& picture(const std::string& name) {
        // Each picture is built and decoded once. The reference handed out stays valid while
        // further pictures are added, since a std::map does not move its elements; tests rely on
        // this when they hold one sheet and fetch another.
        auto found = pictures_.find(name);
        if (found != pictures_.end()) return found->second;
        BuildContext context{kSource, {}};
        for (const DataFile& file : catalogue())
            if (file.name == name) return pictures_[name] = decode(name, file.make(context));
        // An unknown name fails the test but still gives a black page of full size, so the caller
        // can go on reading pixels. The page is cached as well, so the same name is reported once
        // per run of the program.
        ADD_FAILURE() << name << " is not in the catalogue";
        return pictures_[name] = Decoded{std::vector<uint8_t>(kPageSize, 0)};
    }

    // Static because googletest makes a new fixture object for each test; a plain member would
    // have every test build its pictures again. Sharing is sound as long as a picture comes out
    // the same on every build, which PicturesComeOutTheSameEveryBuild checks.
    static std::map<std::string, Decoded> pictures_;
};

std::map<std::string, Decoded> ArtTest::pictures_;

bool isPicture(const std::string& name) {
    // The length check comes first because size() - 4 is unsigned and would wrap round to a huge
    // offset for a shorter name.
    const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
    return kind == ".MCP" || kind == ".MCB" || kind == ".PIC";
}

// Lets the area tests skip a picture that is not built, so that a missing one is reported by
// EveryAreaLiesOnItsPicture and not by each of them.
bool catalogued(const std::string& name) {
    for (const DataFile& file : catalogue())
        if (file.name == name) return true;
    return false;
}

double luminance(uint8_t index) {
    const Rgb c = masterPalette()[index];
    // The weights add up to 1, so a grey of 100 gives 100 and the result keeps the 0 to 255 scale
    // of the channels. The contrast limit of 60 is a little under a quarter of that scale.
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Counts both edges of the area, as its rectangles are inclusive. The area must hold at least one
// pixel, or there would be no entry to return.
uint8_t commonestColour(const Decoded& picture, Rect area) {
    std::map<uint8_t, int> counts;
    for (int y = area.y0; y <= area.y1; ++y)
        for (int x = area.x0; x <= area.x1; ++x) ++counts[picture.at(x, y)];
    // On a tie the lowest colour index wins: the map is sorted by index and max_element keeps the
    // first of equals.
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

// ---- The PCX writer, read back by the game's loaders ----

std::vector<uint8_t> trickyPixels(int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The row number modulo 4 picks the pattern. In the last one x / 70 * 64 + 0xC0 wraps
            // in a byte: x = 0..69 gives 0xC0, 70..139 gives 0x00, 140..209 gives 0x40. Each
            // stretch of 70 has to be split, for instance into 63 and 7.
            uint8_t& pixel = pixels[size_t(y) * width + x];
            if (y % 4 == 0) pixel = static_cast<uint8_t>(x + y);    // every value, 0xC0..0xFF as literals
            else if (y % 4 == 1) pixel = 0xC5;                      // a whole row of one run-like value
            else if (y % 4 == 2) pixel = x < width / 2 ? 0 : 0xFF;  // long runs meeting at the middle
            else pixel = static_cast<uint8_t>(x / 70 * 64 + 0xC0);  // runs longer than 63
        }
    return pixels;
}

// The loader scales the file's colours to the 0..63 range of VGA, rounding down: 255 becomes 63
// and 128 becomes 31. Comparing the first and third byte of an entry also shows red and blue
// changing places.
TEST_F(ArtTest, McpWriterOutputLoadsBackExactlyWithItsPalette) {
    const std::vector<uint8_t> pixels = trickyPixels(320, 200);
    const Decoded back = decode("ROUND.MCP", encodeMcp(pixels));
    EXPECT_EQ(back.pixels, pixels);
    for (int i = 0; i < 256; ++i) {
        const Rgb entry = masterPalette()[i];
        EXPECT_EQ(game().screen.palette[i * 3], entry.r * 63 / 255) << "entry " << i;
        EXPECT_EQ(game().screen.palette[i * 3 + 2], entry.b * 63 / 255) << "entry " << i;
    }
}

TEST_F(ArtTest, McbWriterOutputDrawsBackAtItsPlaceAndNowhereElse) {
    // At 37 x 9 the test pixels never take the value 0xEE, so a pixel the box failed to draw
    // cannot pass for a drawn one.
    const int width = 37, height = 9;  // odd width: rows are not padded
    const std::vector<uint8_t> pixels = trickyPixels(width, height);
    // The 20, 20 given to the writer has to agree with what boxOrigin() returns for EISB2.MCB,
    // since decode() draws the box there.
    const Decoded back = decode("EISB2.MCB", encodeMcb(pixels, width, height, 20, 20));
    ASSERT_EQ(back.width, width);
    ASSERT_EQ(back.height, height);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Inside the box the page position is shifted back by 20 to index the source rows,
            // which are 37 wide; everywhere else the fill must have survived. ASSERT stops at the
            // first wrong pixel instead of reporting thousands.
            const bool inside = x >= 20 && x < 20 + width && y >= 20 && y < 20 + height;
            const uint8_t expected = inside ? pixels[size_t(y - 20) * width + (x - 20)] : kUntouched;
            ASSERT_EQ(back.at(x, y), expected) << "at " << x << ", " << y;
        }
}

TEST(PcxWriter, RunsEndAtRowEndsAndNoCountIsEverC0) {
    // The test pixels have one spot where a careless writer would run on into the next row: row
    // 191 ends in 0xC0 and row 192 begins with it, as 0 + 192 is 0xC0.
    const std::vector<uint8_t> file = encodeMcp(trickyPixels(320, 200));
    // The PCX header takes 128 bytes and the encoded rows follow at once.
    size_t position = 128;
    for (int row = 0; row < 200; ++row) {
        int column = 0;
        while (column < 320) {
            // at() throws if the file ends too early, where [] would read past the end. A byte of
            // 0xC0 would be a run of length zero, so a single pixel of colour 0xC0 has to be
            // stored as 0xC1 0xC0.
            const uint8_t byte = file.at(position++);
            ASSERT_NE(byte, 0xC0) << "row " << row;
            if (byte > 0xC0) {
                // Two set top bits mark a run: the low six bits are its length, 63 at most, and
                // the next byte is the colour, which is skipped here. 0xC5 thus moves on five
                // columns.
                column += byte & 0x3F;
                ++position;
            } else {
                ++column;
            }
        }
        // A run that crossed the row end would carry the column past 320 and fail here.
        ASSERT_EQ(column, 320) << "a run crosses the end of row " << row;
    }
    // After the last row comes the marker byte 0x0C, then 256 colours of three bytes, 768 in all,
    // and nothing more.
    EXPECT_EQ(file.at(position), 0x0C);
    EXPECT_EQ(file.size(), position + 1 + 768);
}

TEST(PcxWriter, RefusesAPictureTooBusyForTheGamesStagingPage) {
    std::vector<uint8_t> noise(64000);
    // Neighbours differ, so there are no runs, and both values need a count byte in front of them.
    // Each pixel costs two bytes, 128000 for the picture, twice its plain size.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(0xC0 + i % 2);
    EXPECT_THROW(encodeMcp(noise), std::length_error);
}

// ---- The font ----

TEST(GameFont, EveryCharacterOfTheTextsHasItsOwnGlyph) {
    // The table is flat: character c has its eight rows, one byte each, from c * 8 on.
    const GlyphTable glyphs = readGlyphSheets(kSource / "font.txt");
    const std::string needed =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,!?:;-+'\"()/%><=*#"
        "\x81\x84\x8E\x94\x99\x9A\xE1";
    std::set<std::vector<uint8_t>> shapes;
    for (unsigned char c : needed) {
        // The loop variable is unsigned on purpose: bytes from 0x80 up would be negative in a
        // signed char and c * 8 would point before the table.
        const std::vector<uint8_t> shape(glyphs.begin() + c * 8, glyphs.begin() + c * 8 + 8);
        EXPECT_TRUE(std::any_of(shape.begin(), shape.end(), [](uint8_t row) { return row != 0; }))
            << "blank glyph for byte " << int(c);
        // insert() reports false when the same eight rows are already in the set, so pairs that
        // are easily drawn alike, such as O and 0, are caught.
        EXPECT_TRUE(shapes.insert(shape).second) << "byte " << int(c) << " looks like another character";
        // The upper three bits must be clear, which leaves the five low bits of each row for the
        // glyph.
        for (uint8_t row : shape) EXPECT_EQ(row & 0xE0, 0) << "byte " << int(c) << " is wider than 5 columns";
    }
    // The space is checked apart from the others, as it must be blank and would fail the test for
    // an empty glyph.
    const std::vector<uint8_t> blankSpace(glyphs.begin() + ' ' * 8, glyphs.begin() + ' ' * 8 + 8);
    EXPECT_EQ(blankSpace, std::vector<uint8_t>(8, 0));
}

TEST(GameFont, TheFontFileIsTheGlyphSheet) {
    const GlyphTable glyphs = readGlyphSheets(kSource / "font.txt");
    BuildContext context{kSource, {}};
    // The built file is the bare table, byte for byte, with no header or trailer.
    EXPECT_EQ(makeGameFont(context), std::vector<uint8_t>(glyphs.begin(), glyphs.end()));
}

TEST(ArtLettering, WordsOnPicturesKeepTheGamesSpelling) {
    const GlyphTable glyphs = readGlyphSheets(kSource / "font.txt");
    Canvas canvas(320, 40, glyphs);
    EXPECT_NO_THROW(drawLabel(canvas, "ALLES MOEGL. - 1. 2. 3. !", 0, 0, colour::kWhite));
    // Two literals are split because a hex escape swallows every hex digit after it: \xE1 followed
    // by E would be read as one number too large for a char. After \x94 no split is needed, as G
    // is not a hex digit. The last text shows that a line break is refused too.
    for (const char* text : {"ALLES M\x94GL.", "WEISSE STRA\xE1" "E", "\x9A" "BER", "GEFAHR\n"}) {
        EXPECT_THROW(drawLabel(canvas, text, 0, 0, colour::kWhite), std::invalid_argument) << text;
        EXPECT_THROW(drawTitle(canvas, text, 0, 0, ramp::kIce), std::invalid_argument) << text;
    }
}

// ---- The pictures against the scenes' areas ----

// The longest straight run of ink (outline) pixels inside the area, across
// and down.
std::pair<int, int> longestInkRuns(const Decoded& shown, Rect r) {
    // The two results are independent maxima, so the longest run across and the longest run down
    // may belong to different edges. Runs start again at zero on each row and column.
    int across = 0, down = 0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0, run = 0; x <= r.x1; ++x) {
            run = shown.at(x, y) == colour::kInk ? run + 1 : 0;
            across = std::max(across, run);
        }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0, run = 0; y <= r.y1; ++y) {
            run = shown.at(x, y) == colour::kInk ? run + 1 : 0;
            down = std::max(down, run);
        }
    return {across, down};
}

// A control is outlined: an ink edge at least half as long as its
// rectangle runs on it or just around it, and something is drawn inside.
TEST_F(ArtTest, EveryClickAreaHoldsAnOutlinedControl) {
    for (const PictureArea& area : pictureAreas()) {
        if (area.use != AreaUse::Click || !catalogued(area.picture)) continue;
        const Decoded& shown = picture(area.picture);
        const Rect r = area.rect;
        // Colours are gathered from the control's own rectangle, while the outline below may also
        // lie one pixel outside it.
        std::set<uint8_t> colours;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) colours.insert(shown.at(x, y));
        // Widened by one pixel and cut off at the page edges, because at() does not check its
        // range.
        const Rect around{std::max(r.x0 - 1, 0), std::max(r.y0 - 1, 0), std::min(r.x1 + 1, 319), std::min(r.y1 + 1, 199)};
        const auto [across, down] = longestInkRuns(shown, around);
        // Doubling the run avoids rounding down: for a width of 13 a run of 7 is needed, where
        // comparing with 13 / 2 would let 6 through. One long edge in either direction is enough
        // here; all four sides have their own test.
        EXPECT_TRUE(2 * across >= r.width() || 2 * down >= r.height())
            << area.picture << " " << area.name << ": no outline around the control";
        // An outline on a flat ground gives two colours, so a third is what shows that something
        // is drawn there.
        EXPECT_GE(colours.size(), 3u) << area.picture << " " << area.name << ": nothing drawn on the control";
    }
}

// The share of the side's length along which ink runs within two pixels of
// that side of the rectangle.
double inkAlongSide(const Decoded& shown, Rect r, int side) {
    const bool vertical = side == 0 || side == 1;  // left, right, top, bottom
    // Edge is the fixed coordinate of the side, an x for left and right and a y for top and
    // bottom; the other coordinate then walks along it.
    const int edge = side == 0 ? r.x0 : side == 1 ? r.x1 : side == 2 ? r.y0 : r.y1;
    const int from = vertical ? r.y0 : r.x0, to = vertical ? r.y1 : r.x1;
    int inked = 0;
    for (int along = from; along <= to; ++along) {
        bool found = false;
        // Looks at the five lines from two pixels outside the side to two inside. The search stops
        // at the first ink pixel, so a thick outline counts once per position.
        for (int across = edge - 2; across <= edge + 2 && !found; ++across) {
            const int x = vertical ? across : along, y = vertical ? along : across;
            // The range tests must stand before at(), since a side on the page border makes the
            // search step off the page.
            found = x >= 0 && x < 320 && y >= 0 && y < 200 && shown.at(x, y) == colour::kInk;
        }
        inked += found;
    }
    // Both ends belong to the side, hence the + 1; it also keeps the divisor above zero for a side
    // one pixel long.
    return double(inked) / (to - from + 1);
}

// The control fills its rectangle: its outline follows all four sides, so a
// control drawn smaller, larger or elsewhere than the table says fails
// here even where part of it still lies inside.
TEST_F(ArtTest, EveryClickAreaIsOutlinedAlongAllFourSides) {
    // The order must match the side numbers inkAlongSide() uses, 0 to 3, or failures would name
    // the wrong side.
    static const char* const kSide[] = {"left", "right", "top", "bottom"};
    for (const PictureArea& area : pictureAreas()) {
        if (area.use != AreaUse::Click || !catalogued(area.picture)) continue;
        const Decoded& shown = picture(area.picture);
        for (int side = 0; side < 4; ++side)
            EXPECT_GE(inkAlongSide(shown, area.rect, side), 0.4)
                << area.picture << " " << area.name << ": no outline along the " << kSide[side] << " side";
    }
}

TEST(ArtLayouts, EachAreaIsListedOnce) {
    // Tests ask for an area by picture and name through areaOf(), so a pair listed twice would
    // leave it open which rectangle is meant.
    std::set<std::pair<std::string, std::string>> seen;
    for (const PictureArea& area : pictureAreas())
        EXPECT_TRUE(seen.insert({area.picture, area.name}).second) << area.picture << " " << area.name << " twice";
}

TEST_F(ArtTest, EveryAreaLiesOnItsPicture) {
    for (const PictureArea& area : pictureAreas()) {
        if (!catalogued(area.picture)) {
            ADD_FAILURE() << area.picture << " has areas but is not in the catalogue";
            continue;
        }
        const Decoded& shown = picture(area.picture);
        const Rect r = area.rect;
        // Areas are given in page coordinates, so a box is measured from its origin. x1 and y1 are
        // the last pixels inside, so they must stay below origin plus size.
        EXPECT_TRUE(r.x0 >= shown.x && r.y0 >= shown.y && r.x1 < shown.x + shown.width && r.y1 < shown.y + shown.height)
            << area.picture << " " << area.name << " lies outside the picture";
    }
}

TEST_F(ArtTest, CopiedBlocksAreDrawnAndSheetBlocksMatchTheTileTable) {
    for (const PictureArea& area : pictureAreas()) {
        if (area.use != AreaUse::Copy || !catalogued(area.picture)) continue;
        const Decoded& shown = picture(area.picture);
        // A single pixel other than 0 counts as drawn; this finds blocks that were left out, not
        // poorly drawn ones.
        bool drawn = false;
        for (int y = area.rect.y0; y <= area.rect.y1; ++y)
            for (int x = area.rect.x0; x <= area.rect.x1; ++x) drawn |= shown.at(x, y) != 0;
        EXPECT_TRUE(drawn) << area.picture << " " << area.name << " is empty";
    }
    // The second half starts from the tile table: each of its blocks must appear among the copy
    // areas with exactly the same four edges, so moving a block in one place alone fails here.
    const TileTable table = readTileTable(kSource / "tiles.tsv");
    for (const SheetBlock& sheetBlock : table.blocks) {
        const std::string sheet = sheetBlock.sheet == Sheet::Terrain ? "EISK1.MCP" : "EISK2.MCP";
        const Rect expected = block(sheetBlock.x, sheetBlock.y, sheetBlock.width, sheetBlock.height);
        bool listed = false;
        for (const PictureArea& area : pictureAreas())
            listed |= area.picture == sheet && area.use == AreaUse::Copy && area.rect.x0 == expected.x0 &&
                      area.rect.y0 == expected.y0 && area.rect.x1 == expected.x1 && area.rect.y1 == expected.y1;
        EXPECT_TRUE(listed) << sheetBlock.name << " of " << sheet << " is not drawn as a block";
    }
}

// Edges are inclusive, so sharing one column is an overlap: 0..31 and 31..40 overlap, 0..31 and
// 32..40 do not.
bool overlap(Rect a, Rect b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

// A tile under a cut-out block would show the frame or die on the map.
TEST(ArtSheets, NoTileOfTheTableLiesUnderABlockTheScenesCutOut) {
    const TileTable table = readTileTable(kSource / "tiles.tsv");
    for (const TileEntry& tile : table.tiles) {
        const std::string sheet = tile.sheet == Sheet::Terrain ? "EISK1.MCP" : "EISK2.MCP";
        for (const PictureArea& area : pictureAreas())
            if (area.picture == sheet && area.use == AreaUse::Copy) {
                EXPECT_FALSE(overlap(tileArea(tile.tile), area.rect)) << tile.name << " lies under " << area.name;
            }
    }
}

TEST_F(ArtTest, GroundTilesAreOpaqueAndOverlayTilesSeeThrough) {
    const TileTable table = readTileTable(kSource / "tiles.tsv");
    for (const TileEntry& tile : table.tiles) {
        const bool terrain = tile.sheet == Sheet::Terrain;
        const Decoded& sheet = picture(terrain ? "EISK1.MCP" : "EISK2.MCP");
        const Rect r = tileArea(tile.tile);
        int clear = 0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) clear += sheet.at(x, y) == 0;
        // rfind() with position 0 can match at the start alone, so this is a prefix test. Vehicles
        // on the terrain sheet are judged as overlays, not as ground.
        const bool vehicle = tile.name.rfind("vehicle", 0) == 0;
        if (terrain && !vehicle) EXPECT_EQ(clear, 0) << "ground tile " << tile.name << " has holes";
        else if (tile.name == "unexplored") EXPECT_EQ(clear, 0) << "the fog lets the map show through";
        else {
            // Of the 1024 pixels of a tile at least 103 must be clear and at least one drawn.
            EXPECT_GT(clear, 32 * 32 / 10) << tile.name << " hides the cell below it";
            EXPECT_LT(clear, 32 * 32) << tile.name << " is empty";
        }
    }
}

// Counts pixels of colour 0 with both edges included. Callers compare the result with 0 for a
// solid area and with width times height for an empty one; the rectangle must lie on the page.
int clearPixels(const Decoded& shown, Rect r) {
    int clear = 0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) clear += shown.at(x, y) == 0;
    return clear;
}

// Frames are laid over goods and rows, so their inside is see-through; the
// dice and the battle signs are solid (sign 4 is laid over sign 2); the
// figures stand on the field with see-through around them.
TEST_F(ArtTest, FramesFiguresAndSignsAreSeeThroughWhereTheGameLaysThemOver) {
    const Decoded& overlay = picture("EISK2.MCP");
    for (const char* frame : {"shop frame", "goods depot mark", "depot frame"}) {
        const Rect r = areaOf("EISK2.MCP", frame);
        // Four pixels in from the edge every pixel must be clear, so a frame may be at most four
        // pixels thick.
        EXPECT_EQ(clearPixels(overlay, r.grown(-4)), r.grown(-4).width() * r.grown(-4).height()) << frame;
        // This rectangle is one pixel high, the top row of the frame, and it must have no gap.
        EXPECT_EQ(clearPixels(overlay, {r.x0, r.y0, r.x1, r.y0}), 0) << frame << " has a broken edge";
    }
    // The outermost pixels of a die are left out of the check, so its corners may be rounded.
    for (const char* die : {"die hit", "die miss"}) EXPECT_EQ(clearPixels(overlay, areaOf("EISK2.MCP", die).grown(-1)), 0) << die;
    for (const char* sheet : {"EISK59A.MCP", "EISK59C.MCP", "EISK59D.MCP"}) {
        const Decoded& shown = picture(sheet);
        // Signs are checked over their full rectangle. A clear pixel in sign 4 would let sign 2
        // show through where it is laid over it.
        for (const char* sign : {"icon 2", "icon 4"}) EXPECT_EQ(clearPixels(shown, areaOf(sheet, sign)), 0) << sheet << " " << sign;
        for (const PictureArea& area : pictureAreas()) {
            if (area.picture != sheet || area.name.rfind("row ", 0) != 0) continue;
            const int clear = clearPixels(shown, area.rect);
            // For a figure of 13 x 13 pixels, 169 in all, this asks for 43 to 148 clear ones, so
            // at least 21 belong to the figure.
            EXPECT_GT(clear, 13 * 13 / 4) << sheet << " " << area.name << " is not see-through around the figure";
            EXPECT_LT(clear, 13 * 13 - 20) << sheet << " " << area.name << " has no figure";
        }
    }
}

TEST_F(ArtTest, MouseArrowHasItsTipAtTheTopLeftPixel) {
    // The arrow sits in the 8 x 8 corner at the bottom left of the sheet: its top left pixel must
    // be drawn, its top right and bottom left ones clear.
    const Decoded& sheet = picture("EISK1.MCP");
    EXPECT_NE(sheet.at(0, 192), 0);
    EXPECT_EQ(sheet.at(7, 192), 0);
    EXPECT_EQ(sheet.at(0, 199), 0);
}

// Text the scenes write, in the colour they write it, must stand out from
// the ground under it.
TEST_F(ArtTest, TextColoursStandOutFromTheirGround) {
    // An area written in several colours has a line for each, and one ground must suit them all.
    // The prompt of FILE.MCP is written in both 0 and 255, so its ground needs a luminance between
    // 60 and 195.
    const struct {
        const char* picture;
        const char* area;
        uint8_t colour;
    } texts[] = {
        {"EISK0.MCP", "top line", 255},        {"EISK0.MCP", "pause word", 255},
        {"EISK0A.MCP", "top line", 255},       {"EISB2.MCB", "text", 255},
        {"EISB3.MCB", "text", 255},            {"EISB10.MCB", "text", 255},
        {"EISB11.MCB", "text", 255},           {"EISB40.MCB", "text", 255},
        {"EISB5.MCB", "castles", 255},         {"EISB5.MCB", "strong castles", 65},
        {"EISB5.MCB", "friendly total", 255},  {"EISB5.MCB", "enemy total", 255},
        {"EISB5.MCB", "salan units", 255},     {"EISB5.MCB", "enemy camps", 255},
        {"EISB5.MCB", "conquered camps", 255}, {"EISB50.MCB", "music line", 255},
        {"EISB4.MCB", "first row number", 32}, {"EISB4.MCB", "rows", 255},
        {"EISB4.MCB", "rows", 40},             {"FILE.MCP", "mode word", 0},
        {"FILE.MCP", "chosen number", 42},     {"FILE.MCP", "chosen name", 42},
        {"FILE.MCP", "prompt", 4},             {"FILE.MCP", "prompt", 255},
        {"FILE.MCP", "prompt", 0},             {"FILE.MCP", "count line", 0},
        {"FILE.MCP", "new name", 31},          {"EISK6.MCP", "town name", 255},
        {"EISK8.MCP", "mode title", 255},      {"EISK8.MCP", "chips", 255},
        {"EISK8.MCP", "amount", 255},          {"EISK9.MCP", "offer", 70},
        {"EISK9.MCP", "offer", 255},           {"EISK9.MCP", "title lines", 255},
        {"EISK53.MCP", "own reserve 1", 255},  {"EISK57.MCP", "other reserve 6", 255},
        {"EISK59A.MCP", "taunts", 32},         {"EISK59C.MCP", "taunts", 32},
        {"EISK59A1.MCP", "offer", 255},        {"EISK59B.MCP", "outcome", 255},
        {"EISD1.MCP", "name", 0},              {"EISD1.MCP", "topic rows", 14},
        {"EISD1.MCP", "topic rows", 13},       {"EISD2.MCP", "answer", 255},
        {"EISK84a.MCP", "location lines", 252}, {"EISK84a.MCP", "location lines", 255},
        {"EISK81A.MCP", "castle name", 255},   {"EISK110.MCP", "question", 255},
        {"EISK81D.MCP", "narration ground", 255}, {"EISK111.MCP", "narration ground", 255},
    };
    for (const auto& text : texts) {
        // The commonest colour stands for the ground, so a few stray or shaded pixels do not
        // count; TextAreasAreCalm limits how many colours a text area may have.
        const uint8_t ground = commonestColour(picture(text.picture), areaOf(text.picture, text.area));
        EXPECT_GE(std::abs(luminance(ground) - luminance(text.colour)), 60.0)
            << "colour " << int(text.colour) << " on " << text.picture << " " << text.area;
    }
}

TEST_F(ArtTest, TextAreasAreCalm) {
    for (const PictureArea& area : pictureAreas()) {
        if (area.use != AreaUse::Text || !catalogued(area.picture)) continue;
        const Decoded& shown = picture(area.picture);
        // Four colours leave room for a ground with a little shading, while a textured or dithered
        // one goes over the limit.
        std::set<uint8_t> colours;
        for (int y = area.rect.y0; y <= area.rect.y1; ++y)
            for (int x = area.rect.x0; x <= area.rect.x1; ++x) colours.insert(shown.at(x, y));
        EXPECT_LE(colours.size(), 4u) << area.picture << " " << area.name << " is too busy for text";
    }
}

TEST(ArtCatalogue, PicturesComeOutTheSameEveryBuild) {
    // Both calls share one context, so a generator that depends on what its first call left
    // behind, or on unseeded random numbers, gives different bytes and fails.
    BuildContext context{kSource, {}};
    for (const DataFile& file : catalogue())
        if (isPicture(file.name)) {
            EXPECT_EQ(file.make(context), file.make(context)) << file.name;
        }
}

TEST(ArtPalette, BlackAndWhiteAtTheEnds) {
    // With channels of 0 to 255, a sum of 0 or of 3 * 255 settles all three at once. The contrast
    // tests count on these two entries as black and white.
    EXPECT_EQ(masterPalette()[0].r + masterPalette()[0].g + masterPalette()[0].b, 0);
    EXPECT_EQ(masterPalette()[255].r + masterPalette()[255].g + masterPalette()[255].b, 3 * 255);
}

}  // namespace
