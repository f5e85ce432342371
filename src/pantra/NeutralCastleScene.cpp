#include "pantra/NeutralCastleScene.h"

// This scene comes with its own work; until then the call returns at once.
bool confirmAttack(Game&) { return false; }
