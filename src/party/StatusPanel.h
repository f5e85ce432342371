// The status page of the party.
#pragma once

#include "core/Game.h"

void showStatusPanel(Game& game);
