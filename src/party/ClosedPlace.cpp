#include "party/ClosedPlace.h"

// This scene comes with its own work; until then the call returns at once.
void showClosedPlace(Game&, ClosedPlace) {}
