/*
 * Decodes the catalogue's picture files at full size and lays them out in labelled cells, six to a
 * row, under a heading for each scene. writeContactSheets drives the work: it filters the
 * catalogue by extension, has the names grouped, adds up the sheet height, then decodes each
 * picture onto its own screen and pastes that into two sheets filled in step. Canvases hold
 * palette indexes, which writeSheet turns into RGB at the very end. The sheet height and the
 * running top of the groups use the same rounding, so both must change together.
 */
#include "datagen/art/ReviewSheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/Palette.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "platform/PngShot.h"

namespace {

constexpr int kColumns = 6;
// The 320 columns of a screen and two free columns on either side.
constexpr int kCellWidth = 324;
// Twelve rows above the screen for its name, the 200 rows of the screen and two free rows below.
constexpr int kCellHeight = 214;
constexpr int kHeadingHeight = 16;
constexpr uint8_t kBackdrop = ramp::kGrey.first + 3;

// The pictures by the scene that shows them, in the order it shows them.
struct SceneGroup {
    // Points at a string literal in every group built here, so copies of a group can share it.
    const char* scene;
    std::vector<std::string> pictures;
};

// Built on the first call and kept, so the returned reference stays valid. Names are matched
// exactly, capitals included, and a name entered in two groups would show up under both.
const std::vector<SceneGroup>& sceneGroups() {
    static const std::vector<SceneGroup> groups = {
        {"OVERWORLD, MENUS AND BOXES",
         {"EISK0.MCP", "EISK0A.MCP", "EISK1.MCP", "EISK2.MCP", "EISB50.MCB", "EISB60.MCB", "EISB4.MCB", "EISB2.MCB",
          "EISB3.MCB", "EISB10.MCB", "EISB11.MCB", "EISB30.MCB", "EISB40.MCB", "EISB5.MCB", "FILE.MCP", "EISK0B.MCP",
          "EIS205.MCP", "EISK150.MCP"}},
        {"OPENING",
         {"EISK160.MCP", "EISK160A.MCP", "EISK160B.MCP", "EISK160C.MCP", "EISK160D.MCP", "EISK160E.MCP", "EISK160F.MCP",
          "EISK160G.MCP", "EISK160H.MCP", "EISK160I.MCP"}},
        {"INTRO: LOGO, TITLE, STORY PAGES, THE STORY KEEPER",
         {"QOR0.MCP", "QOR2.MCP", "EIST0.MCP", "EIST1.MCP", "EIST2.MCP", "EIST3.MCP", "EIST4.MCP", "EIST5.MCP",
          "EISK63D.MCP", "EIST8.MCP", "EIST9.MCP", "EISK63.MCP", "EISK63A.MCP", "EISK63B.MCP", "EISK63C.MCP",
          "EISK63E.MCP", "EISK61.MCP"}},
        {"TOWN, SHOP, RECRUITING", {"EISK6.MCP", "EISK158A.MCP", "EISK8.MCP", "EISK9.MCP", "EISK9A.MCP"}},
        {"RAID",
         {"EISK15A.MCP", "EISK31.MCP", "EISK30.MCP", "EISK32.MCP", "EISK33.MCP", "EISK35.MCP", "EISK36.MCP", "EISK37.MCP",
          "EISK38.MCP", "EISK39.MCP", "EISK42.MCP", "EISK42A.MCP"}},
        {"CONVERSATIONS", {"EISD1.MCP", "EISD1A.MCP", "EISD1B.MCP", "EISD2.MCP", "EISD2A.MCP"}},
        {"PANTRA'S COURT AND THE ORDER NOTES",
         {"EISK106.MCP", "EISK110.MCP", "EISK104.MCP", "EISK101.MCP", "EISK81C.MCP", "EISK110B.MCP", "EISK81E1.MCP",
          "EISK81E2.MCP", "EISK81E3.MCP", "EISK110C.MCP", "EISK111.MCP", "EISA0.MCP", "EISA0A.MCP", "EISA1.MCP",
          "EISA2.MCP", "EISA3.MCP", "EISA4.MCP", "EISA5.MCP", "EISA6.MCP"}},
        {"TOWN HOUSES",
         {"EISK120.MCP", "EISK122.MCP", "EISK123.MCP", "EISK121.MCP", "EISK125.MCP", "EISK126.MCP", "EISK124.MCP"}},
        {"CASTLES AND THE NEUTRAL PRINCE",
         {"EISK81A.MCP", "EISK81D.MCP", "EISK85.MCP", "EISK153.MCP", "EISK84a.MCP", "EISK82.PIC", "EISK81.MCP"}},
        {"DEPOTS, REINFORCEMENT, GANGS",
         {"EISK70.MCP", "EISK71.MCP", "EISK159.MCP", "EISK72.MCP", "EISK155.MCP", "EISK156.MCP", "EISK12B.MCP",
          "EISK12A.MCP"}},
        {"ENCOUNTERS AND BATTLES",
         {"EISK50.MCP", "EISK53.MCP", "EISK54.MCP", "EISK55.MCP", "EISK56.MCP", "EISK57.MCP", "EISK59A.MCP",
          "EISK59C.MCP", "EISK59D.MCP", "EISK59A1.MCP", "EISK59D1.MCP", "EISK59B.MCP"}},
        {"COCKPIT", {"EISK180.MCP", "EISK181.MCP", "EISK182.MCP"}},
        {"LIBERATION AND THE NEW ORDER",
         {"EISK110D.MCP", "EISK110E.MCP", "EISK110F.MCP", "EISK86A.MCP", "EISK86B.MCP", "EISK86C.MCP", "EISK86D.MCP",
          "EISK86E.MCP", "EISK86F.MCP", "EISK86G.MCP", "EISK86H.MCP"}},
        {"SHIELD GENERATORS, CRYSTALS, CODE LOCK",
         {"EISK141.MCP", "EISK141A.MCP", "EIS203.MCP", "EIS204.MCP", "EIS200.MCP", "EIS201.MCP", "EIS202.MCP",
          "EISK154.MCP", "EISK142A.MCP", "EISK142C.MCP", "EISK142B.MCP", "EISK151.MCP", "EISK151A.MCP", "EISK152.MCP",
          "EISK152A.MCP", "EISK161.MCP", "EISK158.MCP"}},
        {"TIME MACHINE",
         {"EISK130.MCP", "EISK130C.MCP", "EISK130A.MCP", "EISK130B.MCP", "EISK130D.MCP", "EISK130E.MCP", "EISK130H.MCP",
          "EISK130F.MCP", "EISK130G.MCP"}},
        {"TELEPORTER, PARTY DISPLAYS, CLOSED PLACES",
         {"EISK4.MCP", "EISK3.MCP", "EISK3A.MCP", "EISK12.MCP", "EISK41.MCP", "EISK14.MCP", "EISK13.MCP", "EISK10.MCP",
          "EISK157.MCP", "EISK15.MCP", "EISK65.MCP"}},
        {"DEFEAT", {"EISK140.MCP", "EISK140A.MCP", "EISK140B.MCP", "EISK140C.MCP"}},
        {"VICTORY",
         {"EISK170.MCP", "EISK170A.MCP", "EISK170B.MCP", "EISK170C.MCP", "EISK170D.MCP", "EISK170E.MCP", "EISK170F.MCP",
          "EISK170G.MCP", "EISK170H.MCP", "EISK170I.MCP", "EISK170J.MCP", "EISK170K.MCP", "EISK170L.MCP", "EISK171.MCP",
          "EISK175.MCP", "EISK177.MCP", "EISK178.MCP", "EISK176.MCP", "EISK179.MCP"}},
    };
    return groups;
}

// The catalogue's pictures in their scenes' groups; any picture no group
// names comes last, so a new one is never left off the sheet.
std::vector<SceneGroup> groupedPictures(const std::vector<std::string>& names) {
    std::vector<SceneGroup> sheet;
    std::vector<std::string> placed;
    for (const SceneGroup& group : sceneGroups()) {
        // A listed name that the catalogue lacks is passed over without an error, so the table may
        // run ahead of the data set.
        SceneGroup present{group.scene, {}};
        for (const std::string& name : group.pictures)
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                present.pictures.push_back(name);
                placed.push_back(name);
            }
        // A group without pictures is dropped, otherwise its heading would stand over nothing.
        if (!present.pictures.empty()) sheet.push_back(present);
    }
    SceneGroup rest{"NOT YET SORTED INTO A SCENE", {}};
    // Unlisted pictures keep the order of the catalogue.
    for (const std::string& name : names)
        if (std::find(placed.begin(), placed.end(), name) == placed.end()) rest.pictures.push_back(name);
    if (!rest.pictures.empty()) sheet.push_back(rest);
    return sheet;
}

