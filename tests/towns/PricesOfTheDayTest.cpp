/*
 * Checks the random prices of a town: what its shop asks and pays for each of the eight goods, and
 * what the eight recruit offers cost. Both rolls take their numbers from game().random, so a test
 * seeds it first and then bounds the result over many seeds, replays the same draws in a second
 * generator, or searches for a seed that gives a wanted draw. The number and order of draws are
 * part of what is checked, since one draw more or less shifts everything after it.
 */
#include "scenes/towns/PricesOfTheDay.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/Seeds.h"
#include "towns/TownFixture.h"

namespace {

using PricesOfTheDayTest = TownFixture;

// By offer: a price in chips is the drawn price times this factor, a price in goods is the drawn
// price itself.
constexpr int kMultiplier[8] = {8, 16, 21, 24, 30, 36, 42, 48};

TEST_F(PricesOfTheDayTest, CheapHalvesDearDoublesAndTheShopPaysEightToElevenLessDownToFour) {
    struct Case {
        const char* what;
        int base;
        bool cheap, dear;
        int sell, buyLow, buyHigh;
    };
    // The shop pays the selling price less 8 and less a draw of 0 to 3, but at least 4. Ordinary
    // 50 gives 39 to 42; cheap 79 sells at 39, the half rounded down, and gives 28 to 31.
    const std::vector<Case> cases = {
        {"ordinary", 50, false, false, 50, 39, 42},
        {"ordinary at the floor", 10, false, false, 10, 4, 4},
        {"ordinary just above", 14, false, false, 14, 4, 6},
        {"cheap", 11, true, false, 5, 4, 4},
        {"cheap, odd", 79, true, false, 39, 28, 31},
        {"dear", 79, false, true, 158, 147, 150},
        {"dear at the bottom", 10, false, true, 20, 9, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that is not cheap makes another town the cheap one, so a price that ignored which
        // town is meant would fail.
        state().cheapTown = c.cheap ? kTown : kOtherTown;
        state().dearTown = c.dear ? kTown : 0;
        town().goodsMask = 0xFF;
        state().objectPrices[kTown].fill(static_cast<int16_t>(c.base));
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            game().random.seed(seed);
            const ShopPrices prices = rollShopPrices(game());
            for (int g = 0; g < kGoodsCount; ++g) {
                EXPECT_EQ(prices.sell[g], c.sell);
                EXPECT_GE(prices.buy[g], c.buyLow);
                EXPECT_LE(prices.buy[g], c.buyHigh);
            }
        }
    }
}

// Goods the shop does not buy still take their draw: the prices of the
// goods it buys are the same whatever else it buys, and so is every draw after.
TEST_F(PricesOfTheDayTest, TheShopPaysOnlyForWhatItBuysAndDrawsForEveryGoods) {
    state().objectPrices[kTown] = {40, 41, 42, 43, 44, 45, 46, 47};
    const auto roll = [&](uint8_t mask) {
        town().goodsMask = mask;
        game().random.seed(77);
        const ShopPrices prices = rollShopPrices(game());
        return std::make_pair(prices, game().random.next());
    };
    const auto [all, nextAfterAll] = roll(0xFF);
    constexpr uint8_t kSome = 0b10100101;  // goods 0, 2, 5, 7
    const auto [some, nextAfterSome] = roll(kSome);
    const auto [none, nextAfterNone] = roll(0);
    for (int g = 0; g < kGoodsCount; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(all.sell[g], 40 + g);
        EXPECT_EQ(none.sell[g], 40 + g);  // it still sells
        EXPECT_EQ(none.buy[g], 0);
        EXPECT_EQ(some.buy[g], (kSome >> g) & 1 ? all.buy[g] : 0);
    }
    EXPECT_EQ(nextAfterSome, nextAfterAll);
    EXPECT_EQ(nextAfterNone, nextAfterAll);
}

TEST_F(PricesOfTheDayTest, BuysGoodsReadsOneBitAndNothingOutsideTheEight) {
    town().goodsMask = 0b10000010;
    EXPECT_TRUE(buysGoods(town(), 1));
    EXPECT_TRUE(buysGoods(town(), 7));
    EXPECT_FALSE(buysGoods(town(), 0));
    // Only indexes 0 to 7 have a bit; 8 and -1 must give false and not reach a shift, which C++
    // leaves undefined for a negative count.
    EXPECT_FALSE(buysGoods(town(), 8));
    EXPECT_FALSE(buysGoods(town(), -1));
}

TEST_F(PricesOfTheDayTest, RecruitOffersWantChipsMostlyAndGoodsNowAndThen) {
    int inGoods = 0, inChips = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        game().random.seed(seed);
        rollRecruitOffers(game());
        for (int i = 0; i < 8; ++i) {
            const RecruitOffer& offer = state().recruitOffers[i];
            // The price draw has 6 * (i + 1) values from 35 up: 35 to 40 for the first offer, 35
            // to 82 for the eighth.
            const int top = 34 + 6 * (i + 1);
            if (offer.payKind == kPayInChips) {
                ++inChips;
                EXPECT_EQ(offer.pricePerMan % kMultiplier[i], 0);
                EXPECT_GE(offer.pricePerMan, 35 * kMultiplier[i]);
                EXPECT_LE(offer.pricePerMan, top * kMultiplier[i]);
            } else {
                ++inGoods;
                EXPECT_LE(offer.payKind, 6);
                EXPECT_GE(offer.pricePerMan, 35);
                EXPECT_LE(offer.pricePerMan, top);
            }
        }
    }
    // 29 chances in 200 for goods.
    EXPECT_GT(inGoods, 2400 * 29 / 200 / 2);
    // About 348 of the 2400 offers should want goods, leaving 2052 for chips, so four times the
    // goods, 1392, leaves room for chance.
    EXPECT_GT(inChips, inGoods * 4);
}

