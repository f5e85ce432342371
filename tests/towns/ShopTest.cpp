/*
 * Checks trading at two levels: sellToShop and buyFromShop are called directly from a table of
 * limits, and runShopScene is played with scripted clicks. The caller supplies the prices, where
 * buy is what the shop pays the party and sell is what it asks. The scene opens in selling mode on
 * goods 0, and kMode switches to buying. Trades move units between the party's goods and the
 * town's and change the chips, so the tests compare those three, or the composed page and the
 * trace where the drawing matters.
 */
#include "towns/ShopScene.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "screen/layout/CoreLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/TraceSteps.h"
#include "towns/TownFixture.h"

namespace {

using namespace layout::shop;
using ShopTest = TownFixture;

// Seen from the party: Sell trades at prices.buy and Buy at prices.sell.
enum class Side { Sell, Buy };

// Units are cut to the smallest limit that applies: the amount, what the seller holds, the room
// below 65000 at the receiver and, when buying, what the chips pay for. With 1000 chips at 30 that
// is 33 units for 990, leaving 10.
TEST_F(ShopTest, TradesAreCutToTheCarriedTheMoneyTheStockAndTheCeiling) {
    // The largest value the chips can hold. Selling 10 units at 100 from 10 below it would pass it
    // by 990, so the chips stop at this value while all 10 units still change hands.
    constexpr int32_t kMostChips = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* what;
        Side side;
        uint16_t carried, stock;
        int32_t chips;
        int price;  // the shop pays (selling) or asks (buying)
        int32_t amount;
        // None together with 0 units means that the deal merely came to nothing. The other two
        // values are decided before the amount counts, as their cases with amount 0 show.
        ShopRefusal refusal;
        int32_t units, chipsAfter;
    };
    // A shelf of 60000 has room for 5000 more. One that already holds 65535 must give a room of 0,
    // not -535, or the sale would run backwards. Prices of 0 and -5 buy nothing, where a plain
    // division would fail or give a negative number of units.
    const std::vector<Case> cases = {
        {"selling what is carried", Side::Sell, 30, 0, 0, 10, 100, ShopRefusal::None, 30, 300},
        {"selling into a full shelf", Side::Sell, 10000, 60000, 0, 10, 10000, ShopRefusal::None, 5000, 50000},
        {"selling nothing", Side::Sell, 30, 0, 5, 10, 0, ShopRefusal::None, 0, 5},
        {"selling what the shop does not buy", Side::Sell, 30, 0, 5, 0, 0, ShopRefusal::NotWanted, 0, 5},
        {"selling to a shelf beyond the ceiling", Side::Sell, 30, 65535, 5, 10, 30, ShopRefusal::None, 0, 5},
        {"selling past the chips' range", Side::Sell, 10, 0, kMostChips - 10, 100, 10, ShopRefusal::None, 10,
         kMostChips},
        {"buying what the money pays", Side::Buy, 0, 500, 1000, 30, kAmountLimit, ShopRefusal::None, 33, 10},
        {"buying the whole stock", Side::Buy, 0, 20, 100000, 10, 500, ShopRefusal::None, 20, 99800},
        {"buying up to the ceiling", Side::Buy, 64990, 500, 100000, 10, 500, ShopRefusal::None, 10, 99900},
        {"buying when carrying the most", Side::Buy, 65000, 500, 100000, 10, 500, ShopRefusal::None, 0, 100000},
        {"buying without chips", Side::Buy, 0, 500, 0, 10, 500, ShopRefusal::None, 0, 0},
        {"buying from an empty shelf", Side::Buy, 0, 0, 1000, 10, 0, ShopRefusal::OutOfStock, 0, 1000},
        {"buying at one chip a unit", Side::Buy, 0, 500, 100, 1, 500, ShopRefusal::None, 100, 0},
        {"buying at no price", Side::Buy, 0, 500, 1000, 0, 500, ShopRefusal::None, 0, 1000},
        {"buying at a price below nothing", Side::Buy, 0, 500, 1000, -5, 500, ShopRefusal::None, 0, 1000},
    };
    constexpr int kGoods = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state().partyGoods[kGoods] = c.carried;
        town().goods[kGoods] = c.stock;
        state().chips = c.chips;
        ShopPrices prices;
        // The side not in use gets 99, so a trade that read the wrong table would show in the
        // chips: 30 units sold would bring 2970 instead of 300.
        prices.buy[kGoods] = c.side == Side::Sell ? c.price : 99;
        prices.sell[kGoods] = c.side == Side::Buy ? c.price : 99;
        const ShopDeal deal = c.side == Side::Sell ? sellToShop(state(), town(), prices, kGoods, c.amount)
                                                   : buyFromShop(state(), town(), prices, kGoods, c.amount);
        EXPECT_EQ(deal.refusal, c.refusal);
        EXPECT_EQ(deal.units, c.units);
        EXPECT_EQ(state().chips, c.chipsAfter);
        // The change in what the party carries, negative when selling. The town's stock changes by
        // the opposite amount, so no units appear or vanish.
        const int moved = c.side == Side::Sell ? -c.units : c.units;
        EXPECT_EQ(state().partyGoods[kGoods], c.carried + moved);
        EXPECT_EQ(town().goods[kGoods], c.stock - moved);
    }
}

