// The message files "E1.MES".."E5.MES" and the pages the scenes show from
// them: typed over a picture (chained entries, two speakers taking turns),
// with the talking face, and a question with five answers.
#pragma once

#include <cstdint>

#include "ground/Game.h"
#include "screen/layout/DialogueLayout.h"

constexpr int kMessageEntryMax = 828;
constexpr int kMessageMaxLines = 38;

// Reads entry `entry` of the named file into game.messageLines; sets
// game.messageLastLine and game.messageContinues. False when the file cannot
// be opened or positioned, or is too short for its header or the entry (the
// text page is left as it was). An entry larger than the entry buffer is cut
// to its first kMessageEntryMax bytes.
bool readMessageEntry(Game& game, int entry, const char* fileName);

// Shows the entry of "E<fileNo>.MES" (3, 4 or 5) and every entry chained to
// it, typed between left and right from yStart, paging at yEnd, over the
// picture in page 4; alternate switches between two speakers entry by entry.
// A chain stops after entry 255 and where the file's count would give the
// same entry again; another fileNo shows the text page as it is, once.
void showDialogueEntries(Game& game, int entry, int left, int right, int yStart, int yEnd, int fileNo, bool alternate);
void showDialogueEntries(Game& game, int entry, const layout::TextBox& box, int fileNo, bool alternate);

// As showDialogueEntries without speakers, the talking face (frames in page
// 3) moving before each line unless headOff. With rightButtonSkips the
// right button alone (Esc) at any wait ends the whole text: false then.
void showTalkingDialogue(Game& game, int entry, int left, int right, int yStart, int yEnd, int fileNo, bool headOff);
bool showTalkingDialogue(Game& game, int entry, const layout::TextBox& box, int fileNo, bool headOff,
                         bool rightButtonSkips = false);

void animateTalkingHead(Game& game, bool headOff, int sourcePage, int targetPage, int delayMs);

// Question `entry` of "E2.MES" over the picture in page 4; the answer 1..5.
int askDialogueChoice(Game& game, int entry);
