// An encounter with negotiation and battle; attacker is the attacking object, 0 for the party.
#pragma once

#include "core/Game.h"

void runEncounter(Game& game, int attacker);