std::string clickSlot(int goods) { return clickAt(slotCell(goods)); }

// Selling 500 at 20 brings 10000 chips with no OK after the all key. The 12 is typed in selling
// mode on goods 0 and is used in buying mode on goods 3, where it costs 12 * 50 = 600, so 10400
// chips remain. The second OK would buy another 12 if the first had not cleared the amount.
TEST_F(ShopTest, TheAllKeySellsAtOnceAndTheTypedAmountOutlivesModeAndSlot) {
    state().chips = 1000;
    state().partyGoods[0] = 500;
    town().goods[0] = 100;
    town().goods[3] = 100;
    ShopPrices prices;
    prices.buy[0] = 20;
    prices.sell[3] = 50;
    // Goods 0 can be bought too, so a click on slot 3 that failed to select it would show up as a
    // purchase of goods 0.
    prices.sell[0] = 25;
    const std::string lines = keypadAll(kKeypad)                               // sells all 500 of goods 0
                              + typeOnKeypad(kKeypad, "12") + clickOn(kMode)   // buying now
                              + clickSlot(3) + keypadOk(kKeypad)               // 12 of goods 3
                              + keypadOk(kKeypad)                              // the amount was cleared
                              + clickOn(kLeave);
    play(lines, [&] { runShopScene(game(), prices); });
    EXPECT_EQ(state().partyGoods[0], 0);
    EXPECT_EQ(town().goods[0], 600);
    EXPECT_EQ(state().partyGoods[3], 12);
    EXPECT_EQ(town().goods[3], 88);
    EXPECT_EQ(state().chips, 1000 + 500 * 20 - 12 * 50);
    // The amount is kept in the game, outside the scene, so it can still be read after leaving and
    // must have been cleared.
    EXPECT_EQ(game().enteredAmount, 0);
}

TEST_F(ShopTest, EachRefusalWaitsForItsOkAndTradesNothing) {
    state().chips = 1000;
    state().partyGoods[2] = 40;
    ShopPrices prices;  // buys nothing, and has nothing on its shelves
    // With a price on all goods, the empty shelf is the one reason left for the refusal in buying
    // mode.
    prices.sell.fill(10);
    // Builds one script with or without the clicks that close the message boxes. It runs into both
    // refusals, first selling goods 2 and then buying them.
    const auto refusals = [&](const std::string& ok) {
        return clickSlot(2) + typeOnKeypad(kKeypad, "5") + keypadOk(kKeypad) + ok  // "KEINE INTERESSE ..."
               + clickOn(kMode) + keypadAll(kKeypad) + ok                          // "SORRY NICHTS AM LAGER !"
               + clickOn(kLeave);
    };
    const std::string withOk = refusals(clickOn(layout::messageBox::kOk)), withoutOk = refusals("");
    play(withOk, [&] { runShopScene(game(), prices); });
    EXPECT_EQ(state().partyGoods[2], 40);
    EXPECT_EQ(state().chips, 1000);

    // Without the OK clicks the first box stays open and the later clicks, kLeave among them, do
    // not reach the shop. The script then runs out, which ends the scene with QuitRequested.
    platform().loadScript(withoutOk);
    EXPECT_THROW(runShopScene(game(), prices), QuitRequested);
}

// Whether a colour shows in the number that ends at `end`.
bool numberShows(Game& game, layout::Point end, uint8_t colour) {
    // The block is 31 pixels wide and includes the end column, because numbers are aligned to
    // their right edge: an end at x 111 covers 81 to 111.
    return coloursIn(game.page(kComposePage), layout::block(end.x - 30, end.y, 31, 8)).count(colour) != 0;
}

