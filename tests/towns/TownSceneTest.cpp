#include "towns/TownScene.h"

#include <gtest/gtest.h>

#include <functional>

#include "screen/layout/CoreLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/ClickShotPlatform.h"
#include "support/TraceSteps.h"
#include "towns/PricesOfTheDay.h"
#include "towns/RecruitScene.h"
#include "towns/ShopScene.h"
#include "towns/TownFixture.h"

namespace {

using namespace layout::townSquare;
using TownSceneTest = TownFixture;

const std::string kAnywhere = clickAnywhere();

TEST_F(TownSceneTest, ClosedDoorsRefuseAndTheHouseOpens) {
    const std::string lines = clickOn(kRecruitingDoor) + kAnywhere  // closed: the box goes with any click
                              + clickOn(kShopDoor) + clickOn(layout::messageBox::kOk)  // no goods sack
                              + clickOn(kHouseDoor) + clickOk()  // nobody at home in a town without errands
                              + clickOn(kLeave);
    play(lines, [&] { runTownScene(game()); });
    // Each refusal takes the click after it: the leave click alone is not enough.
    for (const layout::Area* door : {&kRecruitingDoor, &kShopDoor}) {
        platform().loadScript(clickOn(*door) + clickOn(kLeave));
        EXPECT_THROW(runTownScene(game()), QuitRequested) << door->name;
    }
}

TEST_F(TownSceneTest, OpenDoorsLeadToTheOfficeAndTheShopAtTheSamePricesAllVisit) {
    state().recruitingAllowed = 1;
    state().quest(Quest::kGoodsSack) = 1;
    state().partyGoods[0] = 2;
    state().objectPrices[kTown].fill(60);
    town().goodsMask = 0xFF;
    const std::string lines = clickOn(kRecruitingDoor) + clickOn(layout::recruiting::kLeave)  //
                              + clickOn(kShopDoor) + typeOnKeypad(layout::shop::kKeypad, "1") +
                              keypadOk(layout::shop::kKeypad) + clickOn(layout::shop::kLeave)  //
                              + clickOn(kShopDoor) + keypadAll(layout::shop::kKeypad) + clickOn(layout::shop::kLeave) +
                              clickOn(kLeave);
    play(lines, [&] { runTownScene(game()); });
    EXPECT_EQ(state().partyGoods[0], 0);
    EXPECT_EQ(state().chips % 2, 0);
    EXPECT_GE(state().chips / 2, 60 - 11);
    EXPECT_LE(state().chips / 2, 60 - 8);
}

TEST_F(TownSceneTest, EveryVisitRollsNewOffers) {
    play(clickOn(kLeave), [&] { runTownScene(game()); });
    const auto first = state().recruitOffers;
    EXPECT_NE(first[0].pricePerMan, 0);
    play(rightClick(), [&] { runTownScene(game()); });  // the right button leaves too
    bool changed = false;
    for (int i = 0; i < 8; ++i) changed |= state().recruitOffers[i].pricePerMan != first[i].pricePerMan;
    EXPECT_TRUE(changed);
}

TEST_F(TownSceneTest, TheDancerNoticeShowsOnceInTheNextTownEntered) {
    state().quest(Quest::kDancerNotice) = 1;
    state().counters[Counter::kDancerTown] = kOtherTown;
    // The first click only closes the notice.
    play(clickOn(kLeave) + clickOn(kLeave), [&] { runTownScene(game()); });
    EXPECT_EQ(state().quest(Quest::kDancerNotice), 2);
    EXPECT_TRUE(read("EISK158A.MCP"));
    play(clickOn(kLeave), [&] { runTownScene(game()); });
    EXPECT_FALSE(read("EISK158A.MCP"));
    EXPECT_TRUE(read("EISK6.MCP"));
    EXPECT_TRUE(read("EISK0.MCP"));

    // A notice that names no record (a bad saved game) still shows, without a name.
    state().quest(Quest::kDancerNotice) = 1;
    state().counters[Counter::kDancerTown] = -4;
    play(clickOn(kLeave) + clickOn(kLeave), [&] { runTownScene(game()); });
}

// The square as the player sees it: the town picture in page 1 with its
// palette and song 2, the name written on a copy of it, one wait on the
// four doors; the way out brings back the overworld's sheet and song 1.
TEST_F(TownSceneTest, TheSquareShowsTheTownByNameAndLeavesToTheOverworldSheet) {
    platform().startTrace();
    play(clickOnNoAreaOf("EISK6.MCP") + clickOn(kLeave), [&] { runTownScene(game()); });
    const SceneTrace square = {trace::drawn("LASTRA", kComposePage, 15, 11, 255), trace::show(kComposePage),
                               waitOn({kLeave, kRecruitingDoor, kHouseDoor, kShopDoor})};
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({{trace::wipe(0, 5), trace::picture("EISK6.MCP", kFramePage, true),
                                 trace::paletteApplied(), trace::song(2)},
                                square, square,  // a click beside the doors is ignored
                                {trace::wipe(0, 5), trace::picture("EISK0.MCP", kFramePage, true),
                                 trace::paletteApplied(), trace::song(1)}})));
}

// The closed office shows message 20 in box 20, the door without the sack
// message 5 in box 1; after each the square is shown again.
TEST_F(TownSceneTest, EachClosedDoorNamesItsMessageAndBox) {
    platform().startTrace();
    play(clickOn(kRecruitingDoor) + kAnywhere + clickOn(kShopDoor) + clickOk() + clickOn(kLeave),
         [&] { runTownScene(game()); });
    const TraceEvent name = trace::drawn("LASTRA", kComposePage, 15, 11, 255);
    EXPECT_TRUE(traceHas(platform().sceneTrace(),
                         {trace::song(2), name, trace::message(20, 20), name, trace::message(5, 1), name,
                          trace::picture("EISK0.MCP", kFramePage, true)}));
}

