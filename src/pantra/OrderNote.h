// The reminder of Pantra's open order.
#pragma once

#include "core/Game.h"

void showOrderNote(Game& game);
