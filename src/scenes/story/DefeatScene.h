// The defeat sequence after the party's army is beaten.
#pragma once

#include "ground/Game.h"

void playDefeatScene(Game& game);
