// The crystals the party has found, on a picture of their own.
#pragma once

#include "ground/Game.h"

void showCrystals(Game& game);
