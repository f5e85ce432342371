// What a town asks and pays on the day of a visit: the recruits' offers and
// the shop's prices, rolled on every entry.
#pragma once

#include <array>

#include "ground/Game.h"

struct ShopPrices {
    std::array<int, kGoodsCount> sell{};  // what the shop asks per unit
    std::array<int, kGoodsCount> buy{};   // what it pays per unit; 0: it does not buy these goods
};

// The recruits' payment for troop type t of the town: a goods or the chips.
constexpr uint16_t kPayInChips = 8;

// The shop of the town buys goods g (g outside 0..7: never).
bool buysGoods(const WorldObject& town, int goods);

// Eight offers into state.recruitOffers; entries 0..4 are the troop types
// the office shows.
void rollRecruitOffers(Game& game);

// The prices of currentObject's shop: its base prices, halved in the cheap
// and doubled in the dear town; it pays 8..11 less than it asks, never less
// than 4, and nothing for goods it does not buy.
ShopPrices rollShopPrices(Game& game);
