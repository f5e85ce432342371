// The troop display: the party's men by troop type.
#pragma once

#include "core/Game.h"

void showTroopList(Game& game);
