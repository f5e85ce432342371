// The overview of the whole map.
#pragma once

#include "core/Game.h"

void showMapOverview(Game& game);
