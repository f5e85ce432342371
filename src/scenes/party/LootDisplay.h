// The goods of a beaten place, shown and added to the party's goods.
#pragma once

#include "ground/Game.h"

void showAndTakeLoot(Game& game);
