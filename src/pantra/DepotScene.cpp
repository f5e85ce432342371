#include "pantra/DepotScene.h"

// This scene comes with its own work; until then the call returns at once.
void runDepotScene(Game&, DepotOpener) {}
