// The intro sequence played after the title scene.
#pragma once

#include "core/Game.h"

void playIntro(Game& game);
