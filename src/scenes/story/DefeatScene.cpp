#include "scenes/story/DefeatScene.h"

#include "ground/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "scenes/story/RiseReveal.h"

void playDefeatScene(Game& game) {
    fadeToPicture(game, kScenePage, "EISK140.MCP");
    dissolveToScreen(game, kScenePage);

    loadPictureInto(game, kTerrainPage, "EISK140A.MCP");
    loadPictureInto(game, kFramePage, "EISK140B.MCP");
    waitForSceneClick(game, {});
    riseReveal(game, layout::defeatStrip::kRise);
    waitForSceneClick(game, {});

    fadeToPicture(game, kTerrainPage, "EISK140C.MCP");
    dissolveToScreen(game, kTerrainPage);
    waitForSceneClick(game, {});
}
