// Every picture the game loads is in the data set the build writes, and is
// a picture: the names come from three places that must agree - the list
// of pictures the scenes show (below), every picture name written in the
// game's sources, and the catalogue that makes the data set. Then the
// pictures whose parts the scenes swap or animate: the talking face and
// the talks of two speakers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "datagen/Catalogue.h"
#include "datagen/Palette.h"
#include "datagen/art/Layouts.h"
#include "screen/Pictures.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "support/GameFixture.h"

namespace {

const std::filesystem::path kRepository = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

// The pictures the scenes load, scene by scene.
const std::set<std::string> kPicturesTheScenesLoad = {
    // Overworld, menus, boxes and the file selector.
    "EISK0.MCP", "EISK0A.MCP", "EISK0B.MCP", "EISK1.MCP", "EISK2.MCP", "EIS205.MCP", "EISB2.MCB", "EISB3.MCB",
    "EISB4.MCB", "EISB5.MCB", "EISB10.MCB", "EISB11.MCB", "EISB30.MCB", "EISB40.MCB", "EISB50.MCB", "EISB60.MCB",
    "EISB61.MCB", "FILE.MCP", "HILFE.MCP",
    // Title, opening and intro.
    "QOR0.MCP", "QOR2.MCP", "EIST0.MCP", "EIST1.MCP", "EIST2.MCP", "EIST3.MCP", "EIST4.MCP", "EIST5.MCP", "EIST8.MCP",
    "EIST9.MCP", "EISK160.MCP", "EISK160A.MCP", "EISK160B.MCP", "EISK160C.MCP", "EISK160D.MCP", "EISK160E.MCP",
    "EISK160F.MCP", "EISK160G.MCP", "EISK160H.MCP", "EISK160I.MCP", "EISK63.MCP", "EISK63A.MCP", "EISK63B.MCP",
    "EISK63C.MCP", "EISK63D.MCP", "EISK63E.MCP", "EISK61.MCP",
    // Conversations.
    "EISD1.MCP", "EISD1A.MCP", "EISD1B.MCP", "EISD2.MCP", "EISD2A.MCP",
    // Encounters, battles, the cockpit.
    "EISK50.MCP", "EISK53.MCP", "EISK54.MCP", "EISK55.MCP", "EISK56.MCP", "EISK57.MCP", "EISK59A.MCP", "EISK59A1.MCP",
    "EISK59B.MCP", "EISK59C.MCP", "EISK59D.MCP", "EISK59D1.MCP", "EISK180.MCP", "EISK181.MCP", "EISK182.MCP",
    // The liberation and the new order.
    "EISK110D.MCP", "EISK110E.MCP", "EISK110F.MCP", "EISK86A.MCP", "EISK86B.MCP", "EISK86C.MCP", "EISK86D.MCP",
    "EISK86E.MCP", "EISK86F.MCP", "EISK86G.MCP", "EISK86H.MCP",
    // Shield generators, crystals, the code lock.
    "EISK141.MCP", "EISK141A.MCP", "EIS200.MCP", "EIS201.MCP", "EIS202.MCP", "EIS203.MCP", "EIS204.MCP", "EISK142A.MCP",
    "EISK142B.MCP", "EISK142C.MCP", "EISK151.MCP", "EISK151A.MCP", "EISK152.MCP", "EISK152A.MCP", "EISK154.MCP",
    // Towns, shop, recruiting, raid.
    "EISK158A.MCP", "EISK6.MCP", "EISK8.MCP", "EISK9.MCP", "EISK9A.MCP", "EISK15A.MCP", "EISK30.MCP", "EISK31.MCP",
    "EISK32.MCP", "EISK33.MCP", "EISK35.MCP", "EISK36.MCP", "EISK37.MCP", "EISK38.MCP", "EISK39.MCP", "EISK42.MCP",
    "EISK42A.MCP",
    // Pantra's court and the order notes ("EISA" and the open order).
    "EISK81E1.MCP", "EISK81E2.MCP", "EISK81E3.MCP", "EISK106.MCP", "EISK110.MCP", "EISK104.MCP", "EISK101.MCP",
    "EISK81C.MCP", "EISK110B.MCP", "EISK110C.MCP", "EISK111.MCP", "EISA0.MCP", "EISA0A.MCP", "EISA1.MCP", "EISA2.MCP",
    "EISA3.MCP", "EISA4.MCP", "EISA5.MCP", "EISA6.MCP",
    // The town houses.
    "EISK120.MCP", "EISK121.MCP", "EISK122.MCP", "EISK123.MCP", "EISK124.MCP", "EISK125.MCP", "EISK126.MCP",
    // Castles.
    "EISK81A.MCP", "EISK81D.MCP", "EISK153.MCP", "EISK84a.MCP", "EISK81.MCP", "EISK82.PIC", "EISK85.MCP",
    // Depots, reinforcement, gangs.
    "EISK70.MCP", "EISK71.MCP", "EISK72.MCP", "EISK159.MCP", "EISK12A.MCP", "EISK12B.MCP",
    // Task list, map overview, goods depots.
    "EISK150.MCP", "EISK155.MCP", "EISK156.MCP",
    // Story cut-scenes.
    "EISK130.MCP", "EISK130A.MCP", "EISK130B.MCP", "EISK130C.MCP", "EISK130D.MCP", "EISK130E.MCP", "EISK130F.MCP",
    "EISK130G.MCP", "EISK130H.MCP", "EISK161.MCP", "EISK158.MCP", "EISK140.MCP", "EISK140A.MCP", "EISK140B.MCP",
    "EISK140C.MCP", "EISK170.MCP", "EISK170A.MCP", "EISK170B.MCP", "EISK170C.MCP", "EISK170D.MCP", "EISK170E.MCP",
    "EISK170F.MCP", "EISK170G.MCP", "EISK170H.MCP", "EISK170I.MCP", "EISK170J.MCP", "EISK170K.MCP", "EISK170L.MCP",
    "EISK171.MCP", "EISK175.MCP", "EISK176.MCP", "EISK177.MCP", "EISK178.MCP", "EISK179.MCP",
    // Teleporter, party displays, scouting, closed places.
    "EISK4.MCP", "EISK3.MCP", "EISK3A.MCP", "EISK12.MCP", "EISK41.MCP", "EISK14.MCP", "EISK13.MCP", "EISK10.MCP",
    "EISK157.MCP", "EISK15.MCP", "EISK65.MCP",
};

// Frames that flash the whole screen in one colour for a moment.
const std::set<std::string> kFlashFrames = {"EISK160G.MCP", "EISK160H.MCP"};

bool isPicture(const std::string& name) {
    static const std::regex kind(R"(.*\.(MCP|MCB|PIC))");
    return std::regex_match(name, kind);
}

std::set<std::string> cataloguedPictures() {
    std::set<std::string> names;
    for (const DataFile& file : catalogue())
        if (isPicture(file.name)) names.insert(file.name);
    return names;
}

struct SourceNames {
    std::map<std::string, std::string> literals;  // name -> a file that writes it
    std::map<std::string, std::string> prefixes;  // "EISA" of "EISA" + n + ".MCP" -> a file
};

// Every picture name written in the game's sources, and the fixed parts of
// names the sources build from a number.
SourceNames picturesNamedInSources() {
    static const std::regex literal(R"rx("([A-Za-z0-9_]+\.(MCP|MCB|PIC))")rx");
    static const std::regex composed(R"rx("([A-Za-z0-9_]+)"\s*\+[^;]*?"\.(MCP|MCB|PIC)")rx");
    SourceNames found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRepository / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream stream(entry.path());
        const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        const std::string file = std::filesystem::relative(entry.path(), kRepository).string();
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            found.literals.emplace((*it)[1], file);
        for (std::sregex_iterator it(text.begin(), text.end(), composed), end; it != end; ++it)
            found.prefixes.emplace((*it)[1], file);
    }
    return found;
}

