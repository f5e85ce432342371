// Pantra's court: the refusals, the hiring and the chain of six orders.
#include "pantra/PantraScene.h"

#include "pantra/PantraFixture.h"

namespace {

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
    expectChain(7, 0, 0);
    EXPECT_TRUE(lineShownAtClick(0, "MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH", 190));
    EXPECT_EQ(screensAtClicks()[0][100 * kScreenWidth + 100], 77) << "the reception hall is shown";

    visit(goOn());
    expectChain(7, 0, 0);
    EXPECT_TRUE(lineShownAtClick(1, "MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH", 190));
}

}  // namespace
