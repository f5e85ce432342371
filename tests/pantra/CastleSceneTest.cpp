// Castles: the friendly hall with its news, help and store, the hostile
// hall, the neutral prince and the question before attacking him.
#include "pantra/CastleScene.h"
#include "pantra/NeutralCastleScene.h"

#include "pantra/PantraFixture.h"
#include "screen/layout/PantraLayout.h"

namespace {

using namespace layout::castleHall;

constexpr int kCastle = 40;
constexpr int kPrince = 41;
constexpr int kUnit = 42;

// Stands in for reading the text: a white pixel in the area is taken to mean that something was
// written there.
bool anyWhiteIn(const uint8_t* page, const layout::Rect& r) { return coloursIn(page, r).count(kWhite) != 0; }

class CastleSceneTest : public PantraFixture {
protected:
    // The party starts at the castle with the second order under way. The prince is the neutral
    // castle with status 5, and the unit threatens nobody until a test makes it a raider with a
    // target. Tests for the prince only need to change currentObject.
    CastleSceneTest() {
        placeObject(state(), kCastle, Kind::kCastle, 30, 30, 22, "EISBURG");
        placeObject(state(), kPrince, Kind::kCastle, 50, 50, 22, "PRINZ").status = 5;
        placeObject(state(), kUnit, Kind::kSalanUnit, 35, 35, 30, "SALAN1");
        state().neutralCastle = kPrince;
        state().quest(Quest::kPantraStage) = 2;
        state().cheapTown = kFirstTown;
        state().dearTown = kThirdTown;
        state().currentObject = kCastle;
    }
    WorldObject& castle() { return state().objectTable[kCastle]; }
    // The script has to carry the scene through to its end. The tests then look at the screens
    // kept for each click and at the state and pages the scene leaves behind.
    void visit(const std::string& script) {
        playScene(platform(), script, [&] { runCastleScene(game()); });
    }
};

TEST_F(CastleSceneTest, AHostileCastleSendsThePartyAway) {
    // Status 5 is what makes this castle hostile.
    castle().status = 5;
    writePlainPicture("EISK81.MCP", 81);
    visit(clickOn(kHelp) + goOn());
    // The picture is one flat colour with the number 81, so a single pixel shows which picture was
    // up. Screens are counted from 0 and show what the player saw when clicking, so the answer to
    // click 0 is found at click 1.
    EXPECT_EQ(screensAtClicks()[0][100 * kScreenWidth + 100], 81);
    EXPECT_TRUE(plainLineShownAtClick(1, "NA DIE HELFEN UNS BESTIMMT NICHT", 170));
    EXPECT_TRUE(plainLineShownAtClick(1, "ICH MUSS FLOTT WEITER SUCHEN", 180));
    EXPECT_FALSE(anyWhiteIn(game().page(kScenePage), kLocationLines.rect)) << "a hostile castle tells nothing";
}

TEST_F(CastleSceneTest, AFriendlyCastleOfStatusFourTellsTheTownsAndRefusesWhatItNeedNot) {
    castle().status = 4;
    writePlainPicture("EISK153.MCP", 153);
    // The click on help is number 3, counted from 0, so its refusal is on the screen at click 4.
    // The click just left of the enter area comes first to show that a near miss does no harm.
    visit(goOn() + clickBeside(kEnter, AreaSide::Left) + clickOn(kEnter) + clickOn(kHelp) + goOn() + rightClick() + clickOn(kLeave));
    EXPECT_EQ(screensAtClicks()[0][100 * kScreenWidth + 100], 153) << "the arrival comes first";
    EXPECT_TRUE(plainLineShownAtClick(4, "WIR SIND NICHT IN GEFAHR UND BRAUCHEN", 170));
    EXPECT_TRUE(plainLineShownAtClick(4, "DEINE HILFE IM AUGENBLICK NICHT !", 180));
    // The hall itself is missing here: its lines stand on the arrival's colour.
    clearPage(game(), 153, kComposePage);
    drawText(game(), kComposePage, "EISLINGN..  X 7   Y 42", 20, 40, 255, kTransparent);
    drawText(game(), kComposePage, "KALTBERG..  X 70   Y 70", 20, 60, 255, kTransparent);
    const uint8_t* expected = game().page(kComposePage);
    const uint8_t* hall = game().page(kScenePage);
    // Only rows 40 to 67, which hold the two town lines, are compared. The rest of the hall may
    // differ from the page composed here.
    EXPECT_TRUE(std::equal(expected + 40 * kScreenWidth, expected + 68 * kScreenWidth, hall + 40 * kScreenWidth))
        << "the cheap town and the dear town";
}

TEST_F(CastleSceneTest, TheMarchesAndTheDangerShowOnlyWhileThereIsWar) {
    state().raiderA = kUnit;
    state().raiderATarget = kCastle;
    writePlainPicture("EISK84a.MCP", 84);
    // Both visits use the same raider and target, so a difference in the hall can only come from
    // the truce. Truce state 0 means war.
    for (const uint8_t truce : {0, 1}) {
        state().truceState = truce;
        visit(goOn() + clickOn(kLeave));
        const uint8_t* hall = game().page(kScenePage);
        EXPECT_EQ(anyWhiteIn(hall, kDanger.rect), truce == 0) << "truce " << int(truce);
        // Only the rows from kRaiderB.y down are looked at, so white text higher up in the same
        // area cannot decide the result.
        const layout::Rect marches{kLocationLines.rect.left, kRaiderB.y, kLocationLines.rect.right,
                                   kLocationLines.rect.bottom};
        EXPECT_EQ(anyWhiteIn(hall, marches), truce == 0) << "truce " << int(truce);
    }
}

TEST_F(CastleSceneTest, ACastleInDangerTakesMenAndTheStoreOpensFromTheFourthOrder) {
    // A raider heading for this castle is what makes it accept men, while stage 4 opens the store.
    // The test needs both, because it uses help and the store in one visit.
    state().raiderBTarget = kCastle;
    state().quest(Quest::kPantraStage) = 4;
    state().partyTroops[0] = 50;
    castle().goods[5] = 70;
    using namespace layout::depotPage;
    // Help opens the page for troops and enter the one for goods, and each is left through its own
    // exit before the hall takes clicks again. An amount is typed before the transfer: 20 of the
    // 50 men go to the castle and leave 30, then 30 of the 70 goods in row 5 go to the party and
    // leave 40.
    visit(goOn() + clickOn(kHelp) + typeOnKeypad(kKeypad, "20") + clickOn(kTroopRows.toPlace) + clickOn(kExit) +
          clickOn(kEnter) + keypadPage(kKeypad) + typeOnKeypad(kKeypad, "30") + clickOnRow(kGoodsRows, 5) +
          clickOn(kGoodsRows.toParty) + clickOn(kExit) + clickOn(kLeave));
    EXPECT_EQ(castle().troops[0], 20);
    EXPECT_EQ(state().partyTroops[0], 30);
    EXPECT_EQ(castle().goods[5], 40);
    EXPECT_EQ(state().partyGoods[5], 30);
}

TEST_F(CastleSceneTest, BeforeTheFourthOrderTheStoreStaysShut) {
    // Stage 3 is the last one before the store opens, so this checks the edge of the condition.
    state().quest(Quest::kPantraStage) = 3;
    castle().troops[0] = 10;
    visit(goOn() + clickOn(kEnter) + clickOn(kLeave));
    EXPECT_TRUE(plainLineShownAtClick(1, "", 190)) << "the refusal is gone again by the next click";
    EXPECT_EQ(castle().troops[0], 10);
}

TEST_F(CastleSceneTest, ARightClickLeavesThePrince) {
    state().currentObject = kPrince;
    // With order 2 the prince would have something to say. The right click lands on the talk area
    // itself, so it is the button and not the place that makes the party leave.
    state().pantraOrder = 2;
    visit(rightClickOn(layout::princeHall::kTalk));
    EXPECT_EQ(state().pantraOrderDone, 0);
}

TEST_F(CastleSceneTest, ThePrinceHasNothingToSayOutsideOrdersTwoAndThree) {
    state().currentObject = kPrince;
    // These orders lie on both sides of 2 and 3. The visits share one state, so anything the
    // prince wrongly changed would also show in the later rounds.
    for (const uint8_t order : {0, 1, 4}) {
        state().pantraOrder = order;
        visit(clickOnNoAreaOf("EISK81A.MCP") + clickOn(layout::princeHall::kTalk));
        EXPECT_EQ(state().pantraOrderDone, 0);
        EXPECT_EQ(state().pantraOrder, order);
        EXPECT_EQ(state().quest(Quest::kPrinceTalks), 0);
    }
}

TEST_F(CastleSceneTest, TheAttackOnThePrinceIsAskedFirst) {
    using namespace layout::attackQuestion;
    state().currentObject = kPrince;
    bool attack = false;
    // The first click falls between the two answers and must not count as either. The second
    // question runs with attack still true, so the false expected after it has to come from the
    // click on kBack.
    playScene(platform(), clickBetween(kAttack, kBack) + clickOn(kAttack), [&] { attack = confirmAttack(game()); });
    EXPECT_TRUE(attack);
    playScene(platform(), clickBeside(kAttack, AreaSide::Left) + clickOn(kBack), [&] { attack = confirmAttack(game()); });
    EXPECT_FALSE(attack);
}

}  // namespace
