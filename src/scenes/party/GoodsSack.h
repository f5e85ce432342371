// The goods display: what the party carries in its goods sack.
#pragma once

#include "ground/Game.h"

void showGoodsSack(Game& game);
