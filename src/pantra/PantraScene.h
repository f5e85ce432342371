// Pantra's court and the chain of her orders.
#pragma once

#include "core/Game.h"

void runPantraScene(Game& game);
