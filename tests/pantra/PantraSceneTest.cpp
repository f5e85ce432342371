// Pantra's court: the refusals, the hiring and the chain of six orders.
#include "pantra/PantraScene.h"

#include "pantra/PantraFixture.h"

namespace {

// Runs visits to Pantra's court from a chosen point of the chain and checks what each one changes
// and which lines it shows. The stage, the open order, the order done, the number of camps and the
// rescue together decide whether the court refuses, hires or gives an order. The recorded screens
// pile up over the visits of one test, so the tests look at a known click or at the last one.
class PantraSceneTest : public PantraFixture {
protected:
    void visit(const std::string& script) {
        playScene(platform(), script, [&] { runPantraScene(game()); });
    }
    void setChain(int stage, int order, int done) {
        state().quest(Quest::kPantraStage) = static_cast<uint8_t>(stage);
        state().pantraOrder = static_cast<uint8_t>(order);
        state().pantraOrderDone = static_cast<uint8_t>(done);
    }
    void expectChain(int stage, int order, int done) {
        EXPECT_EQ(state().quest(Quest::kPantraStage), stage);
        EXPECT_EQ(state().pantraOrder, order);
        EXPECT_EQ(state().pantraOrderDone, done);
    }
};

TEST_F(PantraSceneTest, SevenCampsAreNotYetEnoughForTheFirstOrder) {
    setChain(1, 0, 0);
    state().campsConquered = 7;
    visit(goOn());
    expectChain(1, 0, 0);
    EXPECT_EQ(state().pantraOrderObject, 0);
    EXPECT_TRUE(lineShownAtClick(0, "DU SOLLTEST ZUERST DEINE LOYALITAET", 180));
    EXPECT_TRUE(lineShownAtClick(0, "BEWEISEN - DANN KOMM WIEDER !", 190));
    EXPECT_EQ(state().known(Known::kCastleVisited), 1);
}

TEST_F(PantraSceneTest, AnOpenOrderMustBeCarriedOutFirst) {
    for (int order = 1; order <= 6; ++order) {
        SCOPED_TRACE(order);
        setChain(order, order, 0);
        state().campsConquered = 8;
        // Giving the fifth order moves the rescue from 1 to 2, so orders 5 and 6 are tested with
        // 2. A 1 would stand for a Pantra just rescued, whose visit runs differently.
        state().quest(Quest::kRescue) = order >= 5 ? 2 : 0;
        visit(goOn());
        expectChain(order, order, 0);
        EXPECT_TRUE(lineShownAtClick(platform().screensAtClicks.size() - 1, "DU SOLLTEST ZUERST DEINEN AUFTRAG", 180));
        EXPECT_TRUE(
            lineShownAtClick(platform().screensAtClicks.size() - 1, "ERLEDIGEN - DANN KOMM WIEDER !", 190));
    }
}

TEST_F(PantraSceneTest, AfterTheLastOrderTheCleaningLadyReceivesAndNothingMoreIsGiven) {
    setChain(6, 0, 6);
    state().campsConquered = 8;
    state().quest(Quest::kRescue) = 2;
    writePlainPicture("EISK106.MCP", 77);
    visit(goOn());
    // The visit itself moves the stage from 6 to 7 and clears the order done.
    expectChain(7, 0, 0);
    EXPECT_TRUE(lineShownAtClick(0, "MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH", 190));
    EXPECT_EQ(screensAtClicks()[0][100 * kScreenWidth + 100], 77) << "the reception hall is shown";

    // The first visit took click 0, so this one is recorded as click 1. At stage 7 the visit ends
    // the same way and changes nothing.
    visit(goOn());
    expectChain(7, 0, 0);
    EXPECT_TRUE(lineShownAtClick(1, "MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH", 190));
}

}  // namespace

