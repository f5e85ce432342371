// The place that tells one of the three secret digits.
#pragma once

#include "ground/Game.h"

void runDigitPlace(Game& game);
