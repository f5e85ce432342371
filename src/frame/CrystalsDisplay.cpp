/*
 * Shows the party's crystal count on a picture of its own until the player clicks.
 */
#include "frame/CrystalsDisplay.h"

#include <string>

#include "ground/SceneKit.h"
#include "screen/layout/CoreLayout.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "text/Font.h"

void showCrystals(Game& game) {
    // Keeps aside the palette that leaveScenePicture brings back, so the two calls must stay
    // paired.
    enterScenePicture(game, layout::crystals::kPicture);
    dissolveToScreen(game, kScenePage);
    const std::string text = "DU HAST " + std::to_string(game.state.crystals()) + " KRISTALLE";
    typeText(game, text.c_str(), kCentred, layout::crystals::kCountLine.rect.top, kWhite, kTransparent);
    waitForClick(game);
    leaveScenePicture(game);
}

