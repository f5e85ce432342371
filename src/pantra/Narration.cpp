/*
 * Passes the edges of the box and the speaker choice on to showDialogueEntries in the order it
 * takes them.
 */
#include "pantra/Narration.h"

#include "dialogues/DialoguePages.h"

void narrate(Game& game, int fileNo, int entry, const layout::TextBox& box, Speakers speakers) {
    showDialogueEntries(game, entry, box.left, box.right, box.yStart, box.yEnd, fileNo, speakers == Speakers::Two);
}
