#include "pantra/GangScene.h"

// This scene comes with its own work; until then the call returns at once.
void runGangScene(Game&) {}
