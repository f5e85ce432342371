// The help page (F1 on the overworld): the command icons and the panel's
// buttons by name, the mouse and the keys, and the task at hand.
#pragma once

#include "ground/Game.h"

void showHelpPage(Game& game);
