/*
 * Shows the options box, waits until a click lands in its button row, and changes the map view or
 * the fog setting in the game state. One such click ends the panel, so changing both takes two
 * visits.
 */
#include "core/OptionsPanel.h"

#include "core/ClickArea.h"
#include "core/Overworld.h"
#include "core/SceneFrame.h"
#include "screen/Input.h"

namespace {

// The three buttons below fill this row from x 55 to 237, so a row click on neither of the first
// two is the close button and changes nothing.
constexpr ClickArea kButtonRow{55, 108, 237, 125};
constexpr ClickArea kViewButton{55, 108, 121, 125};
constexpr ClickArea kFogButton{122, 108, 177, 125};
constexpr ClickArea kCloseOptions{178, 108, 237, 125};

}  // namespace

void runOptionsPanel(Game& game) {
    showBox(game, 60, 20, 20);
    outlineClickAreas(game, 0, {kViewButton, kFogButton, kCloseOptions});
    do {
        showMouse(game);
        waitForClick(game);
        hideMouse(game);
    } while (!clickedIn(game, kButtonRow));
    GameState& state = game.state;
    if (clickedIn(game, kViewButton)) {
        // Seven columns mean the normal view. The window's origin shifts by one cell with each
        // switch so that the party's cell stays in place on the screen.
        if (state.viewCols == 7) {
            setCloseView(state);
            ++state.viewX;
            ++state.viewY;
        } else {
            setNormalView(state);
            --state.viewX;
            --state.viewY;
        }
    } else if (clickedIn(game, kFogButton)) {
        state.fogHidden = state.fogHidden ? 0 : 1;
    }
}

