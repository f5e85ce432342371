// The house door of a town: Lastra, the newspaper woman, the actress and
// the dancer, and nobody anywhere else.
#include "scenes/pantra/TownHouseScene.h"

#include "ground/MessageBox.h"
#include "pantra/PantraFixture.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"

namespace {

class TownHouseTest : public PantraFixture {
protected:
    void knock(int town, const std::string& script) {
        state().currentObject = static_cast<uint16_t>(town);
        playScene(platform(), script, [&] { runTownHouseScene(game()); });
    }
};

TEST_F(TownHouseTest, NobodyIsHomeWhereNoErrandLeadsAndTheTownStaysOnTheScreen) {
    const struct {
        Order order;
        int orderTown, knockAt;
    } cases[] = {
        {Order::kNone, kFirstTown, kFirstTown},         // no order open
        {Order::kFindLastra, kSecondTown, kFirstTown},  // the order names another town
        {Order::kNewspaper, kSecondTown, kThirdTown},
        {Order::kLetter, 0, kFirstTown},                // an order without a town
    };
    for (const auto& c : cases) {
        state().pantraOrder = c.order;
        state().pantraOrderObject = static_cast<int16_t>(c.orderTown);
        clearPage(game(), 6, kScreenPage);
        knock(c.knockAt, clickOk());
        EXPECT_EQ(game().page(kScreenPage)[199 * kScreenWidth + 319], 6) << "order " << int(c.order);
        EXPECT_EQ(state().pantraOrder, c.order);
        EXPECT_EQ(state().pantraOrderDone, Order::kNone);
    }
}

// Nobody at home is message 8 in box 1 and nothing else.
TEST_F(TownHouseTest, NobodyAtHomeIsMessageEightAlone) {
    platform().startTrace();
    knock(kFirstTown, clickOk());
    EXPECT_TRUE(traceIs(storyOfOrders(platform().sceneTrace()),
                        {trace::message(Message::kNobodyHome, MessageBoxPicture::kTown),
                         shadowedBetween("SORRY NIEMAND ZUHAUSE !", 30, 260, 86, 255),
                         trace::wait("ok")}));
}

// Each errand's pictures, narrations (file, entry; box 60..310 from 138) and
// lines in their order, between the black wipe in and the way out.
class TownHouseStoryTest : public TownHouseTest {
protected:
    TownHouseStoryTest() { writeNumberedMessageFiles(); }
    SceneTrace knockTraced(int town, const std::string& script) {
        platform().startTrace();
        knock(town, script);
        return storyOfOrders(platform().sceneTrace());
    }
    static SceneTrace house(std::initializer_list<SceneTrace> inside) {
        SceneTrace steps = {trace::paletteSaved(), trace::wipe(0, 5)};
        for (const SceneTrace& part : inside) steps.insert(steps.end(), part.begin(), part.end());
        const SceneTrace out = leaving();
        steps.insert(steps.end(), out.begin(), out.end());
        return steps;
    }
    static SceneTrace withPalette(const char* picture) {
        return {trace::picture(picture, kScenePage, true), trace::paletteApplied()};
    }
    static SceneTrace narrated(int file, int entry) { return narrationOf(file, entry, 60, 310, 138); }
};

TEST_F(TownHouseStoryTest, LastraIsAskedUntilAnAnswerCountsAndWarns) {
    state().pantraOrder = Order::kFindLastra;
    state().pantraOrderObject = kFirstTown;
    const SceneTrace story = knockTraced(kFirstTown, answer(1) + answer(2) + answer(3) + answer(2) + goOn());
    EXPECT_TRUE(traceIs(story, house({withPalette(layout::question::kLastraAsks.file), questionOf(3, 1), questionOf(3, 2),
                                      questionOf(4, 3), questionOf(4, 2),
                                      {typedCentred("GEHE SOFORT ZURUECK ZU PANTRA", 170, 255),
                                       typedCentred("SIE IST IN AEUSSERSTER GEFAHR !", 180, 255), trace::wait()}})));
}

TEST_F(TownHouseStoryTest, TheNewspaperWomanAndTheActressFirstMet) {
    state().pantraOrder = Order::kNewspaper;
    state().pantraOrderObject = kFirstTown;
    SceneTrace story = knockTraced(kFirstTown, narration() + narration());
    EXPECT_TRUE(traceIs(story, house({withPalette(layout::speakers::kNewspaperWoman.file), narrated(4, 28),
                                      {trace::picture(layout::speakers::kActress.file, kScenePage, true)}, narrated(4, 30)})));

    state().pantraOrder = Order::kMask;
    story = knockTraced(kFirstTown, narration());
    EXPECT_TRUE(traceIs(story, house({withPalette(layout::speakers::kActress.file), narrated(5, 0)})));
    EXPECT_EQ(state().counter(Counter::kDancerTown), kSecondTown);
}

TEST_F(TownHouseStoryTest, TheActressWaitsForTheDancerAndThenHandsOverTheMask) {
    state().pantraOrder = Order::kMask;
    state().pantraOrderObject = kFirstTown;
    state().counter(Counter::kActressTown) = kFirstTown;
    state().setStage(Disguise::kActressMet);
    SceneTrace story = knockTraced(kFirstTown, narration());
    EXPECT_TRUE(traceIs(story, house({withPalette(layout::speakers::kActress.file), narrated(5, 23)})));

    state().setStage(Disguise::kDancerAgreed);
    state().stepCounter = 9;
    story = knockTraced(kFirstTown, narration() + goOn());
    EXPECT_EQ(state().stepCounter, 0) << "the event chain starts from its first step";
    EXPECT_TRUE(traceIs(story, house({withPalette(layout::speakers::kActress.file), narrated(5, 18),
                                      {trace::picture(layout::courtPictures::kMaskHandedOver.file, kScenePage, false), trace::wait()}})));
}

// The first record may be the actress's town.
TEST_F(TownHouseStoryTest, TheActressMayLiveInTheFirstRecord) {
    placeObject(state(), 1, Kind::kTownFirst, 4, 9, 1, "ERSTE");
    state().pantraOrder = Order::kMask;
    state().pantraOrderObject = 1;
    state().counter(Counter::kActressTown) = 1;
    state().setStage(Disguise::kActressMet);
    EXPECT_TRUE(traceIs(knockTraced(1, narration()), house({withPalette(layout::speakers::kActress.file), narrated(5, 23)})));
}

TEST_F(TownHouseStoryTest, TheDancerIsAskedUntilSheAgreesOrNot) {
    state().counter(Counter::kActressTown) = kSecondTown;
    state().counter(Counter::kDancerTown) = kFirstTown;
    state().setStage(Disguise::kActressMet);
    SceneTrace story = knockTraced(kFirstTown, narration() + answer(1) + answer(3));
    const SceneTrace meeting = joined({withPalette(layout::speakers::kDancer.file), narrated(5, 12),
                                       {trace::picture(layout::question::kDancerAsks.file, kScenePage, false)}});
    EXPECT_TRUE(traceIs(story, house({meeting, questionOf(5, 1), questionOf(5, 3)})));

    story = knockTraced(kFirstTown, narration() + answer(2) + narration() + goOn());
    EXPECT_TRUE(traceIs(story, house({meeting, questionOf(5, 2), {trace::picture(layout::speakers::kDancer.file, kScenePage, false)},
                                      narrated(5, 16),
                                      {trace::picture(layout::courtPictures::kDancerAgrees.file, kScenePage, false), trace::wait()}})));
}

}  // namespace
