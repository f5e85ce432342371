// Pantra's court: the refusals, the hiring and the chain of six orders.
#include "scenes/pantra/PantraScene.h"

#include <functional>

#include "scenes/pantra/CastleScene.h"
#include "scenes/pantra/DepotScene.h"
#include "scenes/pantra/GangScene.h"
#include "scenes/pantra/NeutralCastleScene.h"
#include "scenes/pantra/TownHouseScene.h"
#include "pantra/PantraFixture.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/PartyLayout.h"

namespace {

// Plays visits to Pantra's court and neighbouring scenes from scripted clicks, then checks the
// game state, the screens at the clicks and the trace of what was shown. A visit test sets stage,
// open order and reported order with setChain, adds camps or rescue state where they matter, and
// runs visit with one script entry for each wait. The story tests build on the same helpers but
// compare the whole trace, using message files whose text names its own entry. The last tests give
// pictures distinct plain colours, so that a pixel tells which picture is on the screen.
class PantraSceneTest : public PantraFixture {
protected:
    // The script must hold exactly the clicks the visit waits for, so a refusal takes a single
    // goOn() while a visit that gives an order takes one for each page.
    void visit(const std::string& script) {
        playScene(platform(), script, [&] { runPantraScene(game()); });
    }
    // Sets just these three fields. Camps, rescue state and pantraOrderObject keep their values
    // from an earlier visit in the same test, which some tests rely on.
    void setChain(PantraStage stage, Order order, Order done) {
        state().setStage(stage);
        state().pantraOrder = order;
        state().pantraOrderDone = done;
    }
    void expectChain(PantraStage stage, Order order, Order done) {
        EXPECT_EQ(state().stage<PantraStage>(), stage);
        EXPECT_EQ(state().pantraOrder, order);
        EXPECT_EQ(state().pantraOrderDone, done);
    }
};

TEST_F(PantraSceneTest, SevenCampsAreNotYetEnoughForTheFirstOrder) {
    setChain(PantraStage::kHired, Order::kNone, Order::kNone);
    // One below the limit: with 8 camps the same chain yields the first order, as the test of the
    // eight camps shows.
    state().campsConquered = 7;
    visit(goOn());
    expectChain(PantraStage::kHired, Order::kNone, Order::kNone);
    EXPECT_EQ(state().pantraOrderObject, 0);
    EXPECT_TRUE(lineShownAtClick(0, "DU SOLLTEST ZUERST DEINE LOYALITAET", 180));
    EXPECT_TRUE(lineShownAtClick(0, "BEWEISEN - DANN KOMM WIEDER !", 190));
    // The visit is recorded as known even though it ended in a refusal.
    EXPECT_EQ(state().known(Known::kCastleVisited), 1);
}

TEST_F(PantraSceneTest, AnOpenOrderMustBeCarriedOutFirst) {
    // Each order in hand at the stage of the same number.
    for (int n = 1; n <= 6; ++n) {
        // Names the failing round, as all six run through the same expectations.
        SCOPED_TRACE(n);
        const auto stage = static_cast<PantraStage>(n);
        const auto order = static_cast<Order>(n);
        setChain(stage, order, Order::kNone);
        state().campsConquered = 8;
        // From the newspaper order on, the rescue already lies behind the party, so the state is
        // set to match. With kCastleBeaten instead, a visit would skip the reception that carries
        // the refusal.
        state().setStage(order >= Order::kNewspaper ? Rescue::kReceived : Rescue::kNotYet);
        visit(goOn());
        expectChain(stage, order, Order::kNone);
        // Screens pile up over the six visits and are not cleared, so the refusal of this round is
        // the last one, not number 0.
        EXPECT_TRUE(lineShownAtClick(platform().screensAtClicks.size() - 1, "DU SOLLTEST ZUERST DEINEN AUFTRAG", 180));
        EXPECT_TRUE(
            lineShownAtClick(platform().screensAtClicks.size() - 1, "ERLEDIGEN - DANN KOMM WIEDER !", 190));
    }
}

TEST_F(PantraSceneTest, AfterTheLastOrderTheCleaningLadyReceivesAndNothingMoreIsGiven) {
    // The mask order is reported but not yet acknowledged; this visit must move the stage to
    // kAllDone and clear the report.
    setChain(PantraStage::kMask, Order::kNone, Order::kMask);
    state().campsConquered = 8;
    state().setStage(Rescue::kReceived);
    // A plain 77 lets one pixel away from the written lines prove which picture is up.
    writePlainPicture(layout::reception::kPicture.file, 77);
    platform().startTrace();
    visit(goOn());
    EXPECT_TRUE(traceLacks(platform().sceneTrace(), trace::picture(layout::lateOrders::kPicture.file, kScenePage, true)));
    expectChain(PantraStage::kAllDone, Order::kNone, Order::kNone);
    EXPECT_TRUE(lineShownAtClick(0, "MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH", 190));
    EXPECT_EQ(screensAtClicks()[0][100 * kScreenWidth + 100], 77) << "the reception hall is shown";

    // The second visit starts from the finished chain, without a report, and must leave it
    // unchanged. Its screen is number 1 because the first visit's is still in the list.
    visit(goOn());
    expectChain(PantraStage::kAllDone, Order::kNone, Order::kNone);
    EXPECT_TRUE(lineShownAtClick(1, "MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH", 190));
}

}  // namespace

