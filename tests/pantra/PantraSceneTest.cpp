// Pantra's court: the refusals, the hiring and the chain of six orders.
#include "pantra/PantraScene.h"

#include <functional>

#include "pantra/CastleScene.h"
#include "pantra/DepotScene.h"
#include "pantra/GangScene.h"
#include "pantra/NeutralCastleScene.h"
#include "pantra/TownHouseScene.h"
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
    platform().startTrace();
    visit(goOn());
    EXPECT_TRUE(traceLacks(platform().sceneTrace(), trace::picture("EISK111.MCP", kScenePage, true)));
    expectChain(7, 0, 0);
    EXPECT_TRUE(lineShownAtClick(0, "MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH", 190));
    EXPECT_EQ(screensAtClicks()[0][100 * kScreenWidth + 100], 77) << "the reception hall is shown";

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
    for (const int third : {2, 4}) {
        SCOPED_TRACE(third);
        setChain(0, 0, 0);
        state().chips = 2500;
        state().partyTroops = {7, 7, 7, 7, 7, 9, 0, 0};
        visit(hiringScript(4, 3, third));
        expectChain(1, 0, 0);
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
    ASSERT_TRUE(town == kFirstTown || town == kSecondTown) << town;
    EXPECT_EQ(state().gamePhase, 2);
    EXPECT_EQ(state().chips, 5);
    EXPECT_EQ(state().partyTroops[0], 3);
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
    PantraStoryTest() { writeNumberedMessageFiles(); }

    SceneTrace visitTraced(const std::string& script) {
        platform().startTrace();
        visit(script);
        return storyOfOrders(platform().sceneTrace());
    }
    static SceneTrace arriving() { return {trace::paletteSaved(), trace::wipe(0, 5), trace::song(3)}; }
    static SceneTrace reception(const char* greeting) {
        return {trace::picture("EISK106.MCP", kScenePage, true), trace::drawn("PANTRA", kScenePage, 200, 20, 255),
                trace::paletteApplied(), courtLine(greeting, 190), trace::wait()};
    }
    static SceneTrace leavingCourt() {
        return {trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied(), trace::song(1)};
    }
    static SceneTrace orderPicture() { return {trace::picture("EISK101.MCP", kScenePage, false), trace::dissolve(kScenePage)}; }
    std::string townName() { return objectName(state().objectTable[state().pantraOrderObject]); }
};

const char* const kPantraGreets = "MOMENT - PANTRA EMPFAENGT DICH GLEICH";
const char* const kComeBack = "KOMM ZURUECK WENN DU ERFOLG HATTEST !";

TEST_F(PantraStoryTest, TheHiring) {
    setChain(0, 0, 0);
    const SceneTrace story = visitTraced(goOn() + answer(4) + answer(3) + answer(2) + narration() + goOn());
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception(kPantraGreets),
                                       {trace::picture("EISK110.MCP", kScenePage, false)},
                                       questionOf(0, 4), questionOf(1, 3), questionOf(2, 2),
                                       {trace::picture("EISK104.MCP", kScenePage, false)},
                                       narrationOf(3, 0, 100, 310, 70), orderPicture(),
                                       {courtLine("ICH GEBE DIR 30000 CHIPS", 170),
                                        courtLine("UND EINE KLEINE ABER SCHLAGKRAEFTIGE TRUPPE", 180),
                                        courtLine(kComeBack, 190), trace::wait()},
                                       leavingCourt()})));
}

TEST_F(PantraStoryTest, TheFirstAndSecondOrders) {
    setChain(1, 0, 0);
    state().campsConquered = 8;
    SceneTrace story = visitTraced(goOn() + narration() + goOn());
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception(kPantraGreets),
                                       {trace::picture("EISK104.MCP", kScenePage, false)},
                                       narrationOf(3, 2, 100, 310, 70), orderPicture(),
                                       {courtLine("LASTRA LEBT IN ....", 170), courtLine(townName(), 180),
                                        courtLine(kComeBack, 190), trace::wait()},
                                       leavingCourt()})));

    setChain(1, 0, 1);
    story = visitTraced(goOn() + narration() + goOn() + goOn());
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception(kPantraGreets),
                                       {trace::picture("EISK104.MCP", kScenePage, false)},
                                       narrationOf(3, 3, 100, 310, 70), orderPicture(),
                                       {courtLine("NUN HIER IST DAS SCHREIBEN", 160),
                                        courtLine("SUCHE EINEN NEUTRALEN EISPRINZEN AUF", 170),
                                        courtLine("DER AUCH BEREIT IST UNS ZU HELFEN", 180), courtLine(kComeBack, 190),
                                        trace::wait(), trace::wipe(0, 5), trace::picture("EISK81C.MCP", kScenePage, true),
                                        trace::paletteApplied(), trace::dissolve(kScenePage), trace::wait()},
                                       leavingCourt()})));
}

