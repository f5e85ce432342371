// The conversation with a person, by the number of the person's text.
#pragma once

#include "core/Game.h"

void talkToPerson(Game& game, int textNumber);
