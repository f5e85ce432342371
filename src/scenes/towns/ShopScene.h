// The shop of a town: the party's goods sold for chips and the shop's stock
// bought, at the prices of the day.
#pragma once

#include <cstdint>

#include "ground/Game.h"
#include "scenes/towns/PricesOfTheDay.h"

enum class ShopRefusal { None, NotWanted, OutOfStock };

struct ShopDeal {
    ShopRefusal refusal = ShopRefusal::None;
    int32_t units = 0;  // what changed hands
};

// Sells up to amount units of the goods to the shop of town: no more than
// the party carries and the shop has room for. A shop that does not buy
// these goods refuses, whatever the amount.
ShopDeal sellToShop(GameState& state, WorldObject& town, const ShopPrices& prices, int goods, int32_t amount);

// Buys up to amount units: no more than the chips pay for, the stock holds
// and the party has room for. A shop without stock of them refuses.
ShopDeal buyFromShop(GameState& state, WorldObject& town, const ShopPrices& prices, int goods, int32_t amount);

// The shop of currentObject at the day's prices.
void runShopScene(Game& game, const ShopPrices& prices);
