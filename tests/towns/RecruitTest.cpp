/*
 * Checks recruiting at two levels. Direct calls to reachLine and recruitMen go through a table of
 * cases, while the other tests play scripted clicks through runRecruitScene and then look at the
 * counts, the composed page or the trace. Both levels share the fixture's state and town, so
 * offers, chips, goods and troops have to be set before the call under test. A script ends with a
 * click on kLeave or a right click, because the scene runs until it is told to leave, and a trace
 * is started before the play it records.
 */
#include "towns/RecruitScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/layout/TownLayout.h"
#include "towns/PricesOfTheDay.h"
#include "support/TraceSteps.h"
#include "towns/TownFixture.h"

namespace {

using namespace layout::recruiting;
using RecruitTest = TownFixture;

// The number recruited is the smallest of four limits: the amount asked for, the town's men, what
// the means pay for, and the room left below 65000 in the party. With 1000 chips at 300 a man the
// means pay for 3, and 1000 - 3 * 300 leaves 100.
TEST_F(RecruitTest, RecruitsAsManyAsTheTownTheMeansAndTheCeilingAllow) {
    struct Case {
        const char* what;
        uint16_t payKind, price;
        int32_t chips;
        uint16_t goods, townMen, partyMen;
        int32_t amount;
        int32_t recruited;
        // The line compares the means with the town's men and ignores both the amount and the
        // ceiling. "ALLE" needs means for more men than the town has: 1000 chips at 300 pay for 3,
        // which gives ALLE with 2 men in town but "3" with exactly 3.
        const char* reach;
        int32_t chipsAfter;
        uint16_t goodsAfter;
    };
    // The edge cases are zero and the ceiling. A price of 0 must recruit nobody, not everybody for
    // nothing, and a party of 64999 takes one more man and pays 300 for him. In the goods case 100
    // units at 40 pay for 2 men and leave 20, with the chips untouched.
    const std::vector<Case> cases = {
        {"chips for three", kPayInChips, 300, 1000, 0, 10, 0, kAmountLimit, 3, "reicht fuer 3", 100, 0},
        {"chips for all", kPayInChips, 300, 1000, 0, 2, 0, kAmountLimit, 2, "reicht fuer ALLE", 400, 0},
        {"as many men as the chips pay for", kPayInChips, 300, 1000, 0, 3, 0, kAmountLimit, 3, "reicht fuer 3", 100, 0},
        {"fewer than asked for", kPayInChips, 300, 1000, 0, 10, 0, 1, 1, "reicht fuer 3", 700, 0},
        {"goods", 3, 40, 1000, 100, 10, 0, kAmountLimit, 2, "reicht fuer 2", 1000, 20},
        {"goods not carried", 3, 40, 1000, 0, 10, 0, kAmountLimit, 0, "reicht fuer 0", 1000, 0},
        {"a town without men", kPayInChips, 300, 1000, 0, 0, 0, kAmountLimit, 0, "reicht fuer ALLE", 1000, 0},
        {"the party at the ceiling", kPayInChips, 300, 1000, 0, 10, 65000, kAmountLimit, 0, "reicht fuer 3", 1000, 0},
        {"one below the ceiling", kPayInChips, 300, 1000, 0, 10, 64999, kAmountLimit, 1, "reicht fuer 3", 700, 0},
        {"no price", kPayInChips, 0, 1000, 0, 10, 0, kAmountLimit, 0, "reicht fuer 0", 1000, 0},
        {"an unknown payment counts as chips", 12, 300, 1000, 0, 10, 0, kAmountLimit, 3, "reicht fuer 3", 100, 0},
    };
    constexpr int kType = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fields a case depends on are written anew for each case, since the recruiting in the
        // case before has changed them.
        state().recruitOffers[kType] = {c.payKind, c.price};
        state().chips = c.chips;
        state().partyGoods[3] = c.goods;
        state().partyTroops[kType] = c.partyMen;
        town().troops[kType] = c.townMen;
        // This has to come before recruitMen, which spends the means and takes the men that the
        // line is worked out from.
        EXPECT_EQ(reachLine(state(), town(), kType), c.reach);
        EXPECT_EQ(recruitMen(state(), town(), kType, c.amount), c.recruited);
        // Men are moved, not created: what the party gains here is what the town loses in the next
        // check.
        EXPECT_EQ(state().partyTroops[kType], c.partyMen + c.recruited);
        EXPECT_EQ(town().troops[kType], c.townMen - c.recruited);
        EXPECT_EQ(state().chips, c.chipsAfter);
        EXPECT_EQ(state().partyGoods[3], c.goodsAfter);
    }
}

