#include "scenes/combat/CodeLock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "scenes/combat/DigitPlace.h"
#include "combat/CombatTrace.h"
#include "combat/ShieldTestKit.h"
#include "core/HandWorld.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "support/SceneDriver.h"

namespace {

using namespace layout::lockPanel;

constexpr uint32_t kSeed = 11;
const std::string kAnywhere = clickAnywhere();
// After the combination: the opened door, then the two rising images.
const std::string kThroughTheOpenedLock = kAnywhere + kAnywhere + kAnywhere;

// A click on wheel (0, 1, 2) at digit d.
std::string setWheel(int wheel, int digit) {
    const layout::Area& column = wheel == 0 ? kWheelA : wheel == 1 ? kWheelB : kWheelC;
    // Row 1 starts at kDigitRowBase and each further digit lies one step lower; the added half
    // step aims at the middle of a row instead of its border.
    const int y = kDigitRowBase + kDigitStep * (digit - 1) + kDigitStep / 2;
    return clickAt(layout::Point{static_cast<int16_t>(column.rect.centreX()), static_cast<int16_t>(y)});
}
// The third click completes the combination, which is checked at once without a button to confirm
// it.
std::string setWheels(int a, int b, int c) { return setWheel(0, a) + setWheel(1, b) + setWheel(2, c); }

class CodeLockTest : public TypedTextFixture {
protected:
    CodeLockTest() {
        game().random.seed(kSeed);
        placeObject(state(), 6, Kind::kDungeon, 50, 50, 37, "VERLIES").raidCount = 200;
        placeObject(state(), 7, Kind::kDungeon, 51, 50, 37, "VERLIES");
        state().currentObject = 6;
        setDigits(3, 1, 6);
    }
    GameState& state() { return game().state; }
    void setDigits(int a, int b, int c) {
        state().secretDigit(0) = static_cast<uint8_t>(a);
        state().secretDigit(1) = static_cast<uint8_t>(b);
        state().secretDigit(2) = static_cast<uint8_t>(c);
    }
    void play(const std::string& lines) {
        playScene(platform(), lines, [&] { runCodeLock(game()); });
    }
    bool opened() { return state().quest(Quest::kLockOpened) == 1; }
};

// The second play ends after one click, although at the locked door a left click beside the lock
// does nothing; that is how the script tells the two doors apart.
TEST_F(CodeLockTest, TheRightCombinationOpensTheLockForGood) {
    play(clickOn(layout::lockDoor::kLock) + setWheels(3, 1, 6) + kThroughTheOpenedLock);
    EXPECT_TRUE(opened());
    EXPECT_EQ(state().objectTable[6].raidCount, 0);
    play(kAnywhere);  // from now on the closed door
    EXPECT_EQ(state().objectTable[6].raidCount, 0);
}

TEST_F(CodeLockTest, TheWheelsAreCheckedOnlyWhenAllThreeAreSet) {
    struct Case {
        const char* what;
        std::string wheels;
    };
    // Every script reaches 3, 1, 6 in the end. In the first case 1, 1, 6 is wrong and empties all
    // the wheels, so three more clicks are needed. In the fifth, the top edge of wheel B gives 1
    // and the bottom edge of wheel C gives 6, before wheel A completes the set with 3.
    const std::vector<Case> cases = {
        {"a wrong one clears the wheels", setWheels(1, 1, 6) + setWheels(3, 1, 6)},
        {"the last digit of a wheel counts", setWheel(0, 5) + setWheel(0, 3) + setWheel(2, 6) + setWheel(1, 1)},
        // A stray click taken for a digit would open the lock early and leave the script unused.
        {"between the columns nothing is set", setWheel(0, 3) + setWheel(1, 1) + clickBetween(kWheelB, kWheelC) +
                                                   setWheel(2, 6)},
        {"above and below the wheels nothing is set", setWheel(0, 3) + setWheel(1, 1) +
                                                          clickBeside(kWheelC, AreaSide::Bottom) +
                                                          clickBeside(kWheelC, AreaSide::Top) + setWheel(2, 6)},
        {"the first and last rows", clickOnEdge(kWheelB, AreaSide::Top) + clickOnEdge(kWheelC, AreaSide::Bottom) +
                                        setWheel(0, 3)},
        {"two wrong ones", setWheels(6, 6, 6) + setWheels(3, 1, 5) + setWheels(3, 1, 6)},
    };
    for (const Case& c : cases) {
        // The case before opened the lock, so both traces of that are undone before the next play.
        state().quest(Quest::kLockOpened) = 0;
        state().objectTable[6].raidCount = 200;
        play(clickOn(layout::lockDoor::kLock) + c.wheels + kThroughTheOpenedLock);
        EXPECT_TRUE(opened()) << c.what;
    }
}

// A wheel's digits are 15 rows each from row 52: a click on the last row of
// a digit and one on the first row of the next set different digits.
TEST_F(CodeLockTest, EachDigitOfAWheelEndsOnItsFifteenthRow) {
    const auto at = [](const layout::Area& wheel, int y) {
        return clickAt(layout::Point{static_cast<int16_t>(wheel.rect.centreX()), static_cast<int16_t>(y)});
    };
    // 81 is the last row of digit 2, 66 of 1, 126 of 5; one row lower they are 3, 2 and 6.
    play(clickOn(layout::lockDoor::kLock) + at(kWheelA, 81) + at(kWheelB, 67) + at(kWheelC, 126) +
         at(kWheelA, 82) + at(kWheelB, 66) + at(kWheelC, 127) + kThroughTheOpenedLock);
    EXPECT_TRUE(opened());
}

// Opened, the lock's two images rise from the bottom row over the right
// half, one row a frame, until the top of the image stands on row 11.
TEST_F(CodeLockTest, TheImagesRiseToRowEleven) {
    writePlainPicture(layout::lockOpened::kPicture.file, 50);
    writePicture(layout::lockOpenedImages::kPicture.file, [](int x, int y) { return static_cast<uint8_t>(x < 160 ? 100 + y % 100 : 210); });
    play(clickOn(layout::lockDoor::kLock) + setWheels(3, 1, 6) + kThroughTheOpenedLock);
    ASSERT_EQ(presses().size(), 7u);
    const auto shown = [&](size_t press, int x, int y) { return presses()[press][y * kScreenWidth + x]; };
    for (const size_t press : {5u, 6u}) {  // the clicks after each image has risen
        const bool first = press == 5;
        EXPECT_EQ(shown(press, 100, 100), 50);  // the left half keeps the background
        EXPECT_EQ(shown(press, 200, 10), 50);   // above the image
        EXPECT_EQ(shown(press, 200, 11), first ? 100 : 210);
        EXPECT_EQ(shown(press, 200, 199), first ? 100 + 188 % 100 : 210);
    }
}

// A wheel set to d shows the 20 x 16 marker from (0, 183) of the panel at
// row 15 d + 37 of its column (x 205, 229, 253); only the upper 180 rows
// of the panel reach the screen, so the marker's own place never shows.
TEST_F(CodeLockTest, EachWheelShowsItsMarkerAtItsDigit) {
    writePlainPicture(layout::lockDoor::kPicture.file, 20);
    writePicture(layout::lockPanel::kPicture.file, [](int x, int y) -> uint8_t { return x < 20 && y >= 183 && y < 199 ? 77 : 30; });
    play(clickOn(layout::lockDoor::kLock) + setWheel(0, 3) + setWheel(2, 6) + rightClick());
    play(clickOn(layout::lockDoor::kLock) + setWheel(1, 1) + rightClick());
    ASSERT_EQ(presses().size(), 7u);
    const auto shown = [&](size_t press, int x, int y) { return presses()[press][y * kScreenWidth + x]; };
    EXPECT_EQ(shown(1, 205, 82), 30);  // nothing set yet
    EXPECT_EQ(shown(1, 229, 37), 30);  // nor above the first digit
    EXPECT_EQ(shown(6, 229, 52), 77);  // digit 1
    EXPECT_EQ(shown(6, 248, 67), 77);
    EXPECT_EQ(shown(2, 205, 82), 77);
    EXPECT_EQ(shown(2, 224, 97), 77);
    EXPECT_EQ(shown(2, 204, 82), 30);
    EXPECT_EQ(shown(2, 205, 81), 30);
    EXPECT_EQ(shown(2, 225, 97), 30);
    EXPECT_EQ(shown(2, 224, 98), 30);
    EXPECT_EQ(shown(3, 253, 127), 77);
    EXPECT_EQ(shown(3, 272, 142), 77);
    EXPECT_EQ(shown(3, 273, 142), 30);
    EXPECT_EQ(shown(3, 205, 82), 77);
    EXPECT_EQ(shown(3, 5, 185), 20);  // the door's picture below row 180
}

// Three visits, each ended by its right click. Over wheel C or the lock the right button still
// leaves, and does not act on what lies under it.
TEST_F(CodeLockTest, TheRightButtonLeavesAtOnce) {
    play(rightClick());  // at the door
    play(clickOn(layout::lockDoor::kLock) + setWheel(0, 3) + setWheel(1, 1) + rightClickOn(kWheelC));  // in the panel
    play(clickAnywhere() + rightClickOn(layout::lockDoor::kLock));  // other clicks at the door do nothing
    EXPECT_FALSE(opened());
    EXPECT_EQ(state().objectTable[6].raidCount, 200);
}

// The lock's dungeon may stand in any slot of the object table; a slot past
// its end (only a damaged game holds one) shows the closed door.
TEST_F(CodeLockTest, TheLockOpensInTheFirstAndLastSlotsToo) {
    for (const int slot : {1, kObjectCount - 1}) {
        placeObject(state(), slot, Kind::kDungeon, 40, 40, 37, "VERLIES").raidCount = 200;
        state().currentObject = static_cast<int16_t>(slot);
        state().quest(Quest::kLockOpened) = 0;
        play(clickOn(layout::lockDoor::kLock) + setWheels(3, 1, 6) + kThroughTheOpenedLock);
        EXPECT_TRUE(opened()) << slot;
        EXPECT_EQ(state().objectTable[slot].raidCount, 0) << slot;
    }
    state().quest(Quest::kLockOpened) = 0;
    state().currentObject = kObjectCount;
    play(kAnywhere);
    EXPECT_FALSE(opened());
}

TEST_F(CodeLockTest, DungeonsWithoutTheLockShowAClosedDoor) {
    state().currentObject = 7;
    play(kAnywhere);
    EXPECT_FALSE(opened());
}

TEST_F(CodeLockTest, MissingDigitsAreDrawnAnew) {
    const uint32_t seed = seedGiving({{6, 5}, {6, 0}, {6, 2}});
    game().random.seed(seed);
    setDigits(4, 0, 2);
    play(rightClick());
    EXPECT_EQ(state().secretDigit(0), 6);  // all three anew
    EXPECT_EQ(state().secretDigit(1), 1);
    EXPECT_EQ(state().secretDigit(2), 3);
    play(rightClick());  // all there: none drawn
    EXPECT_TRUE(drewExactly(game().random, seed, 3));
    // Whichever digit is missing.
    for (const int missing : {0, 2}) {
        game().random.seed(seed);
        setDigits(missing == 0 ? 0 : 4, 5, missing == 2 ? 0 : 2);
        play(rightClick());
        EXPECT_EQ(state().secretDigit(1), 1) << missing;
    }
}

// Each digit is drawn from 1..6, all six coming up.
TEST_F(CodeLockTest, TheDrawnDigitsRunFromOneToSix) {
    std::vector<int> seen(8, 0);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        game().random.seed(seed);
        setDigits(0, 0, 0);
        play(rightClick());
        for (int k = 0; k < 3; ++k) ++seen[std::min(state().secretDigit(k), uint8_t{7})];
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[7], 0);
    for (int digit = 1; digit <= 6; ++digit) EXPECT_GT(seen[digit], 0) << digit;
}

