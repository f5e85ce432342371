#include "pantra/CastleScene.h"

// This scene comes with its own work; until then the call returns at once.
void runCastleScene(Game&) {}