TEST(PictureCoverage, TheScenesTheSourcesAndTheCatalogueNameTheSamePictures) {
    const std::set<std::string> catalogued = cataloguedPictures();
    for (const std::string& name : kPicturesTheScenesLoad)
        EXPECT_TRUE(catalogued.count(name)) << name << " is shown by a scene but the data set has no picture for it";
    for (const std::string& name : catalogued)
        EXPECT_TRUE(kPicturesTheScenesLoad.count(name)) << name << " is made but no scene loads it (a misspelt name?)";

    const SourceNames named = picturesNamedInSources();
    EXPECT_FALSE(named.literals.empty()) << "no picture names found in the sources";
    for (const auto& [name, file] : named.literals)
        EXPECT_TRUE(catalogued.count(name)) << file << " names " << name << ", which the data set lacks";
    for (const auto& entry : named.prefixes) {
        const std::string& prefix = entry.first;
        const bool any = std::any_of(catalogued.begin(), catalogued.end(),
                                     [&prefix](const std::string& name) { return name.rfind(prefix, 0) == 0; });
        EXPECT_TRUE(any) << entry.second << " builds names from \"" << prefix << "\" but no picture starts so";
    }
}

// A picture's file name is written in its layout declaration and nowhere
// else in the game or the art generator: the catalogue that makes the data
// set and the start-up check of the data set aside.
TEST(PictureCoverage, PictureNamesAreWrittenOnlyInTheLayoutDeclarations) {
    static const std::regex literal(R"rx("[A-Za-z0-9_]+\.(MCP|MCB|PIC)")rx");
    const auto allowed = [](const std::string& file) {
        return file.rfind("src/screen/layout/", 0) == 0 || file == "src/platform/DataCheck.cpp" ||
               file.rfind("tools/datagen/Catalogue.", 0) == 0;
    };
    int declaring = 0;
    for (const char* tree : {"src", "tools"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kRepository / tree)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream stream(entry.path());
            const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
            const std::string file = std::filesystem::relative(entry.path(), kRepository).string();
            if (!std::regex_search(text, literal)) continue;
            if (allowed(file))
                ++declaring;
            else
                ADD_FAILURE() << file << " writes a picture's file name: name it by its layout declaration";
        }
    EXPECT_GT(declaring, 0) << "no picture names found where they are declared";
}

