/*
 * Turns the finished picture files back into PNG images that can be looked over in one place.
 * writeContactSheets takes the picture names from the catalogue, has them sorted by scene, and
 * decodes each file from the data directory onto a screen of its own. That screen is saved singly
 * and pasted into two large sheets, one plain and one with the layout areas outlined. The files
 * are read from disk and not painted anew, so they must have been written before this runs.
 * Everything is kept as palette indexes until writeSheet turns them into RGB.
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
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/PartyLayout.h"
#include "screen/layout/StoryLayout.h"
#include "screen/layout/TownLayout.h"

namespace {

// Six screens side by side give sheets 1944 pixels wide. The row counts in writeContactSheets are
// derived from this number.
constexpr int kColumns = 6;
// A 320 x 200 screen plus margins: two pixels on either side, twelve above for the file name and
// two below.
constexpr int kCellWidth = 324;
constexpr int kCellHeight = 214;
// The coloured strip fills 14 of these rows, and the other two part it from the names below.
constexpr int kHeadingHeight = 16;
// Fills the screen before decoding, so it stays visible around a box smaller than the screen and
// wherever a file holds too few pixels.
constexpr uint8_t kBackdrop = ramp::kGrey.first + 3;

// The pictures by the scene that shows them, in the order it shows them.
struct SceneGroup {
    // Heading printed over the group. It points at a string literal from the table, so copying a
    // group copies only the pointer.
    const char* scene;
    std::vector<std::string> pictures;
};

// Built on the first call and then kept, so the reference stays valid for the rest of the run. The
// order here is the order on the sheet. Names come from the layout constants, so a renamed file
// needs no change in this table, and an entry missing from the catalogue is passed over by
// groupedPictures.
const std::vector<SceneGroup>& sceneGroups() {
    static const std::vector<SceneGroup> groups = {
        {"OVERWORLD, MENUS AND BOXES",
         {layout::frame::kPicture.file, layout::frame::kAlarmPicture.file, layout::terrainSheet::kPicture.file,
          layout::overlaySheet::kPicture.file, layout::mainMenu::kPicture.file, layout::optionsBox::kPicture.file,
          layout::inspectionBox::kPicture.file, layout::messageBox::kGeneralBox.file, layout::messageBox::kTownBox.file,
          layout::messageBox::kUnitsMergeBox.file, layout::messageBox::kUnitAbsorbsBox.file,
          layout::messageBox::kRecruitingBox.file, layout::messageBox::kTimeMachineBox.file,
          layout::statisticsBox::kPicture.file, layout::fileSelector::kPicture.file, layout::mapOverview::kPicture.file,
          layout::crystals::kPicture.file, layout::taskList::kPicture.file}},
        {"OPENING",
         {layout::openingScene::kFirst.file, layout::openingCaptions::kPicture.file, layout::openingScene::kSecond.file,
          layout::openingScene::kThird.file, layout::openingScene::kFlight[0].file,
          layout::openingScene::kFlight[1].file, layout::openingScene::kFlight[2].file,
          layout::openingScene::kFlash[0].file, layout::openingScene::kFlash[1].file,
          layout::openingScene::kFlash[2].file}},
        {"INTRO: LOGO, TITLE, STORY PAGES, THE STORY KEEPER",
         {layout::studioLogo::kPicture.file, layout::studioValley::kPicture.file, layout::title::kBackground.file,
          layout::title::kFrames[0].file, layout::title::kFrames[1].file, layout::title::kFrames[2].file,
          layout::title::kFrames[3].file, layout::title::kFrames[4].file, layout::title::kApproach[4].file,
          layout::storyPages::kPages[0].file, layout::storyPages::kPages[1].file, layout::title::kApproach[0].file,
          layout::title::kApproach[1].file, layout::title::kApproach[2].file, layout::title::kApproach[3].file,
          layout::talkingHead::kFacePicture.file, layout::talkingHead::kPicture.file}},
        {"TOWN, SHOP, RECRUITING",
         {layout::townSquare::kPicture.file, layout::dancerNotice::kPicture.file, layout::shop::kPicture.file,
          layout::recruiting::kPicture.file, layout::paymentIcons::kPicture.file}},
        {"RAID",
         {layout::raidRefused::kPicture.file, layout::raidCostumes::kPicture.file, layout::costumeSheet::kPicture.file,
          layout::raidDisguise::kPicture.file, layout::raidLoot::kPicture.file, layout::raidGuard::kGuards[0].file,
          layout::raidGuard::kGuards[1].file, layout::raidGuard::kGuards[2].file, layout::raidGuard::kLost.file,
          layout::raidGuard::kWon.file, layout::raidSpoils::kPicture.file, layout::raidVolunteers::kPicture.file}},
        {"CONVERSATIONS",
         {layout::conversation::kCastorPicture.file, layout::castorGift::kGift.file, layout::castorGift::kPicture.file,
          layout::conversation::kAutomatonPicture.file, layout::automatonGift::kPicture.file}},
        {"PANTRA'S COURT AND THE ORDER NOTES",
         {layout::reception::kPicture.file, layout::question::kPantraAsks.file, layout::pantraSpeaks::kPicture.file,
          layout::pantraGives::kPicture.file, layout::courtPictures::kSecondOrder.file,
          layout::speakers::kPantraOrders.file, layout::ceaseFire::kPicture.file, layout::ceaseFire::kAfter.file,
          layout::speakers::kPantraCeaseFire.file, layout::authorisation::kPicture.file,
          layout::lateOrders::kPicture.file, layout::orderNote::kNotes[0].file, layout::orderNote::kLoyaltyNote.file,
          layout::orderNote::kNotes[1].file, layout::orderNote::kNotes[2].file, layout::orderNote::kNotes[3].file,
          layout::orderNote::kNotes[4].file, layout::orderNote::kNotes[5].file, layout::orderNote::kNotes[6].file}},
        {"TOWN HOUSES",
         {layout::question::kLastraAsks.file, layout::speakers::kNewspaperWoman.file, layout::speakers::kActress.file,
          layout::courtPictures::kMaskHandedOver.file, layout::speakers::kDancer.file,
          layout::question::kDancerAsks.file, layout::courtPictures::kDancerAgrees.file}},
        {"CASTLES AND THE NEUTRAL PRINCE",
         {layout::princeHall::kPicture.file, layout::speakers::kPrince.file, layout::attackQuestion::kPicture.file,
          layout::castleHall::kGate.file, layout::castleHall::kPicture.file, layout::refusalPage::kPicture.file,
          layout::castleArrival::kPicture.file}},
        {"DEPOTS, REINFORCEMENT, GANGS",
         {layout::depotPage::kDepotTroops.file, layout::depotPage::kDepotGoods.file,
          layout::depotPage::kCastleGoods.file, layout::depotPage::kHelpTroops.file,
          layout::depotPage::kSecondGoodsDepot.file, layout::depotPage::kGoodsDepot.file,
          layout::gangDemand::kPicture.file, layout::troopList::kGang.file}},
        {"ENCOUNTERS AND BATTLES",
         {layout::castleAttackNotice::kPicture.file, layout::battleScreen::kAttackedCastle.file,
          layout::battleScreen::kSalanCastle.file, layout::battleScreen::kCastle.file, layout::battleScreen::kCamp.file,
          layout::battleScreen::kOpenField.file, layout::battleSheet::kFirstSheet.file,
          layout::battleSheet::kNeutralCastleSheet.file, layout::battleSheet::kGangSheet.file,
          layout::offer::kCampOffer.file, layout::offer::kOtherOffer.file, layout::battleOutcome::kPicture.file}},
        {"COCKPIT",
         {layout::cockpit::kPicture.file, layout::cockpit::kNothingToShoot.file, layout::targetView::kPicture.file}},
        {"LIBERATION AND THE NEW ORDER",
         {layout::liberation::kFreeing[0].file, layout::liberation::kFreeing[1].file,
          layout::liberation::kFreeing[2].file, layout::liberation::kRescue[0].file,
          layout::liberation::kRescue[1].file, layout::liberation::kRescue[2].file, layout::liberation::kRescue[3].file,
          layout::liberation::kRescue[4].file, layout::liberation::kRescue[5].file, layout::liberation::kRescue[6].file,
          layout::liberation::kRescue[7].file}},
        {"SHIELD GENERATORS, CRYSTALS, CODE LOCK",
         {layout::generatorCount::kPicture.file, layout::generator::kPicture.file, layout::generatorLosses::kBlast.file,
          layout::generatorLosses::kPicture.file, layout::crystalTrader::kGreeting.file,
          layout::crystalTrader::kPicture.file, layout::crystalTrader::kFarewell.file,
          layout::digitPlace::kPicture.file, layout::lockDoor::kPicture.file, layout::lockPanel::kPicture.file,
          layout::lockDoor::kNoLock.file, layout::lockOpened::kOpening.file, layout::lockOpened::kOpened.file,
          layout::lockOpened::kPicture.file, layout::lockOpenedImages::kPicture.file,
          layout::salanCastle::kLockClosed.file, layout::salanCastle::kNotYet.file}},
        {"TIME MACHINE",
         {layout::townDestruction::kTown.file, layout::townDestruction::kAlarm.file,
          layout::townDestruction::kFlames[0].file, layout::townDestruction::kFlames[1].file,
          layout::townDestruction::kRuins.file, layout::townDestruction::kAftermath[0].file,
          layout::townDestruction::kAftermath[1].file, layout::townDestruction::kAftermath[2].file,
          layout::townDestruction::kAftermath[3].file}},
        {"TELEPORTER, PARTY DISPLAYS, CLOSED PLACES",
         {layout::teleporter::kPicture.file, layout::goodsSack::kPicture.file, layout::goodsSack::kLoot.file,
          layout::troopList::kPicture.file, layout::statusPage::kPicture.file, layout::scoutReport::kTown.file,
          layout::scoutReport::kCastle.file, layout::scoutReport::kCamp.file, layout::scoutReport::kTurnedAway.file,
          layout::closedPlaces::kTown.file, layout::closedPlaces::kOther.file}},
        {"DEFEAT",
         {layout::defeat::kPicture.file, layout::defeat::kBelow.file, layout::defeatStrip::kPicture.file,
          layout::defeat::kEnd.file}},
        {"VICTORY",
         {layout::victory::kPicture.file, layout::victory::kFrames[0].file, layout::victory::kFrames[1].file,
          layout::victory::kFrames[2].file, layout::victory::kFrames[3].file, layout::victory::kFrames[4].file,
          layout::victory::kFrames[5].file, layout::victory::kFrames[6].file, layout::victory::kFrames[7].file,
          layout::victory::kFrames[8].file, layout::victory::kFrames[9].file, layout::victory::kFrames[10].file,
          layout::victory::kFrames[11].file, layout::victory::kFrames[12].file, layout::victory::kRiseGround.file,
          layout::victoryStrip::kFirstPicture.file, layout::victoryStrip::kSecondPicture.file,
          layout::victory::kThirdStrip.file, layout::victory::kLast.file}},
    };
    return groups;
}

// The catalogue's pictures in their scenes' groups; any picture no group
// names comes last, so a new one is never left off the sheet.
std::vector<SceneGroup> groupedPictures(const std::vector<std::string>& names) {
    std::vector<SceneGroup> sheet;
    // Names already given to a scene. Whatever is in the catalogue but not in here ends up in the
    // last group.
    std::vector<std::string> placed;
    for (const SceneGroup& group : sceneGroups()) {
        // Starts with the heading only and takes over the names that the catalogue has, in the
        // order of the table. With A and B in the table and C and A in the catalogue, the scene
        // shows A, and C goes to the last group.
        SceneGroup present{group.scene, {}};
        for (const std::string& name : group.pictures)
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                present.pictures.push_back(name);
                placed.push_back(name);
            }
        // A scene without a single catalogued picture is dropped, so no heading stands over an
        // empty space.
        if (!present.pictures.empty()) sheet.push_back(present);
    }
    SceneGroup rest{"NOT YET SORTED INTO A SCENE", {}};
    // Goes through the catalogue and not the table, so leftover pictures keep the catalogue's
    // order.
    for (const std::string& name : names)
        if (std::find(placed.begin(), placed.end(), name) == placed.end()) rest.pictures.push_back(name);
    if (!rest.pictures.empty()) sheet.push_back(rest);
    return sheet;
}

// A file that cannot be opened gives an empty vector and no exception of its own. For .MCP and
// .MCB the length check in decodeOnto then stops the run with the file's name.
std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Decodes a picture file onto a 320 x 200 screen: an .MCP whole, an .MCB
// at the place where the game draws it.
void decodeOnto(Canvas& screen, const std::vector<uint8_t>& bytes, const std::string& name) {
    // The last four characters, compared with capitals only. A name of four characters or fewer
    // has no kind and counts as an empty one.
    const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
    if (kind == ".PIC") {  // the raw page
        // Each byte is one palette index, 320 to a row: byte 643 lands at column 3 of row 2. Bytes
        // past 64000 are ignored, and a shorter page leaves the backdrop showing.
        for (size_t i = 0; i < bytes.size() && i < 64000; ++i) screen.set(int(i % 320), int(i / 320), bytes[i]);
        return;
    }
    const bool box = kind == ".MCB";
    // The pixel data starts behind a header of 128 bytes, so a shorter file has none to decode. An
    // empty vector from readBytes ends here too.
    if (bytes.size() < 128) throw std::runtime_error(name + " is too short");
    int width = 320, height = 200, x = 0, y = 0;
    size_t end = bytes.size() - 768;
    if (box) {
        // The corners are stored low byte first and both belong to the box, hence the + 1. A left
        // edge of 0 and a right edge stored as 3F 01, which is 319, give a width of 320.
        width = (bytes[8] | bytes[9] << 8) - (bytes[4] | bytes[5] << 8) + 1;
        height = (bytes[10] | bytes[11] << 8) - (bytes[6] | bytes[7] << 8) + 1;
        // The header supplies only the size of a box. Its place on the screen is looked up by file
        // name.
        const BoxOrigin origin = boxOrigin(name);
        x = origin.x;
        y = origin.y;
        end = bytes.size();
    }
    size_t position = 128;
    // `written` counts pixels over the whole picture and not by row. The loop ends when the
    // picture is full or the data is used up, and pixels never reached keep the backdrop.
    for (int written = 0; written < width * height && position < end;) {
        uint8_t value = bytes[position++];
        int count = 1;
        // Values above 192 announce a run: the low six bits are its length and the next byte its
        // colour, so 197 followed by 12 paints five pixels of colour 12. Values up to 192 are a
        // single pixel of that colour.
        if (value > 192) {
            count = value & 0x3F;
            value = bytes[position++];
        }
        // Runs may cross the end of a row, because column and row are worked out anew for each
        // pixel: at a width of 100, pixel 250 falls on column 50 of row 2. The second condition
        // cuts off a run that goes beyond the last pixel.
        for (; count > 0 && written < width * height; --count, ++written)
            screen.set(x + written % width, y + written / width, value);
    }
}

void outlineAreas(Canvas& sheet, const std::string& name, int left, int top) {
    // The table holds the areas of all pictures together, so each call runs through it and picks
    // out those of one name. A picture without areas is simply left without outlines.
    for (const PictureArea& area : pictureAreas()) {
        if (area.picture != name) continue;
        // The frame's colour tells what an area is used for. The last colour stands for any use
        // other than the three tested.
        const uint8_t colour = area.use == AreaUse::Click  ? colour::kTopicNew
                               : area.use == AreaUse::Copy ? colour::kCoordinate
                               : area.use == AreaUse::Text ? colour::kAlarm
                                                           : colour::kGreen;
        // Areas are given in screen coordinates; adding the corner where the screen was pasted
        // puts them over the right picture on the sheet.
        sheet.frame(area.rect.moved(left, top), colour);
    }
}

void writeSheet(const Canvas& sheet, const std::filesystem::path& path) {
    RgbImage image{sheet.width(), sheet.height(), {}};
    // Three bytes for each pixel, reserved at once. The cast comes first so that the product is
    // worked out in size_t and not in int, which matters for tall sheets.
    image.pixels.reserve(size_t(sheet.width()) * sheet.height() * 3);
    const auto& palette = masterPalette();
    // The one place where indexes become colours. All pictures go through the master palette, also
    // those that were read from files.
    for (uint8_t index : sheet.pixels()) {
        image.pixels.push_back(palette[index].r);
        image.pixels.push_back(palette[index].g);
        image.pixels.push_back(palette[index].b);
    }
    // A failed write ends the run and names the path, so that an old image left in the folder is
    // not taken for the new one.
    if (!writePng(path.string(), image)) throw std::runtime_error("cannot write " + path.string());
}

// The 256 colours in a 16 x 16 grid with their numbers, for choosing them.
void writePaletteSheet(const BuildContext& context) {
    // Sixteen cells of 24 x 20 each way make 384 x 320 pixels. The ink background shows between
    // the cells, since each colour is filled one pixel smaller on every side.
    Canvas sheet(16 * 24, 16 * 20, gameGlyphs(context.source), colour::kInk);
    for (int index = 0; index < 256; ++index) {
        // Column from the remainder and row from the quotient: colour 37 sits in column 5 of row
        // 2, at x 120, y 40.
        const Rect cell = block(index % 16 * 24, index / 16 * 20, 24, 20);
        sheet.fill(cell.grown(-1), static_cast<uint8_t>(index));
        // Green stands in for brightness here: above 140 the number is printed dark, otherwise
        // white, so that it can be read on its own colour.
        const uint8_t text = masterPalette()[index].g > 140 ? colour::kInk : colour::kWhite;
        drawLabel(sheet, std::to_string(index), cell.x0 + 2, cell.y0 + 6, text);
    }
    writeSheet(sheet, context.review / "palette.png");
}

}  // namespace

// `dataDirectory` is where the picture files are read from, and the results go to the review
// folder of the context. An exception from reading or writing is passed on to the caller.
void writeContactSheets(const BuildContext& context, const std::filesystem::path& dataDirectory) {
    std::vector<std::string> names;
    for (const DataFile& file : catalogue()) {
        const std::string& name = file.name;
        // The catalogue can name other kinds of data as well; only the three that decodeOnto
        // understands are let through.
        const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (kind == ".MCP" || kind == ".MCB" || kind == ".PIC") names.push_back(name);
    }
    // Without pictures nothing is written at all, neither the folder nor the palette.
    if (names.empty()) return;
    // Makes the review folder along with the one inside it, and does nothing where they exist. It
    // has to come before the first writeSheet.
    std::filesystem::create_directories(context.review / "pictures");
    const std::vector<SceneGroup> groups = groupedPictures(names);
    // The sheet's height must be known before the canvas is made, so the rows are added up
    // beforehand. Thirteen pictures need (13 + 5) / 6 = 3 rows, which with the heading comes to 16
    // + 3 * 214 = 658 pixels.
    int height = 0;
    for (const SceneGroup& group : groups)
        height += kHeadingHeight + (int(group.pictures.size()) + kColumns - 1) / kColumns * kCellHeight;
    Canvas plain(kColumns * kCellWidth, height, gameGlyphs(context.source), colour::kInk);
    // Copied while still empty, and from here on both sheets get the same headings, screens and
    // names. Only outlineAreas draws on this one alone.
    Canvas outlined = plain;
    int groupTop = 0;
    for (const SceneGroup& group : groups) {
        for (Canvas* sheet : {&plain, &outlined}) {
            sheet->fill({0, groupTop, sheet->width() - 1, groupTop + kHeadingHeight - 3}, ramp::kNight.at(6));
            drawLabel(*sheet, group.scene, 4, groupTop + 3, ramp::kGold.at(4));
        }
        groupTop += kHeadingHeight;
        for (size_t i = 0; i < group.pictures.size(); ++i) {
            const std::string& name = group.pictures[i];
            // A fresh screen for each picture, so that a small box does not lie over what was
            // decoded before it.
            Canvas screen = screenCanvas(context, kBackdrop);
            decodeOnto(screen, readBytes(dataDirectory / name), name);
            // Picture 7 of a group comes to column 1, row 1: left edge 326, top 226 below the
            // heading. The 2 and the 12 are the margins counted in kCellWidth and kCellHeight.
            const int left = int(i % kColumns) * kCellWidth + 2, top = groupTop + int(i / kColumns) * kCellHeight + 12;
            for (Canvas* sheet : {&plain, &outlined}) {
                sheet->paste(screen, screen.bounds(), left, top);
                drawLabel(*sheet, name, left, top - 10, colour::kWhite);
            }
            // Follows the paste, which would otherwise cover the frames.
            outlineAreas(outlined, name, left, top);
            // Saved without outlines. The old ending stays in the name, as in EISK9.MCP.png, so an
            // .MCP and an .MCB of the same name do not overwrite each other.
            writeSheet(screen, context.review / "pictures" / (name + ".png"));
        }
        // The same rounding up as in the height above. The two must stay alike, or the last groups
        // would run off the sheet or leave it partly empty.
        groupTop += (int(group.pictures.size()) + kColumns - 1) / kColumns * kCellHeight;
    }
    // Both sheets are written only after the last picture has been decoded. If one fails, the
    // single images before it are already in the folder but the sheets are not renewed.
    writeSheet(plain, context.review / "pictures.png");
    writeSheet(outlined, context.review / "pictures-areas.png");
    writePaletteSheet(context);
}
