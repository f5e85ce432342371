// Rectangles copied from page to page: tiles, figures, the cursor.
#pragma once

#include "screen/Display.h"

void copyBlock(Display& display, int sourcePage, int sourceX, int sourceY, int width, int height,
               int targetPage, int targetX, int targetY);
// As copyBlock, but source pixels of colour 0 leave the target as it is.
void copyBlockTransparent(Display& display, int sourcePage, int sourceX, int sourceY, int width, int height,
                          int targetPage, int targetX, int targetY);
