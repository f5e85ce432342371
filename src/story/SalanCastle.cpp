#include "story/SalanCastle.h"

// This scene comes with its own work; until then the call returns at once.
void showRefusalPicture(Game&, Refusal) {}
