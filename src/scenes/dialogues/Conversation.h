// The conversation with a person, by the number of the person's text.
#pragma once

#include "ground/Game.h"

void talkToPerson(Game& game, int textNumber);
