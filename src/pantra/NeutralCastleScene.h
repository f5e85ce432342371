// The neutral castle: asks whether the party really attacks.
#pragma once

#include "core/Game.h"

bool confirmAttack(Game& game);