class DigitPlaceTest : public CodeLockTest {
protected:
    void visit(int extra, const std::string& lines, int record = 9) {
        placeObject(state(), record, Kind::kDigitPlace, 20, 20, 7).extra = static_cast<uint16_t>(extra);
        state().currentObject = static_cast<uint16_t>(record);
        playScene(platform(), lines, [&] { runDigitPlace(game()); });
    }
    // Whether the screen at a press holds the place's three lines alone, telling this digit.
    bool told(size_t press, const std::string& digit) {
        return presses()[press] == typedAlone({{"ICH SAGE DIR", 150},
                                               {"DA SIND VIELE TASTEN", 160},
                                               {"NIMM DIE " + digit + ". DAVON", 170}});
    }
};

TEST_F(DigitPlaceTest, EachPlaceTellsItsDigit) {
    state().quest(Quest::kShieldDown) = 1;  // the flags beside the digits tell nothing
    state().quest(Quest::kLockOpened) = 1;
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "3"}, {2, "1"}, {3, "6"}, {0, "0"}, {5, "0"}, {300, "0"},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        visit(cases[k].first, kAnywhere);
        ASSERT_EQ(presses().size(), k + 1);
        EXPECT_TRUE(told(k, cases[k].second))
            << "extra " << cases[k].first;
    }
    // A place in the table's first or last record tells its digit too.
    for (const int record : {1, kObjectCount - 1}) {
        visit(2, kAnywhere, record);
        EXPECT_TRUE(presses().back() == typedAlone({{"ICH SAGE DIR", 150},
                                                    {"DA SIND VIELE TASTEN", 160},
                                                    {"NIMM DIE 1. DAVON", 170}}))
            << "record " << record;
    }
}

