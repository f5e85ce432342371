// A picture part that rises out of a row over a background, frame by frame,
// growing as it goes: the intro, the opening, defeat, victory and the opened
// lock use it.
#pragma once

#include "screen/Display.h"
#include "screen/Layout.h"

// The strip comes from page 1 and rises over rise.background; each frame is
// composed on page 5 and copied to the screen, where it stays for as long as
// the copies took on the machines of its day.
void riseReveal(Display& display, const layout::Rise& rise);
