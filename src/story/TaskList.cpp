/*
 * Builds the page of orders from the quest and knowledge flags, dissolves it in and waits for a
 * click. Nothing is stored: the list is worked out again from the state at each call. One running
 * y carries the layout, so the order of the blocks and their steps decides which row a text or its
 * OKAY lands on.
 */
#include "story/TaskList.h"

#include "core/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::taskList;


void drawOkay(Game& game, int y) { drawText(game, kScenePage, "OKAY", kOkayX, y, kWhite, kTransparent); }

// Pass done as false when the OKAY depends on a later block, as tasks 4 and 5 do.
void drawTask(Game& game, const char* text, int y, bool done) {
    drawText(game, kScenePage, text, kTextX, y, kWhite, kTransparent);
    if (done) drawOkay(game, y);
}

}  // namespace

// Tasks not yet given leave their line empty, so a task keeps its number and
// its row; a blank line parts the tasks before the rescue from those after.
void showTaskList(Game& game) {
    const GameState& state = game.state;
    const bool rescued = state.quest(Quest::kRescue) != 0;
    const bool truceMade = state.quest(Quest::kPantraStage) > 3;
    enterScenePicture(game, "EISK150.MCP");

    int y = kFirstRow;
    drawTask(game, " 1. SUCHE DAS SCHLOSS DER PANTRA AUF", y, state.known(Known::kCastleVisited) == 1);
    y += kRowPitch;
    if (state.known(Known::kHired) == 1) {
        // Tasks 2 and 3 have no flags of their own; the rescue closes both.
        drawTask(game, " 2. HILF DER PANTRA IM KAMPF GEGEN SALAN", y, rescued);
        y += kRowPitch;
        drawTask(game, " 3. UND FUEHRE IHRE AUFTRAEGE AUS", y, rescued);
    }
    y += kRowPitch;
    // y stays on this row, so that the next block can still put the OKAY beside task 4.
    if (state.known(Known::kSecondOrder) == 1) drawTask(game, " 4. STELLE EINEN WAFFENSTILLSTAND HER", y, false);
    if (truceMade) {
        drawOkay(game, y);
        y += kRowPitch;
        drawTask(game, " 5. LEHRE DEM <NEUTRALEN> RESPEKT", y, false);
    }
    if (rescued) {
        // Marks the row y was left on, task 5 once the truce is made. The double step then skips
        // one row: task 5 on row 4 puts task 6 on row 6, counted from 0.
        drawOkay(game, y);
        y += 2 * kRowPitch;
        drawTask(game, " 6. BESORGE DIR EINE GUTE TARNUNG", y, state.known(Known::kMaskHandedOver) == 1);
        y += kRowPitch;
        drawTask(game, " 7. FINDE UND BEFREIE PANTRA AUS DEM VERLIES", y, state.quest(Quest::kLockOpened) == 1);
        y += kRowPitch;
        // Read from the live unit count, not from a flag.
        drawTask(game, " 8. VERNICHTE ALLE SALANEINHEITEN", y, state.salanUnitCount == 0);
        y += kRowPitch;
        drawTask(game, " 9. FINDE UND ZERSTOERE ALLE SCHILDGENERATOREN", y, state.quest(Quest::kShieldDown) == 1);
        y += kRowPitch;
        drawTask(game, "10. FINDE UND BEKAEMPFE DAS SCHLOSS DES SALANS", y, false);
    }

    dissolveToScreen(game, kScenePage);
    waitForSceneClick(game, {});
    leaveScenePicture(game);
}