// The place may stand in any slot of the object table; a slot past its end
// (only a damaged game holds one) tells 0.
TEST_F(DigitPlaceTest, FirstAndLastSlotsTellTheirDigit) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "1"}, {kObjectCount - 1, "1"}, {kObjectCount, "0"}};
    for (size_t k = 0; k < cases.size(); ++k) {
        const int slot = cases[k].first;
        if (slot < kObjectCount) placeObject(state(), slot, Kind::kDigitPlace, 20, 20, 7).extra = 2;
        state().currentObject = static_cast<int16_t>(slot);
        playScene(platform(), kAnywhere, [&] { runDigitPlace(game()); });
        ASSERT_EQ(presses().size(), k + 1);
        EXPECT_TRUE(told(k, cases[k].second))
            << "slot " << slot;
    }
}

// A crystal costs 80,000 chips: 200,000 leaves 120,000, exactly 80,000 leaves 0, and 79,999 buys
// nothing. In the last case the click above the button is ignored and the refusal leaves chips and
// crystals alone.
TEST_F(DigitPlaceTest, TheCrystalTraderSellsOneCrystalAVisit) {
    using namespace layout::crystalTrader;
    struct Case {
        int32_t chips;
        int crystals;
        std::string lines;
        int32_t chipsAfter;
        int crystalsAfter;
    };
    const std::vector<Case> cases = {
        {200000, 2, kAnywhere + clickOn(kBuy), 120000, 3},
        {80000, 0, kAnywhere + clickOn(kBuy), 0, 1},
        {79999, 0, kAnywhere + clickOn(kBuy), 79999, 0},  // too few chips: nothing
        {500000, 1, kAnywhere + clickBeside(kBuy, AreaSide::Top) + clickOn(kNo) + kAnywhere, 500000, 1},
    };
    for (const Case& c : cases) {
        state().chips = c.chips;
        state().crystals() = static_cast<int16_t>(c.crystals);
        visit(4, c.lines);
        EXPECT_EQ(state().chips, c.chipsAfter) << c.chips;
        EXPECT_EQ(state().crystals(), c.crystalsAfter) << c.chips;
    }

    // The offer shows the purse as it was.
    ASSERT_GE(presses().size(), 2u);
    // Builds the expected page from the first case's amounts before the purchase, 2 crystals and
    // 200,000 chips. Press 1 is the click on buy, and comparing the whole page also rules out
    // anything drawn beside these words.
    clearPage(game(), 0, kScreenPage);
    drawText(game(), kScreenPage, "KRISTALLE", 10, 180, 255, kTransparent);
    drawText(game(), kScreenPage, "CHIPS", 10, 190, 255, kTransparent);
    drawText(game(), kScreenPage, "2", 70, 180, 255, kTransparent);
    drawText(game(), kScreenPage, "200000", 70, 190, 255, kTransparent);
    EXPECT_EQ(std::memcmp(presses()[1].data(), game().page(kScreenPage), kPageSize), 0);
}