// The scene opens with type 0 selected, so the all key works without a click on a type. It takes
// both men for 600 chips although 1000 would pay for 3. The "3" is typed while type 0 is still
// selected and must survive the change to type 4, where it costs 3 * 50 = 150 of goods 5. Had the
// amount not been cleared afterwards, the second OK would take three more men and leave 700 goods
// instead of 850.
TEST_F(RecruitTest, TheAllKeyAndOkRecruitTheSelectedType) {
    state().recruitOffers[0] = {kPayInChips, 300};
    state().recruitOffers[4] = {5, 50};  // EISWEIN
    state().chips = 1000;
    state().partyGoods[5] = 1000;
    town().troops = {2, 0, 0, 0, 40, 0, 0, 0};
    const std::string lines = keypadAll(kKeypad)                                            // type 0: both men
                              + typeOnKeypad(kKeypad, "3") + clickOn(kTypes[4]) + keypadOk(kKeypad)  // three of type 4
                              + keypadOk(kKeypad)                                           // cleared: nobody
                              + clickOn(kLeave);
    play(lines, [&] { runRecruitScene(game()); });
    EXPECT_EQ(state().partyTroops[0], 2);
    EXPECT_EQ(state().partyTroops[4], 3);
    EXPECT_EQ(state().chips, 400);
    EXPECT_EQ(state().partyGoods[5], 850);
    EXPECT_EQ(town().troops[4], 37);
}

// Two bad values are tried in turn, an object number without a record and then a payment kind of
// 500 at price 0. An unknown kind counts as chips, and a price of 0 recruits nobody, so the 1000
// chips stay whole.
TEST_F(RecruitTest, AnOfferFromABadSavedGameGivesNobodyAwayAndReadsNothingBeyondItsTables) {
    state().recruitOffers[0] = {500, 0};
    state().chips = 1000;
    state().currentObject = 4000;  // no record: the office of record 0, which has nobody
    play(keypadAll(kKeypad) + clickOn(kLeave), [&] { runRecruitScene(game()); });
    state().currentObject = kTown;
    // Men are put in the town for the second run so that the offer itself, not an empty town, is
    // what stops the recruiting.
    town().troops[0] = 5;
    play(keypadAll(kKeypad) + clickOn(kLeave), [&] { runRecruitScene(game()); });
    EXPECT_EQ(state().partyTroops[0], 0);
    EXPECT_EQ(town().troops[0], 5);
    EXPECT_EQ(state().chips, 1000);
}

TEST_F(RecruitTest, TheOfferShowsOnlyWhereTheTownHasMen) {
    // With every letter a solid block, one pixel is enough to tell whether a line of text was
    // drawn.
    game().fontTable.fill(0xFF);
    state().recruitOffers[1] = {kPayInChips, 600};
    // Looks two pixels right of and below the start of the offer's first line for the text colour
    // 255. Pages are 320 bytes a row, and the composed page still holds the last drawing once the
    // scene has returned.
    const auto offerShows = [&] {
        const uint8_t* page = game().page(kComposePage);
        return page[(kWantLine.y + 2) * 320 + kWantLine.x + 2] == 255;
    };
    town().troops[1] = 5;
    play(clickOn(kTypes[1]) + clickOn(kLeave), [&] { runRecruitScene(game()); });
    EXPECT_TRUE(offerShows());
    town().troops[1] = 0;
    play(clickOn(kTypes[1]) + rightClick(), [&] { runRecruitScene(game()); });
    EXPECT_FALSE(offerShows());
}

