// The overworld frame, the tile sheets, the boxes over it, the file selector
// and the intro's logo.
#pragma once

#include "screen/Layout.h"

namespace layout {

// "EISK0.MCP" (and its alarm variant "EISK0A.MCP").
namespace frame {
constexpr Area kInspect{"inspect", Use::Click, {0, 0, 9, 9}};
constexpr Area kShields{"shields", Use::Click, {240, 63, 254, 80}};
constexpr Area kCrystals{"crystals", Use::Click, {255, 63, 274, 80}};
constexpr Area kTasks{"tasks", Use::Click, {275, 63, 294, 80}};
constexpr Area kOptions{"options", Use::Click, {295, 63, 318, 80}};
constexpr Area kStatus{"status", Use::Click, {240, 83, 254, 99}};
constexpr Area kOrder{"order", Use::Click, {255, 83, 274, 99}};
constexpr Area kPause{"pause", Use::Click, {275, 83, 294, 99}};
constexpr Area kMenu{"menu", Use::Click, {295, 83, 318, 99}};
constexpr Area kArrowLeft{"arrow left", Use::Click, {246, 126, 264, 144}};
constexpr Area kArrowRight{"arrow right", Use::Click, {291, 126, 308, 144}};
constexpr Area kArrowUp{"arrow up", Use::Click, {267, 116, 284, 135}};
constexpr Area kArrowDown{"arrow down", Use::Click, {267, 140, 284, 157}};
// The twelve command icons, 20 pixels apart; the last ends at x 275.
constexpr Areas<12> kIcons = [] {
    Areas<12> icons = numbered<12>("icon", Use::Click, 38, 181, 20, 15, 20, 0);
    icons[11].rect.right = 275;
    return icons;
}();
constexpr Area kMapWindow{"map window", Use::Stage, {8, 14, 231, 173}};
constexpr Area kTopLine{"top line", Use::Text, {40, 1, 196, 8}};
constexpr Point kPartyXEnd{176, 1}, kPartyYEnd{196, 1};  // the party's column and row, right-aligned
constexpr Area kPauseWord{"pause word", Use::Text, {240, 102, 268, 109}};
// The panel's dark field under its buttons, where "PAUSE" is typed: the
// name of the button or command icon under the mouse, or the save notice.
constexpr Area kButtonNote{"button note", Use::Text, {240, 102, 315, 109}};
// The top-left corner of the view's first cell in the normal (7 x 5 cells)
// and the close (5 x 3) view, both within the map window.
constexpr Point kNormalViewOrigin{8, 14};
constexpr Point kCloseViewOrigin{40, 46};
// The overworld's own arrow is drawn with its top-left corner at most here.
constexpr Point kCursorLimit{311, 192};
// Everything the overworld's click tests look at (outlined on the frame).
constexpr auto kButtons = collect(kInspect, kShields, kCrystals, kTasks, kOptions, kStatus, kOrder, kPause, kMenu,
                                  kArrowLeft, kArrowRight, kArrowUp, kArrowDown, kIcons);
constexpr auto kAreas = collect(kInspect, kShields, kCrystals, kTasks, kOptions, kStatus, kOrder, kPause, kMenu,
                                kArrowLeft, kArrowRight, kArrowUp, kArrowDown, kMapWindow, kTopLine, kPauseWord,
                                kButtonNote, kIcons);
constexpr PictureLayout kPicture = picture("EISK0.MCP", kAreas);
constexpr PictureLayout kAlarmPicture = picture("EISK0A.MCP", kAreas);  // while the time machine runs
}  // namespace frame

// "EISK1.MCP": terrain tiles and the mouse arrow below them.
namespace terrainSheet {
constexpr int kTileSize = 32;
constexpr int kTilesPerRow = 10;
constexpr int kTileCount = 60;  // six rows; a number beyond draws nothing
// The vehicle facing direction d (1..4) is tile kVehicleTiles + d.
constexpr int kVehicleTiles = 2;
constexpr Rect tile(int number) {
    return block(kTileSize * (number % kTilesPerRow), kTileSize * (number / kTilesPerRow), kTileSize, kTileSize);
}
constexpr Area kMouseArrow{"mouse arrow", Use::Copy, block(0, 192, 8, 8)};
constexpr auto kAreas = collect(kMouseArrow);
constexpr PictureLayout kPicture = picture("EISK1.MCP", kAreas);
}  // namespace terrainSheet

// "EISK2.MCP": overlay tiles (laid out as the terrain tiles) and the blocks
// the scenes cut out besides them.
namespace overlaySheet {
constexpr int kPartyMarkerTile = 0;
constexpr int kFogTile = 10;  // over cells not yet explored
constexpr Area kShopFrame{"shop frame", Use::Copy, block(256, 160, 32, 32)};
constexpr Area kGoodsDepotMark{"goods depot mark", Use::Copy, block(282, 92, 38, 20)};
constexpr Area kDepotFrame{"depot frame", Use::Copy, block(282, 112, 38, 20)};
constexpr Area kDieHit{"die hit", Use::Copy, block(245, 132, 37, 28)};
constexpr Area kDieMiss{"die miss", Use::Copy, block(283, 132, 37, 28)};
constexpr auto kAreas = collect(kShopFrame, kGoodsDepotMark, kDepotFrame, kDieHit, kDieMiss);
constexpr PictureLayout kPicture = picture("EISK2.MCP", kAreas);
}  // namespace overlaySheet

// The message boxes "EISB2/3/10/11/40.MCB" at (20, 20).
namespace messageBox {
constexpr Point kOrigin{20, 20};
constexpr Area kOk{"ok", Use::Click, {121, 112, 171, 125}};
constexpr Area kText{"text", Use::Text, {34, 86, 243, 94}};
// Box 2 also shows the vehicle's position above the line.
constexpr Area kTextWithPosition{"text", Use::Text, {34, 66, 243, 94}};
constexpr int kTextLeft = 30;
constexpr int kTextRight = 260;
constexpr int kTextRow = 86;
constexpr int kVehicleTextRow = 66;
// The vehicle's position on box 2: "X" and its column, "Y" and its row.
constexpr Point kVehicleXLabel{100, 81}, kVehicleX{116, 81}, kVehicleYLabel{140, 81}, kVehicleY{156, 81};
constexpr auto kAreas = collect(kOk, kText);
constexpr Areas<0> kPictureOnly{};  // "EISB30.MCB": any click closes it
constexpr auto kPositionAreas = collect(kOk, kTextWithPosition);
constexpr PictureLayout kGeneralBox = picture("EISB2.MCB", kPositionAreas, kOrigin);
constexpr PictureLayout kTownBox = picture("EISB3.MCB", kAreas, kOrigin);
constexpr PictureLayout kUnitsMergeBox = picture("EISB10.MCB", kAreas, kOrigin);
constexpr PictureLayout kUnitAbsorbsBox = picture("EISB11.MCB", kAreas, kOrigin);
constexpr PictureLayout kTimeMachineBox = picture("EISB40.MCB", kAreas, kOrigin);
constexpr PictureLayout kRecruitingBox = picture("EISB30.MCB", kPictureOnly, kOrigin);
}  // namespace messageBox

// "EISB5.MCB" at (20, 20): the statistics of both sides.
namespace statisticsBox {
constexpr Area kOk = messageBox::kOk;
constexpr Area kCastles{"castles", Use::Text, {30, 45, 60, 52}};
constexpr Area kStrongCastles{"strong castles", Use::Text, {30, 55, 60, 62}};
constexpr Area kFriendlyTotal{"friendly total", Use::Text, {130, 55, 188, 62}};
constexpr Area kConqueredCamps{"conquered camps", Use::Text, {55, 70, 85, 77}};
constexpr Area kSalanUnits{"salan units", Use::Text, {80, 90, 110, 97}};
constexpr Area kEnemyTotal{"enemy total", Use::Text, {130, 90, 188, 97}};
constexpr Area kEnemyCamps{"enemy camps", Use::Text, {60, 110, 90, 117}};
constexpr int kTotalsRight = 190;  // the totals end here, right-aligned
constexpr uint8_t kStrongCastlesColour = 65;  // the other numbers are white
constexpr auto kAreas =
    collect(kOk, kCastles, kStrongCastles, kFriendlyTotal, kConqueredCamps, kSalanUnits, kEnemyTotal, kEnemyCamps);
constexpr PictureLayout kPicture = picture("EISB5.MCB", kAreas, messageBox::kOrigin);
}  // namespace statisticsBox

// "EISB60.MCB" at (20, 20): the options.
namespace optionsBox {
constexpr Point kOrigin{20, 20};
constexpr Area kView{"view", Use::Click, {55, 108, 121, 125}};
constexpr Area kFog{"fog", Use::Click, {122, 108, 177, 125}};
constexpr Area kClose{"close", Use::Click, {178, 108, 237, 125}};
constexpr auto kAreas = collect(kView, kFog, kClose);
constexpr PictureLayout kPicture = picture("EISB60.MCB", kAreas, kOrigin);
}  // namespace optionsBox

// "EISB61.MCB" at (20, 20): closing the window during a game asks first,
// on a box of the options box's shape (the art draws both alike).
namespace closeBox {
constexpr Point kOrigin = optionsBox::kOrigin;
constexpr Area kSave{"save", Use::Click, optionsBox::kView.rect};
constexpr Area kQuit{"quit", Use::Click, optionsBox::kFog.rect};
constexpr Area kGoOn{"go on", Use::Click, optionsBox::kClose.rect};
constexpr auto kAreas = collect(kSave, kQuit, kGoOn);
constexpr PictureLayout kPicture = picture("EISB61.MCB", kAreas, kOrigin);
}  // namespace closeBox

// "EISB50.MCB" at (10, 10): the main menu.
namespace mainMenu {
constexpr Point kOrigin{10, 10};
constexpr Area kNewGame{"new game", Use::Click, {23, 20, 172, 34}};
constexpr Area kLoadGame{"load game", Use::Click, {23, 48, 172, 61}};
constexpr Area kSaveGame{"save game", Use::Click, {23, 75, 172, 88}};
constexpr Area kMusic{"music", Use::Click, {23, 102, 172, 115}};
constexpr Area kQuit{"quit", Use::Click, {23, 129, 172, 142}};
constexpr Area kMusicLine{"music line", Use::Text, {30, 155, 157, 162}};
constexpr auto kAreas = collect(kNewGame, kLoadGame, kSaveGame, kMusic, kQuit, kMusicLine);
constexpr PictureLayout kPicture = picture("EISB50.MCB", kAreas, kOrigin);
}  // namespace mainMenu

// "EISB4.MCB" at (5, 5): the map inspection; the hidden spot stays unmarked.
namespace inspectionBox {
constexpr Point kOrigin{5, 5};
constexpr Area kClose{"close", Use::Click, {192, 127, 243, 139}};
constexpr Area kUpOne{"up one", Use::Click, {208, 23, 220, 31}};
constexpr Area kPageUp{"page up", Use::Click, {208, 33, 220, 42}};
constexpr Area kFirst{"first", Use::Click, {208, 44, 220, 52}};
constexpr Area kLast{"last", Use::Click, {208, 80, 220, 88}};
constexpr Area kPageDown{"page down", Use::Click, {208, 90, 220, 98}};
constexpr Area kDownOne{"down one", Use::Click, {208, 101, 220, 108}};
constexpr Area kHiddenSpot{"hidden spot", Use::Click, {284, 164, 285, 165}};  // not drawn
constexpr Area kFirstRowNumber{"first row number", Use::Text, {24, 10, 40, 17}};
constexpr Area kRows{"rows", Use::Text, {24, 36, 194, 98}};
// One row of the list: name, column, row and kind label, 11 pixels apart
// from the top of kRows.
constexpr int kRowStep = 11;
constexpr int kNameLeft = 24, kColumnLeft = 80, kRowLeft = 98, kLabelLeft = 118;
constexpr uint8_t kFirstRowNumberColour = 32;
constexpr uint8_t kNameColour = 255, kPositionColour = 40, kLabelColour = 255;
constexpr auto kAreas = collect(kClose, kUpOne, kPageUp, kFirst, kLast, kPageDown, kDownOne, kFirstRowNumber, kRows);
constexpr auto kUndrawn = collect(kHiddenSpot);
constexpr PictureLayout kPicture = picture("EISB4.MCB", kAreas, kUndrawn, kOrigin);
}  // namespace inspectionBox

// "FILE.MCP": the file selector.
namespace fileSelector {
constexpr Area kList{"list", Use::Click, {18, 31, 194, 94}};
constexpr Area kOneUp{"one up", Use::Click, {205, 20, 217, 28}};
constexpr Area kPageUp{"page up", Use::Click, {205, 30, 217, 38}};
constexpr Area kFirstPage{"first page", Use::Click, {205, 41, 217, 49}};
constexpr Area kLastPage{"last page", Use::Click, {205, 75, 217, 83}};
constexpr Area kPageDown{"page down", Use::Click, {205, 86, 217, 94}};
constexpr Area kOneDown{"one down", Use::Click, {205, 97, 217, 104}};
constexpr Area kMainButton{"main button", Use::Click, {7, 124, 59, 136}};
constexpr Area kNewName{"new name", Use::Click, {63, 124, 115, 136}};
constexpr Area kSpareButton{"spare button", Use::Click, {120, 124, 172, 136}};
constexpr Area kCancel{"cancel", Use::Click, {188, 124, 241, 136}};
constexpr Area kModeWord{"mode word", Use::Text, {253, 23, 305, 30}};
constexpr Area kChosenNumber{"chosen number", Use::Text, {10, 8, 22, 15}};
constexpr Area kChosenName{"chosen name", Use::Text, {30, 113, 100, 120}};
constexpr Area kPrompt{"prompt", Use::Text, {16, 153, 281, 173}};
constexpr Area kCountLine{"count line", Use::Text, {80, 185, 240, 192}};
constexpr Point kLoadWord{265, 23};  // "LADEN"; "SPEICHERN" starts at the mode word's left
constexpr Point kNewWord{81, 128};   // "NEU" on the new-name button
constexpr uint8_t kModeWordColour = 0, kNewWordColour = 31, kCountLineColour = 0, kPromptColour = 4;
// The six rows of the list: a click on kList counts for the row it lies in
// (they tile the list), the name of row k is drawn at kFirstName, 11 pixels
// lower for each row; the chosen one in its own colour.
constexpr int kListRowStep = 11;
constexpr Areas<6> kListRows = [] {
    Areas<6> rows = numbered<6>("list row", Use::Click, 18, 30, 177, 11, 0, 11);
    rows[0].rect.top = 31;
    rows[5].rect.bottom = 94;
    return rows;
}();
constexpr Point kFirstName{30, 32};
constexpr uint8_t kNameColour = 0, kChosenNameColour = 31, kChosenColour = 42;
// The name editor: the typed name ends at kEditorEnd, the marker "<" two
// pixels to its right; the name is white, the marker black while drawn.
constexpr Point kEditorEnd{220, 166};
constexpr int kEditorMarkerGap = 2;
constexpr uint8_t kEditorTextColour = 255, kEditorMarkerColour = 0;
constexpr uint8_t kEditorMarkerLastColour = 200;  // it cycles from 0 to this while the editor waits
constexpr auto kAreas = collect(kList, kOneUp, kPageUp, kFirstPage, kLastPage, kPageDown, kOneDown, kMainButton,
                                kNewName, kSpareButton, kCancel, kModeWord, kChosenNumber, kChosenName, kPrompt,
                                kCountLine);
constexpr PictureLayout kPicture = picture("FILE.MCP", kAreas, kListRows);
}  // namespace fileSelector

// "EIS205.MCP": the crystals the party holds.
namespace crystals {
constexpr Area kCountLine{"count line", Use::Text, {99, 180, 226, 187}};
constexpr auto kAreas = collect(kCountLine);
constexpr PictureLayout kPicture = picture("EIS205.MCP", kAreas);
}  // namespace crystals

// "QOR0.MCP" and "QOR2.MCP": the studio logo strips rise from QOR0.
namespace studioLogo {
constexpr Area kLogo{"studio logo", Use::Copy, block(0, 0, 320, 40)};
constexpr Area kPresents{"presents", Use::Copy, block(0, 155, 100, 16)};
constexpr auto kAreas = collect(kLogo, kPresents);
}  // namespace studioLogo
namespace studioValley {
constexpr Area kPresents{"presents", Use::Stage, block(135, 131, 100, 16)};
constexpr auto kAreas = collect(kPresents);
constexpr PictureLayout kPicture = picture("QOR2.MCP", kAreas);
}  // namespace studioValley
namespace studioLogo {
// The logo rises over black into rows 65..104, the line below it over the valley.
constexpr Rise kLogoRise{&kLogo, 0, 199, 64};
constexpr Rise kPresentsRise{&kPresents, studioValley::kPresents.rect.left, 199,
                             static_cast<int16_t>(studioValley::kPresents.rect.top - 1), 1, 3};
constexpr PictureLayout kPicture = picture("QOR0.MCP", kAreas);
}  // namespace studioLogo

// "EIST8.MCP" and "EIST9.MCP": the story pages that scroll up over EISK63D,
// two rows a frame, to rows 11..199.
namespace storyPages {
constexpr Area kPage{"story page", Use::Copy, block(0, 0, 320, 189)};
constexpr auto kAreas = collect(kPage);
constexpr Rise kRise{&kPage, 0, 199, 10, 2, 2};
constexpr PictureLayout kPages[] = {picture("EIST8.MCP", kAreas), picture("EIST9.MCP", kAreas)};
}  // namespace storyPages

// The title: its background and the frames shown over it, and the approach
// to the planet that the story pages scroll over (its last frame).
namespace title {
constexpr PictureLayout kBackground = picture("EIST0.MCP");
constexpr PictureLayout kFrames[] = {picture("EIST1.MCP"), picture("EIST2.MCP"), picture("EIST3.MCP"),
                                     picture("EIST4.MCP"), picture("EIST5.MCP")};
constexpr PictureLayout kApproach[] = {picture("EISK63.MCP"), picture("EISK63A.MCP"), picture("EISK63B.MCP"),
                                       picture("EISK63C.MCP"), picture("EISK63D.MCP")};
}  // namespace title

}  // namespace layout