// A file that cannot be opened gives an empty vector, not an exception. decodeOnto then reports an
// .MCP or .MCB as too short, while an empty .PIC leaves the bare backdrop.
std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Decodes a picture file onto a 320 x 200 screen: an .MCP whole, an .MCB
// at the place where the game draws it.
void decodeOnto(Canvas& screen, const std::vector<uint8_t>& bytes, const std::string& name) {
    // The length test keeps size() - 4 from wrapping round on a short name; such a name has no
    // kind and is decoded like an .MCP.
    const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
    if (kind == ".PIC") {  // the raw page
        // One byte per pixel, row after row: byte 1000 lands at x = 40, y = 3. Bytes past 64000,
        // which is 320 x 200, are ignored.
        for (size_t i = 0; i < bytes.size() && i < 64000; ++i) screen.set(int(i % 320), int(i / 320), bytes[i]);
        return;
    }
    const bool box = kind == ".MCB";
    if (bytes.size() < 128) throw std::runtime_error(name + " is too short");
    int width = 320, height = 200, x = 0, y = 0;
    size_t end = bytes.size() - 768;
    if (box) {
        // The header holds the first and last column and row as 16-bit values, low byte first. The
        // last one is included, hence the + 1: columns 10 to 73 make a width of 64.
        width = (bytes[8] | bytes[9] << 8) - (bytes[4] | bytes[5] << 8) + 1;
        height = (bytes[10] | bytes[11] << 8) - (bytes[6] | bytes[7] << 8) + 1;
        // The header supplies just the size of a box; its place on the screen comes from the
        // layout table.
        const BoxOrigin origin = boxOrigin(name);
        x = origin.x;
        y = origin.y;
        // The runs of a box go on to the last byte of the file, whereas those of a whole picture
        // stop 768 bytes before it.
        end = bytes.size();
    }
    size_t position = 128;
    // written counts pixels over the whole picture, so a run may cross the end of a row. If the
    // data ends early, the remaining pixels keep the backdrop.
    for (int written = 0; written < width * height && position < end;) {
        uint8_t value = bytes[position++];
        int count = 1;
        // A byte above 192 carries a repeat count in its low six bits and the colour follows: 0xC5
        // 0x1F gives five pixels of colour 31. Colours above 192 therefore need a run even for one
        // pixel: 0xC1 0xC8 is a single 200.
        if (value > 192) {
            count = value & 0x3F;
            value = bytes[position++];
        }
        // The second test cuts off a run that would go past the last pixel.
        for (; count > 0 && written < width * height; --count, ++written)
            screen.set(x + written % width, y + written / width, value);
    }
}

