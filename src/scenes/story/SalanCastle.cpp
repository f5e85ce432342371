#include "scenes/story/SalanCastle.h"

#include "ground/SceneKit.h"
#include "screen/Pages.h"

void showRefusalPicture(Game& game, Refusal which) {
    enterScenePicture(game, which == Refusal::LockClosed ? "EISK161.MCP" : "EISK158.MCP");
    dissolveToScreen(game, kScenePage);
    waitForSceneClick(game, {});
    leaveScenePicture(game);
}
