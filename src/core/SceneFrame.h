// Entering and leaving a scene that has a picture of its own: the palette in
// force is kept aside, the screen wiped black, and on leaving both come back.
#pragma once

#include <string>

#include "core/Game.h"

// The delay of the black wipe between two scenes, per step.
constexpr uint8_t kSceneWipeDelayMs = 5;

// Saves the palette, hides the cursor, wipes the screen black and loads the
// picture into page 4 with its palette, which is then applied. The caller
// shows page 4 the way its scene does (shown, dissolved, composed on page 5).
void enterScenePicture(Game& game, const std::string& pictureName);
// Wipes the screen black and brings back the palette saved on entering.
void leaveScenePicture(Game& game);

// Draws box picture "EISB<box>.MCB" over a copy of the screen with its
// top-left corner at (x, y) and shows it; the box stays loaded in page 4.
void showBox(Game& game, int box, int x, int y);
