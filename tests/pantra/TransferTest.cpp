// Moving men and goods between the party and a place: the rule every arrow
// uses, the depot of camps and castles, the men left in a castle.
#include "scenes/pantra/DepotScene.h"
#include "scenes/pantra/TransferPage.h"

#include "pantra/PantraFixture.h"
#include "screen/layout/PantraLayout.h"

namespace {

using namespace layout::depotPage;

// The amount moved is the smallest of what is asked, what the source holds and the room left under
// 65000, and never less than zero. With 500 at the source, 64990 at the target and 100 asked, the
// room is 10, so the counts end at 490 and 65000.
TEST(TransferAmount, MovesWhatIsAskedAsFarAsTheSourceAndTheLimitAllow) {
    const struct {
        uint16_t from, to;
        int32_t amount;
        int moved;
    } cases[] = {
        {250, 0, 100, 100},         // an ordinary move
        {50, 0, 100, 50},           // no more than there is
        {500, 64990, 100, 10},      // no more than fits under the limit
        {500, 65000, 100, 0},       // nothing into a full count
        {0, 0, 100, 0},             // nothing out of an empty one
        {65000, 0, 65000, 65000},   // the keypad's "all"
        {300, 100, 0, 0},           // no amount typed
        {300, 65535, 10, 0},        // a count above the limit from a damaged file takes nothing
    };
    // For the target of 65535 the room is 65000 - 65535 = -535. It has to count as zero: kept in
    // 16 unsigned bits it would become 65001, and the move would go through.
    for (const auto& c : cases) {
        // transferAmount changes both counts in place, so it works on copies and the case keeps
        // the starting values for the checks.
        uint16_t from = c.from, to = c.to;
        EXPECT_EQ(transferAmount(from, to, c.amount), c.moved) << c.from << " " << c.to << " " << c.amount;
        // Both sides are checked against the returned amount, so nothing is lost or made on the
        // way.
        EXPECT_EQ(from, c.from - c.moved);
        EXPECT_EQ(to, c.to + c.moved);
    }
}

// These are record numbers: they index objectTable and also go into currentObject, which tells the
// scene whose store it opens.
constexpr int kCamp = 30;
constexpr int kCastle = 31;

// One camp and one castle stand ready for each test. The scene works on the record named by
// currentObject, so a test must set that before it plays.
class DepotTest : public PantraFixture {
protected:
    DepotTest() {
        placeObject(state(), kCamp, Kind::kConqueredCamp, 20, 20, 21, "LAGER");
        placeObject(state(), kCastle, Kind::kCastle, 22, 20, 22, "BURG");
    }
    // A reference into the table, so a test can fill the counts before the scene and read what the
    // scene left afterwards.
    WorldObject& camp() { return state().objectTable[kCamp]; }
    WorldObject& castle() { return state().objectTable[kCastle]; }
};

TEST_F(DepotTest, TheTypedAmountStaysAndTheLastMoveTakesWhatIsLeft) {
    camp().troops[2] = 250;
    state().currentObject = kCamp;
    // Three moves of 100 out of 250 take 100, 100 and 50. The last one is cut to what is there,
    // but the typed amount must stay 100 and not shrink with it.
    playScene(platform(),
              clickOnRow(kTroopRows, 2) + typeOnKeypad(kKeypad, "100") + clickOn(kTroopRows.toParty) +
                  clickOn(kTroopRows.toParty) + clickOn(kTroopRows.toParty) + clickOn(kExit),
              [&] { runDepotScene(game(), DepotOpener::Overworld); });
    EXPECT_EQ(camp().troops[2], 0);
    EXPECT_EQ(state().partyTroops[2], 250);
    EXPECT_EQ(game().enteredAmount, 100);
}

TEST_F(DepotTest, MenIntoAFullCastleStopAtTheLimit) {
    castle().troops[0] = 64990;
    state().partyTroops[0] = 500;
    state().currentObject = kCastle;
    // No row is clicked, so the move goes to the first row, which is chosen when the page opens.
    // "All" enters 65000, the castle has room for 10, and the party keeps 490.
    playScene(platform(), keypadAll(kKeypad) + clickOn(kTroopRows.toPlace) + clickOn(kExit),
              [&] { runDepotScene(game(), DepotOpener::Castle); });
    EXPECT_EQ(castle().troops[0], 65000);
    EXPECT_EQ(state().partyTroops[0], 490);
    EXPECT_EQ(game().enteredAmount, 65000);
}

TEST_F(DepotTest, TheGoodsPageMovesGoodsAndItsExitLeaves) {
    camp().goods[7] = 40;
    state().partyGoods[3] = 30;
    state().currentObject = kCamp;
    // The 25 is typed on the troops page and still holds after the change to the goods page. Row 7
    // gives 25 of 40 to the party; row 3 gives 25 and then the remaining 5 of 30 to the camp. The
    // exit leaves straight from the goods page.
    playScene(platform(),
              typeOnKeypad(kKeypad, "25") + keypadPage(kKeypad) + clickOnRow(kGoodsRows, 7) +
                  clickOn(kGoodsRows.toParty) + clickOnRow(kGoodsRows, 3) + clickOn(kGoodsRows.toPlace) +
                  clickOn(kGoodsRows.toPlace) + clickOn(kExit),
              [&] { runDepotScene(game(), DepotOpener::Overworld); });
    EXPECT_EQ(camp().goods[7], 15);
    EXPECT_EQ(state().partyGoods[7], 25);
    EXPECT_EQ(camp().goods[3], 30);
    EXPECT_EQ(state().partyGoods[3], 0);
    EXPECT_EQ(camp().troops, (std::array<uint16_t, 8>{})) << "no men moved";
}

TEST_F(DepotTest, ThePageKeyComesBackToTheTroopsWithTheFirstRowChosen) {
    // Both rows hold men, so the move would succeed from either one and the result shows which row
    // was chosen.
    camp().troops[0] = 9;
    camp().troops[4] = 9;
    state().currentObject = kCamp;
    // Row 4 is chosen before the two page changes. Coming back resets the choice to row 0 but
    // keeps the amount, so 5 men leave row 0 and none leave row 4.
    playScene(platform(),
              typeOnKeypad(kKeypad, "5") + clickOnRow(kTroopRows, 4) + keypadPage(kKeypad) + keypadPage(kKeypad) +
                  clickOn(kTroopRows.toParty) + clickOn(kExit),
              [&] { runDepotScene(game(), DepotOpener::Overworld); });
    EXPECT_EQ(state().partyTroops[0], 5);
    EXPECT_EQ(state().partyTroops[4], 0);
}

TEST_F(DepotTest, TheGoodsPictureTellsACastleStoreFromACamp) {
    // The two pictures get different plain colours, so one pixel of the scene page tells which was
    // loaded.
    writePlainPicture(layout::depotPage::kDepotGoods.file, 71);
    writePlainPicture(layout::depotPage::kCastleGoods.file, 159);
    for (const DepotOpener opener : {DepotOpener::Overworld, DepotOpener::Castle}) {
        state().currentObject = opener == DepotOpener::Castle ? kCastle : kCamp;
        playScene(platform(), keypadPage(kKeypad) + clickOn(kExit), [&] { runDepotScene(game(), opener); });
        EXPECT_EQ(game().page(kScenePage)[0], opener == DepotOpener::Castle ? 159 : 71);
    }
}

TEST_F(DepotTest, TheCountsStandInTheirColumns) {
    camp().troops[1] = 123;
    state().partyTroops[1] = 4567;
    state().currentObject = kCamp;
    playScene(platform(), clickOn(kExit), [&] { runDepotScene(game(), DepotOpener::Overworld); });
    const Page& shown = screensAtClicks().at(0);
    // Row 1 is one pitch below the first. Its expected figures are drawn on the compose page after
    // the scene has ended and compared with the screen as it stood at the first click.
    const int y = kTroopRows.firstRow + kRowPitch;
    clearPage(game(), 0, kComposePage);
    // The shadow goes down first, one pixel right and down in colour 0, because the figure in 255
    // has to cover it where the two overlap.
    drawNumber(game(), kComposePage, 123, kPlaceColumn + 1, y + 1, 0, kTransparent);
    drawNumber(game(), kComposePage, 123, kPlaceColumn, y, 255, kTransparent);
    drawNumberRight(game(), kComposePage, 4567, kPartyColumnEnd, y, 255, kTransparent);
    for (int row = y; row < y + kGlyphHeight; ++row)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(shown[row * kScreenWidth + x], game().page(kComposePage)[row * kScreenWidth + x])
                << x << ", " << row;
}

// Shares the camp and castle of DepotTest under a suite name of its own; these tests play
// runReinforceScene instead of the depot.
class ReinforceTest : public DepotTest {};

TEST_F(ReinforceTest, OnlyTheMenStillSetAsideAtTheExitJoinTheCastle) {
    castle().troops = {1, 1, 1, 1, 1, 0, 0, 0};
    state().partyTroops = {100, 100, 100, 0, 0, 0, 0, 0};
    state().currentObject = kCastle;
    // In this scene the arrows move men between the party and a column set aside. Row 0 sets aside
    // 40. Row 1 sets aside 40 and takes them back. Row 2 goes to 80, back to 40 and, after the
    // page key has changed neither page nor row, to 80 again. At the exit 40, 0 and 80 join the
    // castle's 1, 1 and 1.
    playScene(platform(),
              typeOnKeypad(kKeypad, "40") + clickOn(kTroopRows.toPlace) + clickOnRow(kTroopRows, 1) +
                  clickOn(kTroopRows.toPlace) + clickOn(kTroopRows.toParty) + clickOnRow(kTroopRows, 2) +
                  clickOn(kTroopRows.toPlace) + clickOn(kTroopRows.toPlace) + clickOn(kTroopRows.toParty) +
                  keypadPage(kKeypad) + clickOn(kTroopRows.toPlace) + clickOn(kExit),  // no goods page here
              [&] { runReinforceScene(game()); });
    EXPECT_EQ(castle().troops, (std::array<uint16_t, 8>{41, 1, 81, 1, 1, 0, 0, 0}));
    EXPECT_EQ(state().partyTroops, (std::array<uint16_t, 8>{60, 100, 20, 0, 0, 0, 0, 0}));
}

TEST_F(ReinforceTest, TheCastleTakesTheMenUpToTheLimit) {
    castle().troops[3] = 64990;
    state().partyTroops[3] = 100;
    state().currentObject = kCastle;
    // The column set aside starts empty and takes all 100 men, whatever the castle holds. The
    // limit for the castle is applied at the exit, where 64990 has room for 10.
    playScene(platform(), clickOnRow(kTroopRows, 3) + keypadAll(kKeypad) + clickOn(kTroopRows.toPlace) + clickOn(kExit),
              [&] { runReinforceScene(game()); });
    EXPECT_EQ(castle().troops[3], 65000);
    EXPECT_EQ(state().partyTroops[3], 0) << "the men set aside are the party's no more";
}

// Every count with its shadow in its column and row, the amount at its end;
// from the overworld the palette is kept and given back, from a castle not.
TEST_F(DepotTest, TheTraceShowsTheCountsInTheirPlacesAndThePaletteByOpener) {
    camp().troops[2] = 250;
    state().partyTroops[0] = 7;
    state().currentObject = kCamp;
    platform().startTrace();
    playScene(platform(), clickOnRow(kTroopRows, 2) + typeOnKeypad(kKeypad, "100") + clickOn(kTroopRows.toParty) +
                              clickOn(kExit),
              [&] { runDepotScene(game(), DepotOpener::Overworld); });
    const SceneTrace traced = storyOfOrders(platform().sceneTrace());
    EXPECT_TRUE(traceHas(traced, enteringPicture(layout::depotPage::kDepotTroops.file)));
    // Rows are 21 apart from 88, so row 2 stands at 88 + 42 = 130. The camp's 250 is expected
    // before the move and 150 after it; the party's new 100 ends at 190, and the typed 100 ends at
    // 294 in the keypad's display.
    const SceneTrace shown = joined({shadowedNumberEndingAt(7, kComposePage, 190, 88, 255),
                                     {trace::drawn("250", kComposePage, 41, 88 + 42 + 1, 0),
                                      trace::drawn("250", kComposePage, 40, 88 + 42, 255)},
                                     shadowedNumberEndingAt(100, kComposePage, 190, 88 + 42, 255),
                                     {trace::drawn("150", kComposePage, 40, 88 + 42, 255),
                                      numberEndingAt(100, kComposePage, 294, 135, 255)}});
    // The steps are looked up one by one, so this proves that each figure is drawn in its place
    // but not in which order.
    for (const TraceEvent& step : shown) EXPECT_TRUE(traceHas(traced, {step}));
    // The way out is compared with the tail of the trace alone, as the steps before it depend on
    // the clicks.
    const SceneTrace end(traced.end() - 3, traced.end());
    EXPECT_TRUE(traceIs(end, leaving()));

    state().currentObject = kCastle;
    platform().startTrace();
    // Opened from a castle, the depot still applies its own palette but neither saves nor restores
    // one. Giving the old palette back is left to the scene that opened it.
    playScene(platform(), clickOn(kExit), [&] { runDepotScene(game(), DepotOpener::Castle); });
    EXPECT_TRUE(traceLacks(platform().sceneTrace(), trace::paletteSaved()));
    EXPECT_TRUE(traceLacks(platform().sceneTrace(), trace::paletteRestored()));
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::wipe(0, 5), trace::picture(layout::depotPage::kDepotTroops.file, kScenePage, true),
                                                   trace::paletteApplied(), trace::wipe(0, 5)}));
}

