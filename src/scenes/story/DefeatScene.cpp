/*
 * Plays three steps of the defeat, with a click after each: a first picture, a strip rising over
 * it, and an end picture. It changes no game state itself.
 */
#include "scenes/story/DefeatScene.h"

#include "ground/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "screen/RiseReveal.h"

void playDefeatScene(Game& game) {
    fadeToPicture(game, kScenePage, layout::defeat::kPicture);
    dissolveToScreen(game, kScenePage);

    // Both pages are filled while the first picture is still on the screen, so the rise can follow
    // the click without loading in between.
    loadPictureInto(game, kTerrainPage, layout::defeat::kBelow);
    loadPictureInto(game, kFramePage, layout::defeatStrip::kPicture);
    waitForSceneClick(game, {});
    riseReveal(game, layout::defeatStrip::kRise);
    waitForSceneClick(game, {});

    fadeToPicture(game, kTerrainPage, layout::defeat::kEnd);
    dissolveToScreen(game, kTerrainPage);
    waitForSceneClick(game, {});
}
