// The task list, the map overview and the story's cut-scenes.
#pragma once

#include "screen/Layout.h"

namespace layout {

// "EISK150.MCP": the task list.
namespace taskList {
constexpr Area kTasks{"tasks", Use::Text, {10, 40, 302, 147}};
constexpr int16_t kTextX = 10;   // the task's number and words
constexpr int16_t kOkayX = 280;  // "OKAY" on the same row
constexpr int16_t kFirstRow = 40;
constexpr int16_t kRowPitch = 10;
constexpr auto kAreas = collect(kTasks);
constexpr PictureLayout kPicture = picture("EISK150.MCP", kAreas);
}  // namespace taskList

// "HILFE.MCP": the help page, a slate board like the task list's, written
// in rows: headings in gold, the rest in white.
namespace helpPage {
constexpr Area kText{"text", Use::Text, {10, 24, 309, 167}};
constexpr int16_t kLeft = 12;
constexpr int16_t kFirstRow = 26;
constexpr int16_t kRowPitch = 10;
constexpr int16_t kColumnPitch = 74;  // four names a row
constexpr uint8_t kHeadingColour = 29;
constexpr auto kAreas = collect(kText);
constexpr PictureLayout kPicture = picture("HILFE.MCP", kAreas);
}  // namespace helpPage

// "EISK0B.MCP": the map overview with its swatches right of the map.
namespace mapOverview {
constexpr Area kIceSwatch{"ice swatch", Use::Copy, block(260, 44, 2, 2)};
constexpr Area kLandSwatch{"land swatch", Use::Copy, block(260, 52, 2, 2)};
constexpr Area kTownSwatch{"town swatch", Use::Copy, block(260, 60, 2, 2)};
constexpr Area kCampSwatch{"camp swatch", Use::Copy, block(260, 68, 2, 2)};
constexpr Area kGeneratorSwatch{"generator swatch", Use::Copy, block(260, 76, 2, 2)};
constexpr Area kSalanUnitSwatch{"salan unit swatch", Use::Copy, block(260, 81, 2, 2)};
constexpr Area kSalanPlaceSwatch{"salan place swatch", Use::Copy, block(260, 84, 2, 2)};
constexpr Area kUnexploredSwatch{"unexplored swatch", Use::Copy, block(260, 90, 2, 2)};
constexpr Area kOtherSwatch{"other swatch", Use::Copy, block(260, 92, 2, 2)};
constexpr Area kPartySwatch{"party swatch", Use::Copy, block(260, 100, 2, 2)};
constexpr Area kMap{"map", Use::Stage, {16, 0, 215, 199}};
constexpr int kCellPixels = 2;  // a cell is a 2 x 2 swatch from the map's corner
constexpr auto kAreas = collect(kIceSwatch, kLandSwatch, kTownSwatch, kCampSwatch, kGeneratorSwatch, kSalanUnitSwatch,
                                kSalanPlaceSwatch, kUnexploredSwatch, kOtherSwatch, kPartySwatch, kMap);
constexpr PictureLayout kPicture = picture("EISK0B.MCP", kAreas);
}  // namespace mapOverview

// "EISK160A.MCP": the opening scene's three captions.
namespace openingCaptions {
constexpr Area kCaption1{"caption 1", Use::Copy, block(0, 0, 260, 42)};
constexpr Area kCaption2{"caption 2", Use::Copy, block(0, 42, 260, 20)};
constexpr Area kCaption3{"caption 3", Use::Copy, block(0, 62, 260, 52)};
constexpr auto kAreas = collect(kCaption1, kCaption2, kCaption3);
// Each grows out of row 70 and stops with its top at row 11.
constexpr Rise kFirstRise{&kCaption1, 20, 70, 10};
constexpr Rise kSecondRise{&kCaption2, 20, 70, 10};
constexpr Rise kThirdRise{&kCaption3, 20, 70, 10};
constexpr PictureLayout kPicture = picture("EISK160A.MCP", kAreas);
}  // namespace openingCaptions

// "EISK140B.MCP": the strip that rises over the defeat picture.
namespace defeatStrip {
constexpr Area kStrip{"rising strip", Use::Copy, block(0, 0, 320, 177)};
constexpr auto kAreas = collect(kStrip);
constexpr Rise kRise{&kStrip, 0, 199, 22};
constexpr PictureLayout kPicture = picture("EISK140B.MCP", kAreas);
}  // namespace defeatStrip

// "EISK177.MCP" and "EISK178.MCP": the strips that rise over the victory picture.
namespace victoryStrip {
constexpr Area kFirstStrip{"rising strip", Use::Copy, block(0, 0, 320, 190)};
constexpr Area kSecondStrip{"rising strip", Use::Copy, block(0, 0, 320, 164)};
constexpr auto kFirstAreas = collect(kFirstStrip);
constexpr auto kSecondAreas = collect(kSecondStrip);
constexpr Rise kFirstRise{&kFirstStrip, 0, 199, 2};
constexpr Rise kSecondRise{&kSecondStrip, 0, 199, 35};
constexpr PictureLayout kFirstPicture = picture("EISK177.MCP", kFirstAreas);
constexpr PictureLayout kSecondPicture = picture("EISK178.MCP", kSecondAreas);
}  // namespace victoryStrip

// The opening's backgrounds, in the order they are shown.
namespace openingScene {
constexpr PictureLayout kFirst = picture("EISK160.MCP");
constexpr PictureLayout kSecond = picture("EISK160B.MCP");
constexpr PictureLayout kThird = picture("EISK160C.MCP");
constexpr PictureLayout kFlight[] = {picture("EISK160D.MCP"), picture("EISK160E.MCP"), picture("EISK160F.MCP")};
constexpr PictureLayout kFlash[] = {picture("EISK160G.MCP"), picture("EISK160H.MCP"), picture("EISK160I.MCP")};
}  // namespace openingScene

// A town the Salan destroy: the town, its burning frames and what is left.
namespace townDestruction {
constexpr PictureLayout kTown = picture("EISK130.MCP");
constexpr PictureLayout kAlarm = picture("EISK130C.MCP");
constexpr PictureLayout kFlames[] = {picture("EISK130A.MCP"), picture("EISK130B.MCP")};
constexpr PictureLayout kRuins = picture("EISK130D.MCP");
constexpr PictureLayout kAftermath[] = {picture("EISK130E.MCP"), picture("EISK130H.MCP"), picture("EISK130F.MCP"),
                                        picture("EISK130G.MCP")};
}  // namespace townDestruction

// The Salan castle turns the party away: its lock is closed, or it is the wrong time.
namespace salanCastle {
constexpr PictureLayout kLockClosed = picture("EISK161.MCP");
constexpr PictureLayout kNotYet = picture("EISK158.MCP");
}  // namespace salanCastle

// The defeat: the picture the strip rises over, the one below it and the end.
namespace defeat {
constexpr PictureLayout kPicture = picture("EISK140.MCP");
constexpr PictureLayout kBelow = picture("EISK140A.MCP");
constexpr PictureLayout kEnd = picture("EISK140C.MCP");
}  // namespace defeat

// The victory: its first picture, the frames of the celebration, the picture
// the strips rise over and the last pictures.
namespace victory {
constexpr PictureLayout kPicture = picture("EISK170.MCP");
constexpr PictureLayout kFrames[] = {picture("EISK170A.MCP"), picture("EISK170B.MCP"), picture("EISK170C.MCP"),
                                     picture("EISK170D.MCP"), picture("EISK170E.MCP"), picture("EISK170F.MCP"),
                                     picture("EISK170G.MCP"), picture("EISK170H.MCP"), picture("EISK170I.MCP"),
                                     picture("EISK170J.MCP"), picture("EISK170K.MCP"), picture("EISK170L.MCP"),
                                     picture("EISK171.MCP")};
constexpr PictureLayout kRiseGround = picture("EISK175.MCP");
constexpr PictureLayout kThirdStrip = picture("EISK176.MCP");
constexpr PictureLayout kLast = picture("EISK179.MCP");
}  // namespace victory

}  // namespace layout
