// The store of a place held by the party, opened from the overworld (a
// conquered camp) or from a friendly castle's hall; and the men left in a
// threatened castle.
#pragma once

#include "ground/Game.h"

enum class DepotOpener { Overworld = 0, Castle = 1 };

// Troops and goods of currentObject against the party's. The castle keeps
// its own palette: only the overworld's is saved and restored here.
void runDepotScene(Game& game, DepotOpener openedBy);

// Men set aside for the castle currentObject; what is set aside when the
// scene ends joins the castle's troops.
void runReinforceScene(Game& game);
