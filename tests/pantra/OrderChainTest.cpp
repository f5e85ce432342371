// The chain of Pantra's orders played through the scenes that give and
// fulfil them: the court, the town houses and the neutral prince.
#include "scenes/pantra/CastleScene.h"
#include "scenes/pantra/PantraScene.h"
#include "scenes/pantra/TownHouseScene.h"

#include "pantra/PantraFixture.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"

namespace {

constexpr int kPrince = 45;

class OrderChainTest : public PantraFixture {
protected:
    OrderChainTest() {
        placeObject(state(), kPrince, Kind::kCastle, 50, 50, 22, "PRINZ").status = 5;
        state().neutralCastle = kPrince;
    }
    void atPantra(const std::string& script) { play(kPantra, script, [&] { runPantraScene(game()); }); }
    void atHouse(int town, const std::string& script) { play(town, script, [&] { runTownHouseScene(game()); }); }
    void atPrince(const std::string& script) {
        play(kPrince, clickOn(layout::princeHall::kTalk) + script, [&] { runCastleScene(game()); });
    }
    void expectChain(PantraStage stage, Order order, Order done) {
        EXPECT_EQ(state().stage<PantraStage>(), stage);
        EXPECT_EQ(state().pantraOrder, order);
        EXPECT_EQ(state().pantraOrderDone, done);
    }

private:
    void play(int object, const std::string& script, const std::function<void()>& scene) {
        state().currentObject = static_cast<uint16_t>(object);
        playScene(platform(), script, scene);
    }
};

TEST_F(OrderChainTest, EachOrderIsGivenAndFulfilledInTurn) {
    const std::string greeting = goOn();
    atPantra(greeting + answer(4) + answer(3) + answer(2) + narration() + goOn());
    expectChain(PantraStage::kHired, Order::kNone, Order::kNone);
    state().campsConquered = 8;

    // Order 1: Lastra.
    atPantra(greeting + narration() + goOn());
    expectChain(PantraStage::kHired, Order::kFindLastra, Order::kNone);
    const int lastraTown = state().pantraOrderObject;
    atPantra(greeting);  // not yet done
    expectChain(PantraStage::kHired, Order::kFindLastra, Order::kNone);
    atHouse(lastraTown, answer(2) + answer(2) + goOn());
    expectChain(PantraStage::kHired, Order::kNone, Order::kFindLastra);
    EXPECT_EQ(state().pantraOrderObject, 0);
    EXPECT_EQ(state().gamePhase, GamePhase::kLastraFound);

    // Order 2: the letter to the prince; it stays open until order 3.
    atPantra(greeting + narration() + goOn() + goOn());
    expectChain(PantraStage::kLetter, Order::kLetter, Order::kNone);
    EXPECT_EQ(state().known(Known::kSecondOrder), 1);
    atPrince(narration());
    expectChain(PantraStage::kLetter, Order::kLetter, Order::kLetter);

    // Order 3: the prince's price, one step a talk.
    atPantra(greeting + narration() + goOn());
    expectChain(PantraStage::kSupport, Order::kSupport, Order::kNone);
    state().partyGoods[3] = 1000;
    state().partyGoods[0] = 800;
    for (int talk = 0; talk < 3; ++talk) atPrince(narration());
    expectChain(PantraStage::kSupport, Order::kNone, Order::kSupport);
    EXPECT_EQ(state().stage<PrinceTalks>(), PrinceTalks::kAgreed);

    // Order 4 comes with the cease-fire.
    atPantra(narration() + goOn() + goOn() + greeting + narration() + narration() + goOn() + goOn());
    expectChain(PantraStage::kRespect, Order::kRespect, Order::kNone);
    EXPECT_EQ(state().stage<PrinceTalks>(), PrinceTalks::kCeaseFireShown);
    EXPECT_EQ(state().truceState, Truce::kHolds);
    atPantra(greeting);
    expectChain(PantraStage::kRespect, Order::kRespect, Order::kNone);

    // The battle for the neutral castle fulfils order 4.
    state().setStage(Rescue::kCastleBeaten);
    state().pantraOrderDone = Order::kRespect;
    state().pantraOrder = Order::kNone;

    // Order 5: the newspaper woman; her town is named again by order 6.
    atPantra(narration() + goOn());
    expectChain(PantraStage::kNewspaper, Order::kNewspaper, Order::kNone);
    const int newspaperTown = state().pantraOrderObject;
    atHouse(newspaperTown, narration() + narration());
    expectChain(PantraStage::kNewspaper, Order::kNone, Order::kNewspaper);
    EXPECT_EQ(state().pantraOrderObject, newspaperTown);

    // Order 6: the mask, over the actress's and the dancer's towns.
    atPantra(greeting + narration() + goOn());
    expectChain(PantraStage::kMask, Order::kMask, Order::kNone);
    EXPECT_EQ(state().pantraOrderObject, newspaperTown);
    EXPECT_TRUE(lineShownAtClick(screensAtClicks().size() - 1, "DIE SALANDARSTELLERIN LEBT IN ....", 170));
    atHouse(newspaperTown, narration());
    EXPECT_EQ(state().stage<Disguise>(), Disguise::kActressMet);
    EXPECT_EQ(state().counter(Counter::kActressTown), newspaperTown);
    const int dancerTown = state().counter(Counter::kDancerTown);
    EXPECT_TRUE(dancerTown == kFirstTown || dancerTown == kSecondTown);
    EXPECT_NE(dancerTown, newspaperTown);
    EXPECT_EQ(state().stage<DancerNotice>(), DancerNotice::kPending);
    atHouse(newspaperTown, narration());  // she waits for the dancer
    EXPECT_EQ(state().stage<Disguise>(), Disguise::kActressMet);
    atHouse(dancerTown, narration() + answer(2) + narration() + goOn());
    EXPECT_EQ(state().stage<Disguise>(), Disguise::kDancerAgreed);
    EXPECT_EQ(state().counter(Counter::kDancerTown), 0);
    atHouse(newspaperTown, narration() + goOn());
    expectChain(PantraStage::kMask, Order::kNone, Order::kMask);
    EXPECT_EQ(state().stage<Disguise>(), Disguise::kMaskHandedOver);
    EXPECT_EQ(state().counter(Counter::kActressTown), 0);
    EXPECT_EQ(state().pantraOrderObject, 0);
    EXPECT_EQ(state().known(Known::kMaskHandedOver), 1);
    EXPECT_EQ(state().stage<EventChain>(), EventChain::kCounting);

    // Pantra's castle is left in ruins.
    EXPECT_EQ(state().objectTable[kPantra].kind, Kind::kEmpty);
    EXPECT_EQ(overlayAt(state(), 40, 30), 23 | kExplored);
    EXPECT_EQ(overlayAt(state(), 41, 30), 23 | kExplored);
    EXPECT_EQ(overlayAt(state(), 42, 30), kExplored);

    // The actress's house is an ordinary house now.
    atHouse(newspaperTown, clickOk());
    EXPECT_EQ(state().stage<Disguise>(), Disguise::kMaskHandedOver);
}

class TownHouseErrandTest : public OrderChainTest {};

TEST_F(TownHouseErrandTest, LastraAsksAgainAfterAnAnswerThatLeadsNowhere) {
    const struct {
        std::vector<int> answers;
        bool found;
    } cases[] = {
        {{2, 2}, true},       {{1, 4, 2, 1, 3, 4, 2}, true},  // asked again until an answer counts
        {{3}, false},         {{5}, false},
        {{2, 5}, false},      {{4, 2, 3, 5}, false},
    };
    for (const auto& c : cases) {
        state().pantraOrder = Order::kFindLastra;
        state().pantraOrderDone = Order::kNone;
        state().pantraOrderObject = kFirstTown;
        state().gamePhase = GamePhase::kFirstOrder;
        std::string script;
        for (int a : c.answers) script += answer(a);
        if (c.found) script += goOn();
        atHouse(kFirstTown, script);
        EXPECT_EQ(state().pantraOrderDone, c.found ? Order::kFindLastra : Order::kNone);
        EXPECT_EQ(state().pantraOrder, c.found ? Order::kNone : Order::kFindLastra);
        EXPECT_EQ(state().gamePhase, c.found ? GamePhase::kLastraFound : GamePhase::kFirstOrder);
    }
}

TEST_F(TownHouseErrandTest, LastrasWarningIsTypedBelowHerPicture) {
    state().pantraOrder = Order::kFindLastra;
    state().pantraOrderObject = kFirstTown;
    writePlainPicture(layout::question::kLastraAsks.file, 120);
    atHouse(kFirstTown, answer(2) + answer(2) + goOn());
    const Page& shown = screensAtClicks().back();
    EXPECT_EQ(shown[131 * kScreenWidth + 5], 120) << "the picture's top";
    EXPECT_TRUE(plainLineShownAtClick(screensAtClicks().size() - 1, "GEHE SOFORT ZURUECK ZU PANTRA", 170));
    EXPECT_TRUE(plainLineShownAtClick(screensAtClicks().size() - 1, "SIE IST IN AEUSSERSTER GEFAHR !", 180));
}

TEST_F(TownHouseErrandTest, TheDancerAgreesOnlyToTheRightAnswer) {
    const struct {
        std::vector<int> answers;
        bool agrees;
    } cases[] = {{{3}, false}, {{1, 4, 5, 3}, false}, {{2}, true}, {{5, 1, 2}, true}};
    for (const auto& c : cases) {
        state().setStage(Disguise::kActressMet);
        state().counter(Counter::kActressTown) = kSecondTown;
        state().counter(Counter::kDancerTown) = kFirstTown;
        std::string script = narration();
        for (int a : c.answers) script += answer(a);
        if (c.agrees) script += narration() + goOn();
        atHouse(kFirstTown, script);
        EXPECT_EQ(state().stage<Disguise>(), c.agrees ? Disguise::kDancerAgreed : Disguise::kActressMet);
        EXPECT_EQ(state().counter(Counter::kDancerTown), c.agrees ? 0 : kFirstTown);
    }
}

TEST_F(TownHouseErrandTest, WithoutASecondTownOfKindOneThereIsNoDancerToFind) {
    state().objectTable[kSecondTown].kind = 3;
    state().pantraOrder = Order::kMask;
    state().pantraOrderObject = kFirstTown;
    atHouse(kFirstTown, narration());
    EXPECT_EQ(state().stage<Disguise>(), Disguise::kActressMet);
    EXPECT_EQ(state().counter(Counter::kActressTown), kFirstTown);
    EXPECT_EQ(state().counter(Counter::kDancerTown), 0);
    EXPECT_EQ(state().stage<DancerNotice>(), DancerNotice::kNone) << "no notice names a town that is not there";

    // The only other town may be the first record.
    placeObject(state(), 1, Kind::kTownFirst, 4, 9, 1, "ERSTE");
    state().setStage(Disguise::kNotYet);
    state().counter(Counter::kActressTown) = 0;
    atHouse(kFirstTown, narration());
    EXPECT_EQ(state().counter(Counter::kDancerTown), 1);
    EXPECT_EQ(state().stage<DancerNotice>(), DancerNotice::kPending);
}

class PrinceTest : public OrderChainTest {};

TEST_F(PrinceTest, TheLetterIsToldAtEveryVisitUnderOrderTwo) {
    for (int visit = 0; visit < 3; ++visit) {
        state().pantraOrder = Order::kLetter;
        state().pantraOrderObject = kFirstTown;
        atPrince(narration());
        expectChain(PantraStage::kNotHired, Order::kLetter, Order::kLetter);
        EXPECT_EQ(state().pantraOrderObject, 0);
        EXPECT_EQ(state().stage<PrinceTalks>(), PrinceTalks::kNotYet);
    }
}

TEST_F(PrinceTest, EachTalkUnderOrderThreeTakesOneStepAndOnlyWhatIsCarried) {
    state().pantraOrder = Order::kSupport;
    state().pantraOrderObject = kFirstTown;
    const struct {
        uint16_t fire, ice;
        PrinceTalks talksAfter;
        uint16_t fireAfter, iceAfter;
    } talks[] = {
        {5000, 5000, PrinceTalks::kWantsFire, 5000, 5000},  // the first talk takes nothing
        {999, 5000, PrinceTalks::kWantsFire, 999, 5000},    // too little fire
        {1000, 5000, PrinceTalks::kWantsIce, 0, 5000},
        {0, 799, PrinceTalks::kWantsIce, 0, 799},           // too little ice
        {0, 800, PrinceTalks::kAgreed, 0, 0},
    };
    for (const auto& t : talks) {
        state().partyGoods[3] = t.fire;
        state().partyGoods[0] = t.ice;
        atPrince(narration());
        EXPECT_EQ(state().stage<PrinceTalks>(), t.talksAfter);
        EXPECT_EQ(state().partyGoods[3], t.fireAfter);
        EXPECT_EQ(state().partyGoods[0], t.iceAfter);
    }
    expectChain(PantraStage::kNotHired, Order::kNone, Order::kSupport);
    EXPECT_EQ(state().pantraOrderObject, 0);
}

}  // namespace
