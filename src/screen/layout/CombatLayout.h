// Battles, offers, the cockpit, the shield generators, the crystals and the lock.
#pragma once

#include "screen/Layout.h"

namespace layout {

// "EISK53.MCP" .. "EISK57.MCP": the battle field and both sides' reserves.
namespace battleScreen {
constexpr Area kField{"field", Use::Stage, {64, 0, 252, 156}};
constexpr int kReservePitch = 27;
constexpr Areas<6> kOwnReserves = numbered<6>("own reserve", Use::Text, 20, 5, 29, 8, 0, kReservePitch);
constexpr Areas<6> kOtherReserves = numbered<6>("other reserve", Use::Text, 269, 5, 29, 8, 0, kReservePitch);
constexpr auto kAreas = [] {
    auto areas = collect(kField, kOwnReserves, kOtherReserves);
    for (Area& area : areas)
        if (area.number >= 0) ++area.number;  // unit classes count from 1
    return areas;
}();
}  // namespace battleScreen

// "EISK59A.MCP", "EISK59C.MCP", "EISK59D.MCP": battle sprite sheets with the
// battle menu, the talk panel and its icons, in sheet pixels. The first sheet
// has four rows of unit figures, the second the rows at 1 and 49, the third at
// 1 and 17; unit class c of a row lies at x 16 c + 1.
namespace battleSheet {
constexpr Area kRetreat{"retreat", Use::Click, {34, 64, 124, 97}};
constexpr Area kTalk{"talk", Use::Click, {34, 101, 124, 153}};
constexpr Area kFight{"fight", Use::Click, {34, 155, 124, 199}};
constexpr Area kIconSlot{"icon slot", Use::Stage, {257, 58, 289, 72}};
constexpr Area kTaunts{"taunts", Use::Text, {127, 170, 319, 187}};
constexpr int kFigureSize = 13;
constexpr Rect figure(int unitClass, int row) { return block(16 * unitClass + 1, row, kFigureSize, kFigureSize); }
constexpr Rect icon(int number) { return block(0, 64 + 16 * (number - 1), 33, 15); }
constexpr Area kBattleMenu{"battle menu", Use::Copy, block(33, 64, 93, 136)};
constexpr Area kTalkPanel{"talk panel", Use::Copy, block(127, 0, 193, 200)};
// The figures of one row, named "row 17 unit 3" and so on.
struct FigureRow {
    const char* name;
    int16_t y;
};
constexpr FigureRow kRow1{"row 1 unit", 1}, kRow17{"row 17 unit", 17}, kRow33{"row 33 unit", 33},
    kRow49{"row 49 unit", 49};
template <size_t R>
constexpr auto figures(const std::array<FigureRow, R>& rows) {
    Areas<6 * R> areas{};
    size_t at = 0;
    for (const FigureRow& row : rows)
        for (int unitClass = 1; unitClass <= 6; ++unitClass)
            areas[at++] = {row.name, Use::Copy, figure(unitClass, row.y), static_cast<int8_t>(unitClass)};
    return areas;
}
constexpr auto kShared = collect(kRetreat, kTalk, kFight, kIconSlot, kTaunts, Area{"icon", Use::Copy, icon(2), 2},
                                 Area{"icon", Use::Copy, icon(4), 4}, kBattleMenu, kTalkPanel);
constexpr auto kFirstAreas = collect(kShared, figures(std::array<FigureRow, 4>{kRow1, kRow17, kRow33, kRow49}));
constexpr auto kSecondAreas = collect(kShared, figures(std::array<FigureRow, 2>{kRow1, kRow49}));
constexpr auto kThirdAreas = collect(kShared, figures(std::array<FigureRow, 2>{kRow1, kRow17}));
constexpr PictureLayout kFirstSheet = picture("EISK59A.MCP", kFirstAreas);
constexpr PictureLayout kNeutralCastleSheet = picture("EISK59C.MCP", kSecondAreas);
constexpr PictureLayout kGangSheet = picture("EISK59D.MCP", kThirdAreas);
}  // namespace battleSheet

// The battle screen's places, in screen pixels.
namespace battleScreen {
constexpr Point kFieldOrigin{64, 0};  // column c, row r at (64 + 16 c, 16 r)
constexpr int kCellSize = 16;
constexpr Point kFirstOwnReserve{20, 5};       // class 1; class i + 1 at y + 27 i
constexpr Point kFirstOtherReserveEnd{299, 5};  // right-aligned
constexpr Point kIconOnSheet{257, 58};  // pasted into the talk panel of the sheet itself
constexpr Point kMenuOrigin{78, 32};
constexpr Point kTalkPanelOrigin{63, 0};
constexpr int kTauntY = 170;
constexpr int kSecondTauntY = 180;
constexpr uint8_t kTauntColour = 32;
// The battle menu as it lies on the screen; during the battle its talk
// button reaches two rows higher, and any other click resumes the fight.
constexpr Rect onScreen(const Rect& onSheet) {
    const int dx = kMenuOrigin.x - battleSheet::kBattleMenu.rect.left;
    const int dy = kMenuOrigin.y - battleSheet::kBattleMenu.rect.top;
    return {static_cast<int16_t>(onSheet.left + dx), static_cast<int16_t>(onSheet.top + dy),
            static_cast<int16_t>(onSheet.right + dx), static_cast<int16_t>(onSheet.bottom + dy)};
}
constexpr Area kRetreat{"retreat", Use::Click, onScreen(battleSheet::kRetreat.rect)};
constexpr Area kTalk{"talk", Use::Click, onScreen(battleSheet::kTalk.rect)};
constexpr Area kFight{"fight", Use::Click, onScreen(battleSheet::kFight.rect)};
constexpr Area kTalkInBattle{"talk", Use::Click, {kTalk.rect.left, 67, kTalk.rect.right, kTalk.rect.bottom}};
// Pasted from the sheet, not drawn by the field: places of the field all the same.
constexpr auto kMenu = collect(kRetreat, kTalk, kFight, kTalkInBattle);
// The castle attacked in a battle between other armies ("EISK50.MCP").
constexpr int kNoticeLeft = 20, kNoticeRight = 300, kNoticeY = 190;
constexpr uint8_t kNoticeColour = 255;
// The fields: a castle attacked by a Salan unit, before a Salan castle, before
// a castle of the party's side, before an enemy camp, and the open field.
constexpr PictureLayout kAttackedCastle = picture("EISK53.MCP", kAreas, kMenu);
constexpr PictureLayout kSalanCastle = picture("EISK54.MCP", kAreas, kMenu);
constexpr PictureLayout kCastle = picture("EISK55.MCP", kAreas, kMenu);
constexpr PictureLayout kCamp = picture("EISK56.MCP", kAreas, kMenu);
constexpr PictureLayout kOpenField = picture("EISK57.MCP", kAreas, kMenu);
}  // namespace battleScreen

// "EISK59A1.MCP", "EISK59D1.MCP": an offer to accept or refuse.
namespace offer {
constexpr Area kAccept{"accept", Use::Click, {240, 166, 273, 191}};
constexpr Area kRefuse{"refuse", Use::Click, {278, 166, 312, 191}};
constexpr Area kOffer{"offer", Use::Text, {24, 80, 197, 108}};
constexpr int kLinesLeft = 20, kLinesRight = 220, kFirstLineY = 80, kLinePitch = 10;
constexpr uint8_t kLineColour = 255;
constexpr auto kAreas = collect(kAccept, kRefuse, kOffer);
constexpr PictureLayout kCampOffer = picture("EISK59A1.MCP", kAreas);
constexpr PictureLayout kOtherOffer = picture("EISK59D1.MCP", kAreas);
}  // namespace offer

// "EISK59B.MCP": the outcome of a battle.
namespace battleOutcome {
constexpr Area kOutcome{"outcome", Use::Text, {84, 140, 244, 177}};
constexpr int kFirstLineY = 140, kLinePitch = 10;
constexpr uint8_t kOutcomeColour = 255;
constexpr auto kAreas = collect(kOutcome);
constexpr PictureLayout kPicture = picture("EISK59B.MCP", kAreas);
}  // namespace battleOutcome

// "EISK180.MCP": the cockpit.
namespace cockpit {
constexpr Area kFuelToGoods{"fuel to goods", Use::Click, {42, 75, 53, 86}};
constexpr Area kGoodsToFuel{"goods to fuel", Use::Click, {74, 75, 83, 86}};
constexpr Area kAmmunitionToGoods{"ammunition to goods", Use::Click, {170, 75, 182, 86}};
constexpr Area kGoodsToAmmunition{"goods to ammunition", Use::Click, {200, 75, 214, 86}};
constexpr Area kTurnRight{"turn right", Use::Click, {305, 4, 315, 16}};
constexpr Area kTurnLeft{"turn left", Use::Click, {305, 38, 315, 57}};
constexpr Area kRangeUp{"range up", Use::Click, {75, 143, 82, 154}};
constexpr Area kRangeDown{"range down", Use::Click, {75, 183, 82, 198}};
constexpr Area kFire{"fire", Use::Click, {95, 164, 109, 178}};
constexpr Area kDrive{"drive", Use::Click, {246, 164, 264, 178}};
constexpr Area kGetOut{"get out", Use::Click, {290, 164, 303, 178}};
constexpr Area kTargetCell{"target cell", Use::Stage, block(30, 153, 32, 32)};
constexpr Area kHeading{"heading", Use::Text, {288, 20, 292, 27}};
constexpr Area kShots{"shots", Use::Text, {198, 12, 209, 19}};
constexpr Area kAmmunition{"ammunition", Use::Text, {192, 39, 209, 46}};
constexpr Area kFuel{"fuel", Use::Text, {66, 39, 83, 46}};
constexpr Area kRange{"range", Use::Text, {72, 160, 83, 167}};
constexpr Area kMessage{"message", Use::Text, {117, 120, 211, 127}};
// The numbers end at these points, right-aligned.
constexpr Point kShotsEnd{211, 12}, kAmmunitionEnd{211, 39}, kFuelEnd{85, 39}, kRangeEnd{85, 160};
constexpr uint8_t kTextColour = 255;  // the heading, the numbers and the messages
constexpr auto kAreas = collect(kFuelToGoods, kGoodsToFuel, kAmmunitionToGoods, kGoodsToAmmunition, kTurnRight,
                                kTurnLeft, kRangeUp, kRangeDown, kFire, kDrive, kGetOut, kTargetCell, kHeading, kShots,
                                kAmmunition, kFuel, kRange, kMessage);
constexpr PictureLayout kPicture = picture("EISK180.MCP", kAreas);
constexpr PictureLayout kNothingToShoot = picture("EISK181.MCP");
}  // namespace cockpit

// "EISK182.MCP": the target view with the explosion frames below.
namespace targetView {
constexpr Area kTarget{"target", Use::Stage, block(89, 60, 32, 32)};
constexpr Area kLosses{"losses", Use::Text, {20, 20, 190, 114}};
constexpr Areas<5> kExplosions = [] {
    Areas<5> frames = numbered<5>("explosion", Use::Copy, 1, 144, 55, 55, 57, 0);
    for (Area& frame : frames) ++frame.number;  // frames count from 1
    return frames;
}();
constexpr Area kLastExplosion{"explosion", Use::Copy, block(285, 144, 35, 51), 6};
constexpr Point kExplosionAt{80, 40}, kLastExplosionAt{88, 42};
// Only this part of the sheet reaches the screen, over the cockpit.
constexpr Rect kShownPart = block(0, 0, 200, 140);
// "VERLUSTE" and "FEHLSCHUSS" centred between these columns.
constexpr int kWordsLeft = 20, kWordsRight = 180, kTitleRow = 20;
// One row of losses: the shadow's name and loss; the white copy one up and left.
constexpr int kFirstLossRow = 40, kLossRowStep = 11, kLossNameX = 24, kLossEndX = 190;
constexpr uint8_t kLossesColour = 255, kShadowColour = 0;  // the words and rows, their black copy
constexpr auto kAreas = collect(kTarget, kLosses, kLastExplosion, kExplosions);
constexpr PictureLayout kPicture = picture("EISK182.MCP", kAreas);
}  // namespace targetView

// "EISK141.MCP" and "EISK141A.MCP": the shield generators.
namespace generatorCount {
constexpr Area kCountLine{"count line", Use::Text, {45, 180, 274, 187}};
constexpr uint8_t kTextColour = 255;
constexpr auto kAreas = collect(kCountLine);
constexpr PictureLayout kPicture = picture("EISK141.MCP", kAreas);
}  // namespace generatorCount
namespace generator {
constexpr Area kCountLine{"count line", Use::Text, {45, 154, 274, 161}};
constexpr uint8_t kTextColour = 255;
constexpr Area kDestroy{"destroy", Use::Click, {240, 165, 273, 190}};
constexpr Area kLeave{"leave", Use::Click, {277, 165, 311, 190}};
constexpr auto kAreas = collect(kCountLine, kDestroy, kLeave);
constexpr PictureLayout kPicture = picture("EISK141A.MCP", kAreas);
}  // namespace generator

// "EIS204.MCP": the losses at a generator.
namespace generatorLosses {
constexpr Area kLosses{"losses", Use::Text, {39, 39, 259, 113}};
// One row a troop type: the shadow's name and loss; the white copy one up and left.
constexpr int kFirstLossRow = 40, kLossRowStep = 13, kLossNameX = 40, kLossEndX = 260;
constexpr uint8_t kTextColour = 255, kShadowColour = 0;
constexpr auto kAreas = collect(kLosses);
constexpr PictureLayout kBlast = picture("EIS203.MCP");  // before the losses
constexpr PictureLayout kPicture = picture("EIS204.MCP", kAreas);
}  // namespace generatorLosses

// "EIS201.MCP": the crystal trader.
namespace crystalTrader {
constexpr Area kPurse{"purse", Use::Text, {10, 180, 130, 197}};
constexpr Point kCrystalsLabel{10, 180}, kChipsLabel{10, 190}, kCrystalsAt{70, 180}, kChipsAt{70, 190};
constexpr uint8_t kTextColour = 255;
constexpr Area kBuy{"buy", Use::Click, {167, 179, 239, 194}};
constexpr Area kNo{"no", Use::Click, {242, 179, 314, 194}};
// The row the offer waits on: a click in it beside both buttons ends the
// visit. Not drawn, so not among the picture's areas.
constexpr Area kButtonRow{"button row", Use::Click, {0, 179, 319, 194}};
constexpr auto kAreas = collect(kPurse, kBuy, kNo);
constexpr PictureLayout kGreeting = picture("EIS200.MCP");
constexpr auto kUndrawn = collect(kButtonRow);
constexpr PictureLayout kPicture = picture("EIS201.MCP", kAreas, kUndrawn);
constexpr PictureLayout kFarewell = picture("EIS202.MCP");  // after a no
}  // namespace crystalTrader

// "EISK154.MCP": a digit place.
namespace digitPlace {
constexpr Area kDigitLines{"digit lines", Use::Text, {108, 150, 217, 177}};
constexpr int kLineStep = 10;  // three lines centred from the area's top
constexpr uint8_t kTextColour = 255;
constexpr auto kAreas = collect(kDigitLines);
constexpr PictureLayout kPicture = picture("EISK154.MCP", kAreas);
}  // namespace digitPlace

// "EISK142A.MCP": the door with its lock; "EISK142C.MCP": the lock's wheels.
namespace lockDoor {
constexpr Area kLock{"lock", Use::Click, {14, 78, 26, 84}};
constexpr auto kAreas = collect(kLock);
constexpr PictureLayout kPicture = picture("EISK142A.MCP", kAreas);
constexpr PictureLayout kNoLock = picture("EISK142B.MCP");  // the place without the lock
}  // namespace lockDoor
namespace lockPanel {
constexpr Area kMarker{"marker", Use::Copy, block(0, 183, 20, 16)};
constexpr Area kWheelA{"wheel a", Use::Click, {207, 53, 222, 139}};
constexpr Area kWheelB{"wheel b", Use::Click, {231, 53, 245, 139}};
constexpr Area kWheelC{"wheel c", Use::Click, {255, 53, 270, 139}};
constexpr Area kMarkers{"markers", Use::Stage, {205, 52, 272, 142}};
// A wheel set to d (1..6) shows the marker at (its column, kMarkerRowBase + kDigitStep d).
constexpr std::array<int16_t, 3> kMarkerX{205, 229, 253};
constexpr int kDigitStep = 15, kMarkerRowBase = 37;
constexpr int kDigitRowBase = 52;  // a click at row y is digit (y - kDigitRowBase) / kDigitStep + 1
constexpr int kShownRows = 180;    // the marker lies below what reaches the screen
constexpr auto kAreas = collect(kMarker, kWheelA, kWheelB, kWheelC, kMarkers);
constexpr PictureLayout kPicture = picture("EISK142C.MCP", kAreas);
}  // namespace lockPanel

// "EISK152.MCP" and "EISK152A.MCP": two images rise over the right half.
namespace lockOpened {
constexpr Area kStage{"stage", Use::Stage, {160, 0, 319, 199}};
constexpr auto kAreas = collect(kStage);
constexpr PictureLayout kOpening = picture("EISK151.MCP");
constexpr PictureLayout kOpened = picture("EISK151A.MCP");
constexpr PictureLayout kPicture = picture("EISK152.MCP", kAreas);
}  // namespace lockOpened
namespace lockOpenedImages {
constexpr Area kFirstImage{"first image", Use::Copy, block(0, 0, 160, 189)};
constexpr Area kSecondImage{"second image", Use::Copy, block(160, 0, 160, 189)};
constexpr auto kAreas = collect(kFirstImage, kSecondImage);
constexpr PictureLayout kPicture = picture("EISK152A.MCP", kAreas);
// Each image grows from the bottom row of the stage, one row a frame, until
// its top is at row 11.
constexpr Rise kFirstRise{&kFirstImage, lockOpened::kStage.rect.left, 199, 10};
constexpr Rise kSecondRise{&kSecondImage, lockOpened::kStage.rect.left, 199, 10};
}  // namespace lockOpenedImages

// The freeing of the prisoners and the rescue that follows, frame by frame.
namespace liberation {
constexpr PictureLayout kFreeing[] = {picture("EISK110D.MCP"), picture("EISK110E.MCP"), picture("EISK110F.MCP")};
constexpr PictureLayout kRescue[] = {picture("EISK86A.MCP"), picture("EISK86B.MCP"), picture("EISK86C.MCP"),
                                     picture("EISK86D.MCP"), picture("EISK86E.MCP"), picture("EISK86F.MCP"),
                                     picture("EISK86G.MCP"), picture("EISK86H.MCP")};
}  // namespace liberation

}  // namespace layout
