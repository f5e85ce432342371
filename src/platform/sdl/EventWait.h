// Sleeps until the next event or the timeout, whichever comes first.
#pragma once

#include <SDL.h>

// True with the event taken when one came within timeoutMs.
bool waitForEvent(SDL_Event& event, int timeoutMs);