namespace {

// Greeting, three answers, Pantra's words and the reward.
std::string hiringScript(int first, int second, int third) {
    // Nine clicks in all: one for the greeting, two for each of the three answers (the bar, then
    // the reaction), one for Pantra's words and one for the reward.
    return goOn() + answer(first) + answer(second) + answer(third) + narration() + goOn();
}

TEST_F(PantraSceneTest, TheRightAnswersHireThePartyWithChipsAndASmallTroop) {
    // The third question accepts both 2 and 4, so the whole hiring is played once with each.
    for (const int third : {2, 4}) {
        SCOPED_TRACE(third);
        // The first round leaves the party hired, so the chain, chips and troops have to be put
        // back before the second.
        setChain(PantraStage::kNotHired, Order::kNone, Order::kNone);
        state().chips = 2500;
        state().partyTroops = {7, 7, 7, 7, 7, 9, 0, 0};
        visit(hiringScript(4, 3, third));
        expectChain(PantraStage::kHired, Order::kNone, Order::kNone);
        // The chips are added to what the party has: 2500 + 30000 = 32500. The troops are treated
        // differently: the first five slots are overwritten, 7 becoming 10 to 50, and the sixth
        // keeps its 9.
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
    // Each list ends with its wrong answer after right ones: 4 is right for the first question, 3
    // for the second, and 2 or 4 for the third. {4, 3, 5} thus fails only at the last question.
    const std::vector<std::vector<int>> wrong = {{1}, {2}, {3}, {5}, {4, 1}, {4, 4}, {4, 3, 1}, {4, 3, 3}, {4, 3, 5}};
    for (const std::vector<int>& answers : wrong) {
        // The script stops at the click after the wrong answer's reaction, with nothing left for a
        // further question or a reward page.
        std::string script = goOn();
        for (int a : answers) script += answer(a);
        state().chips = 100;
        visit(script);
        // The chain is not set up again between the lists; each round starts from kNotHired
        // because the one before it changed nothing.
        expectChain(PantraStage::kNotHired, Order::kNone, Order::kNone);
        EXPECT_EQ(state().chips, 100);
        EXPECT_EQ(state().partyTroops[0], 0);
        EXPECT_EQ(state().known(Known::kHired), 0);
    }
}

TEST_F(PantraSceneTest, EightCampsEarnTheFirstOrderAndTheHiringIsNotRepeated) {
    setChain(PantraStage::kHired, Order::kNone, Order::kNone);
    state().campsConquered = 8;
    // Small odd amounts that the hiring reward would visibly change: they must still be 5 and 3
    // afterwards.
    state().chips = 5;
    state().partyTroops[0] = 3;
    visit(goOn() + narration() + goOn());
    // The stage stays at kHired while the first order is open; only pantraOrder tells the two
    // situations apart.
    expectChain(PantraStage::kHired, Order::kFindLastra, Order::kNone);
    const int town = state().pantraOrderObject;
    // The scene picks the town itself, so either town of kind 1 is accepted; kThirdTown is of kind
    // 2 and would fail. The assertion stops the test, as the name expected below depends on the
    // choice.
    ASSERT_TRUE(town == kFirstTown || town == kSecondTown) << town;
    EXPECT_EQ(state().gamePhase, GamePhase::kFirstOrder);
    EXPECT_EQ(state().chips, 5);
    EXPECT_EQ(state().partyTroops[0], 3);
    // Click 0 belongs to the greeting and click 1 to the narration, so the order's lines are on
    // screen 2.
    EXPECT_TRUE(lineShownAtClick(2, "LASTRA LEBT IN ....", 170));
    EXPECT_TRUE(lineShownAtClick(2, town == kFirstTown ? "EISLINGN" : "FROSTHAF", 180));
}

TEST_F(PantraSceneTest, JustRescuedPantraGivesTheFifthOrderWithoutReceptionOrGreeting) {
    setChain(PantraStage::kRespect, Order::kNone, Order::kRespect);
    // A beaten castle not yet followed by a reception is what makes Pantra speak at once; the
    // visit must move this on to kReceived.
    state().setStage(Rescue::kCastleBeaten);
    writePlainPicture(layout::reception::kPicture.file, 106);
    writePlainPicture(layout::lateOrders::kPicture.file, 111);
    // There is no leading goOn() because there is no greeting to click away.
    visit(narration() + goOn());
    expectChain(PantraStage::kNewspaper, Order::kNewspaper, Order::kNone);
    EXPECT_EQ(state().stage<Rescue>(), Rescue::kReceived);
    // The pixel at column 5, row 5 is looked at on every screen: 106 would betray the reception
    // hall, while 111 is the picture of the late orders.
    for (const Page& shown : screensAtClicks()) EXPECT_NE(shown[5 * kScreenWidth + 5], 106);
    EXPECT_EQ(screensAtClicks()[0][5 * kScreenWidth + 5], 111);
    EXPECT_TRUE(lineShownAtClick(1, "DIE ZEITUNGSFRAU LEBT IN ....", 170));
}

}  // namespace

namespace {

// Each visit's pictures, narrations (file, entry, box) and lines in their
// order, from the message files that name their entries.
class PantraStoryTest : public PantraSceneTest {
protected:
    // With these files a narration still takes one page and one click, but its text gives file and
    // entry: "E3 18" in a trace can only be entry 18 of E3.MES.
    PantraStoryTest() { writeNumberedMessageFiles(); }

