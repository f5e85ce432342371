// The intro sequence played after the title scene.
#pragma once

#include "ground/Game.h"

// False when the player skipped the rest with the right button (Esc).
bool playIntro(Game& game);
