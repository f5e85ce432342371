#include "scenes/party/ClosedPlace.h"

#include "ground/SceneKit.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"

// Any click closes the picture; no cursor is shown over it.
void showClosedPlace(Game& game, ClosedPlace place) {
    enterScenePicture(game, place == ClosedPlace::Town ? layout::closedPlaces::kTown : layout::closedPlaces::kOther);
    showPage(game, kScenePage);
    waitForClick(game);
    leaveScenePicture(game);
}
