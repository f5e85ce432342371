// The teleporter and its seven marks.
#pragma once

#include "core/Game.h"

void runTeleporterScene(Game& game);
