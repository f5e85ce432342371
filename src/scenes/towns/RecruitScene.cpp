/*
 * Draws the recruiting office and moves men from the town's troops to the party's in exchange for
 * goods or chips. The loop composes a full page, waits for one click, then either switches the
 * chosen troop type or hands game.enteredAmount to recruitMen. menAffordable feeds both the
 * printed reach line and the limit on the deal, so the two agree.
 */
#include "scenes/towns/RecruitScene.h"

#include <algorithm>
#include <string>

#include "ground/SceneKit.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/TownLayout.h"
#include "text/Font.h"
#include "ground/AmountKeypad.h"
#include "scenes/towns/PricesOfTheDay.h"
#include "scenes/towns/TownScene.h"
#include "scenes/towns/TradeDesk.h"

namespace {

using namespace layout::recruiting;


// Offers name goods 0..6 or the chips; anything else a bad saved game
// holds is taken as the chips.
bool paysInGoods(const RecruitOffer& offer) { return offer.payKind < kGoodsCount; }
// The result indexes both kIcons and kGoodsNames, so kChipsIcon needs an entry in each table.
int paymentIcon(const RecruitOffer& offer) {
    return paysInGoods(offer) ? offer.payKind : layout::paymentIcons::kChipsIcon;
}

void write(Game& game, const std::string& text, layout::Point at) { drawTextAt(game, kComposePage, text.c_str(), at, kWhite); }

void drawOffice(Game& game, int type) {
    const GameState& state = game.state;
    const WorldObject& town = currentTown(game.state);
    const RecruitOffer& offer = state.recruitOffers[type];
    copyPage(game, kScenePage, kComposePage);
    drawEnteredAmount(game, kComposePage, kKeypad);
    write(game, kTroopTypeNames[type], kTroopName);
    write(game, "ANWERBEN - max.", kMaxLine);
    drawNumberRight(game, kComposePage, town.troops[type], kAvailableEnd.x, kAvailableEnd.y, kWhite, kTransparent);
    // The icon sheet lies on kFramePage because runRecruitScene loads it there before the first
    // draw.
    const layout::Rect& icon = layout::paymentIcons::kIcons[paymentIcon(offer)].rect;
    copyBlock(game, kFramePage, icon.left, icon.top, icon.width(), icon.height(), kComposePage,
              kPaymentIcon.rect.left, kPaymentIcon.rect.top);
    drawNumberAt(game, kComposePage, state.partyTroops[type], kPartyMen, kPartyMenColour);
    // With no men to hire, the text of the offer is left out, though the payment icon still shows.
    if (town.troops[type] > 0) {
        write(game, "WIR WOLLEN ...", kWantLine);
        write(game, kGoodsNames[paymentIcon(offer)], kPaymentName);
        write(game, std::to_string(offer.pricePerMan) + " A MANN OK !", kPriceLine);
        write(game, "DU HAST > " + std::to_string(meansForOffer(state, offer)), kHaveLine);
        write(game, reachLine(state, town, type), kReachLine);
    }
    const layout::Rect& portrait = kPortraits[type].rect;
    copyBlock(game, kScenePage, portrait.left, portrait.top, portrait.width(), portrait.height(), kComposePage,
              kChosenPortrait.rect.left, kChosenPortrait.rect.top);
}

}  // namespace

int64_t meansForOffer(const GameState& state, const RecruitOffer& offer) {
    return paysInGoods(offer) ? int64_t{state.partyGoods[offer.payKind]} : int64_t{state.chips};
}

int64_t menAffordable(const GameState& state, const RecruitOffer& offer) {
    // Guards the division below; through recruitMen a price of zero therefore hires nobody.
    if (offer.pricePerMan == 0) return 0;
    // Rounded down: means of 100 at 30 a man pay for 3. Negative chips give 0.
    return std::max<int64_t>(0, meansForOffer(state, offer) / offer.pricePerMan);
}

std::string reachLine(const GameState& state, const WorldObject& town, int type) {
    const int64_t affordable = menAffordable(state, state.recruitOffers[type]);
    // Strictly less: with 10 men in town, means for 10 print "10" and only means for 11 or more
    // print "ALLE".
    return "reicht fuer " + (town.troops[type] < affordable ? std::string("ALLE") : std::to_string(affordable));
}

int32_t recruitMen(GameState& state, WorldObject& town, int type, int32_t amount) {
    const RecruitOffer& offer = state.recruitOffers[type];
    // With 40 asked, room for 100, 25 in town and means for 12, men is 12. Since men stays within
    // each limit, the subtractions below cannot drop under zero and the party's count does not
    // pass the ceiling.
    const int32_t men = cutToLimits(amount, {roomUnderCeiling(state.partyTroops[type]), town.troops[type],
                                             menAffordable(state, offer)});
    if (men == 0) return 0;
    town.troops[type] = static_cast<uint16_t>(town.troops[type] - men);
    state.partyTroops[type] = static_cast<uint16_t>(state.partyTroops[type] + men);
    const int64_t cost = int64_t{offer.pricePerMan} * men;
    if (paysInGoods(offer)) {
        state.partyGoods[offer.payKind] = static_cast<uint16_t>(state.partyGoods[offer.payKind] - cost);
    } else {
        state.chips = static_cast<int32_t>(state.chips - cost);
    }
    return men;
}

void runRecruitScene(Game& game) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadPictureInto(game, kFramePage, layout::paymentIcons::kPicture, PictureLoad::WithPalette);
    loadScenePictureWithPalette(game, layout::recruiting::kPicture);
    game.enteredAmount = 0;
    int type = 0;
    for (;;) {
        drawOffice(game, type);
        const DeskClick desk = waitForDeskClick(game, kLeave, kTypes, kKeypad);
        if (desk.leave) break;
        if (desk.click.indexIn(kTypes) >= 0) {
            type = desk.click.indexIn(kTypes);
        } else if (desk.trade) {
            recruitMen(game.state, currentTown(game.state), type, game.enteredAmount);
            game.enteredAmount = 0;
        }
    }
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    // kFramePage held the payment icons until now. runTownScene copies the square from that page
    // on each pass of its loop, so the picture has to be back before this returns.
    loadPictureInto(game, kFramePage, layout::townSquare::kPicture, PictureLoad::WithPalette);
    applyPalette(game);
}
