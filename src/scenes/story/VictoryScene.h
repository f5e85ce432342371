// The victory sequence after the Salan's castle has fallen.
#pragma once

#include "ground/Game.h"

void playVictoryScene(Game& game);
