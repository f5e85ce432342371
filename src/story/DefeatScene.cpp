#include "story/DefeatScene.h"

#include "core/SceneKit.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/StoryLayout.h"
#include "story/RiseReveal.h"

void playDefeatScene(Game& game) {
    fadeOut(game, 8);
    clearPage(game, 0, kScreenPage);
    loadPicture(game, kComposePage, kScenePage, "EISK140.MCP", 1);
    applyPalette(game);
    dissolveToScreen(game, kScenePage);

    loadPicture(game, kComposePage, kTerrainPage, "EISK140A.MCP", 0);
    loadPicture(game, kComposePage, kFramePage, "EISK140B.MCP", 0);
    waitForSceneClick(game, {});
    riseReveal(game, layout::defeatStrip::kRise);
    waitForSceneClick(game, {});

    fadeOut(game, 8);
    clearPage(game, 0, kScreenPage);
    loadPicture(game, kComposePage, kTerrainPage, "EISK140C.MCP", 1);
    applyPalette(game);
    dissolveToScreen(game, kTerrainPage);
    waitForSceneClick(game, {});
}
