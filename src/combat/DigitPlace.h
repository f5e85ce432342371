// The place that tells one of the three secret digits.
#pragma once

#include "core/Game.h"

void runDigitPlace(Game& game);
