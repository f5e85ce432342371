// The vehicle's cockpit and cannon.
#pragma once

#include "ground/Game.h"

void runVehicleCockpit(Game& game);
