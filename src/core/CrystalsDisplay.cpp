/*
 * Writes the current crystal count as one line of text over a scene picture and waits for a click
 * before leaving.
 */
#include "core/CrystalsDisplay.h"

#include <string>

#include "core/SceneFrame.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "text/Font.h"

void showCrystals(Game& game) {
    enterScenePicture(game, "EIS205.MCP");
    dissolveToScreen(game, 4);
    const std::string text = "DU HAST " + std::to_string(game.state.crystals()) + " KRISTALLE";
    typeText(game, text.c_str(), -1, 180, 255, -1);
    waitForClick(game);
    leaveScenePicture(game);
}

