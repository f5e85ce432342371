#include "dialogues/DialoguePages.h"

// Placeholders until the message files are read.
bool readMessageEntry(Game&, int, const char*) { return false; }
void showDialogueEntries(Game&, int, int, int, int, int, int, bool) {}
void showTalkingDialogue(Game&, int, int, int, int, int, int, bool) {}
void animateTalkingHead(Game&, bool, int, int, int) {}
int askDialogueChoice(Game&, int) { return 1; }
