/*
 * Plays scripted visits to the goods depot and checks the goods moved, the amount left in the
 * keypad, the pixels drawn and the order of screen events. The fixture places one depot and makes
 * it the current object; a test sets counts in the game state, run() plays a script of clicks and
 * keys, and the results are read back from the same state. Scripts are strings joined together,
 * and those that open the scene end with kLeave so that it returns. Goods last from one run to the
 * next within a test, so a test that loops sets them again.
 */
#include "scenes/story/GoodsDepot.h"

#include <gtest/gtest.h>

#include "core/HandWorld.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PantraLayout.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceFigures.h"
#include "support/TraceMatch.h"

namespace {

using namespace layout::depotPage;

constexpr int kDepot = 12;

// The block clicked is one row pitch tall and as wide as the band: row 2 starts two pitches below
// the band's top. The row isn't checked, so it must lie from 0 to kGoodsCount - 1.
std::string selectRow(int row) {
    const layout::Rect& rows = kGoodsRows.rows.rect;
    return clickAt(layout::block(rows.left, rows.top + kRowPitch * row, rows.width(), kRowPitch));
}
// Take moves goods from the depot to the party and store moves them back, both for the selected
// row and the amount entered so far.
const std::string kTake = clickOn(kGoodsRows.toParty);
const std::string kStore = clickOn(kGoodsRows.toPlace);
const std::string kLeave = clickOn(kExit);

class GoodsDepotTest : public SceneFixture {
protected:
    GoodsDepotTest() {
        placeObject(state(), kDepot, Kind::kGoodsDepot, 30, 30, 42, "LAGER");
        // The scene finds its depot through this index, so a test can point it elsewhere before
        // run().
        state().currentObject = kDepot;
    }
    GameState& state() { return game().state; }
    // A reference into the table, so counts written before run() are what the scene works on, and
    // its changes can be read afterwards.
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
    // Only 200 of the 500 asked for are there: 10 + 200 = 210 for the party, while the amount
    // stays at 500 and isn't cut to what moved.
    EXPECT_EQ(depot().goods[2], 0);
    EXPECT_EQ(state().partyGoods[2], 210);
    EXPECT_EQ(game().enteredAmount, 500);
}

// The digits, Backspace (the clear key) and Enter (the OK key, of no use
// here) typed as the keypad's keys (the keys comfort).
TEST_F(GoodsDepotTest, TheKeyboardTypesOnTheKeypad) {
    depot().goods[2] = 900;
    // Backspace empties the whole amount: 98, 0, 4, 41. If it removed just the last digit, the
    // amount would become 941 and all 900 would move.
    run(selectRow(2) + "type 98\nkey Backspace\ntype 41\nkey Enter\nwait 100\n" + kTake + kLeave);
    EXPECT_EQ(state().partyGoods[2], 41);
    EXPECT_EQ(game().enteredAmount, 41);

    // With the comfort off the typed 7 is ignored, so take moves 0 and the party keeps the 41 from
    // the first run.
    game().comforts.keys = false;
    run(selectRow(2) + "type 7\nwait 100\n" + kTake + kLeave);
    EXPECT_EQ(game().enteredAmount, 0);
    EXPECT_EQ(state().partyGoods[2], 41);
}

TEST_F(GoodsDepotTest, MovesStopAtTheLimitOfTheTaker) {
    struct Case {
        const char* what;
        // Sixteen bits hold up to 65535, which is above the limit of 65000, so the last case can
        // start from a count that is already too high.
        uint16_t depotBefore, partyBefore;
        std::string moves;
        uint16_t depotAfter, partyAfter;
    };
    // A move is the smallest of the amount, the giver's stock and the taker's room below 65000.
    // Storing 1000 into 64900 moves 100 and leaves 900; taking into 64800 moves 200 of the 300.
    // The amount isn't used up by a move, so 300 taken twice moves 600.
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
    const std::string unused = keypadOk(kKeypad) + keypadPage(kKeypad) + clickAt(layout::keypadKey(kKeypad, 13));
    run(typeOnKeypad(kKeypad, "42") + unused + kLeave);
    EXPECT_EQ(game().enteredAmount, 42);
    EXPECT_EQ(depot().goods[0], 50);
    EXPECT_EQ(state().partyGoods[0], 0);
    // Neither run selects a row, so the take shows that row 0 is selected on entry: 50 - 3 = 47.
    // Without the clear the amount would be 73 and the depot would be emptied.
    run(typeOnKeypad(kKeypad, "7") + keypadClear(kKeypad) + typeOnKeypad(kKeypad, "3") + kTake + kLeave);
    EXPECT_EQ(game().enteredAmount, 3) << "the amount starts at 0 each visit, and clear empties it";
    EXPECT_EQ(depot().goods[0], 47);
}

TEST_F(GoodsDepotTest, TheCountsAndTheMarkShowTheSelectedRow) {
    writePlainPicture(layout::depotPage::kGoodsDepot.file, 0, 20);
    const layout::Rect& mark = layout::overlaySheet::kGoodsDepotMark.rect;
    // Fills the mark's area on the overlay page with colour 9, so that its copy can be recognised
    // on the compose page. The rect's right and bottom edges belong to it, hence <=.
    for (int y = mark.top; y <= mark.bottom; ++y)
        for (int x = mark.left; x <= mark.right; ++x) game().page(kOverlayPage)[y * kScreenWidth + x] = 9;
    depot().goods[7] = 1234;
    state().partyGoods[7] = 65000;
    const Palette before = game().screen.palette;
    run(selectRow(7) + kLeave);

    const int16_t y = static_cast<int16_t>(kGoodsRows.firstRow + kRowPitch * 7);
    const int16_t frameLeft = kGoodsRows.frames.rect.left;
    // The shadow in colour 0 goes one pixel right and down, and the number in 255 must come second
    // to lie on top of it.
    const auto counts = [&](int page) {
        drawNumber(game(), page, 1234, 41, y + 1, 0, kTransparent);
        drawNumber(game(), page, 1234, 40, y, 255, kTransparent);
        drawNumberRight(game(), page, 65000, 191, y + 1, 0, kTransparent);
        drawNumberRight(game(), page, 65000, 190, y, 255, kTransparent);
    };
    // The row is compared in two parts, left and right of the mark, because the columns under the
    // mark hold its colour and not the plain picture.
    EXPECT_TRUE(drawnAs(kComposePage, {0, y, static_cast<int16_t>(frameLeft - 1), static_cast<int16_t>(y + 8)}, counts));
    EXPECT_TRUE(drawnAs(kComposePage, {static_cast<int16_t>(frameLeft + mark.width()), y, 319, static_cast<int16_t>(y + 8)},
                        counts));
    const int markTop = kGoodsRows.frames.rect.top + kRowPitch * 7;
    EXPECT_EQ(pixel(kComposePage, frameLeft, markTop), 9);
    EXPECT_EQ(pixel(kComposePage, frameLeft + mark.width() - 1, markTop + mark.height() - 1), 9);
    EXPECT_EQ(pixel(kComposePage, frameLeft, kGoodsRows.frames.rect.top), 0) << "row 0 is not marked";
    EXPECT_EQ(game().screen.palette, before);
}

// The page as drawn for each step: both columns with their shadows, the
// amount, then page 5 shown (the cursor is hidden since the click).
SceneTrace depotPage(const std::array<uint16_t, kGoodsCount>& party, const std::array<uint16_t, kGoodsCount>& depot,
                     const std::string& amount) {
    SceneTrace drawn;
    // Each row draws the party's count before the depot's, and the trace keeps that order. Row 7
    // stands at y = 29 + 21 * 7 = 176.
    for (int row = 0; row < kGoodsCount; ++row)
        drawn = joined({drawn, drawnShadowedRight(std::to_string(party[row]), kComposePage, 190, 29 + 21 * row),
                        drawnShadowed(std::to_string(depot[row]), kComposePage, 40, 29 + 21 * row)});
    return joined({drawn, {drawnRight(amount, kComposePage, 294, 135, 255), trace::show(kComposePage)}});
}

using Goods = std::array<uint16_t, kGoodsCount>;

TEST_F(GoodsDepotTest, EachStepRedrawsThePageAndTheLeaveWipesItAway) {
    const Goods depotBefore = {100, 0, 0, 0, 0, 0, 0, 7}, partyBefore = {5, 0, 0, 0, 0, 0, 0, 65000};
    const Goods depotAfter = {97, 0, 0, 0, 0, 0, 0, 7}, partyAfter = {8, 0, 0, 0, 0, 0, 0, 65000};
    const TraceEvent wait = waitOn({kGoodsRows.toParty, kGoodsRows.toPlace, kGoodsRows.rows, kExit, kKeypad.band});
    // One round of input. It comes three times below: after the 3, after the take and after the
    // leave, which draws no further page.
    const SceneTrace click = {trace::cursorShown(), wait, trace::cursorHidden()};
    for (const auto palette : {DepotPalette::SaveAndRestore, DepotPalette::Keep})
        for (const auto& [picture, name] : {std::pair{GoodsDepotPicture::FirstDepot, layout::depotPage::kGoodsDepot.file},
                                            std::pair{GoodsDepotPicture::SecondDepot, layout::depotPage::kSecondGoodsDepot.file}}) {
            // Each of the four combinations takes 3 from row 0, so both sides must start afresh.
            depot().goods = depotBefore;
            state().partyGoods = partyBefore;
            const bool keep = palette == DepotPalette::Keep;
            showMouse(game());  // as the overworld leaves it
            // Started after showMouse, so the first event expected is the scene's own hiding of
            // the cursor.
            platform().startTrace();
            playScene(platform(), typeOnKeypad(kKeypad, "3") + kTake + kLeave,
                      [&] { runGoodsDepot(game(), palette, picture); });
            SceneTrace opening = {trace::cursorHidden(), trace::paletteSaved(), trace::wipe(0, 5),
                                  trace::picture(name, kScenePage, true), trace::paletteApplied()};
            SceneTrace leaving = {trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied()};
            if (keep) {
                // Entry 1 is the saving of the palette. When the palette is kept nothing is saved,
                // and on leaving only the wipe remains.
                opening.erase(opening.begin() + 1);
                leaving.resize(1);
            }
            EXPECT_TRUE(traceIs(platform().sceneTrace(),
                                joined({opening, depotPage(partyBefore, depotBefore, "0"), click,
                                        depotPage(partyBefore, depotBefore, "3"), click,
                                        depotPage(partyAfter, depotAfter, "3"), click, leaving})))
                << name << (keep ? " keeping the palette" : "");
        }
}

// A place number beyond the table (a damaged saved game) opens nothing.
TEST_F(GoodsDepotTest, NoDepotBeyondTheTable) {
    // The first index past the table, the smallest one that must be refused.
    state().currentObject = kObjectCount;
    platform().startTrace();
    run("");
    EXPECT_TRUE(traceIs(platform().sceneTrace(), {}));
}

// A click on the last pixel row of a row's band selects that row, the next
// pixel the row below; the band's last row belongs to the eighth.
TEST_F(GoodsDepotTest, TheRowsOfTheBandSelectToTheirLastPixel) {
    const layout::Rect& band = kGoodsRows.rows.rect;
    for (int row = 0; row < kGoodsCount; ++row) {
        const int last = row == kGoodsCount - 1 ? band.bottom : band.top + kRowPitch * (row + 1) - 1;
        for (const int y : {band.top + kRowPitch * row, last}) {
            // All rows are filled again before each click, so a take from a wrong row shows as a 9
            // where 10 is expected.
            depot().goods.fill(10);
            run(clickAt(layout::Point{band.left, static_cast<int16_t>(y)}) + typeOnKeypad(kKeypad, "1") + kTake + kLeave);
            for (int n = 0; n < kGoodsCount; ++n) EXPECT_EQ(depot().goods[n], n == row ? 9 : 10) << "y " << y;
        }
    }
}

// Every key of the pad from the amount 42: the digits in their two rows,
// the two clear keys, the three that fill it up, and the rest do nothing.
TEST_F(GoodsDepotTest, EachKeyOfThePadEntersClearsFillsOrDoesNothing) {
    std::array<int, 24> expected{};
    expected.fill(42);
    for (int key = 0; key <= 4; ++key) expected[key] = 420 + key;
    // Key 5 clears, so the digits after it are shifted by one: key 6 types 5 and gives 425, key 10
    // types 9 and gives 429.
    for (int key = 6; key <= 10; ++key) expected[key] = 420 + key - 1;
    expected[5] = expected[11] = 0;
    expected[21] = expected[22] = expected[23] = 65000;
    for (int key = 0; key < 24; ++key) {
        platform().startTrace();
        run(typeOnKeypad(kKeypad, "42") + clickAt(layout::keypadKey(kKeypad, key)) + kLeave);
        EXPECT_EQ(game().enteredAmount, expected[key]) << "key " << key;
        // A key that does something redraws the page; the others leave it.
        const size_t shown = only(platform().sceneTrace(), {TraceKind::Show}).size();
        // Three shows are the opening and the two digits of 42; a key that acts adds a fourth. The
        // expected 42 can stand for "does nothing" because no acting key gives 42.
        EXPECT_EQ(shown, expected[key] == 42 ? 3u : 4u) << "key " << key;
    }
}

}  // namespace