    // The trace is started anew for each visit, so a test with two visits can compare the second
    // story on its own. Page changes and the cursor are filtered out before comparing.
    SceneTrace visitTraced(const std::string& script) {
        platform().startTrace();
        visit(script);
        return storyOfOrders(platform().sceneTrace());
    }
    // Every story of a visit opens with this and closes with leavingCourt(), which restores the
    // palette saved here and changes from song 3 to song 1.
    static SceneTrace arriving() { return {trace::paletteSaved(), trace::wipe(0, 5), trace::song(3)}; }
    // The greeting is a parameter because Pantra and the cleaning lady share this hall. In these
    // traces a picture marked true is followed by applying its palette, and one marked false is
    // not.
    static SceneTrace reception(const char* greeting) {
        return {trace::picture(layout::reception::kPicture.file, kScenePage, true), trace::drawn("PANTRA", kScenePage, 200, 20, 255),
                trace::paletteApplied(), courtLine(greeting, 190), trace::wait()};
    }
    static SceneTrace leavingCourt() {
        return {trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied(), trace::song(1)};
    }
    static SceneTrace orderPicture() { return {trace::picture(layout::pantraGives::kPicture.file, kScenePage, false), trace::dissolve(kScenePage)}; }
    // The town is known only once the scene has chosen it, so this has to be called after the
    // visit, not while preparing it.
    std::string townName() { return objectName(state().objectTable[state().pantraOrderObject]); }
};

const char* const kPantraGreets = "MOMENT - PANTRA EMPFAENGT DICH GLEICH";
const char* const kComeBack = "KOMM ZURUECK WENN DU ERFOLG HATTEST !";

TEST_F(PantraStoryTest, TheHiring) {
    setChain(PantraStage::kNotHired, Order::kNone, Order::kNone);
    // Answers 4, 3 and 2 are the right ones and belong to entries 0, 1 and 2 of the questions; the
    // last two clicks are for the narration and the reward lines.
    const SceneTrace story = visitTraced(goOn() + answer(4) + answer(3) + answer(2) + narration() + goOn());
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception(kPantraGreets),
                                       {trace::picture(layout::question::kPantraAsks.file, kScenePage, false)},
                                       questionOf(0, 4), questionOf(1, 3), questionOf(2, 2),
                                       {trace::picture(layout::pantraSpeaks::kPicture.file, kScenePage, false)},
                                       narrationOf(3, 0, 100, 310, 70), orderPicture(),
                                       {courtLine("ICH GEBE DIR 30000 CHIPS", 170),
                                        courtLine("UND EINE KLEINE ABER SCHLAGKRAEFTIGE TRUPPE", 180),
                                        courtLine(kComeBack, 190), trace::wait()},
                                       leavingCourt()})));
}

