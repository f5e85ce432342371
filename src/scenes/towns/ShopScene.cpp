/*
 * Runs the shop screen, where one counter either sells the party's goods or buys the town's,
 * depending on ShopMode. Each pass redraws the page from the game state and the ShopCounter, then
 * waits for one click that toggles the mode, picks a slot or trades the entered amount. The two
 * trade functions cut the amount to what both sides can bear before they change a count, and they
 * report refusals that the loop turns into messages.
 */
#include "scenes/towns/ShopScene.h"

#include "ground/SceneKit.h"
#include "screen/Blocks.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/TownLayout.h"
#include "text/Font.h"
#include "ground/MessageBox.h"
#include "ground/AmountKeypad.h"
#include "scenes/towns/TownScene.h"
#include "scenes/towns/TradeDesk.h"

namespace {

using namespace layout::shop;


enum class ShopMode { Sell, Buy };

// The player's choices at the counter, kept for one stay in the shop, so it opens in Sell mode
// with goods 0 chosen. selected and frame must change together, as in pickSlot, or the frame would
// mark a slot other than the one traded.
struct ShopCounter {
    ShopMode mode = ShopMode::Sell;
    int selected = 0;
    layout::Point frame = kFrameAtOpening;
};

// A slot's number with its shadow one pixel right and down.
void drawSlotNumber(Game& game, int32_t value, layout::Point end, int colour) {
    // The shadow goes first, so the coloured digits cover it where the two overlap.
    drawNumberRight(game, kComposePage, value, end.x + 1, end.y + 1, 0, kTransparent);
    drawNumberRight(game, kComposePage, value, end.x, end.y, colour, kTransparent);
}

void drawShop(Game& game, const ShopPrices& prices, const ShopCounter& counter) {
    const GameState& state = game.state;
    const WorldObject& town = currentTown(game.state);
    copyPage(game, kScenePage, kComposePage);
    drawEnteredAmount(game, kComposePage, kKeypad);
    drawNumberAt(game, kComposePage, state.chips, kChips, kWhite);
    // The frame is drawn before the slot numbers, which therefore stay readable on top of it.
    const layout::Rect& frame = layout::overlaySheet::kShopFrame.rect;
    copyBlockTransparent(game, kOverlayPage, frame.left, frame.top, frame.width(), frame.height(), kComposePage,
                         counter.frame.x, counter.frame.y);
    drawTextAt(game, kComposePage, kGoodsNames[counter.selected], kGoodsName, kWhite);
    if (counter.mode == ShopMode::Sell) {
        drawTextAt(game, kComposePage, "DEINE WARE VERKAUFEN", kModeTitle, kWhite);
        for (int g = 0; g < kGoodsCount; ++g) {
            // prices.buy is what the shop pays. Goods it does not take show no price and have
            // their count in kNotBoughtColour, matching the refusal in sellToShop.
            int countColour = kNotBoughtColour;
            if (prices.buy[g] > 0) {
                drawSlotNumber(game, prices.buy[g], lowerNumberEnd(g), kPriceColour);
                countColour = kWhite;
            }
            if (state.partyGoods[g] > 0) drawSlotNumber(game, state.partyGoods[g], upperNumberEnd(g), countColour);
        }
    } else {
        drawTextAt(game, kComposePage, "LADENWARE KAUFEN", kModeTitle, kWhite);
        drawNumberAt(game, kComposePage, state.partyGoods[counter.selected], kCount, kWhite);
        for (int g = 0; g < kGoodsCount; ++g) {
            // A slot without stock stays blank, price included; buyFromShop refuses the same
            // goods.
            if (town.goods[g] == 0) continue;
            drawSlotNumber(game, prices.sell[g], lowerNumberEnd(g), kPriceColour);
            drawSlotNumber(game, town.goods[g], upperNumberEnd(g), kWhite);
        }
    }
}

void pickSlot(ShopCounter& counter, int x, int y) {
    const int row = (y - kSlotGrid.y) / kSlotRowPitch;
    const int column = (x - kSlotGrid.x) / kSlotColumnPitch;
    // Two slots to a row, numbered left to right and then down: a click in row 2, column 1 selects
    // goods 5. The frame has its own origin and column pitch but shares the row pitch.
    counter.selected = 2 * row + column;
    counter.frame = {static_cast<int16_t>(kFrameGrid.x + kFrameColumnPitch * column),
                     static_cast<int16_t>(kFrameGrid.y + kSlotRowPitch * row)};
}

}  // namespace

ShopDeal sellToShop(GameState& state, WorldObject& town, const ShopPrices& prices, int goods, int32_t amount) {
    const int price = prices.buy[goods];
    if (price <= 0) return {ShopRefusal::NotWanted, 0};
    // With 50 asked, 30 carried and room for 20, units is 20, and a price of 12 brings 240 chips.
    // Zero units pass through the lines below without changing a count and are not a refusal.
    const int32_t units = cutToLimits(amount, {state.partyGoods[goods], roomUnderCeiling(town.goods[goods])});
    town.goods[goods] = static_cast<uint16_t>(town.goods[goods] + units);
    state.partyGoods[goods] = static_cast<uint16_t>(state.partyGoods[goods] - units);
    gainChips(state, int64_t{price} * units);
    return {ShopRefusal::None, units};
}

ShopDeal buyFromShop(GameState& state, WorldObject& town, const ShopPrices& prices, int goods, int32_t amount) {
    if (town.goods[goods] == 0) return {ShopRefusal::OutOfStock, 0};
    const int price = prices.sell[goods];
    // Nothing is given away at a price of nothing.
    if (price <= 0) return {ShopRefusal::None, 0};
    // Whole units only: 100 chips at a price of 30 buy 3 and leave 10, if stock and room allow.
    // Negative chips end up as 0 units.
    const int32_t units = cutToLimits(amount, {int64_t{state.chips} / price, town.goods[goods],
                                               roomUnderCeiling(state.partyGoods[goods])});
    state.chips -= static_cast<int32_t>(int64_t{price} * units);
    state.partyGoods[goods] = static_cast<uint16_t>(state.partyGoods[goods] + units);
    town.goods[goods] = static_cast<uint16_t>(town.goods[goods] - units);
    return {ShopRefusal::None, units};
}

void runShopScene(Game& game, const ShopPrices& prices) {
    GameState& state = game.state;
    enterScenePicture(game, layout::shop::kPicture);
    game.enteredAmount = 0;
    ShopCounter counter;
    for (;;) {
        drawShop(game, prices, counter);
        const DeskClick desk = waitForDeskClick(game, kLeave, {kMode, kSlots}, kKeypad);
        if (desk.leave) break;
        if (desk.click.on(kMode)) {
            counter.mode = counter.mode == ShopMode::Sell ? ShopMode::Buy : ShopMode::Sell;
        } else if (desk.click.on(kSlots)) {
            pickSlot(counter, desk.click.x, desk.click.y);
        } else if (desk.trade) {
            WorldObject& town = currentTown(state);
            const ShopDeal deal = counter.mode == ShopMode::Sell
                                      ? sellToShop(state, town, prices, counter.selected, game.enteredAmount)
                                      : buyFromShop(state, town, prices, counter.selected, game.enteredAmount);
            if (deal.refusal == ShopRefusal::NotWanted) showMessage(game, Message::kNotInterested, MessageBoxPicture::kTown);
            if (deal.refusal == ShopRefusal::OutOfStock) showMessage(game, Message::kOutOfStock, MessageBoxPicture::kTown);
            // Cleared after a refusal too, so a second OK does not repeat the old amount.
            game.enteredAmount = 0;
        }
    }
    leaveScenePicture(game);
}
