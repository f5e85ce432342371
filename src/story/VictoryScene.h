// The victory sequence after the Salan's castle has fallen.
#pragma once

#include "core/Game.h"

void playVictoryScene(Game& game);