TEST_F(PantraStoryTest, TheFirstAndSecondOrders) {
    setChain(PantraStage::kHired, Order::kNone, Order::kNone);
    state().campsConquered = 8;
    SceneTrace story = visitTraced(goOn() + narration() + goOn());
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception(kPantraGreets),
                                       {trace::picture(layout::pantraSpeaks::kPicture.file, kScenePage, false)},
                                       narrationOf(3, 2, 100, 310, 70), orderPicture(),
                                       {courtLine("LASTRA LEBT IN ....", 170), courtLine(townName(), 180),
                                        courtLine(kComeBack, 190), trace::wait()},
                                       leavingCourt()})));

    // Reporting the first order: the stage is still kHired and the camps still 8, and the value in
    // pantraOrderDone alone turns the visit into the second order.
    setChain(PantraStage::kHired, Order::kNone, Order::kFindLastra);
    // One click more than for the first order, as a further picture with its own wait follows the
    // order's lines.
    story = visitTraced(goOn() + narration() + goOn() + goOn());
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception(kPantraGreets),
                                       {trace::picture(layout::pantraSpeaks::kPicture.file, kScenePage, false)},
                                       narrationOf(3, 3, 100, 310, 70), orderPicture(),
                                       {courtLine("NUN HIER IST DAS SCHREIBEN", 160),
                                        courtLine("SUCHE EINEN NEUTRALEN EISPRINZEN AUF", 170),
                                        courtLine("DER AUCH BEREIT IST UNS ZU HELFEN", 180), courtLine(kComeBack, 190),
                                        trace::wait(), trace::wipe(0, 5), trace::picture(layout::courtPictures::kSecondOrder.file, kScenePage, true),
                                        trace::paletteApplied(), trace::dissolve(kScenePage), trace::wait()},
                                       leavingCourt()})));
}

TEST_F(PantraStoryTest, TheThirdOrder) {
    // Open and reported order are the same, which counts as carried out; with kNone as the last
    // value the visit would end in the refusal.
    setChain(PantraStage::kLetter, Order::kLetter, Order::kLetter);
    const SceneTrace story = visitTraced(goOn() + narration() + goOn());
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception(kPantraGreets),
                                       {trace::picture(layout::speakers::kPantraOrders.file, kScenePage, false)},
                                       narrationOf(3, 18, 60, 310, 138), orderPicture(),
                                       {courtLine("SUCHE DEN NEUTRALEN EISPRINZEN AUF", 170),
                                        courtLine("SAG IHM ICH BIN DABEI HA HA", 180), courtLine(kComeBack, 190),
                                        trace::wait()},
                                       leavingCourt()})));
}

// The errand at the castle done: the cease-fire before the reception, then
// the fourth order with the power of attorney.
TEST_F(PantraStoryTest, TheCeaseFireAndTheFourthOrder) {
    // Two states work together here: the reported order leads to the fourth one, and the agreed
    // talks bring the cease-fire scene before the reception. Afterwards the talks stand at
    // kCeaseFireShown.
    setChain(PantraStage::kSupport, Order::kNone, Order::kSupport);
    state().setStage(PrinceTalks::kAgreed);
    // Eight clicks: three for the cease-fire (its narration and two pictures), one for the
    // greeting, two for the narrations by Pantra, one for the order's lines and one for the power
    // of attorney.
    const SceneTrace story =
        visitTraced(narration() + goOn() + goOn() + goOn() + narration() + narration() + goOn() + goOn());
    EXPECT_EQ(state().truceState, Truce::kHolds);
    EXPECT_EQ(state().stage<PrinceTalks>(), PrinceTalks::kCeaseFireShown);
    EXPECT_TRUE(traceIs(story, joined({arriving(),
                                       {trace::picture(layout::ceaseFire::kPicture.file, kScenePage, true), trace::paletteApplied(),
                                        trace::dissolve(kScenePage)},
                                       narrationOf(4, 0, 20, 310, 40),
                                       {trace::dissolve(kScenePage), trace::wait(),
                                        trace::picture(layout::ceaseFire::kAfter.file, kScenePage, false), trace::dissolve(kScenePage),
                                        trace::wait(), trace::wipe(0, 5)},
                                       reception(kPantraGreets),
                                       {trace::wipe(0, 5), trace::picture(layout::speakers::kPantraCeaseFire.file, kScenePage, true),
                                        trace::paletteApplied()},
                                       narrationOf(4, 2, 60, 310, 138),
                                       {trace::wipe(0, 5), trace::picture(layout::speakers::kPantraOrders.file, kScenePage, true),
                                        trace::paletteApplied()},
                                       narrationOf(3, 41, 60, 310, 138),
                                       {trace::wipe(0, 5), trace::picture(layout::pantraGives::kPicture.file, kScenePage, true),
                                        trace::paletteApplied(), trace::dissolve(kScenePage),
                                        courtLine("LEHRE DEM <NEUTRALEN> RESPEKT", 180), courtLine(kComeBack, 190),
                                        trace::wait(), trace::picture(layout::authorisation::kPicture.file, kScenePage, false),
                                        trace::dissolve(kScenePage),
                                        courtLine("BEVOR ICHS VERGESSE - DIE VOLLMACHT !", 190), trace::wait()},
                                       leavingCourt()})));
}

