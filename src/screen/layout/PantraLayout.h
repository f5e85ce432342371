// Castles, the prince, the depots, the order notes and the gangs.
#pragma once

#include "screen/Layout.h"
#include "screen/layout/DialogueLayout.h"

namespace layout {

// "EISK106.MCP": the reception at Pantra's castle; the greeting or the
// refusal is typed centred at y 180 and 190.
namespace reception {
constexpr Area kCastleName{"castle name", Use::Text, {200, 20, 246, 27}};
constexpr Area kWords{"words", Use::Text, {28, 180, 292, 198}};
constexpr auto kAreas = collect(kCastleName, kWords);
constexpr PictureLayout kPicture = picture("EISK106.MCP", kAreas);
}  // namespace reception

// "EISK104.MCP": Pantra speaks; her pages are typed between x 100 and 310.
namespace pantraSpeaks {
constexpr Area kNarration{"narration", Use::Text, {100, 70, 310, 178}};
constexpr auto kAreas = collect(kNarration);
constexpr PictureLayout kPicture = picture("EISK104.MCP", kAreas);
}  // namespace pantraSpeaks

// "EISK101.MCP": Pantra gives the reward or the order, typed centred at
// y 160 (order 2 only), 170, 180 and 190.
namespace pantraGives {
constexpr Area kOrderLines{"order lines", Use::Text, {28, 160, 292, 198}};
constexpr auto kAreas = collect(kOrderLines);
constexpr PictureLayout kPicture = picture("EISK101.MCP", kAreas);
}  // namespace pantraGives

// "EISK110C.MCP": the authorisation, a line typed centred at y 190.
namespace authorisation {
constexpr Area kWords{"words", Use::Text, {46, 190, 274, 198}};
constexpr auto kAreas = collect(kWords);
constexpr PictureLayout kPicture = picture("EISK110C.MCP", kAreas);
}  // namespace authorisation

// "EISK81E1.MCP": the cease-fire, narrated between x 20 and 310 from y 40
// to 90 over the two sides sitting together.
namespace ceaseFire {
constexpr Area kNarration{"narration", Use::Text, {20, 40, 310, 88}};
constexpr auto kAreas = collect(kNarration);
constexpr PictureLayout kPicture = picture("EISK81E1.MCP", kAreas);
constexpr PictureLayout kAfter = picture("EISK81E2.MCP");
}  // namespace ceaseFire

// "EISK81A.MCP": the neutral prince's hall.
namespace princeHall {
constexpr Area kTalk{"talk", Use::Click, {49, 173, 100, 186}};
constexpr Area kCastleName{"castle name", Use::Text, {200, 10, 246, 17}};
constexpr auto kAreas = collect(kTalk, kCastleName);
constexpr PictureLayout kPicture = picture("EISK81A.MCP", kAreas);
}  // namespace princeHall

// "EISK84a.MCP": a friendly castle's hall.
namespace castleHall {
constexpr Area kLeave{"leave", Use::Click, {271, 185, 312, 199}};
constexpr Area kHelp{"help", Use::Click, {271, 153, 312, 164}};
constexpr Area kEnter{"enter", Use::Click, {271, 168, 312, 179}};
constexpr Area kCastleName{"castle name", Use::Text, {200, 10, 246, 17}};
constexpr Area kLocationLines{"location lines", Use::Text, {20, 40, 147, 147}};
constexpr Area kDanger{"danger", Use::Text, {180, 20, 277, 27}};
constexpr Area kRefusal{"refusal", Use::Text, {78, 190, 241, 197}};
constexpr auto kAreas = collect(kLeave, kHelp, kEnter, kCastleName, kLocationLines, kDanger, kRefusal);
}  // namespace castleHall

// "EISK82.PIC": the raw page of a refusal.
namespace refusalPage {
constexpr Area kAnswer{"answer", Use::Text, {57, 170, 259, 187}};
constexpr auto kAreas = collect(kAnswer);
}  // namespace refusalPage

// "EISK85.MCP": the question whether to attack the neutral castle.
namespace attackQuestion {
constexpr Area kAttack{"attack", Use::Click, {92, 155, 145, 170}};
constexpr Area kBack{"back", Use::Click, {92, 175, 145, 188}};
constexpr Area kCastleName{"castle name", Use::Text, {200, 20, 246, 27}};
constexpr auto kAreas = collect(kAttack, kBack, kCastleName);
constexpr PictureLayout kPicture = picture("EISK85.MCP", kAreas);
}  // namespace attackQuestion

// "EISK81.MCP": arriving at a castle.
namespace castleArrival {
constexpr Area kCastleName{"castle name", Use::Text, {200, 10, 246, 17}};
constexpr auto kAreas = collect(kCastleName);
constexpr PictureLayout kPicture = picture("EISK81.MCP", kAreas);
}  // namespace castleArrival

// "EISK50.MCP": the notice of a castle under attack.
namespace castleAttackNotice {
constexpr Area kLocationLine{"location line", Use::Text, {85, 190, 214, 198}};
constexpr auto kAreas = collect(kLocationLine);
constexpr PictureLayout kPicture = picture("EISK50.MCP", kAreas);
}  // namespace castleAttackNotice

// "EISK158A.MCP": where the dancer is.
namespace dancerNotice {
constexpr Area kNotice{"notice", Use::Text, {31, 175, 271, 193}};
constexpr auto kAreas = collect(kNotice);
// The notice and the town's name, each centred between the two edges.
constexpr int16_t kLeft = 10, kRight = 310;
constexpr int16_t kNoticeRow = 175, kTownRow = 185;
constexpr PictureLayout kPicture = picture("EISK158A.MCP", kAreas);
}  // namespace dancerNotice

// The depot pages: troops ("EISK70.MCP", "EISK72.MCP") and goods ("EISK71.MCP",
// "EISK159.MCP", "EISK155.MCP", "EISK156.MCP"). Rows are 21 pixels apart.
namespace depotPage {
constexpr int kRowPitch = 21;
struct Rows {
    Area toParty, toPlace, rows, frames;
    int16_t firstRow;
    int8_t rowCount;
};
constexpr Rows kTroopRows{{"to the party", Use::Click, {98, 64, 112, 78}},
                          {"to the place", Use::Click, {119, 64, 132, 78}},
                          {"rows", Use::Click, {98, 82, 133, 182}},
                          {"frames", Use::Stage, {97, 82, 134, 185}},
                          88,
                          5};
constexpr Rows kGoodsRows{{"to the party", Use::Click, {98, 7, 112, 19}},
                          {"to the place", Use::Click, {119, 7, 132, 19}},
                          {"rows", Use::Click, {98, 23, 133, 188}},
                          {"frames", Use::Stage, {96, 24, 133, 190}},
                          29,
                          8};
constexpr Area kExit{"exit", Use::Click, {225, 171, 314, 199}};
constexpr Keypad kKeypad{{"keypad", Use::Click, {225, 100, 314, 160}}, 99, {294, 135}};
constexpr int16_t kPlaceColumn = 40;      // the place's counts start here
constexpr int16_t kPartyColumnEnd = 190;  // the party's counts end here
constexpr Area kAmount{"amount", Use::Text, {264, 135, 292, 142}};
template <size_t N>
constexpr auto counts(int16_t firstRow) {
    return collect(numbered<N>("place", Use::Text, 40, firstRow, 31, 9, 0, kRowPitch),
                   numbered<N>("party", Use::Text, 160, firstRow, 31, 9, 0, kRowPitch));
}
constexpr auto kTroopAreas = collect(kTroopRows.toParty, kTroopRows.toPlace, kTroopRows.rows, kExit, kKeypad.band,
                                     counts<5>(kTroopRows.firstRow), kTroopRows.frames, kAmount);
constexpr PictureLayout kDepotTroops = picture("EISK70.MCP", kTroopAreas);
constexpr PictureLayout kHelpTroops = picture("EISK72.MCP", kTroopAreas);
constexpr auto kGoodsAreas = collect(kGoodsRows.toParty, kGoodsRows.toPlace, kGoodsRows.rows, kExit, kKeypad.band,
                                     counts<8>(kGoodsRows.firstRow), kGoodsRows.frames, kAmount);
constexpr PictureLayout kDepotGoods = picture("EISK71.MCP", kGoodsAreas);
constexpr PictureLayout kCastleGoods = picture("EISK159.MCP", kGoodsAreas);
constexpr PictureLayout kSecondGoodsDepot = picture("EISK155.MCP", kGoodsAreas);
constexpr PictureLayout kGoodsDepot = picture("EISK156.MCP", kGoodsAreas);
}  // namespace depotPage

// "EISA0.MCP" .. "EISA6.MCP": the order notes with the place of the order.
namespace orderNote {
constexpr Area kLocationLines{"location lines", Use::Text, {170, 160, 299, 178}};
constexpr auto kAreas = collect(kLocationLines);
}  // namespace orderNote

// "EISK12B.MCP": a gang's demand.
namespace gangDemand {
constexpr Area kDemand{"demand", Use::Text, {110, 65, 310, 73}};
constexpr Area kStock{"stock", Use::Text, {110, 110, 310, 118}};
constexpr Area kLeave{"leave", Use::Click, {174, 135, 207, 151}};
constexpr Area kPay{"pay", Use::Click, {213, 135, 245, 151}};
constexpr Area kRefuse{"refuse", Use::Click, {250, 135, 283, 151}};
constexpr auto kAreas = collect(kDemand, kStock, kLeave, kPay, kRefuse);
constexpr PictureLayout kPicture = picture("EISK12B.MCP", kAreas);
}  // namespace gangDemand

// The lines of Pantra's court ("EISK106.MCP", "EISK101.MCP", "EISK110C.MCP",
// "EISK111.MCP"): typed centred between x 10 and 310 at y 160, 170, 180, 190.
namespace courtLines {
constexpr Areas<4> kLines = numbered<4>("line", Use::Text, 10, 160, 301, 9, 0, 10);
}  // namespace courtLines

// "EISK111.MCP": orders 5 and 6 after the rescue: the cleaning lady (the
// first speaker) talks for Pantra (the other); when the talk is over the
// 80 x 67 block beside her is copied over her bust, and Pantra's order is
// typed on the court's lines over plain ground.
namespace lateOrders {
constexpr Area kReceiver{"receiver", Use::Stage, block(0, 132, 80, 67)};
constexpr Area kOrderGiver{"order giver", Use::Copy, block(80, 132, 80, 67)};
constexpr auto kAreas = collect(speakers::kPictureAreas, kReceiver, kOrderGiver);
constexpr PictureLayout kPicture = picture("EISK111.MCP", kAreas);
}  // namespace lateOrders

// "EISK120.MCP" once Lastra has told: the upper picture over black, and two
// lines typed below it, centred on the screen.
namespace lastraWarning {
constexpr Area kPicture{"picture", Use::Copy, block(0, 0, 320, 132)};
constexpr Areas<2> kLines = numbered<2>("line", Use::Text, 75, 170, 170, 9, 0, 10);
}  // namespace lastraWarning

// The lines typed centred on black after a castle that will not help.
namespace castleFarewell {
constexpr Areas<2> kLines = numbered<2>("line", Use::Text, 78, 170, 164, 9, 0, 10);
}  // namespace castleFarewell

// Where the lines of a friendly castle's hall start (location lines at x 20).
namespace castleHall {
constexpr Point kCheapTown{20, 40}, kDearTown{20, 60};
constexpr Point kRaiderB{20, 90}, kRaiderBTarget{20, 100};
constexpr Point kRaiderA{20, 130}, kRaiderATarget{20, 140};
constexpr uint8_t kRaiderColour = 252;                   // the raiders' lines
constexpr PictureLayout kGate = picture("EISK153.MCP");  // before the hall
constexpr PictureLayout kPicture = picture("EISK84a.MCP", kAreas);
}  // namespace castleHall

namespace refusalPage {
constexpr Areas<2> kLines = numbered<2>("line", Use::Text, 57, 170, 203, 9, 0, 10);
constexpr PictureLayout kPicture = picture("EISK82.PIC", kAreas);
}  // namespace refusalPage

namespace orderNote {
constexpr Point kOrderPlace{170, 160}, kDancerPlace{170, 170};
// The notes of orders 0..6, and the note of the loyalty proof.
constexpr PictureLayout kNotes[] = {picture("EISA0.MCP", kAreas), picture("EISA1.MCP", kAreas),
                                    picture("EISA2.MCP", kAreas), picture("EISA3.MCP", kAreas),
                                    picture("EISA4.MCP", kAreas), picture("EISA5.MCP", kAreas),
                                    picture("EISA6.MCP", kAreas)};
constexpr PictureLayout kLoyaltyNote = picture("EISA0A.MCP");
}  // namespace orderNote

// Pictures of the court and the town houses without areas of their own.
namespace courtPictures {
constexpr PictureLayout kSecondOrder = picture("EISK81C.MCP");  // Pantra's court after the second order
constexpr PictureLayout kMaskHandedOver = picture("EISK121.MCP");
constexpr PictureLayout kDancerAgrees = picture("EISK124.MCP");
}  // namespace courtPictures

}  // namespace layout