class BuiltPictureTest : public GameFixture {
protected:
    BuiltPictureTest() { rebuild(FROSTMARK_DATA_DIR, false); }

    // The picture as the game has it on page 4 (a box drawn at its place on
    // the screen, the raw page in page 5), read from the built data set.
    std::vector<uint8_t> shown(const std::string& name) {
        const std::string kind = name.substr(name.size() - 4);
        if (kind == ".PIC") {
            std::fill_n(game().page(5), kPageSize, 0);
            loadRawPicture(game(), 5, name);
            return {game().page(5), game().page(5) + kPageSize};
        }
        if (kind == ".MCB") {
            std::fill_n(game().page(0), kPageSize, 0);
            loadBoxFile(game(), 5, name);
            const BoxOrigin origin = boxOrigin(name);
            drawBox(game(), 5, 0, game().screen.boxPixelCount, game().screen.boxWidth, origin.x, origin.y);
            return {game().page(0), game().page(0) + kPageSize};
        }
        std::fill_n(game().page(4), kPageSize, 0);
        loadPicture(game(), 5, 4, name, 1);
        return {game().page(4), game().page(4) + kPageSize};
    }

    const std::vector<uint8_t>& cached(const std::string& name) {
        auto found = cache_.find(name);
        if (found == cache_.end()) found = cache_.emplace(name, shown(name)).first;
        return found->second;
    }
    uint8_t at(const std::string& name, int x, int y) { return cached(name)[size_t(y) * 320 + size_t(x)]; }

    std::map<std::string, std::vector<uint8_t>> cache_;
};