TEST_F(PantraStoryTest, TheThirdOrder) {
    setChain(2, 2, 2);
    const SceneTrace story = visitTraced(goOn() + narration() + goOn());
    EXPECT_TRUE(traceIs(story, joined({arriving(), reception(kPantraGreets),
                                       {trace::picture("EISK110B.MCP", kScenePage, false)},
                                       narrationOf(3, 18, 60, 310, 138), orderPicture(),
                                       {courtLine("SUCHE DEN NEUTRALEN EISPRINZEN AUF", 170),
                                        courtLine("SAG IHM ICH BIN DABEI HA HA", 180), courtLine(kComeBack, 190),
                                        trace::wait()},
                                       leavingCourt()})));
}

// The errand at the castle done: the cease-fire before the reception, then
// the fourth order with the power of attorney.
TEST_F(PantraStoryTest, TheCeaseFireAndTheFourthOrder) {
    setChain(3, 0, 3);
    state().quest(Quest::kPrinceTalks) = 3;
    const SceneTrace story =
        visitTraced(narration() + goOn() + goOn() + goOn() + narration() + narration() + goOn() + goOn());
    EXPECT_EQ(state().truceState, 1);
    EXPECT_EQ(state().quest(Quest::kPrinceTalks), 4);
    EXPECT_TRUE(traceIs(story, joined({arriving(),
                                       {trace::picture("EISK81E1.MCP", kScenePage, true), trace::paletteApplied(),
                                        trace::dissolve(kScenePage)},
                                       narrationOf(4, 0, 20, 310, 40),
                                       {trace::dissolve(kScenePage), trace::wait(),
                                        trace::picture("EISK81E2.MCP", kScenePage, false), trace::dissolve(kScenePage),
                                        trace::wait(), trace::wipe(0, 5)},
                                       reception(kPantraGreets),
                                       {trace::wipe(0, 5), trace::picture("EISK81E3.MCP", kScenePage, true),
                                        trace::paletteApplied()},
                                       narrationOf(4, 2, 60, 310, 138),
                                       {trace::wipe(0, 5), trace::picture("EISK110B.MCP", kScenePage, true),
                                        trace::paletteApplied()},
                                       narrationOf(3, 41, 60, 310, 138),
                                       {trace::wipe(0, 5), trace::picture("EISK101.MCP", kScenePage, true),
                                        trace::paletteApplied(), trace::dissolve(kScenePage),
                                        courtLine("LEHRE DEM <NEUTRALEN> RESPEKT", 180), courtLine(kComeBack, 190),
                                        trace::wait(), trace::picture("EISK110C.MCP", kScenePage, false),
                                        trace::dissolve(kScenePage),
                                        courtLine("BEVOR ICHS VERGESSE - DIE VOLLMACHT !", 190), trace::wait()},
                                       leavingCourt()})));
}

