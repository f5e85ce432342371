// The keypad door of the dungeon.
#pragma once

#include "ground/Game.h"

// The raid count of the one dungeon that holds the lock; the new world order
// marks it, and opening the lock clears it.
constexpr uint8_t kLockMark = 200;

void runCodeLock(Game& game);