// Areas are stored in screen coordinates, so each is shifted by the corner where the screen was
// pasted. The last colour serves every use that is not named in the chain.
void outlineAreas(Canvas& sheet, const std::string& name, int left, int top) {
    for (const PictureArea& area : pictureAreas()) {
        if (area.picture != name) continue;
        const uint8_t colour = area.use == AreaUse::Click  ? colour::kTopicNew
                               : area.use == AreaUse::Copy ? colour::kCoordinate
                               : area.use == AreaUse::Text ? colour::kAlarm
                                                           : colour::kGreen;
        sheet.frame(area.rect.moved(left, top), colour);
    }
}

void writeSheet(const Canvas& sheet, const std::filesystem::path& path) {
    RgbImage image{sheet.width(), sheet.height(), {}};
    // Starting with size_t makes the whole product a size_t, and reserving spares repeated growth
    // at three bytes a pixel.
    image.pixels.reserve(size_t(sheet.width()) * sheet.height() * 3);
    const auto& palette = masterPalette();
    for (uint8_t index : sheet.pixels()) {
        image.pixels.push_back(palette[index].r);
        image.pixels.push_back(palette[index].g);
        image.pixels.push_back(palette[index].b);
    }
    if (!writePng(path.string(), image)) throw std::runtime_error("cannot write " + path.string());
}

