// The keypad door of the dungeon.
#pragma once

#include "core/Game.h"

void runCodeLock(Game& game);
