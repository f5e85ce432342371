#include "story/GoodsDepot.h"

#include <gtest/gtest.h>

#include "core/HandWorld.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PantraLayout.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"

namespace {

using namespace layout::depotPage;

constexpr int kDepot = 12;

std::string selectRow(int row) {
    const layout::Rect& rows = kGoodsRows.rows.rect;
    return clickAt(layout::block(rows.left, rows.top + kRowPitch * row, rows.width(), kRowPitch));
}
const std::string kTake = clickOn(kGoodsRows.toParty);
const std::string kStore = clickOn(kGoodsRows.toPlace);
const std::string kLeave = clickOn(kExit);

class GoodsDepotTest : public SceneFixture {
protected:
    GoodsDepotTest() {
        placeObject(state(), kDepot, Kind::kGoodsDepot, 30, 30, 42, "LAGER");
        state().currentObject = kDepot;
    }
    GameState& state() { return game().state; }
    WorldObject& depot() { return state().objectTable[kDepot]; }
    void run(const std::string& lines) {
        playScene(platform(), lines, [&] {
            runGoodsDepot(game(), DepotPalette::SaveAndRestore, GoodsDepotPicture::FirstDepot);
        });
    }
};

TEST_F(GoodsDepotTest, TakingMoreThanTheDepotHoldsMovesWhatItHoldsAndKeepsTheAmount) {
    depot().goods[2] = 200;
    state().partyGoods[2] = 10;
    run(selectRow(2) + typeOnKeypad(kKeypad, "500") + kTake + kLeave);
    EXPECT_EQ(depot().goods[2], 0);
    EXPECT_EQ(state().partyGoods[2], 210);
    EXPECT_EQ(game().enteredAmount, 500);
}

// The digits, Backspace (the clear key) and Enter (the OK key, of no use
// here) typed as the keypad's keys (the keys comfort).
TEST_F(GoodsDepotTest, TheKeyboardTypesOnTheKeypad) {
    depot().goods[2] = 900;
    run(selectRow(2) + "type 98\nkey Backspace\ntype 41\nkey Enter\nwait 100\n" + kTake + kLeave);
    EXPECT_EQ(state().partyGoods[2], 41);
    EXPECT_EQ(game().enteredAmount, 41);

    game().comforts.keys = false;
    run(selectRow(2) + "type 7\nwait 100\n" + kTake + kLeave);
    EXPECT_EQ(game().enteredAmount, 0);
    EXPECT_EQ(state().partyGoods[2], 41);
}

TEST_F(GoodsDepotTest, MovesStopAtTheLimitOfTheTaker) {
    struct Case {
        const char* what;
        uint16_t depotBefore, partyBefore;
        std::string moves;
        uint16_t depotAfter, partyAfter;
    };
    const Case cases[] = {
        {"store into a full depot", 64900, 1000, typeOnKeypad(kKeypad, "1000") + kStore, 65000, 900},
        {"take into a full party", 300, 64800, keypadAll(kKeypad) + kTake, 100, 65000},
        {"store more than carried", 5, 40, keypadAll(kKeypad) + kStore, 45, 0},
        {"two moves on one amount", 1000, 0, typeOnKeypad(kKeypad, "300") + kTake + kTake, 400, 600},
        {"nothing typed", 1000, 1000, kTake + kStore, 1000, 1000},
        // A count beyond the limit (a damaged saved game) makes no room, and
        // never turns a take into a store.
        {"party above the limit", 1000, 65535, keypadAll(kKeypad) + kTake, 1000, 65535},
    };
    for (const Case& c : cases) {
        depot().goods[5] = c.depotBefore;
        state().partyGoods[5] = c.partyBefore;
        run(selectRow(5) + c.moves + kLeave);
        EXPECT_EQ(depot().goods[5], c.depotAfter) << c.what;
        EXPECT_EQ(state().partyGoods[5], c.partyAfter) << c.what;
    }
}

TEST_F(GoodsDepotTest, KeysWithoutAUseChangeNothing) {
    depot().goods[0] = 50;
    const std::string unused = clickAt(layout::keypadKey(kKeypad, 17)) + clickAt(layout::keypadKey(kKeypad, 18)) +
                               clickAt(layout::keypadKey(kKeypad, 13));
    run(typeOnKeypad(kKeypad, "42") + unused + kLeave);
    EXPECT_EQ(game().enteredAmount, 42);
    EXPECT_EQ(depot().goods[0], 50);
    EXPECT_EQ(state().partyGoods[0], 0);
    run(typeOnKeypad(kKeypad, "7") + keypadClear(kKeypad) + typeOnKeypad(kKeypad, "3") + kTake + kLeave);
    EXPECT_EQ(game().enteredAmount, 3) << "the amount starts at 0 each visit, and clear empties it";
    EXPECT_EQ(depot().goods[0], 47);
}

TEST_F(GoodsDepotTest, TheCountsAndTheMarkShowTheSelectedRow) {
    writePlainPicture("EISK156.MCP", 0, 20);
    const layout::Rect& mark = layout::overlaySheet::kGoodsDepotMark.rect;
    for (int y = mark.top; y <= mark.bottom; ++y)
        for (int x = mark.left; x <= mark.right; ++x) game().page(kOverlayPage)[y * kScreenWidth + x] = 9;
    depot().goods[7] = 1234;
    state().partyGoods[7] = 65000;
    const Palette before = game().screen.palette;
    run(selectRow(7) + kLeave);

    const int16_t y = static_cast<int16_t>(kGoodsRows.firstRow + kRowPitch * 7);
    const int16_t frameLeft = kGoodsRows.frames.rect.left;
    const auto counts = [&](int page) {
        drawNumber(game(), page, 1234, 41, y + 1, 0, kTransparent);
        drawNumber(game(), page, 1234, 40, y, 255, kTransparent);
        drawNumberRight(game(), page, 65000, 191, y + 1, 0, kTransparent);
        drawNumberRight(game(), page, 65000, 190, y, 255, kTransparent);
    };
    EXPECT_TRUE(drawnAs(kComposePage, {0, y, static_cast<int16_t>(frameLeft - 1), static_cast<int16_t>(y + 8)}, counts));
    EXPECT_TRUE(drawnAs(kComposePage, {static_cast<int16_t>(frameLeft + mark.width()), y, 319, static_cast<int16_t>(y + 8)},
                        counts));
    const int markTop = kGoodsRows.frames.rect.top + kRowPitch * 7;
    EXPECT_EQ(pixel(kComposePage, frameLeft, markTop), 9);
    EXPECT_EQ(pixel(kComposePage, frameLeft + mark.width() - 1, markTop + mark.height() - 1), 9);
    EXPECT_EQ(pixel(kComposePage, frameLeft, kGoodsRows.frames.rect.top), 0) << "row 0 is not marked";
    EXPECT_EQ(game().screen.palette, before);
}

}  // namespace
