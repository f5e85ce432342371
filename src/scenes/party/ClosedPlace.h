// The access pictures of places the party may not enter or attack (0 or 2).
#pragma once

#include "ground/Game.h"

enum class ClosedPlace { Town = 0, Castle = 2 };
void showClosedPlace(Game& game, ClosedPlace place);
