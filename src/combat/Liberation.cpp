/*
 * Each of these calls returns at once and changes nothing.
 */
#include "combat/Liberation.h"

void liberateNeutralCastle(Game&) {}
void rebuildWorldAfterRescue(Game&, int) {}
void playRescueScene(Game&) {}
