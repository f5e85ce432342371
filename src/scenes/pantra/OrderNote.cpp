#include "scenes/pantra/OrderNote.h"

#include <iterator>
#include <string>

#include "ground/SceneKit.h"
#include "scenes/pantra/ObjectLocation.h"
#include "scenes/pantra/PantraScene.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/PantraLayout.h"
#include "text/Font.h"

namespace {

constexpr uint8_t kDancerNoticeShown = 2;

// The location line, black one pixel right and down, then white.
void drawPlaceLine(Game& game, int object, layout::Point at) {
    formatObjectLocation(game, object);
    drawText(game, kScenePage, game.fileNameBuffer(), at.x + 1, at.y + 1, 0, kTransparent);
    drawText(game, kScenePage, game.fileNameBuffer(), at.x, at.y, kWhite, kTransparent);
}

}  // namespace

void showOrderNote(Game& game) {
    const GameState& state = game.state;
    enterScene(game);
    if (state.quest(Quest::kPantraStage) == 1 && state.campsConquered < kCampsForFirstOrder) {
        loadScenePictureWithPalette(game, layout::orderNote::kLoyaltyNote);
    } else {
        // An order beyond the notes (a damaged saved game) leaves the page as it is.
        if (state.pantraOrder < std::size(layout::orderNote::kNotes))
            loadScenePictureWithPalette(game, layout::orderNote::kNotes[state.pantraOrder]);
        if (state.pantraOrder > 0 && state.pantraOrderObject > 0)
            drawPlaceLine(game, state.pantraOrderObject, layout::orderNote::kOrderPlace);
        const int dancerTown = state.counters[Counter::kDancerTown];
        if (dancerTown > 0 && state.quest(Quest::kDancerNotice) == kDancerNoticeShown)
            drawPlaceLine(game, dancerTown, layout::orderNote::kDancerPlace);
    }
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
    leaveScenePicture(game);
}
