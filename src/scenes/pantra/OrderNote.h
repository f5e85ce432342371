// The reminder of Pantra's open order.
#pragma once

#include "ground/Game.h"

void showOrderNote(Game& game);
