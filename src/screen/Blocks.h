// Rectangles copied from page to page: tiles, figures, the cursor.
#pragma once

#include "ground/Game.h"

void copyBlock(Game& game, int sourcePage, int sourceX, int sourceY, int width, int height,
               int targetPage, int targetX, int targetY);
// As copyBlock, but source pixels of colour 0 leave the target as it is.
void copyBlockTransparent(Game& game, int sourcePage, int sourceX, int sourceY, int width, int height,
                          int targetPage, int targetX, int targetY);
