// The scene pictures (raid, depots, notes, teleporter, party displays,
// cockpit, shield, crystals, lock) as the game loads them: the numbers and
// lines the scenes write must read on them, markers must show where they
// are laid, and transparent sprites must not carry their background along.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "datagen/Catalogue.h"
#include "datagen/Palette.h"
#include "datagen/art/Layouts.h"
#include "screen/Pictures.h"
#include "support/GameFixture.h"

namespace {

const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";

class ArtScenesTest : public GameFixture {
protected:
    // The picture as the game has it on page 4 after loading it.
    const std::vector<uint8_t>& loaded(const std::string& name) {
        auto found = loaded_.find(name);
        if (found != loaded_.end()) return found->second;
        BuildContext context{kSource, {}};
        for (const DataFile& file : catalogue())
            if (file.name == name) writeDataFile(name, file.make(context));
        loadPicture(game(), 5, 4, name, 1);
        return loaded_[name] = std::vector<uint8_t>(game().page(4), game().page(4) + kPageSize);
    }

    uint8_t at(const std::string& name, int x, int y) { return loaded(name)[size_t(y) * 320 + size_t(x)]; }

    uint8_t commonestColour(const std::string& name, Rect area) {
        std::map<uint8_t, int> counts;
        for (int y = area.y0; y <= area.y1; ++y)
            for (int x = area.x0; x <= area.x1; ++x) ++counts[at(name, x, y)];
        return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    }

    // Pixels of the block at `from` that differ from the picture at `to`.
    int differences(const std::string& name, Rect from, int toX, int toY) {
        int count = 0;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x) count += at(name, from.x0 + x, from.y0 + y) != at(name, toX + x, toY + y);
        return count;
    }

    std::map<std::string, std::vector<uint8_t>> loaded_;
};

double luminance(uint8_t index) {
    const Rgb c = masterPalette()[index];
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

TEST_F(ArtScenesTest, WrittenTextStandsOutFromItsGround) {
    // Where a scene writes white with a black shadow, both must read.
    const struct {
        const char* picture;
        const char* area;
        uint8_t colour;
    } texts[] = {
        {"EIS205.MCP", "count line", 255},       {"EISK141.MCP", "count line", 255},
        {"EISK141A.MCP", "count line", 255},     {"EISK154.MCP", "digit lines", 255},
        {"EISK150.MCP", "tasks", 255},           {"EISK4.MCP", "label", 255},
        {"EISK4.MCP", "party position", 0},      {"EISK4.MCP", "marks", 255},
        {"EISK180.MCP", "fuel", 255},            {"EISK180.MCP", "ammunition", 255},
        {"EISK180.MCP", "shots", 255},           {"EISK180.MCP", "range", 255},
        {"EISK180.MCP", "message", 255},         {"EISK180.MCP", "heading", 255},
        {"EISK182.MCP", "losses", 255},          {"EISK182.MCP", "losses", 0},
        {"EIS204.MCP", "losses", 255},           {"EIS204.MCP", "losses", 0},
        {"EISA1.MCP", "location lines", 255},    {"EISA6.MCP", "location lines", 0},
        {"EIS201.MCP", "purse", 255},            {"EISK42.MCP", "loot line", 255},
        {"EISK42A.MCP", "volunteers line", 255}, {"EISK35.MCP", "verdict", 255},
        {"EISK37.MCP", "hits", 255},             {"EISK3.MCP", "goods 7", 255},
        {"EISK3A.MCP", "goods 0", 255},          {"EISK12.MCP", "troop 4", 255},
        {"EISK12A.MCP", "troop 0", 255},         {"EISK12B.MCP", "demand", 255},
        {"EISK12B.MCP", "stock", 255},           {"EISK14.MCP", "strength", 255},
        {"EISK13.MCP", "workers", 255},          {"EISK10.MCP", "time machine", 255},
        {"EISK41.MCP", "chips", 255},            {"EISK41.MCP", "camps conquered", 255},
        {"EISK70.MCP", "place 4", 255},          {"EISK71.MCP", "party 7", 255},
        {"EISK159.MCP", "place 0", 255},         {"EISK72.MCP", "party 2", 255},
        {"EISK155.MCP", "place 3", 255},         {"EISK156.MCP", "party 5", 255},
        {"EISK106.MCP", "castle name", 255},     {"EISK106.MCP", "words", 255},
        {"EISK104.MCP", "narration", 255},       {"EISK101.MCP", "order lines", 255},
        {"EISK110C.MCP", "words", 255},          {"EISK81E1.MCP", "narration", 255},
        {"EISK63E.MCP", "text", 255},            {"EISK110B.MCP", "narration ground", 255},
        {"EISK111.MCP", "narration ground", 255}, {"EISK81E3.MCP", "narration ground", 255},
        {"EISK81D.MCP", "narration ground", 255}, {"EISK122.MCP", "narration ground", 255},
        {"EISK123.MCP", "narration ground", 255}, {"EISK125.MCP", "narration ground", 255},
    };
    for (const auto& text : texts) {
        const uint8_t ground = commonestColour(text.picture, areaOf(text.picture, text.area));
        EXPECT_GE(std::abs(luminance(ground) - luminance(text.colour)), 60.0)
            << "colour " << int(text.colour) << " on " << text.picture << " " << text.area;
    }
}

TEST_F(ArtScenesTest, SelectionMarkersShowWhereTheScenesLayThem) {
    // The teleporter's marker over each select key, the lock's lamp over
    // each digit of each wheel: most of its pixels must change.
    const Rect teleporter = areaOf("EISK4.MCP", "marker");
    for (int mark = 0; mark < 7; ++mark)
        EXPECT_GT(differences("EISK4.MCP", teleporter, 56, 13 * mark + 53), teleporter.width() * teleporter.height() / 2)
            << "mark " << mark;
    const Rect lamp = areaOf("EISK142C.MCP", "marker");
    for (int wheelX : {205, 229, 253})
        for (int digit = 1; digit <= 6; ++digit)
            EXPECT_GT(differences("EISK142C.MCP", lamp, wheelX, 15 * digit + 37), lamp.width() * lamp.height() / 2)
                << "wheel at " << wheelX << ", digit " << digit;
    // The lamp itself stays below the part of the panel that is shown.
    EXPECT_GE(lamp.y0, 180);
}

TEST_F(ArtScenesTest, ExplosionFramesAreSeeThroughAroundTheFire) {
    for (int frame = 1; frame <= 6; ++frame) {
        const Rect r = areaOf("EISK182.MCP", "explosion " + std::to_string(frame));
        for (auto [x, y] : {std::pair{r.x0, r.y0}, std::pair{r.x1, r.y0}, std::pair{r.x0, r.y1}, std::pair{r.x1, r.y1}})
            EXPECT_EQ(at("EISK182.MCP", x, y), 0) << "frame " << frame << " corner " << x << ", " << y;
    }
}

}  // namespace