TEST_F(BuiltPictureTest, EveryPictureTheScenesLoadIsBuiltAndIsMoreThanOneColour) {
    for (const std::string& name : kPicturesTheScenesLoad) {
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(FROSTMARK_DATA_DIR) / name)) << name << " was not built";
        const std::vector<uint8_t> pixels = shown(name);
        // A box counts by its own pixels, not the empty screen around it.
        int left = 0, top = 0, width = 320, height = 200;
        if (name.substr(name.size() - 4) == ".MCB") {
            const BoxOrigin origin = boxOrigin(name);
            left = origin.x, top = origin.y, width = game().screen.boxWidth, height = game().screen.boxHeight;
        }
        std::map<uint8_t, int> counts;
        for (int y = top; y < std::min(200, top + height); ++y)
            for (int x = left; x < std::min(320, left + width); ++x) ++counts[pixels[size_t(y) * 320 + size_t(x)]];
        int commonest = 0, total = 0;
        for (const auto& [colour, count] : counts) {
            commonest = std::max(commonest, count);
            total += count;
        }
        if (kFlashFrames.count(name)) continue;
        EXPECT_LT(commonest, total * 99 / 100) << name << " is one colour, not a picture";
    }
}

// The face frames are cut from the picture they are laid on: each differs
// from it only around the mouth and eyes, the last one played is the
// picture's own face, and every frame differs from the one before it.
TEST_F(BuiltPictureTest, TheTalkingFaceSitsOnItsPictureAndMovesFromFrameToFrame) {
    namespace head = layout::talkingHead;
    const layout::Rect face = head::kFace.rect;
    auto differing = [&](const layout::Area& frame, bool onlyMargin) {
        int count = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const bool margin = x < 10 || y < 10 || x >= face.width() - 10 || y >= face.height() - 10;
                if (onlyMargin && !margin) continue;
                count += at("EISK61.MCP", frame.rect.left + x, frame.rect.top + y) != at("EISK63E.MCP", face.left + x, face.top + y);
            }
        return count;
    };
    for (const layout::Area* frame : head::kFrameOrder)
        EXPECT_EQ(differing(*frame, true), 0) << frame->name << " does not join the picture around it";
    EXPECT_EQ(differing(*head::kFrameOrder.back(), false), 0) << "the face at rest is not the picture's own";
    for (size_t i = 1; i < head::kFrameOrder.size(); ++i) {
        const layout::Area& a = *head::kFrameOrder[i - 1];
        const layout::Area& b = *head::kFrameOrder[i];
        int changed = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                changed += at("EISK61.MCP", a.rect.left + x, a.rect.top + y) != at("EISK61.MCP", b.rect.left + x, b.rect.top + y);
        EXPECT_GT(changed, 6) << a.name << " and " << b.name << " look the same: the face would not move";
    }
}

// A talk of two speakers follows each pixel of the busts its picture
// declares, and the picture itself, through the copies the game makes.
struct Turn {
    std::vector<uint8_t> pixels;
    std::vector<int> bust;  // which pixel of which declared bust shows here; -1 for none
    void copy(layout::Rect from, int x, int y) {
        const Turn before = *this;
        for (int dy = 0; dy < from.height(); ++dy)
            for (int dx = 0; dx < from.width(); ++dx) {
                const size_t to = size_t(y + dy) * 320 + size_t(x + dx), source = size_t(from.top + dy) * 320 + size_t(from.left + dx);
                pixels[to] = before.pixels[source];
                bust[to] = before.bust[source];
            }
    }
};

