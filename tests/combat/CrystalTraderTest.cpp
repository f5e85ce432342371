// The crystal trader: the first picture, the offer with the purse, and the
// wait on the row of its two buttons; the party leaves through black.
#include <gtest/gtest.h>

#include <string>

#include "scenes/combat/DigitPlace.h"
#include "core/HandWorld.h"
#include "screen/layout/CombatLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceSteps.h"
#include "support/TraceMatch.h"

namespace {

using namespace layout::crystalTrader;

class CrystalTraderTest : public GameFixture {
protected:
    CrystalTraderTest() {
        placeObject(game().state, 9, Kind::kDigitPlace, 20, 20, 7).extra = 4;
        game().state.currentObject = 9;
        game().state.chips = 250000;
        game().state.crystals() = 2;
    }
    // The first picture takes a click, then the offer takes these.
    void visit(const std::string& offerClicks) {
        platform().startTrace();
        playScene(platform(), clickAnywhere() + offerClicks, [&] { runDigitPlace(game()); });
    }
};

TEST_F(CrystalTraderTest, TheOfferShowsThePurseAndWaitsOnItsButtons) {
    visit(clickOn(kNo) + clickAnywhere());
    const TraceEvent waitOnTheRow = waitOn({kBuy, kNo, kButtonRow});
    EXPECT_TRUE(traceHas(platform().sceneTrace(),
                         joined({{trace::picture(layout::crystalTrader::kGreeting.file, kScenePage, true), trace::paletteApplied(),
                          trace::dissolve(kScenePage), trace::wait(), trace::picture(layout::crystalTrader::kPicture.file, kScenePage, false),
                          trace::drawn("KRISTALLE", kScenePage, 10, 180, 255),
                          trace::drawn("CHIPS", kScenePage, 10, 190, 255),
                          trace::drawn("2", kScenePage, 70, 180, 255),
                          trace::drawn("250000", kScenePage, 70, 190, 255), trace::dissolve(kScenePage),
                          trace::cursorShown(), waitOnTheRow, trace::cursorHidden(),
                          trace::picture(layout::crystalTrader::kFarewell.file, kScenePage, false), trace::dissolve(kScenePage),
                          trace::wait()},
                                 leaving()})));
    EXPECT_EQ(game().state.chips, 250000);
}

// Clicks above and below the row go by; one in the row beside both buttons
// (left of "buy", between the two, right of "no") ends the visit: no sale,
// no farewell picture.
TEST_F(CrystalTraderTest, AClickInTheRowBesideTheButtonsEndsTheVisit) {
    const std::string besideTheRow = clickBeside(kBuy, AreaSide::Top) + clickBeside(kNo, AreaSide::Bottom);
    for (const std::string& inTheRow :
         {clickBeside(kBuy, AreaSide::Left), clickBetween(kBuy, kNo), clickBeside(kNo, AreaSide::Right)}) {
        visit(besideTheRow + inTheRow);
        EXPECT_EQ(game().state.chips, 250000) << inTheRow;
        EXPECT_EQ(game().state.crystals(), 2) << inTheRow;
        EXPECT_TRUE(traceLacks(platform().sceneTrace(), trace::picture(layout::crystalTrader::kFarewell.file, kScenePage, false)))
            << inTheRow;
        EXPECT_EQ(only(platform().sceneTrace(), {TraceKind::Wait}).size(), 1u + 3u) << "three clicks on the offer";
    }
    // Its buttons up to their edges, with either button of the mouse.
    visit(clickOnEdge(kBuy, AreaSide::Right));
    EXPECT_EQ(game().state.chips, 170000);
    visit(rightClickAt({kNo.rect.left, kNo.rect.bottom}) + clickAnywhere());
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::picture(layout::crystalTrader::kFarewell.file, kScenePage, false)}));
    EXPECT_EQ(game().state.crystals(), 3);
}

}  // namespace
