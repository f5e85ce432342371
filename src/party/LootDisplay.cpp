/*
 * Comes back immediately, with the game untouched.
 */
#include "party/LootDisplay.h"

void showAndTakeLoot(Game&) {}
