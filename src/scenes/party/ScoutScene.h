// Scouting the place on the party's cell: its men and strength.
#pragma once

#include "ground/Game.h"

void runScoutScene(Game& game);
