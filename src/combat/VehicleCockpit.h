// The vehicle's cockpit and cannon.
#pragma once

#include "core/Game.h"

void runVehicleCockpit(Game& game);
