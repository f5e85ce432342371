/*
 * Wraps a picture scene in black wipes and a saved palette, and lays boxes over a copy of the
 * screen.
 */
#include "core/SceneFrame.h"

#include <string>

#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"

void enterScenePicture(Game& game, const std::string& pictureName) {
    // Must precede loadPicture, or leaveScenePicture would bring back the scene's own palette.
    savePalette(game);
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadPicture(game, 5, 4, pictureName, 1);
    applyPalette(game);
}

void leaveScenePicture(Game& game) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    restorePalette(game);
    applyPalette(game);
}

void showBox(Game& game, int box, int x, int y) {
    loadBoxFile(game, 4, "EISB" + std::to_string(box) + ".MCB");
    saveScreenToPage(game, 5);
    drawBox(game, 4, 5, game.screen.boxPixelCount, game.screen.boxWidth, x, y);
    showPage(game, 5);
}
