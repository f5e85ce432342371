/*
 * Rolls what a town asks and pays for one visit. Recruit offers are written into the game state,
 * while shop prices are returned to the caller and not stored here.
 */
#include "scenes/towns/PricesOfTheDay.h"

#include "ground/World.h"

namespace {

// Chips per unit of the rolled price, by offer.
constexpr std::array<int, 8> kChipsMultiplier = {8, 16, 21, 24, 30, 36, 42, 48};
constexpr int kBuyingFloor = 4;

}  // namespace

bool buysGoods(const WorldObject& town, int goods) {
    // The range is tested first because a shift by a negative number is undefined. Goods 3 is
    // bought when bit 3 of the mask, value 8, is set.
    return inRange(goods, 0, kGoodsCount - 1) && (town.goodsMask & (1u << goods)) != 0;
}

void rollRecruitOffers(Game& game) {
    for (int i = 0; i < 8; ++i) {
        RecruitOffer& offer = game.state.recruitOffers[i];
        offer.payKind = kPayInChips;
        // Roughly one offer in seven asks for goods 0 to 6 instead of chips.
        if (randomBelow(game, 200) > 170) offer.payKind = static_cast<uint16_t>(randomBelow(game, 7));
        // Later offers spread wider: offer 0 rolls 35 to 40, or 280 to 320 in chips, and offer 4
        // rolls 35 to 64, or 1050 to 1920. Payment in goods keeps the small number.
        int price = 35 + randomBelow(game, 6 * (i + 1));
        if (offer.payKind == kPayInChips) price *= kChipsMultiplier[i];
        offer.pricePerMan = static_cast<uint16_t>(price);
    }
}

ShopPrices rollShopPrices(Game& game) {
    const GameState& state = game.state;
    const int town = state.currentObject < kObjectCount ? state.currentObject : 0;
    ShopPrices prices;
    for (int g = 0; g < kGoodsCount; ++g) {
        int sell = state.objectPrices[town][g];
        // Whole numbers are halved, so 25 becomes 12.
        if (town == state.cheapTown) sell /= 2;
        if (town == state.dearTown) sell *= 2;
        prices.sell[g] = sell;
        int buy = sell - 8 - randomBelow(game, 4);  // drawn for every goods, bought or not
        if (buy < kBuyingFloor) buy = kBuyingFloor;
        // This comes after the floor, which would otherwise lift the 0 of goods not bought to 4.
        if (!buysGoods(state.objectTable[town], g)) buy = 0;
        prices.buy[g] = buy;
    }
    return prices;
}
