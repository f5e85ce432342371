#include "scenes/story/OpeningScene.h"

#include "ground/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "screen/RiseReveal.h"

namespace {

using namespace layout::openingCaptions;

// Shows the page, then waits; a click ends the wait early (true: the right
// button, which skips the rest).
bool showFor(Game& game, int page, int ms) {
    showPage(game, page);
    return pauseUnlessClicked(game, ms);
}

}  // namespace

// The title's pictures take all four pages: the caption sheet in page 1
// (riseReveal cuts from there), the backgrounds in pages 2, 3 and 4.
bool playOpeningScene(Game& game) {
    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kFramePage, layout::openingCaptions::kPicture);
    loadPictureInto(game, kTerrainPage, layout::openingScene::kFirst, PictureLoad::WithPalette);
    applyPalette(game);
    loadPictureInto(game, kOverlayPage, layout::openingScene::kSecond);
    loadPictureInto(game, kScenePage, layout::openingScene::kThird);
    dissolveToScreen(game, kTerrainPage);

    riseReveal(game, kFirstRise);
    if (pauseUnlessClicked(game, 3000)) return false;

    copyPage(game, kOverlayPage, kTerrainPage);
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, kSecondRise);
    if (pauseUnlessClicked(game, 2000)) return false;

    showPage(game, kScenePage);
    loadPictureInto(game, kTerrainPage, layout::openingScene::kFlight[0]);
    loadPictureInto(game, kOverlayPage, layout::openingScene::kFlight[1]);
    loadPictureInto(game, kScenePage, layout::openingScene::kFlight[2]);
    if (showFor(game, kTerrainPage, 800)) return false;
    if (showFor(game, kOverlayPage, 800)) return false;
    if (showFor(game, kScenePage, 800)) return false;

    loadPictureInto(game, kScenePage, layout::openingScene::kFlash[0]);
    loadPictureInto(game, kOverlayPage, layout::openingScene::kFlash[1]);
    loadPictureInto(game, kTerrainPage, layout::openingScene::kFlash[2]);
    if (showFor(game, kScenePage, 100)) return false;
    if (showFor(game, kOverlayPage, 100)) return false;
    if (showFor(game, kTerrainPage, 100)) return false;

    riseReveal(game, kThirdRise);
    if (pauseUnlessClicked(game, 3000)) return false;
    fadeOut(game, kFadeStepDelayMs);
    return true;
}
