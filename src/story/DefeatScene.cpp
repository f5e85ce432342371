/*
 * Shows two full-screen pictures one after the other, fading out before each and dissolving it in;
 * clicks move the scene on, and a strip is revealed between the first two clicks.
 */
#include "story/DefeatScene.h"

#include "core/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "story/RiseReveal.h"

void playDefeatScene(Game& game) {
    fadeOut(game, 8);
    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kScenePage, "EISK140.MCP", PictureLoad::WithPalette);
    applyPalette(game);
    dissolveToScreen(game, kScenePage);

    // Both pages are filled before the wait, so riseReveal can start right on the click.
    loadPictureInto(game, kTerrainPage, "EISK140A.MCP");
    loadPictureInto(game, kFramePage, "EISK140B.MCP");
    waitForSceneClick(game, {});
    riseReveal(game, layout::defeatStrip::kRise);
    waitForSceneClick(game, {});

    fadeOut(game, 8);
    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kTerrainPage, "EISK140C.MCP", PictureLoad::WithPalette);
    applyPalette(game);
    dissolveToScreen(game, kTerrainPage);
    waitForSceneClick(game, {});
}
