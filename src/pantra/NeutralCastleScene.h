// The neutral castle: asks whether the party really attacks; returns 1 to attack.
#pragma once

#include "core/Game.h"

int confirmAttack(Game& game);