// The door waits, the cursor shown, on its lock; the panel on its three
// wheels, and after the third a pause of 400 ms before the check: a wrong
// combination starts the panel over, the right one opens the lock: its two
// pictures with a pause of 500 ms between, then the two halves of page 1
// (189 rows high at their last frame) rising over page 2 at column 160 from
// row 199 until row 10, and the overworld's pictures back in pages 1 and 2.
TEST_F(CodeLockTest, TheLockOpensThroughItsPicturesInOrder) {
    platform().startTrace();
    play(clickOn(layout::lockDoor::kLock) + setWheels(1, 1, 6) + setWheels(3, 1, 6) + kThroughTheOpenedLock);
    const SceneTrace atTheDoor = {trace::cursorShown(), waitOn({layout::lockDoor::kLock}), trace::cursorHidden()};
    const SceneTrace atAWheel = {trace::cursorShown(), waitOn({kWheelA, kWheelB, kWheelC}), trace::cursorHidden()};
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        joined({enteringPicture(layout::lockDoor::kPicture.file), {trace::dissolve(kScenePage)}, atTheDoor,
                                {trace::picture(layout::lockPanel::kPicture.file, kScenePage, false)}, atAWheel, atAWheel, atAWheel,
                                {trace::pause(400)}, atAWheel, atAWheel, atAWheel,
                                {trace::pause(400), trace::wipe(0, 5), trace::picture(layout::lockOpened::kOpening.file, kScenePage, true),
                                 trace::paletteApplied(), trace::dissolve(kScenePage), trace::pause(500),
                                 trace::picture(layout::lockOpened::kOpened.file, kScenePage, false), trace::dissolve(kScenePage),
                                 trace::wait(), trace::picture(layout::lockOpened::kPicture.file, kTerrainPage, false),
                                 trace::picture(layout::lockOpenedImages::kPicture.file, kFramePage, false),
                                 trace::rise(0, 0, 160, 189, kTerrainPage, 160, 199, 10, 1), trace::wait(),
                                 trace::rise(160, 0, 160, 189, kTerrainPage, 160, 199, 10, 1), trace::wait(),
                                 trace::picture(layout::frame::kPicture.file, kFramePage, false),
                                 trace::picture(layout::terrainSheet::kPicture.file, kTerrainPage, false)},
                                leaving()})));
}

