// The overview of the whole map.
#pragma once

#include "ground/Game.h"

void showMapOverview(Game& game);
