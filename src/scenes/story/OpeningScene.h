// The title scene played at start-up.
#pragma once

#include "ground/Game.h"

// False when the player skipped the rest with the right button (Esc).
bool playOpeningScene(Game& game);
