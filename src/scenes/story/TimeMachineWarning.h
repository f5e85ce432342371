// The first event of the step-driven chain: the time machine is in use.
#pragma once

#include "ground/Game.h"

void showTimeMachineWarning(Game& game);
