/*
 * Plays the title as a fixed sequence of pictures, rising captions and timed waits. Pictures are
 * loaded into pages ahead of their turn, so that the short waits between them are not stretched by
 * loading. A click only shortens the current wait; the sequence still runs to its end.
 */
#include "story/OpeningScene.h"

#include "core/SceneKit.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/StoryLayout.h"
#include "story/RiseReveal.h"

namespace {

using namespace layout::openingCaptions;

// The title's pictures take all four pages: the caption sheet in page 1
// (riseReveal cuts from there), the backgrounds in pages 2, 3 and 4.
void load(Game& game, int page, const char* name, int withPalette = 0) {
    loadPicture(game, kComposePage, page, name, withPalette);
}

// Shows the page, then waits; a click ends the wait early.
void showFor(Game& game, int page, int ms) {
    showPage(game, page);
    pauseUnlessClicked(game, ms);
}

}  // namespace

void playOpeningScene(Game& game) {
    clearPage(game, 0, kScreenPage);
    load(game, kFramePage, "EISK160A.MCP");
    load(game, kTerrainPage, "EISK160.MCP", 1);
    applyPalette(game);
    load(game, kOverlayPage, "EISK160B.MCP");
    load(game, kScenePage, "EISK160C.MCP");
    dissolveToScreen(game, kTerrainPage);

    riseReveal(game, kFirstRise);
    pauseUnlessClicked(game, 3000);

    copyPage(game, kOverlayPage, kTerrainPage);
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, kSecondRise);
    pauseUnlessClicked(game, 2000);

    // Goes to the screen before the loads below reuse its page for a later picture.
    showPage(game, kScenePage);
    load(game, kTerrainPage, "EISK160D.MCP");
    load(game, kOverlayPage, "EISK160E.MCP");
    load(game, kScenePage, "EISK160F.MCP");
    showFor(game, kTerrainPage, 800);
    showFor(game, kOverlayPage, 800);
    showFor(game, kScenePage, 800);

    // The pages are filled in the order they are shown, ending on the terrain page just before the
    // third caption rises.
    load(game, kScenePage, "EISK160G.MCP");
    load(game, kOverlayPage, "EISK160H.MCP");
    load(game, kTerrainPage, "EISK160I.MCP");
    showFor(game, kScenePage, 100);
    showFor(game, kOverlayPage, 100);
    showFor(game, kTerrainPage, 100);

    riseReveal(game, kThirdRise);
    pauseUnlessClicked(game, 3000);
    fadeOut(game, 8);
}