// Refusals: a dungeon without the lock shows its closed door for one click;
// the right button leaves the door at once.
TEST_F(CodeLockTest, TheClosedDoorAndTheWayBackShowOnlyTheirPicture) {
    state().currentObject = 7;
    platform().startTrace();
    play(kAnywhere);
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({enteringPicture(layout::lockDoor::kNoLock.file), {trace::dissolve(kScenePage), trace::wait()},
                                leaving()})));
    state().currentObject = 6;
    platform().startTrace();
    play(rightClick());
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({enteringPicture(layout::lockDoor::kPicture.file),
                                {trace::dissolve(kScenePage), waitOn({layout::lockDoor::kLock})}, leaving()})));
}

// A digit place types its three lines centred at rows 150, 160 and 170 on
// its picture, and waits for one click.
TEST_F(DigitPlaceTest, ThePlaceTypesItsThreeLinesOnItsPicture) {
    platform().startTrace();
    visit(3, kAnywhere);
    EXPECT_TRUE(traceIs(withoutCursor(platform().sceneTrace()),
                        joined({enteringPicture(layout::digitPlace::kPicture.file),
                                {trace::dissolve(kScenePage), typedCentred("ICH SAGE DIR", 150, 255),
                                 typedCentred("DA SIND VIELE TASTEN", 160, 255),
                                 typedCentred("NIMM DIE 6. DAVON", 170, 255), trace::wait()},
                                leaving()})));
}

}  // namespace
