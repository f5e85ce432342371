/*
 * Shows the picture for a closed town or castle until a click, then leaves it.
 */
#include "party/ClosedPlace.h"

#include "core/SceneKit.h"
#include "screen/Pages.h"

void showClosedPlace(Game& game, ClosedPlace place) {
    enterScenePicture(game, place == ClosedPlace::Town ? "EISK15.MCP" : "EISK65.MCP");
    showPage(game, kScenePage);
    waitForSceneClick(game, {});
    leaveScenePicture(game);
}