// Its own picture with its palette, the men set aside in the left column;
// the castle scene brings its palette back, so this one keeps none.
TEST_F(ReinforceTest, TheTraceShowsItsPictureAndTheColumnSetAside) {
    state().partyTroops[1] = 30;
    state().currentObject = kCastle;
    platform().startTrace();
    // Setting 12 of 30 aside leaves 18 for the party. Both figures stand in row 1, at 88 + 21 =
    // 109, and the left column shows the 12 set aside, not the castle's own stock.
    playScene(platform(), clickOnRow(kTroopRows, 1) + typeOnKeypad(kKeypad, "12") + clickOn(kTroopRows.toPlace) +
                              clickOn(kExit),
              [&] { runReinforceScene(game()); });
    const SceneTrace traced = storyOfOrders(platform().sceneTrace());
    EXPECT_TRUE(traceHas(traced, {trace::wipe(0, 5), trace::picture(layout::depotPage::kHelpTroops.file, kScenePage, true),
                                  trace::paletteApplied(), numberEndingAt(18, kComposePage, 190, 88 + 21, 255),
                                  trace::drawn("12", kComposePage, 40, 88 + 21, 255), trace::wipe(0, 5)}));
    EXPECT_TRUE(traceLacks(traced, trace::paletteSaved()));
    EXPECT_TRUE(traceLacks(traced, trace::paletteRestored()));
    // The scene ends on the wipe itself; a palette step after it would be a second hand on the
    // palette that the castle scene brings back.
    EXPECT_EQ(traced.back(), trace::wipe(0, 5));
}

}  // namespace
