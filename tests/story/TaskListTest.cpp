/*
 * Sets story flags, plays the task list scene and checks which tasks and "OKAY" marks appear and
 * at which heights. The finished page is compared with rows drawn alone, and the recorded trace
 * with the expected steps; the last test asks currentTask() for the same texts. State changes add
 * up within a test, so later expectations build on earlier ones unless the state is reset.
 */
#include "scenes/story/TaskList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceMatch.h"

namespace {

using namespace layout::taskList;

// Indexed by task number; entry 0 is null because task 0 stands for a mark alone. The leading
// blank keeps one-digit numbers in line with "10."
const char* const kTask[] = {
    nullptr,
    " 1. SUCHE DAS SCHLOSS DER PANTRA AUF",
    " 2. HILF DER PANTRA IM KAMPF GEGEN SALAN",
    " 3. UND FUEHRE IHRE AUFTRAEGE AUS",
    " 4. STELLE EINEN WAFFENSTILLSTAND HER",
    " 5. LEHRE DEM <NEUTRALEN> RESPEKT",
    " 6. BESORGE DIR EINE GUTE TARNUNG",
    " 7. FINDE UND BEFREIE PANTRA AUS DEM VERLIES",
    " 8. VERNICHTE ALLE SALANEINHEITEN",
    " 9. FINDE UND ZERSTOERE ALLE SCHILDGENERATOREN",
    "10. FINDE UND BEKAEMPFE DAS SCHLOSS DES SALANS",
};

struct Row {
    int task;  // 0: only "OKAY" on this row
    int y;
    bool okay;
};

class TaskListTest : public SceneFixture {
protected:
    // No Salan units left counts as task 8 done, so five are set; tests that want the mark put 0.
    TaskListTest() { game().state.salanUnitCount = 5; }
    GameState& state() { return game().state; }