// When selling, a slot shows what the party carries, with a price if the shop buys the goods and
// in a colour of its own if not. When buying, it shows the town's stock and the asking price. A
// count of 0 leaves the slot empty, price included.
TEST_F(ShopTest, SlotsShowCountsAndPricesInTheColoursOfTheMode) {
    game().fontTable.fill(0xFF);  // every letter a solid block
    state().partyGoods[0] = 7;  // bought by the shop
    state().partyGoods[1] = 8;  // not bought
    // Goods 4 are in the shop's stock but not carried, so they must stay hidden until the mode
    // changes.
    town().goods[4] = 9;
    ShopPrices prices;
    prices.buy[0] = 12;
    // Every goods has an asking price, which leaves the stock alone to decide what shows in buying
    // mode.
    prices.sell = {30, 31, 32, 33, 34, 35, 36, 37};
    play(clickOn(kLeave), [&] { runShopScene(game(), prices); });
    EXPECT_TRUE(numberShows(game(), upperNumberEnd(0), 255));
    EXPECT_TRUE(numberShows(game(), lowerNumberEnd(0), kPriceColour));
    EXPECT_TRUE(numberShows(game(), upperNumberEnd(1), kNotBoughtColour));
    EXPECT_FALSE(numberShows(game(), lowerNumberEnd(1), kPriceColour));
    EXPECT_FALSE(numberShows(game(), upperNumberEnd(4), 255));

    // The scene starts in selling mode on each run, so one click on kMode is enough to reach
    // buying.
    play(clickOn(kMode) + clickOn(kLeave), [&] { runShopScene(game(), prices); });
    EXPECT_TRUE(numberShows(game(), upperNumberEnd(4), 255));
    EXPECT_TRUE(numberShows(game(), lowerNumberEnd(4), kPriceColour));
    EXPECT_FALSE(numberShows(game(), upperNumberEnd(0), 255));  // no stock: nothing shows
    EXPECT_FALSE(numberShows(game(), lowerNumberEnd(0), kPriceColour));
}

TEST_F(ShopTest, TheFrameMarksTheSelectedSlot) {
    // Fills the frame's place on the overlay sheet with one colour, which makes the copied frame
    // easy to find on the composed page. The rectangle's right and bottom edges belong to it,
    // hence the <= in both loops.
    const layout::Rect& frame = layout::overlaySheet::kShopFrame.rect;
    uint8_t* sheet = game().page(kOverlayPage);
    for (int y = frame.top; y <= frame.bottom; ++y)
        for (int x = frame.left; x <= frame.right; ++x) sheet[y * 320 + x] = 77;
    // Checks two opposite corners of a 32 by 32 frame and the pixel above the first corner, so a
    // frame drawn one row too high fails as well.
    const auto framedAt = [&](int x, int y) {
        const uint8_t* page = game().page(kComposePage);
        return page[y * 320 + x] == 77 && page[(y + 31) * 320 + x + 31] == 77 && page[(y - 1) * 320 + x] != 77;
    };
    play(clickOn(kLeave), [&] { runShopScene(game(), ShopPrices{}); });
    EXPECT_TRUE(framedAt(10, 44));
    play(clickAt(slotCell(3)) + clickOn(kLeave), [&] { runShopScene(game(), ShopPrices{}); });
    // The frame does not start at the corner of the clickable cell: slot 3 is framed from (117,
    // 75), while its cell begins at (115, 76).
    EXPECT_TRUE(framedAt(117, 75));
    play(clickAt(slotCell(6)) + clickOn(kLeave), [&] { runShopScene(game(), ShopPrices{}); });
    EXPECT_TRUE(framedAt(10, 139));
}