// The office as drawn before each wait: amount, type, the "max." line with
// the town's men, the party's men in colour 70, the offer's five lines only
// where the town has men; in and out by a black wipe, the office in page 4
// with its icons in page 1, the town picture back in page 1. The first
// portrait chooses the first type again.
TEST_F(RecruitTest, TheOfficeIsDrawnInItsPlaces) {
    // 130 units at 40 a man pay for 3 men, fewer than the 20 in town, so the last line of the
    // offer names the number and not ALLE.
    state().recruitOffers[0] = {3, 40};  // KAMINFEUER
    state().partyGoods[3] = 130;
    state().partyTroops[0] = 12;
    state().partyTroops[1] = 4;
    town().troops = {20, 0, 0, 0, 0, 0, 0, 0};
    platform().startTrace();
    play(clickOn(kTypes[1]) + clickOn(kTypes[0]) + clickOn(kLeave), [&] { runRecruitScene(game()); });
    // The places a click can hit while the office waits. The same event closes all three drawings,
    // so it is built once.
    const TraceEvent wait = waitOn({kLeave, kTypes[0], kTypes[1], kTypes[2], kTypes[3], kTypes[4], kKeypad.band});
    // The part drawn for a type whether or not the town has men of it. The amount is 0 throughout
    // because the script types nothing.
    const auto head = [](const char* type, int available, int partyMen) {
        return SceneTrace{numberEndingAt(0, kComposePage, 294, 136, 255), trace::drawn(type, kComposePage, 15, 11, 255),
                          trace::drawn("ANWERBEN - max.", kComposePage, 15, 21, 255),
                          numberEndingAt(available, kComposePage, 140, 21, 255),
                          trace::drawn(std::to_string(partyMen), kComposePage, 68, 110, 70)};
    };
    const SceneTrace firstType = joined({head("EISSTOCKWERFER", 20, 12),
                                         {trace::drawn("WIR WOLLEN ...", kComposePage, 67, 130, 255),
                                          trace::drawn("KAMINFEUER", kComposePage, 67, 140, 255),
                                          trace::drawn("40 A MANN OK !", kComposePage, 67, 150, 255),
                                          trace::drawn("DU HAST > 130", kComposePage, 20, 170, 255),
                                          trace::drawn("reicht fuer 3", kComposePage, 20, 180, 255),
                                          trace::show(kComposePage), wait}});
    // Three drawings are expected: on entering, after choosing type 1, and after returning to type
    // 0. Type 1 has no men in town, so its head is followed directly by the page being shown. The
    // click on kLeave causes no fourth drawing, just the wipe and the town picture.
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({{trace::wipe(0, 5), trace::picture("EISK9A.MCP", kFramePage, true),
                                 trace::picture("EISK9.MCP", kScenePage, true), trace::paletteApplied()},
                                firstType,
                                head("SCHNEEKETTENSCHWINGER", 0, 4),
                                {trace::show(kComposePage), wait},
                                firstType,
                                {trace::wipe(0, 5),
                                 trace::picture("EISK6.MCP", kFramePage, true), trace::paletteApplied()}})));
}

// Chips are named by the goods table's entry 8.
TEST_F(RecruitTest, AnOfferInChipsIsLabelledKohle) {
    state().recruitOffers[0] = {kPayInChips, 280};
    state().chips = 1000;
    // One man is enough to make the offer appear. The chips would pay for 1000 / 280 = 3, more
    // than the town has, which gives ALLE.
    town().troops[0] = 1;
    platform().startTrace();
    play(clickOn(kLeave), [&] { runRecruitScene(game()); });
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::drawn("KOHLE", kComposePage, 67, 140, 255),
                                                   trace::drawn("280 A MANN OK !", kComposePage, 67, 150, 255),
                                                   trace::drawn("DU HAST > 1000", kComposePage, 20, 170, 255),
                                                   trace::drawn("reicht fuer ALLE", kComposePage, 20, 180, 255)}));
}

// Counts above 32,767 are shown unsigned.
TEST_F(RecruitTest, LargeCountsShowUnsigned) {
    // Read as signed 16-bit numbers, 65000 would show as -536 and the town's 40000 as -25536.
    state().partyTroops[0] = 65000;
    town().troops[0] = 40000;
    platform().startTrace();
    play(clickOn(kLeave), [&] { runRecruitScene(game()); });
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {numberEndingAt(40000, kComposePage, 140, 21, 255),
                                                   trace::drawn("65000", kComposePage, 68, 110, 70)}));
}

}  // namespace
