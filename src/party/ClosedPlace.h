// The access pictures of places the party may not enter or attack (0 or 2).
#pragma once

#include "core/Game.h"

void showClosedPlace(Game& game, int picture);
