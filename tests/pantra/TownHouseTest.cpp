// The house door of a town: Lastra, the newspaper woman, the actress and
// the dancer, and nobody anywhere else.
#include "pantra/TownHouseScene.h"

#include "pantra/PantraFixture.h"

namespace {

class TownHouseTest : public PantraFixture {
protected:
    // The town is handed over through state().currentObject, because runTownHouseScene takes only
    // the game. Order, quest and counter values must be in the state before the knock, as the
    // scene decides from them who opens the door.
    void knock(int town, const std::string& script) {
        state().currentObject = static_cast<uint16_t>(town);
        playScene(platform(), script, [&] { runTownHouseScene(game()); });
    }
};

// A visit needs an open order whose town is the one knocked at. Order 5 for kSecondTown does
// nothing at kThirdTown, and order 2 with town 0 fits no door.
TEST_F(TownHouseTest, NobodyIsHomeWhereNoErrandLeadsAndTheTownStaysOnTheScreen) {
    const struct {
        int order, orderTown, knockAt;
    } cases[] = {
        {0, kFirstTown, kFirstTown},   // no order open
        {1, kSecondTown, kFirstTown},  // the order names another town
        {5, kSecondTown, kThirdTown},
        {2, 0, kFirstTown},            // an order without a town
    };
    for (const auto& c : cases) {
        state().pantraOrder = static_cast<uint8_t>(c.order);
        state().pantraOrderObject = static_cast<int16_t>(c.orderTown);
        // The page is filled again for each case, so a result cannot be carried over from the one
        // before. The colour is then read at the last pixel, column 319 of row 199: a 6 there
        // means the scene put no picture or wipe over that corner.
        clearPage(game(), 6, kScreenPage);
        knock(c.knockAt, clickOk());
        EXPECT_EQ(game().page(kScreenPage)[199 * kScreenWidth + 319], 6) << "order " << c.order;
        EXPECT_EQ(state().pantraOrder, c.order);
        // A visit that finds nobody must neither use up the order nor mark it as done, or a knock
        // at the wrong door would end the errand.
        EXPECT_EQ(state().pantraOrderDone, 0);
    }
}

// Nobody at home is message 8 in box 1 and nothing else.
TEST_F(TownHouseTest, NobodyAtHomeIsMessageEightAlone) {
    platform().startTrace();
    knock(kFirstTown, clickOk());
    EXPECT_TRUE(traceIs(storyOfOrders(platform().sceneTrace()),
                        {trace::message(8, 1), shadowedBetween("SORRY NIEMAND ZUHAUSE !", 30, 260, 86, 255),
                         trace::wait("ok")}));
}

// Each errand's pictures, narrations (file, entry; box 60..310 from 138) and
// lines in their order, between the black wipe in and the way out.
class TownHouseStoryTest : public TownHouseTest {
protected:
    // The message files are written in the constructor, so they are in place before a test body
    // plays its first scene.
    TownHouseStoryTest() { writeNumberedMessageFiles(); }
    // The trace is started anew for each knock, so a test can knock twice and compare the second
    // story without the steps of the first.
    SceneTrace knockTraced(int town, const std::string& script) {
        platform().startTrace();
        knock(town, script);
        return storyOfOrders(platform().sceneTrace());
    }
    // Puts the parts of a visit into one flat list between the fixed opening and leaving(). With
    // withPalette("EISK123.MCP") and narrated(5, 0) it gives palette saved, wipe, picture, palette
    // applied, the steps of the narration and then the way out.
    static SceneTrace house(std::initializer_list<SceneTrace> inside) {
        SceneTrace steps = {trace::paletteSaved(), trace::wipe(0, 5)};
        for (const SceneTrace& part : inside) steps.insert(steps.end(), part.begin(), part.end());
        const SceneTrace out = leaving();
        steps.insert(steps.end(), out.begin(), out.end());
        return steps;
    }
    // For the picture that opens a visit. Later pictures of the same visit are listed with
    // trace::picture directly, because no palette step follows them.
    static SceneTrace withPalette(const char* picture) {
        return {trace::picture(picture, kScenePage, true), trace::paletteApplied()};
    }
    static SceneTrace narrated(int file, int entry) { return narrationOf(file, entry, 60, 310, 138); }
};

TEST_F(TownHouseStoryTest, LastraIsAskedUntilAnAnswerCountsAndWarns) {
    state().pantraOrder = 1;
    state().pantraOrderObject = kFirstTown;
    // Answer 2 is the one that leads on. Answer 1 brings question 3 back, 2 moves to question 4,
    // answer 3 brings that back, and the second 2 leads to the warning. The expected questions are
    // therefore 3, 3, 4, 4, each paired with the answer it received.
    const SceneTrace story = knockTraced(kFirstTown, answer(1) + answer(2) + answer(3) + answer(2) + goOn());
    EXPECT_TRUE(traceIs(story, house({withPalette("EISK120.MCP"), questionOf(3, 1), questionOf(3, 2),
                                      questionOf(4, 3), questionOf(4, 2),
                                      {typedCentred("GEHE SOFORT ZURUECK ZU PANTRA", 170, 255),
                                       typedCentred("SIE IST IN AEUSSERSTER GEFAHR !", 180, 255), trace::wait()}})));
}

TEST_F(TownHouseStoryTest, TheNewspaperWomanAndTheActressFirstMet) {
    state().pantraOrder = 5;
    state().pantraOrderObject = kFirstTown;
    SceneTrace story = knockTraced(kFirstTown, narration() + narration());
    EXPECT_TRUE(traceIs(story, house({withPalette("EISK122.MCP"), narrated(4, 28),
                                      {trace::picture("EISK123.MCP", kScenePage, true)}, narrated(4, 30)})));

    // The same town is visited again with the state the first knock left behind; only the order is
    // moved on from 5 to 6.
    state().pantraOrder = 6;
    story = knockTraced(kFirstTown, narration());
    EXPECT_TRUE(traceIs(story, house({withPalette("EISK123.MCP"), narrated(5, 0)})));
    // This meeting also chooses where the dancer lives. The later dancer story is found through
    // this counter, so the scene has to fill it.
    EXPECT_EQ(state().counters[Counter::kDancerTown], kSecondTown);
}

TEST_F(TownHouseStoryTest, TheActressWaitsForTheDancerAndThenHandsOverTheMask) {
    state().pantraOrder = 6;
    state().pantraOrderObject = kFirstTown;
    state().counters[Counter::kActressTown] = kFirstTown;
    // With the actress's town already known, the disguise value picks the narration: 1 gives entry
    // 23, while 2 gives entry 18 and a further picture.
    state().quest(Quest::kDisguise) = 1;
    SceneTrace story = knockTraced(kFirstTown, narration());
    EXPECT_TRUE(traceIs(story, house({withPalette("EISK123.MCP"), narrated(5, 23)})));

    state().quest(Quest::kDisguise) = 2;
    // Set to something other than zero, so that the 0 checked below must have been written by the
    // scene.
    state().stepCounter = 9;
    story = knockTraced(kFirstTown, narration() + goOn());
    EXPECT_EQ(state().stepCounter, 0) << "the event chain starts from its first step";
    EXPECT_TRUE(traceIs(story, house({withPalette("EISK123.MCP"), narrated(5, 18),
                                      {trace::picture("EISK121.MCP", kScenePage, false), trace::wait()}})));
}

// The first record may be the actress's town.
TEST_F(TownHouseStoryTest, TheActressMayLiveInTheFirstRecord) {
    // Record 1 becomes a town and is named by both the order and the counter. Code that took a
    // town number of 1 for "none" would not reach entry 23 here.
    placeObject(state(), 1, Kind::kTownFirst, 4, 9, 1, "ERSTE");
    state().pantraOrder = 6;
    state().pantraOrderObject = 1;
    state().counters[Counter::kActressTown] = 1;
    state().quest(Quest::kDisguise) = 1;
    EXPECT_TRUE(traceIs(knockTraced(1, narration()), house({withPalette("EISK123.MCP"), narrated(5, 23)})));
}

TEST_F(TownHouseStoryTest, TheDancerIsAskedUntilSheAgreesOrNot) {
    // The actress is put in another town, so the knock at kFirstTown can match the dancer's
    // counter alone.
    state().counters[Counter::kActressTown] = kSecondTown;
    state().counters[Counter::kDancerTown] = kFirstTown;
    state().quest(Quest::kDisguise) = 1;
    // Answer 1 repeats the question and answer 3 ends the visit without a further picture.
    SceneTrace story = knockTraced(kFirstTown, narration() + answer(1) + answer(3));
    const SceneTrace meeting = joined({withPalette("EISK125.MCP"), narrated(5, 12),
                                       {trace::picture("EISK126.MCP", kScenePage, false)}});
    EXPECT_TRUE(traceIs(story, house({meeting, questionOf(5, 1), questionOf(5, 3)})));

    // A refusal leaves the dancer's story open: the test changes nothing in the state, and the
    // second knock starts with the same meeting. Answer 2 then goes on to the second narration and
    // the last picture.
    story = knockTraced(kFirstTown, narration() + answer(2) + narration() + goOn());
    EXPECT_TRUE(traceIs(story, house({meeting, questionOf(5, 2), {trace::picture("EISK125.MCP", kScenePage, false)},
                                      narrated(5, 16),
                                      {trace::picture("EISK124.MCP", kScenePage, false), trace::wait()}})));
}

}  // namespace