// One drawing of the counter: the amount, the chips, the goods' name, the
// mode's title and the slots, every number in a slot with its shadow; then
// page 5 shown and one wait.
TEST_F(ShopTest, TheCounterIsDrawnInItsPlacesInEachMode) {
    state().chips = 1234;
    state().partyGoods[0] = 7;  // bought by the shop
    state().partyGoods[3] = 8;  // not bought
    state().partyGoods[6] = 1;  // a single unit shows too
    town().goods[0] = 3;
    town().goods[5] = 9;
    ShopPrices prices;
    prices.buy[0] = 12;
    prices.sell = {30, 31, 32, 33, 34, 35, 36, 37};
    platform().startTrace();
    play(clickOn(kMode) + clickOn(kLeave), [&] { runShopScene(game(), prices); });
    // Left column ends at 111, right at 218; upper numbers at 48 + 32 r, lower at 61 + 32 r.
    const SceneTrace top = {numberEndingAt(0, kComposePage, 294, 126, 255), trace::drawn("1234", kComposePage, 40, 180, 255),
                            trace::drawn("EIS AM STIEL", kComposePage, 15, 21, 255)};
    const TraceEvent wait = waitOn({kLeave, kMode, kSlots, kKeypad.band});
    // Slots run left to right, then down, so goods 5 is in the right column of row 2: its price
    // ends at y 61 + 64 and its count at 48 + 64. A slot's price is drawn before its count. Buying
    // mode adds the 7 carried units of the selected goods at (140, 180), since the slots then show
    // the stock instead.
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({enteringPicture("EISK8.MCP"),
                                top,
                                {trace::drawn("DEINE WARE VERKAUFEN", kComposePage, 15, 11, 255)},
                                shadowedNumberEndingAt(12, kComposePage, 111, 61, 25),
                                shadowedNumberEndingAt(7, kComposePage, 111, 48, 255),
                                shadowedNumberEndingAt(8, kComposePage, 218, 48 + 32, 253),
                                shadowedNumberEndingAt(1, kComposePage, 111, 48 + 96, 253),
                                {trace::show(kComposePage), wait},
                                top,
                                {trace::drawn("LADENWARE KAUFEN", kComposePage, 15, 11, 255),
                                 trace::drawn("7", kComposePage, 140, 180, 255)},
                                shadowedNumberEndingAt(30, kComposePage, 111, 61, 25),
                                shadowedNumberEndingAt(3, kComposePage, 111, 48, 255),
                                shadowedNumberEndingAt(35, kComposePage, 218, 61 + 64, 25),
                                shadowedNumberEndingAt(9, kComposePage, 218, 48 + 64, 255),
                                {trace::show(kComposePage), wait},
                                leaving()})));
}

// Selling what the shop does not buy is message 6, buying from an empty
// shelf message 7, both in box 1, whatever the amount.
TEST_F(ShopTest, EachRefusalNamesItsMessageAndBox) {
    // The shop's paying prices stay at 0, which is what makes the first OK a refusal although no
    // amount was typed.
    ShopPrices prices;
    prices.sell.fill(10);
    state().chips = 1000;
    platform().startTrace();
    play(keypadOk(kKeypad) + clickOk() + clickOn(kMode) + keypadAll(kKeypad) + clickOk() + clickOn(kLeave),
         [&] { runShopScene(game(), prices); });
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::drawn("DEINE WARE VERKAUFEN", kComposePage, 15, 11, 255),
                                                   trace::message(6, 1), trace::message(7, 1),
                                                   trace::drawn("LADENWARE KAUFEN", kComposePage, 15, 11, 255)}));
}

// A slot is 105 wide from x 10 and 32 high from y 44: the pixels on either
// side of the lines between slots choose the neighbours, as the goods' name says.
TEST_F(ShopTest, TheSlotsMeetWhereTheirGridSays) {
    // Goods are row * 2 + column. The click at (115, 76) gives column (115 - 10) / 105 = 1 and row
    // (76 - 44) / 32 = 1, so goods 3. One pixel less in x gives goods 2, one less in y goods 1.
    // The right column ends at x 219.
    const struct {
        int16_t x, y;
        int goods;
    } clicks[] = {{114, 75, 0}, {115, 75, 1}, {114, 76, 2}, {115, 76, 3}, {11, 45, 0}, {219, 165, 7}, {114, 140, 6}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // The trace has to begin anew for each click, as the check below expects the names from a
        // single visit.
        platform().startTrace();
        play(clickAt(layout::Point{c.x, c.y}) + clickOn(kLeave), [&] { runShopScene(game(), ShopPrices{}); });
        // Picks out the texts drawn at (15, 21), the place of the goods' name.
        const std::vector<std::string> texts = textsOf(only(platform().sceneTrace(), [](const TraceEvent& ev) {
            return ev.kind == TraceKind::Text && ev.a == 15 && ev.b == 21;
        }));
        // The first name comes from the drawing on entering, the second from the one after the
        // click. A click on slot 0 redraws as well, so its name is expected twice.
        EXPECT_EQ(texts, (std::vector<std::string>{kGoodsNames[0], kGoodsNames[c.goods]}));
    }
}

TEST_F(ShopTest, TheRightButtonLeavesTheShop) {
    // Returning is the whole check: if the right button did not leave, the script would run out
    // and the scene would throw QuitRequested.
    play(rightClick(), [&] { runShopScene(game(), ShopPrices{}); });
}

}  // namespace
