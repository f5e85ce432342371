// The pictures that turn the party away from the Salan's castle.
#pragma once

#include "ground/Game.h"

enum class Refusal { LockClosed = 0, TooManyUnits = 2 };

void showRefusalPicture(Game& game, Refusal which);
