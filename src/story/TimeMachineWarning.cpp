#include "story/TimeMachineWarning.h"

#include "music/Music.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "text/MessageBox.h"

// The overworld turns to its alarm frame until the raid begins.
void showTimeMachineWarning(Game& game) {
    loadPicture(game, kComposePage, kFramePage, "EISK0A.MCP", 1);
    applyPalette(game);
    pauseMs(game, 50);
    showMessage(game, Message::kTimeMachineInUse, MessageBoxPicture::kTimeMachine);
    game.state.stepCounter = 0;
    game.state.quest(Quest::kEventChain) = 2;
}
