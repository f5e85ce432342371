/*
 * Derives the ten tasks from the game's story flags and draws them as a list. taskRows is the one
 * place where a task's given and done marks are decided; currentTask and showTaskList both read
 * its result, so they cannot disagree about the flags. Nothing is stored between calls, and the
 * rows are worked out anew from the state each time.
 */
#include "scenes/story/TaskList.h"

#include "ground/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::taskList;


void drawOkay(Game& game, int y) { drawText(game, kScenePage, "OKAY", kOkayX, y, kWhite, kTransparent); }

void drawTask(Game& game, const TaskRow& row, int y) {
    drawText(game, kScenePage, row.text, kTextX, y, kWhite, kTransparent);
    if (row.done) drawOkay(game, y);
}

}  // namespace

// The same flag often closes one task and opens the next: the truce marks row 4 done and shows row
// 5, and the rescue marks rows 2, 3 and 5 done and shows rows 6 to 10. Row 1 is always shown, and
// row 10 is never marked done.
std::array<TaskRow, 10> taskRows(const GameState& state) {
    const bool rescued = state.stage<Rescue>() != Rescue::kNotYet;
    const bool hired = state.known(Known::kHired) == 1;
    const bool truceMade = state.stage<PantraStage>() > PantraStage::kSupport;
    return {{
        {" 1. SUCHE DAS SCHLOSS DER PANTRA AUF", true, state.known(Known::kCastleVisited) == 1},
        {" 2. HILF DER PANTRA IM KAMPF GEGEN SALAN", hired, rescued},
        {" 3. UND FUEHRE IHRE AUFTRAEGE AUS", hired, rescued},
        {" 4. STELLE EINEN WAFFENSTILLSTAND HER", state.known(Known::kSecondOrder) == 1, truceMade},
        {" 5. LEHRE DEM <NEUTRALEN> RESPEKT", truceMade, rescued},
        {" 6. BESORGE DIR EINE GUTE TARNUNG", rescued, state.known(Known::kMaskHandedOver) == 1},
        {" 7. FINDE UND BEFREIE PANTRA AUS DEM VERLIES", rescued, state.quest(Quest::kLockOpened) == 1},
        {" 8. VERNICHTE ALLE SALANEINHEITEN", rescued, state.salanUnitCount == 0},
        {" 9. FINDE UND ZERSTOERE ALLE SCHILDGENERATOREN", rescued, state.quest(Quest::kShieldDown) == 1},
        {"10. FINDE UND BEKAEMPFE DAS SCHLOSS DES SALANS", rescued, false},
    }};
}

// With only the castle visited, row 1 is done and the others are hidden, so row 1's words are
// returned again. After the rescue the loop always finds an open task, since row 10 is shown and
// stays undone.
const char* currentTask(const GameState& state) {
    const std::array<TaskRow, 10> rows = taskRows(state);
    const char* lastGiven = rows.front().text;
    for (const TaskRow& row : rows) {
        if (!row.shown) continue;
        if (!row.done) return row.text;
        lastGiven = row.text;
    }
    return lastGiven;
}

// Tasks not yet given leave their line empty, so a task keeps its number and
// its row; a blank line parts the tasks before the rescue from those after.
// Row 4's mark comes with row 5 and row 5's with row 6, as the rows appear.
void showTaskList(Game& game) {
    const GameState& state = game.state;
    const std::array<TaskRow, 10> rows = taskRows(state);
    enterScenePicture(game, layout::taskList::kPicture);

    int y = kFirstRow;
    drawTask(game, rows[0], y);
    y += kRowPitch;
    if (rows[1].shown) {
        drawTask(game, rows[1], y);
        y += kRowPitch;
        drawTask(game, rows[2], y);
    }
    y += kRowPitch;
    // Passed on with done set to false, so that drawTask writes no mark; the row's own done flag
    // is not used here.
    if (rows[3].shown) drawTask(game, {rows[3].text, true, false}, y);
    if (rows[4].shown) {
        // At this point y still stands on row 4's line, so the mark must be drawn before y moves
        // on.
        drawOkay(game, y);
        y += kRowPitch;
        drawTask(game, {rows[4].text, true, false}, y);
    }
    if (rows[5].shown) {
        drawOkay(game, y);
        // Two pitches instead of one leave the blank line between the two groups.
        y += 2 * kRowPitch;
        // Rows 6 to 10 are shown by the same flag, so the test of row 6 above covers them all.
        for (int row = 5; row < 10; ++row) {
            if (row > 5) y += kRowPitch;
            drawTask(game, rows[row], y);
        }
    }

    dissolveToScreen(game, kScenePage);
    waitForSceneClick(game, {});
    leaveScenePicture(game);
}
