// The first event of the step-driven chain: the time machine is in use.
#pragma once

#include "core/Game.h"

void showTimeMachineWarning(Game& game);
