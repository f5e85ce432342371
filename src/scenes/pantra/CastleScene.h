// A castle of the party's side, named by currentObject.
#pragma once

#include "ground/Game.h"

void runCastleScene(Game& game);