// The 256 colours in a 16 x 16 grid with their numbers, for choosing them.
void writePaletteSheet(const BuildContext& context) {
    Canvas sheet(16 * 24, 16 * 20, gameGlyphs(context.source), colour::kInk);
    for (int index = 0; index < 256; ++index) {
        // Index 37 is column 5 of row 2, so its cell starts at (120, 40).
        const Rect cell = block(index % 16 * 24, index / 16 * 20, 24, 20);
        // Shrinking the cell by one pixel leaves a dark gap of two pixels between neighbours.
        sheet.fill(cell.grown(-1), static_cast<uint8_t>(index));
        // Green alone serves as the measure of brightness: above 140 the number is dark, otherwise
        // white.
        const uint8_t text = masterPalette()[index].g > 140 ? colour::kInk : colour::kWhite;
        drawLabel(sheet, std::to_string(index), cell.x0 + 2, cell.y0 + 6, text);
    }
    writeSheet(sheet, context.review / "palette.png");
}

}  // namespace

// Throws when a picture is too short or a PNG cannot be written. The single pictures are written
// during the loop and the big sheets after it, so a failure midway leaves just the former.
void writeContactSheets(const BuildContext& context, const std::filesystem::path& dataDirectory) {
    std::vector<std::string> names;
    for (const DataFile& file : catalogue()) {
        const std::string& name = file.name;
        const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (kind == ".MCP" || kind == ".MCB" || kind == ".PIC") names.push_back(name);
    }
    // With no pictures nothing is written, not even the palette.
    if (names.empty()) return;
    // Creates the review folder as well, and has to come before the first writeSheet.
    std::filesystem::create_directories(context.review / "pictures");
    const std::vector<SceneGroup> groups = groupedPictures(names);
    int height = 0;
    for (const SceneGroup& group : groups)
        height += kHeadingHeight + (int(group.pictures.size()) + kColumns - 1) / kColumns * kCellHeight;
    Canvas plain(kColumns * kCellWidth, height, gameGlyphs(context.source), colour::kInk);
    Canvas outlined = plain;
    int groupTop = 0;
    for (const SceneGroup& group : groups) {
        for (Canvas* sheet : {&plain, &outlined}) {
            // The bar covers 14 of the 16 heading rows, leaving a small gap above the cells.
            sheet->fill({0, groupTop, sheet->width() - 1, groupTop + kHeadingHeight - 3}, ramp::kNight.at(6));
            drawLabel(*sheet, group.scene, 4, groupTop + 3, ramp::kGold.at(4));
        }
        groupTop += kHeadingHeight;
        for (size_t i = 0; i < group.pictures.size(); ++i) {
            const std::string& name = group.pictures[i];
            // A fresh screen for each picture, so that a box does not show remains of the one
            // before.
            Canvas screen = screenCanvas(context, kBackdrop);
            decodeOnto(screen, readBytes(dataDirectory / name), name);
            // Picture 7 sits in column 1 of row 1: left is 326 and top is groupTop + 226.
            const int left = int(i % kColumns) * kCellWidth + 2, top = groupTop + int(i / kColumns) * kCellHeight + 12;
            for (Canvas* sheet : {&plain, &outlined}) {
                sheet->paste(screen, screen.bounds(), left, top);
                drawLabel(*sheet, name, left, top - 10, colour::kWhite);
            }
            // Drawn after the paste, which would cover the outlines, and on the sheet alone, so
            // the single PNG stays without them.
            outlineAreas(outlined, name, left, top);
            // The full name is kept before .png, so files that differ just in their extension do
            // not overwrite each other.
            writeSheet(screen, context.review / "pictures" / (name + ".png"));
        }
        groupTop += (int(group.pictures.size()) + kColumns - 1) / kColumns * kCellHeight;
    }
    writeSheet(plain, context.review / "pictures.png");
    writeSheet(outlined, context.review / "pictures-areas.png");
    writePaletteSheet(context);
}
