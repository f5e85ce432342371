// Scouting the place on the party's cell: its men and strength.
#pragma once

#include "core/Game.h"

void runScoutScene(Game& game);
