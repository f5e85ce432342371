/*
 * Shows a full-screen reminder of what the party has to do next. A hired party short of camps sees
 * the loyalty note; otherwise pantraOrder picks the picture, and up to two location lines name the
 * order's place and the dancer's town. The page is finished before it dissolves in, and one click
 * closes it.
 */
#include "scenes/pantra/OrderNote.h"

#include <iterator>
#include <string>

#include "ground/SceneKit.h"
#include "ground/ObjectLocation.h"
#include "scenes/pantra/PantraScene.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/PantraLayout.h"
#include "text/Font.h"

namespace {

// The location line, black one pixel right and down, then white.
void drawPlaceLine(Game& game, int object, layout::Point at) {
    // The location text lives in the game's file name buffer, so it has to be drawn before
    // anything else fills that buffer.
    formatObjectLocation(game, object);
    drawText(game, kScenePage, game.fileNameBuffer(), at.x + 1, at.y + 1, 0, kTransparent);
    drawText(game, kScenePage, game.fileNameBuffer(), at.x, at.y, kWhite, kTransparent);
}

}  // namespace

void showOrderNote(Game& game) {
    const GameState& state = game.state;
    enterScene(game);
    if (state.stage<PantraStage>() == PantraStage::kHired && state.campsConquered < kCampsForFirstOrder) {
        loadScenePictureWithPalette(game, layout::orderNote::kLoyaltyNote);
    } else {
        // An order beyond the notes (a damaged saved game) leaves the page as it is.
        const auto order = static_cast<size_t>(state.pantraOrder);
        // The value is used as an array index, so it is checked against the number of notes first.
        if (order < std::size(layout::orderNote::kNotes))
            loadScenePictureWithPalette(game, layout::orderNote::kNotes[order]);
        if (state.pantraOrder > Order::kNone && state.pantraOrderObject > 0)
            drawPlaceLine(game, state.pantraOrderObject, layout::orderNote::kOrderPlace);
        const int dancerTown = state.counter(Counter::kDancerTown);
        if (dancerTown > 0 && state.stage<DancerNotice>() == DancerNotice::kShown)
            drawPlaceLine(game, dancerTown, layout::orderNote::kDancerPlace);
    }
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
    leaveScenePicture(game);
}
