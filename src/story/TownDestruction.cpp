#include "story/TownDestruction.h"

// This scene comes with its own work; until then the call returns at once.
void runTownDestruction(Game&, int) {}
