/*
 * Shows the options box for a single click, which changes the view, toggles the fog or just closes
 * the box.
 */
#include "frame/OptionsPanel.h"

#include "ground/SceneKit.h"
#include "screen/layout/CoreLayout.h"
#include "frame/Overworld.h"
#include "screen/Input.h"

namespace {

using namespace layout::optionsBox;

}  // namespace

void runOptionsPanel(Game& game) {
    showBox(game, kPicture);
    const SceneClick click = waitForAreaClick(game, {kView, kFog, kClose});
    GameState& state = game.state;
    if (click.on(kView)) {
        if (state.viewCols == 7) {
            setCloseView(state);
            // The party sits one cell nearer the corner in the close view, so the corner moves by
            // one to keep its cell: 10 + 3 and 11 + 2 are both 13.
            ++state.viewX;
            ++state.viewY;
        } else {
            setNormalView(state);
            --state.viewX;
            --state.viewY;
        }
    } else if (click.on(kFog)) {
        state.fogHidden = state.fogHidden ? 0 : 1;
    }
}

