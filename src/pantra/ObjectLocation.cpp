/*
 * Returns at once, leaving the game as it was.
 */
#include "pantra/ObjectLocation.h"

void formatObjectLocation(Game&, int) {}