    // The list as drawn on the scene's page, against the rows drawn alone.
    void expectRows(const std::vector<Row>& rows, const std::string& what) {
        // Also removes the rows of an earlier call in the same test.
        clearPage(game(), 0, kScenePage);  // no picture: the list is drawn on black
        playScene(platform(), clickAnywhere(), [&] { showTaskList(game()); });
        // The whole page is compared, so a row too many fails as well as a missing one.
        const bool same = drawnAs(kScenePage, {0, 0, 319, 199}, [&](int page) {
            for (const Row& row : rows) {
                if (row.task) drawText(game(), page, kTask[row.task], kTextX, row.y, 255, kTransparent);
                if (row.okay) drawText(game(), page, "OKAY", kOkayX, row.y, 255, kTransparent);
            }
        });
        EXPECT_TRUE(same) << what;
    }
};

TEST_F(TaskListTest, BeforeTheFirstOrderOnlyTheFirstTaskShows) {
    expectRows({{1, 40, false}}, "a new game");
}

// Rows step by 10 from 40. With tasks 2 and 3 not given, one empty line at 50 stands for them and
// the truce is at 60, against 70 in the next test.
TEST_F(TaskListTest, TheTruceTaskAloneKeepsItsRowBelowAnEmptyLine) {
    state().known(Known::kSecondOrder) = 1;
    expectRows({{1, 40, false}, {4, 60, false}}, "knownFlags 42 alone");
}

TEST_F(TaskListTest, TasksAreNeverRenumberedAndABlankLinePartsTheRescue) {
    state().known(Known::kCastleVisited) = 1;
    state().known(Known::kHired) = 1;
    state().known(Known::kSecondOrder) = 1;
    // Being hired gives tasks 2 and 3, the second order gives 4, and this stage marks 4 and gives
    // 5.
    state().setStage(PantraStage::kRespect);
    expectRows({{1, 40, true}, {2, 50, false}, {3, 60, false}, {4, 70, true}, {5, 80, false}}, "the truce made");

    // The rescue marks 2, 3 and 5 and adds 6 to 10; the blank line falls at 90, so they start at
    // 100. The open lock marks 7.
    state().setStage(Rescue::kReceived);
    state().quest(Quest::kLockOpened) = 1;
    expectRows({{1, 40, true},
                {2, 50, true},
                {3, 60, true},
                {4, 70, true},
                {5, 80, true},
                {6, 100, false},
                {7, 110, true},
                {8, 120, false},
                {9, 130, false},
                {10, 140, false}},
               "Pantra freed");

    // The mask marks 6, the absence of units 8, the lowered shield 9; task 10 stays unmarked.
    state().known(Known::kMaskHandedOver) = 1;
    state().salanUnitCount = 0;
    state().quest(Quest::kShieldDown) = 1;
    expectRows({{1, 40, true},
                {2, 50, true},
                {3, 60, true},
                {4, 70, true},
                {5, 80, true},
                {6, 100, true},
                {7, 110, true},
                {8, 120, true},
                {9, 130, true},
                {10, 140, false}},
               "all but the last");
}

// Marks follow the story bytes even where a row is not given: the rescue
// marks the truce's row when the truce task itself was never shown.
TEST_F(TaskListTest, MarksFollowTheStoryBytesRowByRow) {
    // Only the rescue is set: task 1 at 40, the truce's mark alone at 60, a blank line at 70, and
    // the rescue tasks from 80.
    state().setStage(Rescue::kCastleBeaten);
    expectRows({{1, 40, false},
                {0, 60, true},
                {6, 80, false},
                {7, 90, false},
                {8, 100, false},
                {9, 110, false},
                {10, 120, false}},
               "rescued without the truce");
}

TEST_F(TaskListTest, ThePaletteComesBack) {
    writePlainPicture(layout::taskList::kPicture.file, 3, 40);
    const Palette before = game().screen.palette;
    playScene(platform(), clickAnywhere(), [&] { showTaskList(game()); });
    EXPECT_EQ(game().screen.palette, before);
    // Colour 3 on the page proves the picture was loaded; without that an unchanged palette would
    // show nothing.
    EXPECT_EQ(pixel(kScenePage, 0, 0), 3);
}

// The whole scene: the list is written on the picture's page, dissolved in,
// and the click wipes it away with the palette brought back.
TEST_F(TaskListTest, TheListIsDrawnOnItsPictureAndDissolvedIn) {
    state().known(Known::kCastleVisited) = 1;
    platform().startTrace();
    playScene(platform(), clickAnywhere(), [&] { showTaskList(game()); });
    // Cursor events are left out, since the order of the scene's own steps is what counts: the
    // palette is saved before the picture is read and restored after the last wipe.
    EXPECT_TRUE(traceIs(without(platform().sceneTrace(), {TraceKind::CursorShown, TraceKind::CursorHidden}),
                        {trace::paletteSaved(), trace::wipe(0, 5), trace::picture(layout::taskList::kPicture.file, kScenePage, true),
                         trace::paletteApplied(), trace::drawn(kTask[1], kScenePage, 10, 40, 255),
                         trace::drawn("OKAY", kScenePage, 280, 40, 255), trace::dissolve(kScenePage), trace::wait(),
                         trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied()}));
}

// Each row's condition on both sides of its value: the texts written and
// their rows ("OKAY" as task 0).
TEST_F(TaskListTest, EachRowAndMarkAppearsExactlyAtItsStoryByte) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> set;
        std::vector<std::pair<int, int>> rows;  // task (0: "OKAY"), y
    };
    // Captures by copy, because the returned function is called after the arguments are gone.
    const auto known = [](Known flag, uint8_t value) { return [=](GameState& s) { s.known(flag) = value; }; };
    const auto stage = [](auto value) { return [=](GameState& s) { s.setStage(value); }; };
    const std::vector<std::pair<int, int>> rescued = {{1, 40}, {0, 60}, {6, 80}, {7, 90}, {8, 100}, {9, 110}, {10, 120}};
    // Puts the mark directly after its task, the order in which the trace records it: withOkay(8)
    // yields {8, 100}, {0, 100}, {9, 110}.
    const auto withOkay = [&](int task) {
        std::vector<std::pair<int, int>> rows;
        for (const auto& row : rescued) {
            rows.push_back(row);
            if (row.first == task) rows.push_back({0, row.second});
        }
        return rows;
    };
    // A flag at 1 changes the list and the same flag at 2 does not, so each flag's condition is
    // equality with 1, not merely non-zero. The stages are tried at 3 and 4, the units at 0 and 1.
    const Case cases[] = {
        {"castle visited 1", known(Known::kCastleVisited, 1), {{1, 40}, {0, 40}}},
        {"castle visited 2", known(Known::kCastleVisited, 2), {{1, 40}}},
        {"hired 1", known(Known::kHired, 1), {{1, 40}, {2, 50}, {3, 60}}},
        {"hired 2", known(Known::kHired, 2), {{1, 40}}},
        {"second order 1", known(Known::kSecondOrder, 1), {{1, 40}, {4, 60}}},
        {"second order 2", known(Known::kSecondOrder, 2), {{1, 40}}},
        {"stage 3", stage(PantraStage::kSupport), {{1, 40}}},
        {"stage 4", stage(PantraStage::kRespect), {{1, 40}, {0, 60}, {5, 70}}},
        {"rescue 1", stage(Rescue::kCastleBeaten), rescued},
        {"mask 1", [](GameState& s) { s.setStage(Rescue::kCastleBeaten), s.known(Known::kMaskHandedOver) = 1; },
         withOkay(6)},
        {"mask 2", [](GameState& s) { s.setStage(Rescue::kCastleBeaten), s.known(Known::kMaskHandedOver) = 2; },
         rescued},
        {"lock 1", [](GameState& s) { s.setStage(Rescue::kCastleBeaten), s.quest(Quest::kLockOpened) = 1; },
         withOkay(7)},
        {"lock 2", [](GameState& s) { s.setStage(Rescue::kCastleBeaten), s.quest(Quest::kLockOpened) = 2; },
         rescued},
        {"no Salan unit", [](GameState& s) { s.setStage(Rescue::kCastleBeaten), s.salanUnitCount = 0; }, withOkay(8)},
        {"one Salan unit", [](GameState& s) { s.setStage(Rescue::kCastleBeaten), s.salanUnitCount = 1; }, rescued},
        {"shield 1", [](GameState& s) { s.setStage(Rescue::kCastleBeaten), s.quest(Quest::kShieldDown) = 1; },
         withOkay(9)},
        {"shield 2", [](GameState& s) { s.setStage(Rescue::kCastleBeaten), s.quest(Quest::kShieldDown) = 2; },
         rescued},
    };
    for (const Case& c : cases) {
        // A fresh state keeps one case from leaking into the next; it also drops the constructor's
        // five units, so they are set again.
        state() = GameState{};
        state().salanUnitCount = 5;
        c.set(state());
        platform().startTrace();
        playScene(platform(), clickAnywhere(), [&] { showTaskList(game()); });
        SceneTrace expected;
        for (const auto& [task, y] : c.rows)
            expected.push_back(task ? trace::drawn(kTask[task], kScenePage, 10, y, 255)
                                    : trace::drawn("OKAY", kScenePage, 280, y, 255));
        // Only the texts are kept from the trace, so wipes, palette steps and waits do not matter
        // here.
        EXPECT_TRUE(traceIs(only(platform().sceneTrace(), {TraceKind::Text}), expected)) << c.what;
    }
}

}  // namespace

