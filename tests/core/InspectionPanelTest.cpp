#include "frame/InspectionPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/HandWorld.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"

namespace {

using InspectionPanelTest = GameFixture;
namespace inspect = layout::inspectionBox;

std::vector<int> listed(const InspectionList& list) {
    return std::vector<int>(list.entries.begin() + 1, list.entries.begin() + list.count);
}

TEST_F(InspectionPanelTest, PassesListKindsInTheirOrderAndHideTheUnknown) {
    GameState& state = game().state;
    placeObject(state, 1, 3, 1, 1, 3);                     // town: always
    placeObject(state, 2, Kind::kSalanUnit, 2, 1, 30);     // unit, unknown: hidden
    placeObject(state, 3, Kind::kSalanUnit, 3, 1, 30).known = 1;
    placeObject(state, 4, Kind::kCastle, 4, 1, 24);        // castle: always
    placeObject(state, 5, Kind::kPantraCastle, 5, 1, 22);
    placeObject(state, 6, Kind::kEnemyCamp, 6, 1, 31).known = 1;
    placeObject(state, 7, Kind::kFightingGang, 7, 1, 40).known = 1;
    placeObject(state, 8, Kind::kTalkingGang, 8, 1, 40).known = 1;
    placeObject(state, 9, Kind::kPerson, 9, 1, 41);
    placeObject(state, 10, Kind::kSalanOwnCastle, 10, 1, 34);
    placeObject(state, 11, Kind::kDigitPlace, 11, 1, 7);
    placeObject(state, 12, 70, 12, 1, 8).known = 1;
    placeObject(state, 13, 30, 13, 1, 15).known = 1;
    placeObject(state, 14, Kind::kDungeon, 14, 1, 37).known = 1;
    placeObject(state, 15, Kind::kShieldGenerator, 15, 1, 20);  // unknown: hidden
    placeObject(state, 16, 9, 16, 1, 14);
    placeObject(state, 17, Kind::kSalanCastle, 17, 1, 32);
    placeObject(state, 18, Kind::kConqueredCamp, 18, 1, 21).known = 1;  // never listed
    placeObject(state, 0, Kind::kCastle, 19, 1, 24);                    // record 0 never either
    placeObject(state, 19, 155, 20, 1, 20).known = 1;                   // the last special place
    placeObject(state, 20, 10, 21, 1, 8).known = 1;                     // no settlement: never
    state.objectTable[11].known = 1;                                    // listed once, known or not

    const InspectionList list = buildInspectionList(state);
    EXPECT_EQ(listed(list), (std::vector<int>{5, 9, 11, 4, 10, 17, 13, 6, 7, 8, 12, 3, 14, 19, 1, 16}));
    EXPECT_EQ(list.entries[0], 0);
}

TEST_F(InspectionPanelTest, TheListEndsAtItsLimit) {
    GameState& state = game().state;
    for (int n = 1; n < kObjectCount; ++n) placeObject(state, n, 1, n % 100, 1, 1);
    EXPECT_EQ(buildInspectionList(state).count, kInspectionCountLimit);
}

TEST_F(InspectionPanelTest, RowsShowNameCellAndLabel) {
    GameState& state = game().state;
    placeObject(state, 1, Kind::kCastle, 10, 3, 24, "WALL").status = 4;
    placeObject(state, 2, Kind::kCastle, 0, 100, 24, "ZINNE").status = 5;
    placeObject(state, 3, 2, 7, 8, 2, "HAFEN");
    placeObject(state, 4, 2, 7, 9, 2, "MARKT").known = 1;
    placeObject(state, 5, Kind::kSalanUnit, 100, 0, 30, "HORDE");
    placeObject(state, 6, Kind::kDigitPlace, 1, 2, 7, "ORAKEL");
    WorldObject& longName = placeObject(state, 7, Kind::kPerson, 5, 5, 41);
    longName.name.fill('Q');  // nine letters with no end
    struct Case {
        int object;
        InspectionRow row;
    };
    const std::vector<Case> cases = {
        {1, {"WALL", "10", "3", "BURG"}},  // status 4 is neutral, but not labelled so
        {2, {"ZINNE", "0", "100", "BURG NEUTRAL"}},
        {3, {"HAFEN", "--", "--", " "}},
        {4, {"MARKT", "7", "9", " "}},
        {5, {"HORDE", "100", "0", "SALAN-EINHEIT"}},
        {6, {"ORAKEL", "1", "2", "???"}},
        {7, {"QQQQQQQQQ", "5", "5", "PERSON"}},
        {0, {"???", "--", "--", " "}},
    };
    for (const Case& c : cases) {
        const InspectionRow row = describeInspectionEntry(state, c.object);
        EXPECT_EQ(row.name, c.row.name) << c.object;
        EXPECT_EQ(row.x, c.row.x) << c.object;
        EXPECT_EQ(row.y, c.row.y) << c.object;
        EXPECT_EQ(row.label, c.row.label) << c.object;
    }
}

TEST_F(InspectionPanelTest, ScrollingKeepsTheFirstRowInTheList) {
    struct Case {
        int top, count, clickY;
        std::optional<int> next;
    };
    const int upOne = inspect::kUpOne.rect.centreY(), pageUp = inspect::kPageUp.rect.centreY();
    const int first = inspect::kFirst.rect.centreY(), last = inspect::kLast.rect.centreY();
    const int pageDown = inspect::kPageDown.rect.centreY(), downOne = inspect::kDownOne.rect.centreY();
    const std::vector<Case> cases = {
        {1, 30, upOne, 1},   {2, 30, upOne, 1},   {5, 30, upOne, 4},  // up one
        {7, 30, pageUp, 2},   {6, 30, pageUp, 1},         // page up
        {20, 30, first, 1},                               // first
        {1, 30, last, 24},  {1, 4, last, 1},              // last; a short list stays at 1
        {1, 30, pageDown, 6},   {22, 30, pageDown, 27}, {24, 30, pageDown, 24},  // page down may pass the last
        {23, 30, downOne, 24}, {24, 30, downOne, 24},     // down one
        // Between two buttons, between first and last, below the column.
        {5, 30, inspect::kUpOne.rect.bottom + 1, std::nullopt},
        {5, 30, (inspect::kFirst.rect.bottom + inspect::kLast.rect.top) / 2, std::nullopt},
        {5, 30, inspect::kDownOne.rect.bottom + 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scrollInspection(c.top, c.count, c.clickY), c.next) << c.top << " " << c.clickY;
}

// Where the panel writes its row number and the columns of a row, and in
// which colours; every glyph is a solid block here.
TEST_F(InspectionPanelTest, RowsAreWrittenInTheirColumnsAndColours) {
    GameState& state = game().state;
    game().fontTable.fill(0x1F);
    placeObject(state, 1, Kind::kPantraCastle, 15, 10, 22, "PANTRA");
    placeObject(state, 2, 3, 20, 5, 3, "HAFEN");  // a town not yet known: "--"
    playScene(platform(), clickOn(inspect::kClose), [&] { showInspectionPanel(game()); });
    const uint8_t* screen = platform().screen();
    const auto at = [&](int x, int y) { return int(screen[y * kScreenWidth + x]); };
    EXPECT_EQ(at(24, 10), 32);  // the number of the first row shown
    struct Case {
        int y;
        int name, x, yColumn, label;  // colours at the start of each column, 0 = nothing
    };
    const Case cases[] = {
        {36, 255, 40, 40, 255},  // Pantra's castle
        {47, 255, 40, 40, 0},    // the town, its label blank
        {58, 255, 40, 40, 0},    // no third entry: "???" and "--"
        {91, 255, 40, 40, 0},    // the sixth row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(24, c.y), c.name) << c.y;
        EXPECT_EQ(at(80, c.y), c.x) << c.y;
        EXPECT_EQ(at(98, c.y), c.yColumn) << c.y;
        EXPECT_EQ(at(118, c.y), c.label) << c.y;
        EXPECT_EQ(at(24, c.y - 1), 0) << c.y;  // rows are 11 pixels apart, 8 high
    }
}

// Each drawing starts from the empty box: a row scrolled to a shorter name
// keeps nothing of the longer one; the box itself stays under the rows.
TEST_F(InspectionPanelTest, EachDrawingStartsFromTheEmptyBox) {
    rebuild(FROSTMARK_DATA_DIR, false);
    GameState& state = game().state;
    game().fontTable.fill(0x1F);  // every glyph a solid block
    placeObject(state, 1, Kind::kPantraCastle, 15, 10, 22, "PANTRA");
    placeObject(state, 2, Kind::kPerson, 16, 10, 41, "AB");
    for (int n = 3; n <= 9; ++n) placeObject(state, n, 3, n, 20, 3, "ORT");
    const uint8_t* screen = platform().screen();
    const auto at = [&](int x, int y) { return int(screen[y * kScreenWidth + x]); };
    script(clickOn(inspect::kDownOne));
    EXPECT_THROW(showInspectionPanel(game()), QuitRequested);
    const uint8_t* emptyBox = game().page(kScenePage);
    EXPECT_EQ(at(24 + 6 * 3, 36), emptyBox[36 * kScreenWidth + 24 + 6 * 3]) << "the fourth letter of PANTRA is gone";
    EXPECT_NE(at(24 + 6 * 3, 36), 255);
    EXPECT_EQ(at(24, 36), 255);
    EXPECT_GT(coloursIn(screen, inspect::kClose.rect).size(), 1u) << "the box's close button";
}

TEST_F(InspectionPanelTest, HiddenSpotFillsTheTroopsAndTheCloseButtonEnds) {
    GameState& state = game().state;
    state.partyTroops[7] = 3;
    // A click beside the scroll column and one on a scroll button, then the
    // hidden spot, then close.
    playScene(platform(),
              clickOn(inspect::kRows) + clickOn(inspect::kPageDown) + clickOn(inspect::kHiddenSpot) +
                  clickOnEdge(inspect::kClose, AreaSide::Left),  // beside the scroll column too
              [&] { showInspectionPanel(game()); });
    for (int type = 0; type < 7; ++type) EXPECT_EQ(state.partyTroops[type], 20000) << type;
    EXPECT_EQ(state.partyTroops[7], 3);
    EXPECT_FALSE(platform().cursorVisible());
}

}  // namespace

namespace {

using InspectionPanelTraceTest = GameFixture;

// One row as the panel writes it: name, column, row and label.
SceneTrace row(int y, const std::string& name, const std::string& x, const std::string& yText,
               const std::string& label) {
    return {trace::drawn(name, kComposePage, 24, y, 255), trace::drawn(x, kComposePage, 80, y, 40),
            trace::drawn(yText, kComposePage, 98, y, 40), trace::drawn(label, kComposePage, 118, y, 255)};
}

// Box 4 at (5, 5), the first row's number, six rows 11 apart from row 36,
// page 5 shown, then the wait; a click beside the scroll column waits again
// without a redraw, a scroll button redraws.
TEST_F(InspectionPanelTraceTest, TheRowsInTheirColumnsThenTheWait) {
    GameState& state = game().state;
    placeObject(state, 1, 3, 20, 5, 3, "HAFEN");  // a town not yet known
    placeObject(state, 2, Kind::kCastle, 30, 40, 22, "BURGA").status = 5;
    placeObject(state, 3, Kind::kPantraCastle, 15, 10, 22, "PANTRA");
    SceneTrace drawing = {trace::drawn("1", kComposePage, 24, 10, 32)};
    const SceneTrace rows[] = {row(36, "PANTRA", "15", "10", "PANTRA"), row(47, "BURGA", "30", "40", "BURG NEUTRAL"),
                               row(58, "HAFEN", "--", "--", " "),        row(69, "???", "--", "--", " "),
                               row(80, "???", "--", "--", " "),          row(91, "???", "--", "--", " ")};
    for (const SceneTrace& r : rows) drawing.insert(drawing.end(), r.begin(), r.end());
    drawing.push_back(trace::show(kComposePage));
    const SceneTrace wait = {trace::cursorShown(),
                             waitOn({inspect::kHiddenSpot, inspect::kClose, inspect::kUpOne, inspect::kPageUp,
                                     inspect::kFirst, inspect::kLast, inspect::kPageDown, inspect::kDownOne}),
                             trace::cursorHidden()};

    platform().startTrace();
    playScene(platform(), clickOn(inspect::kRows) + clickOn(inspect::kDownOne) + clickOn(inspect::kClose),
              [&] { showInspectionPanel(game()); });
    SceneTrace expected = {trace::box(layout::inspectionBox::kPicture.file, 5, 5), trace::show(kComposePage)};
    for (const SceneTrace& part : {drawing, wait, wait, drawing, wait})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_TRUE(traceIs(platform().sceneTrace(), expected));
}

}  // namespace
