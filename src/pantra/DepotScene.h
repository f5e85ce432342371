// The store of a place held by the party, opened from the overworld (a
// conquered camp) or from a friendly castle's hall.
#pragma once

#include "core/Game.h"

enum class DepotOpener { Overworld = 0, Castle = 1 };

void runDepotScene(Game& game, DepotOpener openedBy);
