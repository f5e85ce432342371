// The troop display: the party's men by troop type.
#pragma once

#include "ground/Game.h"

void showTroopList(Game& game);