// The draws of one offer: the kind, the goods only when the kind says so, the price.
TEST_F(PricesOfTheDayTest, RecruitOffersDrawKindGoodsAndPriceInThatOrder) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        game().random.seed(seed);
        rollRecruitOffers(game());
        Random replay;
        replay.seed(seed);
        for (int i = 0; i < 8; ++i) {
            // 171 to 199 mean goods. Only then is the next draw made, so an offer costs two draws
            // in chips and three in goods.
            const bool goods = replay.below(200) > 170;
            const int payKind = goods ? replay.below(7) : 8;
            const int price = 35 + replay.below(6 * (i + 1));
            EXPECT_EQ(state().recruitOffers[i].payKind, payKind);
            EXPECT_EQ(state().recruitOffers[i].pricePerMan, goods ? price : price * kMultiplier[i]);
        }
        EXPECT_EQ(game().random.next(), replay.next());
    }
}

// The first goods' draw of 0..3 at its ends, against the floor of 4.
TEST_F(PricesOfTheDayTest, TheBuyingPriceAtTheFloorsEdge) {
    const struct {
        int base, draw, buy;
    } cases[] = {{12, 0, 4}, {12, 3, 4}, {13, 0, 5}, {13, 1, 4}, {15, 3, 4}, {15, 2, 5}, {50, 3, 39}, {50, 0, 42}};
    town().goodsMask = 0xFF;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " less " + std::to_string(c.draw));
        state().objectPrices[kTown].fill(static_cast<int16_t>(c.base));
        // The first goods is rolled first, so fixing the first draw fixes buy[0]; the other goods
        // take whatever follows.
        game().random.seed(seedGiving({{4, c.draw}}));
        EXPECT_EQ(rollShopPrices(game()).buy[0], c.buy);
    }
}

// The first offer: a draw of 170 of 200 still wants chips, 171 goods; the
// price's draw at its ends.
TEST_F(PricesOfTheDayTest, TheFirstOfferWantsGoodsAbove170) {
    const struct {
        std::vector<std::pair<int, int>> draws;
        uint16_t payKind, price;
    } cases[] = {
        {{{200, 170}, {6, 0}}, kPayInChips, 280},
        {{{200, 170}, {6, 5}}, kPayInChips, 320},
        {{{200, 171}, {7, 0}, {6, 0}}, 0, 35},
        {{{200, 199}, {7, 6}, {6, 5}}, 6, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draws[0].second);
        game().random.seed(seedGiving(c.draws));
        rollRecruitOffers(game());
        EXPECT_EQ(state().recruitOffers[0].payKind, c.payKind);
        EXPECT_EQ(state().recruitOffers[0].pricePerMan, c.price);
    }
}

// The fifth offer in chips at its dearest: 35 + 29 men's worth times 30.
TEST_F(PricesOfTheDayTest, TheFifthOfferInChipsAtItsDearest) {
    game().random.seed(seedWhere([](Random& r) {
        for (int i = 0; i < 4; ++i) {
            if (r.below(200) > 170) return false;
            // The price value does not matter here, but the draw must be made to stay in step.
            // Offers in goods are turned away above because they would take one draw more.
            r.below(6 * (i + 1));
        }
        return r.below(200) <= 170 && r.below(30) == 29;
    }));
    rollRecruitOffers(game());
    EXPECT_EQ(state().recruitOffers[4].payKind, kPayInChips);
    EXPECT_EQ(state().recruitOffers[4].pricePerMan, 1920);
}

}  // namespace
