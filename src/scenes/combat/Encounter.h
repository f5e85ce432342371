// An encounter with negotiation and battle; attacker is the attacking object, 0 for the party.
#pragma once

#include "ground/Game.h"

// The attacker when it is the party.
constexpr int kPartyAttacks = 0;

void runEncounter(Game& game, int attacker);