// The notice: its picture dissolved in from page 1, two shadowed lines
// centred between 10 and 310 at 175 and 185, a click, a quick black wipe;
// then the town as ever. The last record of the table is a town like any.
TEST_F(TownSceneTest, TheDancerNoticeNamesTheTownOnItsTwoLines) {
    constexpr int kLastRecord = kObjectCount - 1;
    placeObject(state(), kLastRecord, 1, 14, 14, 1, "EISRAND");
    const struct {
        int dancerTown;
        const char* name;
    } towns[] = {{kOtherTown, "HAFEN"}, {kLastRecord, "EISRAND"}};
    for (const auto& t : towns) {
        SCOPED_TRACE(t.name);
        state().quest(Quest::kDancerNotice) = 1;
        state().counters[Counter::kDancerTown] = static_cast<int16_t>(t.dancerTown);
        platform().startTrace();
        play(clickOn(kLeave) + clickOn(kLeave), [&] { runTownScene(game()); });
        const std::string notice = "DIE TAENZERIN BEFINDET SICH DERZEIT IN ....";
        EXPECT_TRUE(traceHas(withoutCursor(platform().sceneTrace()),
                             {trace::wipe(0, 5), trace::picture("EISK158A.MCP", kFramePage, true),
                              trace::paletteApplied(), trace::dissolve(kFramePage),
                              shadowedBetween(notice, 10, 310, 175, 255), shadowedBetween(t.name, 10, 310, 185, 255),
                              trace::wait(), trace::wipe(0, 0), trace::picture("EISK6.MCP", kFramePage, true),
                              trace::paletteApplied(), trace::song(2)}));
    }
}

// The offers are drawn first on entry, the prices after them: what the
// shop pays is what a roll of the prices after the offers gives.
TEST_F(TownSceneTest, OffersAreDrawnBeforeThePrices) {
    state().quest(Quest::kGoodsSack) = 1;
    state().objectPrices[kTown].fill(40);
    town().goodsMask = 0xFF;
    Game probe(platform());
    probe.state = state();
    probe.random = game().random;
    rollRecruitOffers(probe);
    const ShopPrices prices = rollShopPrices(probe);
    platform().startTrace();
    play(clickOn(kShopDoor) + clickOn(layout::shop::kLeave) + clickOn(kLeave), [&] { runTownScene(game()); });
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(state().recruitOffers[i].payKind, probe.state.recruitOffers[i].payKind) << i;
        EXPECT_EQ(state().recruitOffers[i].pricePerMan, probe.state.recruitOffers[i].pricePerMan) << i;
    }
    for (int g = 0; g < kGoodsCount; ++g)
        EXPECT_TRUE(traceHas(platform().sceneTrace(),
                             {numberEndingAt(prices.buy[g], kComposePage, layout::shop::lowerNumberEnd(g).x,
                                             layout::shop::lowerNumberEnd(g).y, layout::shop::kPriceColour)}))
            << g;
}

// ---- What the screen showed at the clicks ----

using TownScreensTest = BasicTownFixture<ClickShotPlatform>;

// The square, the shop and the office each compose their page over their
// own picture, not over what the page held (a file is read through page 5).
TEST_F(TownScreensTest, EachSceneComposesOverItsOwnPicture) {
    const struct {
        const char* picture;
        std::function<void()> scene;
        std::string leave;
    } scenes[] = {
        {"EISK6.MCP", [&] { runTownScene(game()); }, clickOn(kLeave)},
        {"EISK8.MCP", [&] { runShopScene(game(), ShopPrices{}); }, clickOn(layout::shop::kLeave)},
        {"EISK9.MCP", [&] { runRecruitScene(game()); }, clickOn(layout::recruiting::kLeave)},
    };
    uint8_t colour = 40;
    for (const auto& s : scenes) {
        writePlainPicture(s.picture, ++colour);
        platform().screensAtClicks.clear();
        playScene(platform(), s.leave, s.scene);
        ASSERT_EQ(platform().screensAtClicks.size(), 1u) << s.picture;
        EXPECT_EQ(platform().screensAtClicks[0].front(), colour) << s.picture;
        EXPECT_EQ(platform().screensAtClicks[0].back(), colour) << s.picture;
    }
}

// The amount typed shows at its place on the shop's and the office's page.
TEST_F(TownScreensTest, EachDeskShowsTheTypedAmount) {
    game().fontTable.fill(0xFF);  // every letter a solid block
    const struct {
        const char* picture;
        std::function<void()> scene;
        const layout::Keypad& keypad;
        const layout::Area& leave;
    } desks[] = {
        {"EISK8.MCP", [&] { runShopScene(game(), ShopPrices{}); }, layout::shop::kKeypad, layout::shop::kLeave},
        {"EISK9.MCP", [&] { runRecruitScene(game()); }, layout::recruiting::kKeypad, layout::recruiting::kLeave},
    };
    for (const auto& desk : desks) {
        writePlainPicture(desk.picture, 60);
        platform().screensAtClicks.clear();
        playScene(platform(), typeOnKeypad(desk.keypad, "17") + clickOn(desk.leave), desk.scene);
        ASSERT_EQ(platform().screensAtClicks.size(), 3u) << desk.picture;
        // The tens of the amount: blank while it is 0, the 1 once 17 is typed.
        const layout::Point end = desk.keypad.amountEnd;
        const int tens = (end.y + 2) * kScreenWidth + end.x - 9;
        EXPECT_EQ(platform().screensAtClicks[0][tens], 60) << desk.picture;
        EXPECT_EQ(platform().screensAtClicks[2][tens], 255) << desk.picture;
    }
}

}  // namespace
