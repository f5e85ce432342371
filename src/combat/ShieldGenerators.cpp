#include "combat/ShieldGenerators.h"

// This scene comes with its own work; until then the call returns at once.
void runShieldGenerator(Game&) {}
void showShieldGeneratorCount(Game&) {}
