// The status page of the party.
#pragma once

#include "ground/Game.h"

void showStatusPanel(Game& game);
