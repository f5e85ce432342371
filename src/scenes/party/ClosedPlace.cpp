#include "scenes/party/ClosedPlace.h"

#include "ground/SceneKit.h"
#include "screen/Input.h"
#include "screen/Pages.h"

// Any click closes the picture; no cursor is shown over it.
void showClosedPlace(Game& game, ClosedPlace place) {
    enterScenePicture(game, place == ClosedPlace::Town ? "EISK15.MCP" : "EISK65.MCP");
    showPage(game, kScenePage);
    waitForClick(game);
    leaveScenePicture(game);
}
