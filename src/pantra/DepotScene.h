// The store of a place held by the party; fromCastle is 1 when the castle scene opens it.
#pragma once

#include "core/Game.h"

void runDepotScene(Game& game, int fromCastle);
