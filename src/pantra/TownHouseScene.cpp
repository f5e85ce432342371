/*
 * Hands control straight back to the caller, changing nothing.
 */
#include "pantra/TownHouseScene.h"

void runTownHouseScene(Game&) {}