// While the other speaker talks the game copies the 100 x 64 area at
// (80, 134) over the first speaker's; after the rescue the talk ends with
// the 80 x 67 block at (80, 132) copied over the cleaning lady's and the
// order typed on the court's lines. At every turn no line of words may fall
// on a bust, the words' ground stays calm, and no bust shows twice.
TEST_F(BuiltPictureTest, NoLineOfATwoSpeakerTalkFallsOnABustAndNoFaceShowsTwice) {
    namespace two = layout::speakers;
    std::map<std::string, std::vector<Rect>> busts;
    std::set<std::string> talks;
    for (const PictureArea& area : pictureAreas()) {
        if (area.name == two::kOtherSpeaker.name) talks.insert(area.picture);
        if (area.name.find("bust") != std::string::npos) busts[area.picture].push_back(area.rect);
    }
    EXPECT_GE(talks.size(), 7u);
    const layout::TextBox box = layout::narration::kTwoSpeakers;
    std::vector<layout::Rect> narrationLines;
    for (int k = 0; k < box.linesPerPage(); ++k) {
        const int y = box.yStart + k * layout::TextBox::kLinePitch;
        narrationLines.push_back({box.left, static_cast<int16_t>(y), static_cast<int16_t>(box.right + 1), static_cast<int16_t>(y + 8)});
    }
    std::vector<layout::Rect> orderLines;
    for (const layout::Area& line : layout::courtLines::kLines) orderLines.push_back(line.rect);

    auto check = [&](const std::string& name, const Turn& turn, const std::vector<layout::Rect>& lines, const char* when) {
        std::map<int, int> shown;
        for (int label : turn.bust)
            if (label >= 0) ++shown[label];
        for (const auto& [label, times] : shown) {
            ASSERT_EQ(times, 1) << name << " " << when << ": a bust shows twice";
        }
        for (const layout::Rect& line : lines) {
            std::set<uint8_t> ground;
            for (int y = line.top; y <= line.bottom; ++y)
                for (int x = line.left; x <= line.right; ++x) {
                    ASSERT_LT(turn.bust[size_t(y) * 320 + size_t(x)], 0)
                        << name << " " << when << ": the line at y " << line.top << " runs over a bust at x " << x;
                    ground.insert(turn.pixels[size_t(y) * 320 + size_t(x)]);
                }
            EXPECT_LE(ground.size(), 4u) << name << " " << when << ": the line at y " << line.top << " lies on a busy ground";
        }
    };
    for (const std::string& name : talks) {
        ASSERT_FALSE(busts[name].empty()) << name << " declares no bust";
        Turn first{cached(name), std::vector<int>(kPageSize, -1)};
        for (size_t b = 0; b < busts[name].size(); ++b) {
            const Rect r = busts[name][b];
            std::set<uint8_t> colours;
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x) {
                    first.bust[size_t(y) * 320 + size_t(x)] = int(b) * kPageSize + y * 320 + x;
                    colours.insert(first.pixels[size_t(y) * 320 + size_t(x)]);
                }
            EXPECT_GE(colours.size(), 8u) << name << ": nobody is drawn in the bust at x " << r.x0;
        }
        Turn other = first;
        other.copy(two::kOtherSpeaker.rect, two::kFirstSpeaker.rect.left, two::kFirstSpeaker.rect.top);
        check(name, first, narrationLines, "as the first speaker talks");
        check(name, other, narrationLines, "as the other speaker talks");
        if (name != "EISK111.MCP") continue;
        const layout::Rect giver = layout::lateOrders::kOrderGiver.rect, receiver = layout::lateOrders::kReceiver.rect;
        for (Turn turn : {first, other}) {
            turn.copy(giver, receiver.left, receiver.top);
            check(name, turn, orderLines, "as Pantra gives the order");
        }
    }
}

// The story pages scroll up as strips: only their rows 0..188 are shown,
// and colour 0 lets the study show through around the words.
TEST_F(BuiltPictureTest, StoryPagesKeepTheirWordsInTheRowsTheScrollShows) {
    for (const char* page : {"EIST8.MCP", "EIST9.MCP"}) {
        int clear = 0, drawn = 0, below = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool see = at(page, x, y) == 0;
                if (y > 188) below += !see;
                else (see ? clear : drawn) += 1;
            }
        EXPECT_EQ(below, 0) << page << " draws below row 188";
        EXPECT_GT(drawn, 3000) << page << " has hardly any words";
        EXPECT_GT(clear, (clear + drawn) / 3) << page << " hides the study it scrolls over";
    }
}

}  // namespace
