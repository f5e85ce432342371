// The pictures that turn the party away from the Salan's castle (0 or 2).
#pragma once

#include "core/Game.h"

void showRefusalPicture(Game& game, int which);
