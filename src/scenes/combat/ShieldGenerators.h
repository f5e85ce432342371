// The shield generators: destroying one, and the count of those left.
#pragma once

#include "ground/Game.h"

void runShieldGenerator(Game& game);
void showShieldGeneratorCount(Game& game);