// Freed, Pantra gives the fifth order at once; the cleaning lady receives
// the party for the sixth, which names the fifth's town again.
TEST_F(PantraStoryTest, TheFifthAndSixthOrders) {
    setChain(PantraStage::kRespect, Order::kNone, Order::kRespect);
    state().setStage(Rescue::kCastleBeaten);
    SceneTrace story = visitTraced(narration() + goOn());
    // The name is kept before the second visit, so that the sixth order can be checked against the
    // town chosen for the fifth.
    const std::string town = townName();
    // Both late orders run alike and differ only in the narration entry and the lines around the
    // town's name, which stands at row 180 each time.
    const auto lateOrder = [&](int entry, const char* first, const char* last) {
        return joined({{trace::picture(layout::lateOrders::kPicture.file, kScenePage, true), trace::paletteApplied()},
                       narrationOf(4, entry, 60, 310, 138),
                       {trace::dissolve(kScenePage), courtLine(first, 170), courtLine(town, 180), courtLine(last, 190),
                        trace::wait()}});
    };
    EXPECT_TRUE(traceIs(story, joined({arriving(), lateOrder(10, "DIE ZEITUNGSFRAU LEBT IN ....", kComeBack),
                                       leavingCourt()})));

    // setChain leaves pantraOrderObject alone, so the fifth order's town is still there to be
    // named again. The rescue state was moved on by the first visit, so this time there is a
    // reception.
    setChain(PantraStage::kNewspaper, Order::kNone, Order::kNewspaper);
    story = visitTraced(goOn() + narration() + goOn());
    EXPECT_EQ(townName(), town);
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception("MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH"),
                                       lateOrder(37, "DIE SALANDARSTELLERIN LEBT IN ....",
                                                 "KOMM ZURUECK WENN DU DIE MASKE HAST !"),
                                       leavingCourt()})));
}

// The two refusals and what they answer to: seven camps or eight, an order
// open or reported.
TEST_F(PantraStoryTest, TheRefusalsAndTheirEdges) {
    // The rows come in pairs that differ in one value: camps 7 against 8, and done kNone against
    // the order in hand. A null first line means that the visit must go on to an order.
    const struct {
        const char* what;
        PantraStage stage;
        Order order, done;
        int camps;
        const char* first;  // the refusal's first line, or none
    } cases[] = {
        {"seven camps", PantraStage::kHired, Order::kNone, Order::kNone, 7, "DU SOLLTEST ZUERST DEINE LOYALITAET"},
        {"eight camps", PantraStage::kHired, Order::kNone, Order::kNone, 8, nullptr},
        {"an open order", PantraStage::kLetter, Order::kLetter, Order::kNone, 8, "DU SOLLTEST ZUERST DEINEN AUFTRAG"},
        {"a reported order", PantraStage::kLetter, Order::kLetter, Order::kLetter, 8, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setChain(c.stage, c.order, c.done);
        state().campsConquered = c.camps;
        // A refusal waits once, on the reception picture itself; a visit that is let through needs
        // greeting, narration and order lines, three clicks.
        const SceneTrace story = visitTraced(c.first ? goOn() : goOn() + narration() + goOn());
        // Only the greeting is checked for the accepted visits, since their full course is
        // compared in the tests of the single orders.
        if (!c.first) {
            EXPECT_TRUE(traceHas(story, {courtLine(kPantraGreets, 190)}));
            continue;
        }
        // The second line depends on whether an order is open: without one it is the loyalty
        // refusal, with one the errand refusal.
        const char* second =
            c.order != Order::kNone ? "ERLEDIGEN - DANN KOMM WIEDER !" : "BEWEISEN - DANN KOMM WIEDER !";
        EXPECT_TRUE(traceIs(story, joined({arriving(),
                                           {trace::picture(layout::reception::kPicture.file, kScenePage, true),
                                            trace::drawn("PANTRA", kScenePage, 200, 20, 255), trace::paletteApplied(),
                                            courtLine(c.first, 180), courtLine(second, 190), trace::wait()},
                                           leavingCourt()})));
    }
}

}  // namespace

