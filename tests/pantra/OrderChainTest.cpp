// The chain of Pantra's orders played through the scenes that give and
// fulfil them: the court, the town houses and the neutral prince.
#include "pantra/CastleScene.h"
#include "pantra/PantraScene.h"
#include "pantra/TownHouseScene.h"

#include "pantra/PantraFixture.h"
#include "screen/layout/PantraLayout.h"

namespace {

// Sends the party between Pantra, the town houses and the prince and checks after the visits which
// order is open and which is done. Each helper sets the current object and then plays the matching
// scene with a script of clicks. The long test never resets the state, so every step rests on what
// the visit before it left. The shorter tests write order, goods and quest steps themselves to
// reach one errand directly. What happens outside these scenes, such as the battle, is written
// into the state by hand.
constexpr int kPrince = 45;

class OrderChainTest : public PantraFixture {
protected:
    OrderChainTest() {
        placeObject(state(), kPrince, Kind::kCastle, 50, 50, 22, "PRINZ").status = 5;
        state().neutralCastle = kPrince;
    }
    void atPantra(const std::string& script) { play(kPantra, script, [&] { runPantraScene(game()); }); }
    void atHouse(int town, const std::string& script) { play(town, script, [&] { runTownHouseScene(game()); }); }
    // The prince is reached through the common castle scene, with his castle as the current
    // object. The talk click is added here, so the scripts hold only what follows it.
    void atPrince(const std::string& script) {
        play(kPrince, clickOn(layout::princeHall::kTalk) + script, [&] { runCastleScene(game()); });
    }
    // After Lastra is found the three numbers are 1, 0, 1: stage 1, no open order, order 1 done.
    // When Pantra gives the next order they become 2, 2, 0, so the done mark is cleared by the new
    // order.
    void expectChain(int stage, int order, int done) {
        EXPECT_EQ(state().quest(Quest::kPantraStage), stage);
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
    expectChain(1, 0, 0);
    state().campsConquered = 8;

    // Order 1: Lastra.
    atPantra(greeting + narration() + goOn());
    expectChain(1, 1, 0);
    // The town is read from the state instead of being assumed, and kept here because finding
    // Lastra sets the field back to 0.
    const int lastraTown = state().pantraOrderObject;
    // While an order is open and not done, a visit takes the greeting only and changes none of the
    // three numbers.
    atPantra(greeting);  // not yet done
    expectChain(1, 1, 0);
    atHouse(lastraTown, answer(2) + answer(2) + goOn());
    expectChain(1, 0, 1);
    EXPECT_EQ(state().pantraOrderObject, 0);
    EXPECT_EQ(state().gamePhase, 3);

    // Order 2: the letter to the prince; it stays open until order 3.
    atPantra(greeting + narration() + goOn() + goOn());
    expectChain(2, 2, 0);
    EXPECT_EQ(state().known(Known::kSecondOrder), 1);
    atPrince(narration());
    // The letter is marked done while the order itself stays 2, unlike orders 1 and 3, which go
    // back to 0 when fulfilled.
    expectChain(2, 2, 2);

    // Order 3: the prince's price, one step a talk.
    atPantra(greeting + narration() + goOn());
    expectChain(3, 3, 0);
    // These are exactly the two prices, so both stocks would be empty after the talks.
    state().partyGoods[3] = 1000;
    state().partyGoods[0] = 800;
    // The first talk only names the wish, the second takes the 1000 and the third the 800, so
    // three visits are needed even though everything is carried from the start.
    for (int talk = 0; talk < 3; ++talk) atPrince(narration());
    expectChain(3, 0, 3);
    EXPECT_EQ(state().quest(Quest::kPrinceTalks), 3);

    // Order 4 comes with the cease-fire.
    atPantra(narration() + goOn() + goOn() + greeting + narration() + narration() + goOn() + goOn());
    expectChain(4, 4, 0);
    EXPECT_EQ(state().quest(Quest::kPrinceTalks), 4);
    EXPECT_EQ(state().truceState, 1);
    atPantra(greeting);
    expectChain(4, 4, 0);

    // The battle for the neutral castle fulfils order 4.
    state().quest(Quest::kRescue) = 1;
    state().pantraOrderDone = 4;
    state().pantraOrder = 0;

    // Order 5: the newspaper woman; her town is named again by order 6.
    atPantra(narration() + goOn());
    expectChain(5, 5, 0);
    const int newspaperTown = state().pantraOrderObject;
    atHouse(newspaperTown, narration() + narration());
    expectChain(5, 0, 5);
    // Unlike after order 1, the town is not cleared, and order 6 below names the same one.
    EXPECT_EQ(state().pantraOrderObject, newspaperTown);

    // Order 6: the mask, over the actress's and the dancer's towns.
    atPantra(greeting + narration() + goOn());
    expectChain(6, 6, 0);
    EXPECT_EQ(state().pantraOrderObject, newspaperTown);
    EXPECT_TRUE(lineShownAtClick(screensAtClicks().size() - 1, "DIE SALANDARSTELLERIN LEBT IN ....", 170));
    atHouse(newspaperTown, narration());
    EXPECT_EQ(state().quest(Quest::kDisguise), 1);
    EXPECT_EQ(state().counters[Counter::kActressTown], newspaperTown);
    const int dancerTown = state().counters[Counter::kDancerTown];
    // Either town may be picked, so the test accepts both and then rules out the actress's own.
    EXPECT_TRUE(dancerTown == kFirstTown || dancerTown == kSecondTown);
    EXPECT_NE(dancerTown, newspaperTown);
    EXPECT_EQ(state().quest(Quest::kDancerNotice), 1);
    atHouse(newspaperTown, narration());  // she waits for the dancer
    EXPECT_EQ(state().quest(Quest::kDisguise), 1);
    // The dancer's consent takes the disguise from 1 to 2 and clears her town. Only then does the
    // next visit to the actress bring it to 3 and close the order.
    atHouse(dancerTown, narration() + answer(2) + narration() + goOn());
    EXPECT_EQ(state().quest(Quest::kDisguise), 2);
    EXPECT_EQ(state().counters[Counter::kDancerTown], 0);
    atHouse(newspaperTown, narration() + goOn());
    expectChain(6, 0, 6);
    EXPECT_EQ(state().quest(Quest::kDisguise), 3);
    EXPECT_EQ(state().counters[Counter::kActressTown], 0);
    EXPECT_EQ(state().pantraOrderObject, 0);
    EXPECT_EQ(state().known(Known::kMaskHandedOver), 1);
    EXPECT_EQ(state().quest(Quest::kEventChain), 1);

    // Pantra's castle is left in ruins.
    EXPECT_EQ(state().objectTable[kPantra].kind, Kind::kEmpty);
    // Two cells of the castle get the value 23 and the third gets none, but all three keep the
    // explored bit.
    EXPECT_EQ(overlayAt(state(), 40, 30), 23 | kExplored);
    EXPECT_EQ(overlayAt(state(), 41, 30), 23 | kExplored);
    EXPECT_EQ(overlayAt(state(), 42, 30), kExplored);

    // The actress's house is an ordinary house now.
    atHouse(newspaperTown, clickOk());
    EXPECT_EQ(state().quest(Quest::kDisguise), 3);
}

class TownHouseErrandTest : public OrderChainTest {};

TEST_F(TownHouseErrandTest, LastraAsksAgainAfterAnAnswerThatLeadsNowhere) {
    // At the first question 2 leads on, 1 and 4 ask again, and 3 and 5 end the visit. At the
    // second, 2 succeeds, 1, 3 and 4 ask again, and 5 ends it. So in the long row 1 and 4 repeat
    // the first question, 2 passes it, 1, 3 and 4 repeat the second, and the last 2 finds her.
    const struct {
        std::vector<int> answers;
        bool found;
    } cases[] = {
        {{2, 2}, true},       {{1, 4, 2, 1, 3, 4, 2}, true},  // asked again until an answer counts
        {{3}, false},         {{5}, false},
        {{2, 5}, false},      {{4, 2, 3, 5}, false},
    };
    for (const auto& c : cases) {
        state().pantraOrder = 1;
        state().pantraOrderDone = 0;
        state().pantraOrderObject = kFirstTown;
        state().gamePhase = 2;
        std::string script;
        for (int a : c.answers) script += answer(a);
        // Only success shows a last page that wants a click; otherwise the house is left right
        // after the answer.
        if (c.found) script += goOn();
        atHouse(kFirstTown, script);
        EXPECT_EQ(state().pantraOrderDone, c.found ? 1 : 0);
        EXPECT_EQ(state().pantraOrder, c.found ? 0 : 1);
        EXPECT_EQ(state().gamePhase, c.found ? 3 : 2);
    }
}

TEST_F(TownHouseErrandTest, LastrasWarningIsTypedBelowHerPicture) {
    state().pantraOrder = 1;
    state().pantraOrderObject = kFirstTown;
    writePlainPicture("EISK120.MCP", 120);
    atHouse(kFirstTown, answer(2) + answer(2) + goOn());
    const Page& shown = screensAtClicks().back();
    EXPECT_EQ(shown[131 * kScreenWidth + 5], 120) << "the picture's top";
    EXPECT_TRUE(plainLineShownAtClick(screensAtClicks().size() - 1, "GEHE SOFORT ZURUECK ZU PANTRA", 170));
    EXPECT_TRUE(plainLineShownAtClick(screensAtClicks().size() - 1, "SIE IST IN AEUSSERSTER GEFAHR !", 180));
}

TEST_F(TownHouseErrandTest, TheDancerAgreesOnlyToTheRightAnswer) {
    // Here 1, 4 and 5 ask again, 3 ends the talk without consent and 2 wins her over.
    const struct {
        std::vector<int> answers;
        bool agrees;
    } cases[] = {{{3}, false}, {{1, 4, 5, 3}, false}, {{2}, true}, {{5, 1, 2}, true}};
    for (const auto& c : cases) {
        // A row that ends in consent moves the disguise on and clears her town, so all three
        // values are put back for each row.
        state().quest(Quest::kDisguise) = 1;
        state().counters[Counter::kActressTown] = kSecondTown;
        state().counters[Counter::kDancerTown] = kFirstTown;
        std::string script = narration();
        for (int a : c.answers) script += answer(a);
        if (c.agrees) script += narration() + goOn();
        atHouse(kFirstTown, script);
        EXPECT_EQ(state().quest(Quest::kDisguise), c.agrees ? 2 : 1);
        EXPECT_EQ(state().counters[Counter::kDancerTown], c.agrees ? 0 : kFirstTown);
    }
}

TEST_F(TownHouseErrandTest, WithoutASecondTownOfKindOneThereIsNoDancerToFind) {
    // With another kind this town no longer counts, and the actress's own town may not be chosen
    // for the dancer.
    state().objectTable[kSecondTown].kind = 3;
    state().pantraOrder = 6;
    state().pantraOrderObject = kFirstTown;
    atHouse(kFirstTown, narration());
    EXPECT_EQ(state().quest(Quest::kDisguise), 1);
    EXPECT_EQ(state().counters[Counter::kActressTown], kFirstTown);
    EXPECT_EQ(state().counters[Counter::kDancerTown], 0);
    EXPECT_EQ(state().quest(Quest::kDancerNotice), 0) << "no notice names a town that is not there";

    // The only other town may be the first record.
    placeObject(state(), 1, Kind::kTownFirst, 4, 9, 1, "ERSTE");
    state().quest(Quest::kDisguise) = 0;
    state().counters[Counter::kActressTown] = 0;
    atHouse(kFirstTown, narration());
    EXPECT_EQ(state().counters[Counter::kDancerTown], 1);
    EXPECT_EQ(state().quest(Quest::kDancerNotice), 1);
}

class PrinceTest : public OrderChainTest {};

TEST_F(PrinceTest, TheLetterIsToldAtEveryVisitUnderOrderTwo) {
    // The letter never closes its own order, so each visit must give the same result: done is 2,
    // the object is cleared and the count of talks stays 0.
    for (int visit = 0; visit < 3; ++visit) {
        state().pantraOrder = 2;
        state().pantraOrderObject = kFirstTown;
        atPrince(narration());
        expectChain(0, 2, 2);
        EXPECT_EQ(state().pantraOrderObject, 0);
        EXPECT_EQ(state().quest(Quest::kPrinceTalks), 0);
    }
}

TEST_F(PrinceTest, EachTalkUnderOrderThreeTakesOneStepAndOnlyWhatIsCarried) {
    state().pantraOrder = 3;
    state().pantraOrderObject = kFirstTown;
    // The goods are set for each row but the count of talks is not, so the rows build on each
    // other and their order matters. With 999 the count stays at 1 and nothing is taken; with 1000
    // it rises to 2 and the 5000 of the other goods stay untouched.
    const struct {
        uint16_t fire, ice;
        int talksAfter;
        uint16_t fireAfter, iceAfter;
    } talks[] = {
        {5000, 5000, 1, 5000, 5000},  // the first talk takes nothing
        {999, 5000, 1, 999, 5000},    // too little fire
        {1000, 5000, 2, 0, 5000},
        {0, 799, 2, 0, 799},          // too little ice
        {0, 800, 3, 0, 0},
    };
    for (const auto& t : talks) {
        state().partyGoods[3] = t.fire;
        state().partyGoods[0] = t.ice;
        atPrince(narration());
        EXPECT_EQ(state().quest(Quest::kPrinceTalks), t.talksAfter);
        EXPECT_EQ(state().partyGoods[3], t.fireAfter);
        EXPECT_EQ(state().partyGoods[0], t.iceAfter);
    }
    // Only the last step closes the order.
    expectChain(0, 0, 3);
    EXPECT_EQ(state().pantraOrderObject, 0);
}

}  // namespace
