// Talking to the gang named by currentObject.
#pragma once

#include "core/Game.h"

void runGangScene(Game& game);