namespace {

// The help page's task at hand: the first task given and not done, or the
// last one given while all of them are.
TEST_F(TaskListTest, TheTaskAtHandIsTheFirstGivenAndNotDone) {
    // The cases build on one another. After the castle, task 1 is done but is the last one given,
    // so it remains the answer. Hiring gives 2 and 3, neither done, hence 2. With the rescue those
    // count as done and 6 comes up, then 7 once the mask is handed over.
    const struct {
        const char* what;
        std::function<void(GameState&)> progress;
        int task;
    } cases[] = {
        {"a new game", [](GameState&) {}, 1},
        {"the castle found", [](GameState& s) { s.known(Known::kCastleVisited) = 1; }, 1},
        {"hired", [](GameState& s) { s.known(Known::kHired) = 1; }, 2},
        {"rescued", [](GameState& s) { s.setStage(Rescue::kCastleBeaten); }, 6},
        {"the mask handed over", [](GameState& s) { s.known(Known::kMaskHandedOver) = 1; }, 7},
        {"the lock open, no Salan left, the shield down",
         [](GameState& s) {
             // Tasks 7, 8 and 9 are finished together here, which leaves 10.
             s.quest(Quest::kLockOpened) = 1;
             s.salanUnitCount = 0;
             s.quest(Quest::kShieldDown) = 1;
         },
         10},
    };
    GameState& progressed = state();
    for (const auto& c : cases) {
        c.progress(progressed);
        EXPECT_STREQ(currentTask(progressed), kTask[c.task]) << c.what;
    }
}

}  // namespace