// Freed, Pantra gives the fifth order at once; the cleaning lady receives
// the party for the sixth, which names the fifth's town again.
TEST_F(PantraStoryTest, TheFifthAndSixthOrders) {
    setChain(4, 0, 4);
    state().quest(Quest::kRescue) = 1;
    SceneTrace story = visitTraced(narration() + goOn());
    const std::string town = townName();
    const auto lateOrder = [&](int entry, const char* first, const char* last) {
        return joined({{trace::picture("EISK111.MCP", kScenePage, true), trace::paletteApplied()},
                       narrationOf(4, entry, 60, 310, 138),
                       {trace::dissolve(kScenePage), courtLine(first, 170), courtLine(town, 180), courtLine(last, 190),
                        trace::wait()}});
    };
    EXPECT_TRUE(traceIs(story, joined({arriving(), lateOrder(10, "DIE ZEITUNGSFRAU LEBT IN ....", kComeBack),
                                       leavingCourt()})));

    setChain(5, 0, 5);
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
    const struct {
        const char* what;
        int stage, order, done, camps;
        const char* first;  // the refusal's first line, or none
    } cases[] = {
        {"seven camps", 1, 0, 0, 7, "DU SOLLTEST ZUERST DEINE LOYALITAET"},
        {"eight camps", 1, 0, 0, 8, nullptr},
        {"an open order", 2, 2, 0, 8, "DU SOLLTEST ZUERST DEINEN AUFTRAG"},
        {"a reported order", 2, 2, 2, 8, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setChain(c.stage, c.order, c.done);
        state().campsConquered = c.camps;
        const SceneTrace story = visitTraced(c.first ? goOn() : goOn() + narration() + goOn());
        if (!c.first) {
            EXPECT_TRUE(traceHas(story, {courtLine(kPantraGreets, 190)}));
            continue;
        }
        const char* second = c.order ? "ERLEDIGEN - DANN KOMM WIEDER !" : "BEWEISEN - DANN KOMM WIEDER !";
        EXPECT_TRUE(traceIs(story, joined({arriving(),
                                           {trace::picture("EISK106.MCP", kScenePage, true),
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
    state().partyX = 72;
    state().partyY = 41;
    const struct {
        const char* picture;
        int place;
        std::function<void()> scene;
        std::string clicks;
        size_t shownAt;  // the click whose screen is looked at
    } scenes[] = {
        {"EISK12A.MCP", kGang, [&] { runGangScene(game()); }, clickOn(layout::gangDemand::kPay) + goOn(), 1},
        {"EISK84a.MCP", kCastle, [&] { runCastleScene(game()); },
         goOn() + clickOn(layout::castleHall::kEnter) + clickOn(layout::castleHall::kLeave), 2},
        {"EISK70.MCP", kCastle, [&] { runDepotScene(game(), DepotOpener::Castle); }, clickOn(layout::depotPage::kExit), 0},
        {"EISK72.MCP", kCastle, [&] { runReinforceScene(game()); }, clickOn(layout::depotPage::kExit), 0},
    };
    state().partyGoods[2] = 36;  // what the gang wants
    uint8_t colour = 40;
    for (const auto& s : scenes) {
        writePlainPicture(s.picture, ++colour);
        state().currentObject = static_cast<uint16_t>(s.place);
        platform().screensAtClicks.clear();
        playScene(platform(), s.clicks, s.scene);
        ASSERT_GT(screensAtClicks().size(), s.shownAt) << s.picture;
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
    state().quest(Quest::kPantraStage) = 2;
    writeNumberedMessageFiles();
    const struct {
        const char* picture;
        uint8_t colour;
    } pictures[] = {{"EISK81A.MCP", 51}, {"EISK85.MCP", 52}, {"EISK153.MCP", 53}, {"EISK84a.MCP", 54},
                    {"EISK121.MCP", 56}, {"EISK124.MCP", 57}, {"EISK123.MCP", 58}, {"EISK125.MCP", 59},
                    {"EISK126.MCP", 60}};
    for (const auto& p : pictures) writePlainPicture(p.picture, p.colour);
    writeDataFile("EISK82.PIC", std::vector<uint8_t>(kPageSize, 55));
    const auto castle = [&] {
        state().currentObject = kCastle;
        runCastleScene(game());
    };
    const auto house = [&](int disguise, int actressTown, int dancerTown) {
        return [&, disguise, actressTown, dancerTown] {
            state().pantraOrder = 6;
            state().pantraOrderObject = kFirstTown;
            state().quest(Quest::kDisguise) = static_cast<uint8_t>(disguise);
            state().counters[Counter::kActressTown] = static_cast<int16_t>(actressTown);
            state().counters[Counter::kDancerTown] = static_cast<int16_t>(dancerTown);
            state().currentObject = kFirstTown;
            runTownHouseScene(game());
        };
    };
    namespace princeHall = layout::princeHall;
    namespace attackQuestion = layout::attackQuestion;
    namespace castleHall = layout::castleHall;
    using layout::Area;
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
        {"the mask", house(2, kFirstTown, 0), narration() + goOn(), 1, 56, nullptr, nullptr},
        {"the dancer agreeing", house(1, kSecondTown, kFirstTown), narration() + answer(2) + narration() + goOn(), 4,
         57, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform().screensAtClicks.clear();
        playScene(platform(), c.clicks, c.scene);
        ASSERT_GT(screensAtClicks().size(), c.click);
        const uint8_t* shown = screensAtClicks()[c.click].data();
        EXPECT_EQ(shown[kPageSize - 1], c.colour);
        if (c.white) { EXPECT_EQ(coloursIn(shown, c.white->rect).count(kWhite), 1u); }
        if (c.clear) { EXPECT_EQ(coloursIn(shown, c.clear->rect).count(kWhite), 0u); }
    }
}

}  // namespace