namespace {

// ---- Every scene of the orders that composes page 5 ----

using ComposedPagesTest = PantraFixture;

// The gang joining, the castle's refused door, the depot and the men set
// aside are each composed over their own picture, not over what page 5
// held (a file is read through it): the screen at the click named shows
// the picture where the scene draws nothing.
TEST_F(ComposedPagesTest, EachComposesOverItsOwnPicture) {
    constexpr int kGang = 12, kCastle = 40;
    WorldObject& gang = placeObject(state(), kGang, Kind::kTalkingGang, 72, 41, 41 | kExplored, "BANDE");
    gang.troops = {5, 6, 7, 8, 9, 0, 0, 0};
    placeObject(state(), kCastle, Kind::kCastle, 30, 30, 22, "EISBURG");
    // The party stands on the gang's own field, 72, 41.
    state().partyX = 72;
    state().partyY = 41;
    const struct {
        const char* picture;
        int place;
        std::function<void()> scene;
        std::string clicks;
        size_t shownAt;  // the click whose screen is looked at
    } scenes[] = {
        {layout::troopList::kGang.file, kGang, [&] { runGangScene(game()); }, clickOn(layout::gangDemand::kPay) + goOn(), 1},
        {layout::castleHall::kPicture.file, kCastle, [&] { runCastleScene(game()); },
         goOn() + clickOn(layout::castleHall::kEnter) + clickOn(layout::castleHall::kLeave), 2},
        {layout::depotPage::kDepotTroops.file, kCastle, [&] { runDepotScene(game(), DepotOpener::Castle); }, clickOn(layout::depotPage::kExit), 0},
        {layout::depotPage::kHelpTroops.file, kCastle, [&] { runReinforceScene(game()); }, clickOn(layout::depotPage::kExit), 0},
    };
    state().partyGoods[2] = 36;  // what the gang wants
    // Raised before each use, so the four pictures get 41 to 44. A page left over from the scene
    // before would show the wrong number.
    uint8_t colour = 40;
    for (const auto& s : scenes) {
        writePlainPicture(s.picture, ++colour);
        state().currentObject = static_cast<uint16_t>(s.place);
        // Cleared for each scene, so that shownAt counts from this scene's first click.
        platform().screensAtClicks.clear();
        playScene(platform(), s.clicks, s.scene);
        // Guards the indexing below: a scene that ended too early fails here instead of reading
        // past the list.
        ASSERT_GT(screensAtClicks().size(), s.shownAt) << s.picture;
        // The first and last pixel of the page are corners where the scene draws nothing, so both
        // must keep the picture's plain colour.
        EXPECT_EQ(screensAtClicks()[s.shownAt].front(), colour) << s.picture;
        EXPECT_EQ(screensAtClicks()[s.shownAt].back(), colour) << s.picture;
    }
}

// Each picture a scene shows is on the screen when the player clicks on it,
// with what the scene writes on it and without what it took away.
TEST_F(ComposedPagesTest, EachPictureIsOnTheScreenAtItsClick) {
    constexpr int kCastle = 40, kPrince = 1;  // the first record may be the prince's
    placeObject(state(), kCastle, Kind::kCastle, 30, 30, 22, "EISBURG").status = 4;
    placeObject(state(), kPrince, Kind::kCastle, 50, 50, 22, "PRINZ").status = 5;
    state().neutralCastle = kPrince;
    state().setStage(PantraStage::kLetter);
    writeNumberedMessageFiles();
    const struct {
        const char* picture;
        uint8_t colour;
    } pictures[] = {{layout::princeHall::kPicture.file, 51}, {layout::attackQuestion::kPicture.file, 52}, {layout::castleHall::kGate.file, 53}, {layout::castleHall::kPicture.file, 54},
                    {layout::courtPictures::kMaskHandedOver.file, 56}, {layout::courtPictures::kDancerAgrees.file, 57}, {layout::speakers::kActress.file, 58}, {layout::speakers::kDancer.file, 59},
                    {layout::question::kDancerAsks.file, 60}};
    for (const auto& p : pictures) writePlainPicture(p.picture, p.colour);
    // This picture is written as a bare page of bytes rather than through writePlainPicture; its
    // 55 fills the gap left in the colours above.
    writeDataFile(layout::refusalPage::kPicture.file, std::vector<uint8_t>(kPageSize, 55));
    const auto castle = [&] {
        state().currentObject = kCastle;
        runCastleScene(game());
    };
    const auto house = [&](Disguise disguise, int actressTown, int dancerTown) {
        // The state is set inside the returned function, when the case runs, not when the table is
        // built, so an earlier case cannot spoil it. The three arguments are captured by value
        // because they are gone once house() has returned.
        return [&, disguise, actressTown, dancerTown] {
            state().pantraOrder = Order::kMask;
            state().pantraOrderObject = kFirstTown;
            state().setStage(disguise);
            state().counter(Counter::kActressTown) = static_cast<int16_t>(actressTown);
            state().counter(Counter::kDancerTown) = static_cast<int16_t>(dancerTown);
            state().currentObject = kFirstTown;
            runTownHouseScene(game());
        };
    };
    namespace princeHall = layout::princeHall;
    namespace attackQuestion = layout::attackQuestion;
    namespace castleHall = layout::castleHall;
    using layout::Area;
    // Clicks count from 0 within a case. In the help rows 0 passes the gate, 1 asks for help, 2
    // leaves the refusal page and 3 leaves the hall, so one script serves to check 55 at click 2
    // and 54 at click 3.
    const struct {
        const char* what;
        std::function<void()> scene;
        std::string clicks;
        size_t click;
        uint8_t colour;
        const Area* white;  // where the scene's white words must show, if anywhere
        const Area* clear;  // where they must be gone again
    } cases[] = {
        {"the prince's hall", [&] { state().currentObject = kPrince; runCastleScene(game()); },
         clickOn(princeHall::kTalk), 0, 51, &princeHall::kCastleName, nullptr},
        {"the attack question", [&] { state().currentObject = kPrince; confirmAttack(game()); },
         clickOn(attackQuestion::kBack), 0, 52, &attackQuestion::kCastleName, nullptr},
        {"help not needed", castle, goOn() + clickOn(castleHall::kHelp) + goOn() + clickOn(castleHall::kLeave), 2, 55,
         nullptr, nullptr},
        {"the hall after help not needed", castle,
         goOn() + clickOn(castleHall::kHelp) + goOn() + clickOn(castleHall::kLeave), 3, 54, nullptr, nullptr},
        {"the hall after the shut store", castle, goOn() + clickOn(castleHall::kEnter) + clickOn(castleHall::kLeave), 2,
         54, nullptr, &castleHall::kRefusal},
        {"the mask", house(Disguise::kDancerAgreed, kFirstTown, 0), narration() + goOn(), 1, 56, nullptr, nullptr},
        {"the dancer agreeing", house(Disguise::kActressMet, kSecondTown, kFirstTown), narration() + answer(2) + narration() + goOn(), 4,
         57, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform().screensAtClicks.clear();
        playScene(platform(), c.clicks, c.scene);
        ASSERT_GT(screensAtClicks().size(), c.click);
        const uint8_t* shown = screensAtClicks()[c.click].data();
        // The bottom right pixel lies outside the scene's writing and therefore gives the
        // picture's colour.
        EXPECT_EQ(shown[kPageSize - 1], c.colour);
        // White must occur somewhere in the area where words belong, whatever they say; in an area
        // to be cleared, not one white pixel may be left, as with the shut store's refusal once
        // the hall is back.
        if (c.white) { EXPECT_EQ(coloursIn(shown, c.white->rect).count(kWhite), 1u); }
        if (c.clear) { EXPECT_EQ(coloursIn(shown, c.clear->rect).count(kWhite), 0u); }
    }
}

}  // namespace
