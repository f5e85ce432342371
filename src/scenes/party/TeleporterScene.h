// The teleporter and its seven marks.
#pragma once

#include "ground/Game.h"

void runTeleporterScene(Game& game);