namespace {

// Greeting, three answers, Pantra's words and the reward.
std::string hiringScript(int first, int second, int third) {
    return goOn() + answer(first) + answer(second) + answer(third) + narration() + goOn();
}

TEST_F(PantraSceneTest, TheRightAnswersHireThePartyWithChipsAndASmallTroop) {
    // The third question has two right answers, 2 and 4, and both lead to the same reward.
    for (const int third : {2, 4}) {
        SCOPED_TRACE(third);
        setChain(0, 0, 0);
        state().chips = 2500;
        state().partyTroops = {7, 7, 7, 7, 7, 9, 0, 0};
        visit(hiringScript(4, 3, third));
        expectChain(1, 0, 0);
        // The chips are added, 2500 + 30000 = 32500, while the first five troop counts are
        // replaced. The sixth keeps its 9.
        EXPECT_EQ(state().chips, 32500);
        EXPECT_EQ(state().partyTroops, (std::array<uint16_t, 8>{10, 20, 30, 40, 50, 9, 0, 0})) << "set, not added";
        EXPECT_EQ(state().known(Known::kHired), 1);
        const size_t last = screensAtClicks().size() - 1;
        EXPECT_TRUE(lineShownAtClick(last, "ICH GEBE DIR 30000 CHIPS", 170));
        EXPECT_TRUE(lineShownAtClick(last, "UND EINE KLEINE ABER SCHLAGKRAEFTIGE TRUPPE", 180));
        EXPECT_TRUE(lineShownAtClick(last, "KOMM ZURUECK WENN DU ERFOLG HATTEST !", 190));
    }
}

TEST_F(PantraSceneTest, AWrongAnswerEndsTheVisitAtOnce) {
    // Each list stops at its wrong answer, and the script has no click after that answer's
    // reaction. {4, 4} fails at the second question and {4, 3, 1} at the third. The stage stays 0,
    // so the next list meets the first question again.
    const std::vector<std::vector<int>> wrong = {{1}, {2}, {3}, {5}, {4, 1}, {4, 4}, {4, 3, 1}, {4, 3, 3}, {4, 3, 5}};
    for (const std::vector<int>& answers : wrong) {
        std::string script = goOn();
        for (int a : answers) script += answer(a);
        state().chips = 100;
        visit(script);
        expectChain(0, 0, 0);
        EXPECT_EQ(state().chips, 100);
        EXPECT_EQ(state().partyTroops[0], 0);
        EXPECT_EQ(state().known(Known::kHired), 0);
    }
}

TEST_F(PantraSceneTest, EightCampsEarnTheFirstOrderAndTheHiringIsNotRepeated) {
    setChain(1, 0, 0);
    state().campsConquered = 8;
    state().chips = 5;
    state().partyTroops[0] = 3;
    visit(goOn() + narration() + goOn());
    expectChain(1, 1, 0);
    const int town = state().pantraOrderObject;
    // Only the two towns of kind 1 can be chosen; kThirdTown is of kind 2. The test stops here
    // otherwise, because the name expected below depends on the town.
    ASSERT_TRUE(town == kFirstTown || town == kSecondTown) << town;
    EXPECT_EQ(state().gamePhase, 2);
    EXPECT_EQ(state().chips, 5);
    EXPECT_EQ(state().partyTroops[0], 3);
    // Click 0 ends the greeting, click 1 the narration, and click 2 falls on the page that names
    // the town.
    EXPECT_TRUE(lineShownAtClick(2, "LASTRA LEBT IN ....", 170));
    EXPECT_TRUE(lineShownAtClick(2, town == kFirstTown ? "EISLINGN" : "FROSTHAF", 180));
}

TEST_F(PantraSceneTest, JustRescuedPantraGivesTheFifthOrderWithoutReceptionOrGreeting) {
    setChain(4, 0, 4);
    state().quest(Quest::kRescue) = 1;
    writePlainPicture("EISK106.MCP", 106);
    writePlainPicture("EISK111.MCP", 111);
    visit(narration() + goOn());
    expectChain(5, 5, 0);
    EXPECT_EQ(state().quest(Quest::kRescue), 2);
    // Picture 106 is the reception hall. Both pictures are plain, so a single pixel tells which
    // one is up, and 106 may not appear at any click.
    for (const Page& shown : screensAtClicks()) EXPECT_NE(shown[5 * kScreenWidth + 5], 106);
    EXPECT_EQ(screensAtClicks()[0][5 * kScreenWidth + 5], 111);
    EXPECT_TRUE(lineShownAtClick(1, "DIE ZEITUNGSFRAU LEBT IN ....", 170));
}

}  // namespace
