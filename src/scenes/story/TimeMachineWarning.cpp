#include "scenes/story/TimeMachineWarning.h"

#include "ground/SceneKit.h"
#include "music/Music.h"
#include "screen/Pages.h"
#include "ground/MessageBox.h"
#include "screen/layout/CoreLayout.h"

// The overworld turns to its alarm frame until the raid begins.
void showTimeMachineWarning(Game& game) {
    loadPictureInto(game, kFramePage, layout::frame::kAlarmPicture, PictureLoad::WithPalette);
    applyPalette(game);
    pauseMs(game, 50);
    showMessage(game, Message::kTimeMachineInUse, MessageBoxPicture::kTimeMachine);
    game.state.stepCounter = 0;
    game.state.setStage(EventChain::kWarned);
}
