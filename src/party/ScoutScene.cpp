#include "party/ScoutScene.h"

// This scene comes with its own work; until then the call returns at once.
void runScoutScene(Game&) {}
