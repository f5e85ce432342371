// The town square, the shop, the recruiting office and the raid.
#pragma once

#include "screen/Layout.h"

namespace layout {

// "EISK6.MCP": the exit and three doors.
namespace townSquare {
constexpr Area kLeave{"leave", Use::Click, {0, 172, 38, 181}};
constexpr Area kRecruitingDoor{"recruiting door", Use::Click, {61, 101, 79, 143}};
constexpr Area kHouseDoor{"house door", Use::Click, {153, 101, 172, 143}};
constexpr Area kShopDoor{"shop door", Use::Click, {228, 101, 245, 143}};
constexpr Area kTownName{"town name", Use::Text, {15, 11, 61, 18}};
constexpr auto kAreas = collect(kLeave, kRecruitingDoor, kHouseDoor, kShopDoor, kTownName);
constexpr PictureLayout kPicture = picture("EISK6.MCP", kAreas);
}  // namespace townSquare

// "EISK8.MCP": mode strip, eight goods slots, keypad, leave.
namespace shop {
constexpr Area kLeave{"leave", Use::Click, {255, 177, 305, 191}};
constexpr Area kMode{"mode", Use::Click, {6, 4, 146, 33}};
constexpr Area kSlots{"slots", Use::Click, {11, 45, 219, 165}};
constexpr Keypad kKeypad{{"keypad", Use::Click, {225, 90, 314, 150}}, 90, {294, 126}};
constexpr Area kModeTitle{"mode title", Use::Text, {15, 11, 127, 18}};
constexpr Area kGoodsName{"goods name", Use::Text, {15, 21, 100, 28}};
constexpr Area kChips{"chips", Use::Text, {40, 180, 99, 187}};
constexpr Area kCount{"count", Use::Text, {140, 180, 169, 187}};
constexpr Area kAmount{"amount", Use::Text, {264, 126, 292, 133}};
constexpr auto kAreas = collect(kLeave, kMode, kSlots, kKeypad.band, kModeTitle, kGoodsName, kChips, kCount, kAmount);

// Goods g sits in column g % 2, row g / 2. A click picks the slot from the
// grid's corner; the frame is pasted from its own corner, one row higher
// than where it stands when the shop opens.
constexpr Point kSlotGrid{10, 44};
constexpr int16_t kSlotColumnPitch = 105, kSlotRowPitch = 32;
// Goods g's cell of the slot grid, as a click picks it.
constexpr Rect slotCell(int goods) {
    return block(kSlotGrid.x + 1 + kSlotColumnPitch * (goods % 2), kSlotGrid.y + 1 + kSlotRowPitch * (goods / 2),
                 kSlotColumnPitch - 1, kSlotRowPitch - 1);
}
constexpr Point kFrameAtOpening{10, 44};
constexpr Point kFrameGrid{10, 43};
constexpr int16_t kFrameColumnPitch = 107;
// The two numbers of a slot, right-aligned: count (upper) and price (lower).
constexpr int16_t kNumberRight[2] = {111, 218};
constexpr int16_t kUpperNumberTop = 48, kLowerNumberTop = 61;
// The prices, and the party's count of goods the shop will not take; the
// other numbers and words are white.
constexpr uint8_t kPriceColour = 25, kNotBoughtColour = 253;
constexpr Point upperNumberEnd(int goods) {
    return {kNumberRight[goods % 2], static_cast<int16_t>(kUpperNumberTop + kSlotRowPitch * (goods / 2))};
}
constexpr Point lowerNumberEnd(int goods) {
    return {kNumberRight[goods % 2], static_cast<int16_t>(kLowerNumberTop + kSlotRowPitch * (goods / 2))};
}
constexpr PictureLayout kPicture = picture("EISK8.MCP", kAreas);
}  // namespace shop

// "EISK9.MCP": the five portraits double as buttons.
namespace recruiting {
constexpr Area kLeave{"leave", Use::Click, {255, 177, 305, 191}};
constexpr Areas<5> kTypes = numbered<5>("type", Use::Click, 2, 42, 49, 52, 67, 0);
constexpr Keypad kKeypad{{"keypad", Use::Click, {225, 100, 314, 160}}, 99, {294, 136}};
constexpr Areas<5> kPortraits = numbered<5>("portrait", Use::Copy, 1, 41, 50, 52, 67, 0);
constexpr Area kChosenPortrait{"chosen portrait", Use::Stage, block(14, 104, 50, 52)};
constexpr Area kPaymentIcon{"payment icon", Use::Stage, block(156, 104, 32, 32)};
constexpr Area kTitleLines{"title lines", Use::Text, {15, 11, 140, 28}};
constexpr Area kOffer{"offer", Use::Text, {67, 110, 150, 157}};
constexpr Area kReach{"reach", Use::Text, {20, 170, 130, 187}};
constexpr Area kAmount{"amount", Use::Text, {264, 136, 292, 143}};
constexpr auto kAreas = collect(kLeave, kTypes, kKeypad.band, kPortraits, kChosenPortrait, kPaymentIcon, kTitleLines,
                                kOffer, kReach, kAmount);
// Where the lines of the office are written.
constexpr Point kTroopName{15, 11};
constexpr Point kMaxLine{15, 21};
constexpr Point kAvailableEnd{140, 21};  // right-aligned
constexpr Point kPartyMen{68, 110};
constexpr uint8_t kPartyMenColour = 70;  // the other lines are white
constexpr Point kWantLine{67, 130}, kPaymentName{67, 140}, kPriceLine{67, 150};
constexpr Point kHaveLine{20, 170}, kReachLine{20, 180};
constexpr PictureLayout kPicture = picture("EISK9.MCP", kAreas);
}  // namespace recruiting

// "EISK9A.MCP": the payment icons in one row, goods 0..7 and the chips (8).
namespace paymentIcons {
constexpr int kChipsIcon = 8;
constexpr Areas<9> kIcons = numbered<9>("icon", Use::Copy, 0, 0, 32, 32, 32, 0);
constexpr auto kAreas = collect(kIcons);
constexpr PictureLayout kPicture = picture("EISK9A.MCP", kAreas);
}  // namespace paymentIcons

// "EISK30.MCP": the five costumes, side by side.
namespace costumeSheet {
constexpr Areas<5> kCostumes = numbered<5>("costume", Use::Copy, 1, 0, 50, 156, 50, 0);
constexpr auto kAreas = collect(kCostumes);
constexpr PictureLayout kPicture = picture("EISK30.MCP", kAreas);
}  // namespace costumeSheet

// "EISK31.MCP": choosing the costumes.
namespace raidCostumes {
constexpr Areas<5> kCostumes = {{
    {"costume", Use::Click, {8, 46, 56, 96}, 0},
    {"costume", Use::Click, {58, 46, 106, 96}, 1},
    {"costume", Use::Click, {8, 98, 56, 148}, 2},
    {"costume", Use::Click, {58, 98, 106, 148}, 3},
    {"costume", Use::Click, {108, 98, 156, 148}, 4},
}};
constexpr Area kGiveUp{"give up", Use::Click, {255, 179, 307, 193}};
constexpr auto kAreas = collect(kCostumes, kGiveUp);
constexpr PictureLayout kPicture = picture("EISK31.MCP", kAreas);
}  // namespace raidCostumes

// "EISK32.MCP": the three disguises in a column.
namespace raidDisguise {
constexpr Area kCostumeColumn{"costume column", Use::Stage, {247, 7, 296, 162}};
constexpr Areas<3> kDisguises = numbered<3>("disguise", Use::Click, 248, 8, 49, 51, 0, 52);
constexpr auto kAreas = collect(kCostumeColumn, kDisguises);
// The three disguise pictures inside the pasted column, cut out again later.
constexpr Areas<3> kDisguisePictures = numbered<3>("disguise picture", Use::Stage, 247, 7, 50, 52, 0, 52);
constexpr PictureLayout kPicture = picture("EISK32.MCP", kAreas);
}  // namespace raidDisguise

// "EISK33.MCP": what to rob.
namespace raidLoot {
constexpr Area kDisguise{"disguise", Use::Stage, {7, 8, 56, 59}};
constexpr Area kGoods{"goods", Use::Click, {65, 83, 221, 95}};
constexpr Area kVolunteers{"volunteers", Use::Click, {65, 105, 221, 118}};
constexpr Area kChips{"chips", Use::Click, {65, 129, 221, 140}};
constexpr auto kAreas = collect(kDisguise, kGoods, kVolunteers, kChips);
constexpr PictureLayout kPicture = picture("EISK33.MCP", kAreas);
}  // namespace raidLoot

// "EISK35.MCP" .. "EISK37.MCP": the guard and the dice.
namespace raidGuard {
constexpr Area kDisguise{"disguise", Use::Stage, block(13, 53, 50, 52)};
constexpr Area kDiceTop{"dice top", Use::Stage, {68, 31, 254, 58}};
constexpr Area kDiceBottom{"dice bottom", Use::Stage, {68, 151, 254, 178}};
constexpr Area kVerdict{"verdict", Use::Text, {48, 170, 269, 187}};
constexpr Area kHits{"hits", Use::Text, {0, 10, 8, 17}};
constexpr auto kAreas = collect(kDisguise, kDiceTop, kDiceBottom, kVerdict, kHits);
constexpr int16_t kVerdictRow = 170, kQuestionRow = 180;
constexpr Point kHitsEnd{10, 10};  // right-aligned
// Eight throws, four along the top tray, then four along the bottom one.
constexpr int kThrows = 8;
constexpr int16_t kDieLeft = 68, kDiePitch = 50;
constexpr Point dieAt(int throwIndex) {
    return {static_cast<int16_t>(kDieLeft + kDiePitch * (throwIndex % 4)),
            throwIndex < 4 ? kDiceTop.rect.top : kDiceBottom.rect.top};
}
constexpr PictureLayout kGuards[] = {picture("EISK35.MCP", kAreas), picture("EISK36.MCP", kAreas),
                                     picture("EISK37.MCP", kAreas)};
constexpr PictureLayout kLost = picture("EISK38.MCP");  // the dice were against the party
constexpr PictureLayout kWon = picture("EISK39.MCP");
}  // namespace raidGuard

// "EISK42A.MCP" and "EISK42.MCP": what the raid brought.
namespace raidVolunteers {
constexpr Area kLine{"volunteers line", Use::Text, {64, 120, 235, 128}};
constexpr auto kAreas = collect(kLine);
constexpr int16_t kLeft = 10, kRight = 310;
constexpr PictureLayout kPicture = picture("EISK42A.MCP", kAreas);
}  // namespace raidVolunteers
namespace raidSpoils {
constexpr Area kLine{"loot line", Use::Text, {55, 140, 250, 148}};
constexpr auto kAreas = collect(kLine);
constexpr int16_t kLeft = 10, kRight = 310;
constexpr PictureLayout kPicture = picture("EISK42.MCP", kAreas);
}  // namespace raidSpoils

// A town robbed as often as it lets itself be.
namespace raidRefused {
constexpr PictureLayout kPicture = picture("EISK15A.MCP");
}  // namespace raidRefused

}  // namespace layout
