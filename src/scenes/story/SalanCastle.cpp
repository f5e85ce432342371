/*
 * Shows one of two pictures and waits for a click; LockClosed has its own, and every other value
 * gets kNotYet.
 */
#include "scenes/story/SalanCastle.h"

#include "ground/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"

void showRefusalPicture(Game& game, Refusal which) {
    enterScenePicture(game,
                      which == Refusal::LockClosed ? layout::salanCastle::kLockClosed : layout::salanCastle::kNotYet);
    dissolveToScreen(game, kScenePage);
    waitForSceneClick(game, {});
    leaveScenePicture(game);
}
