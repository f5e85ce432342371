// The teleporter and the party's displays.
#pragma once

#include "screen/Layout.h"

namespace layout {

// "EISK4.MCP": the teleporter; the marker sample is cut from the picture itself.
namespace teleporter {
constexpr Area kMarker{"marker", Use::Copy, block(87, 17, 14, 12)};
constexpr Area kClose{"close", Use::Click, {127, 155, 177, 168}};
constexpr Area kSelect{"select", Use::Click, {55, 52, 70, 140}};
constexpr Area kStore{"store", Use::Click, {72, 52, 89, 140}};
constexpr Area kJump{"jump", Use::Click, {155, 52, 188, 140}};
constexpr Area kLabel{"label", Use::Text, {87, 29, 134, 36}};
constexpr Area kPartyPosition{"party position", Use::Text, {105, 40, 172, 47}};
constexpr Area kMarks{"marks", Use::Text, {92, 54, 153, 141}};
constexpr Area kSelection{"selection", Use::Stage, {56, 53, 69, 142}};
constexpr auto kAreas = collect(kMarker, kClose, kSelect, kStore, kJump, kLabel, kPartyPosition, kMarks, kSelection);
// The party's column and row, dark on the light field.
constexpr Point kPartyX{105, 40}, kPartyY{155, 40};
// Mark i: its column from x 92 and its row ending at x 152, on row 54 + 13 i;
// the marker goes to (56, 53 + 13 i).
constexpr int16_t kMarkX = 92, kMarkYEnd = 152, kFirstMarkRow = 54;
constexpr Point kFirstSelection{56, 53};
constexpr int16_t kMarkPitch = 13;
// Clicks on the three columns count for the mark of row (y - 51) div 13.
constexpr int16_t kClickRowOrigin = 51;
constexpr int markRowAt(int y) { return (y - kClickRowOrigin) / kMarkPitch; }
// The part of a column that counts for mark `row`.
constexpr Rect markRow(const Area& column, int row) {
    const int top = kClickRowOrigin + kMarkPitch * row;
    return {column.rect.left, static_cast<int16_t>(top < column.rect.top ? column.rect.top : top), column.rect.right,
            static_cast<int16_t>(top + kMarkPitch - 1 > column.rect.bottom ? column.rect.bottom
                                                                           : top + kMarkPitch - 1)};
}
constexpr PictureLayout kPicture = picture("EISK4.MCP", kAreas);
}  // namespace teleporter

// "EISK41.MCP": the status page.
namespace statusPage {
constexpr Area kTroops{"troops", Use::Text, {35, 17, 65, 77}};
constexpr Area kGoods{"goods", Use::Text, {35, 82, 65, 181}};
constexpr Area kChips{"chips", Use::Text, {240, 173, 300, 181}};
constexpr Area kCastles{"castles", Use::Text, {270, 20, 300, 28}};
constexpr Area kCampsHeld{"camps held", Use::Text, {270, 50, 300, 58}};
constexpr Area kCampsConquered{"camps conquered", Use::Text, {185, 135, 215, 143}};
constexpr Area kUnitsDestroyed{"units destroyed", Use::Text, {255, 135, 285, 143}};
constexpr auto kAreas =
    collect(kTroops, kGoods, kChips, kCastles, kCampsHeld, kCampsConquered, kUnitsDestroyed);
constexpr int16_t kRowPitch = 13;  // of the troop and goods lists; all figures end at the areas' right edges
constexpr PictureLayout kPicture = picture("EISK41.MCP", kAreas);
}  // namespace statusPage

// "EISK3.MCP" and "EISK3A.MCP": the goods sack, two columns of four.
namespace goodsSack {
constexpr Areas<8> kGoods = [] {
    Areas<8> goods{};
    for (int n = 0; n < 8; ++n)
        goods[n] = {"goods", Use::Text, block(n % 2 ? 200 : 40, 28 + 42 * (n / 2), 31, 9), static_cast<int8_t>(n)};
    return goods;
}();
constexpr auto kAreas = collect(kGoods);
constexpr PictureLayout kPicture = picture("EISK3.MCP", kAreas);
constexpr PictureLayout kLoot = picture("EISK3A.MCP", kAreas);
}  // namespace goodsSack

// "EISK12.MCP" and "EISK12A.MCP": the troop list.
namespace troopList {
constexpr Areas<5> kTroops = numbered<5>("troop", Use::Text, 120, 83, 31, 9, 0, 21);
constexpr auto kAreas = collect(kTroops);
constexpr PictureLayout kPicture = picture("EISK12.MCP", kAreas);
constexpr PictureLayout kGang = picture("EISK12A.MCP", kAreas);
}  // namespace troopList

// "EISK14.MCP", "EISK13.MCP", "EISK10.MCP": what scouting finds.
namespace scoutReport {
constexpr Area kWorkers{"workers", Use::Text, {60, 44, 90, 52}};
constexpr Area kStrength{"strength", Use::Text, {270, 65, 300, 73}};
constexpr Areas<5> kTroops = numbered<5>("troop", Use::Text, 60, 65, 31, 9, 0, 21);
constexpr Area kTimeMachine{"time machine", Use::Text, {20, 185, 90, 192}};
constexpr int16_t kStrengthEnd = 300;  // the strength ends here, right-aligned
constexpr auto kAreas = collect(kWorkers, kStrength, kTroops, kTimeMachine);
constexpr PictureLayout kTown = picture("EISK14.MCP", kAreas);
constexpr PictureLayout kCastle = picture("EISK13.MCP", kAreas);
constexpr PictureLayout kCamp = picture("EISK10.MCP", kAreas);
constexpr PictureLayout kTurnedAway = picture("EISK157.MCP");
}  // namespace scoutReport

// A closed town and another closed place.
namespace closedPlaces {
constexpr PictureLayout kTown = picture("EISK15.MCP");
constexpr PictureLayout kOther = picture("EISK65.MCP");
}  // namespace closedPlaces

}  // namespace layout
