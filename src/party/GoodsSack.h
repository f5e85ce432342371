// The goods display: what the party carries in its goods sack.
#pragma once

#include "core/Game.h"

void showGoodsSack(Game& game);
