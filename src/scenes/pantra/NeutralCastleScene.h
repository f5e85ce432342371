// The neutral prince's castle: the talk in his hall, and the question
// whether the party really attacks.
#pragma once

#include "ground/Game.h"

// The prince's hall up to one talk or a right click; the caller has saved
// the palette and wiped the screen, and brings them back afterwards.
void visitNeutralPrince(Game& game);

bool confirmAttack(Game& game);
