// Narration from the message files over the picture in page 4, in one of
// the text boxes of the layout table.
#pragma once

#include "core/Game.h"
#include "screen/layout/DialogueLayout.h"

// One speaker, or two who take turns entry by entry.
enum class Speakers { One, Two };

void narrate(Game& game, int fileNo, int entry, const layout::TextBox& box, Speakers speakers);
