// The title scene played at start-up.
#pragma once

#include "core/Game.h"

void playOpeningScene(Game& game);
