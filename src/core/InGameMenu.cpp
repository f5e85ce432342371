#include "core/InGameMenu.h"

#include <string>

#include "core/GameFiles.h"
#include "core/MainMenu.h"
#include "core/SceneKit.h"
#include "text/MessageBox.h"
#include "core/StartMenu.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "text/FileSelector.h"

namespace {

// The file selector used page 3; the overlay sheet and its palette return.
void reloadOverlaySheet(Game& game) {
    loadPictureInto(game, kOverlayPage, "EISK2.MCP", PictureLoad::WithPalette);
    applyPalette(game);
}

InGameMenuOutcome returnToPlay(Game& game) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    reloadOverlaySheet(game);
    return InGameMenuOutcome::ReturnToPlay;
}

}  // namespace

InGameMenuOutcome runInGameMenu(Game& game) {
    switch (mainMenu(game)) {
    case MenuChoice::Quit:
        return InGameMenuOutcome::EndProgram;
    case MenuChoice::NewGame:
        wipeToColour(game, 0, kSceneWipeDelayMs);
        if (chooseFile(game, FileMode::Load, "*.WLD") != FileChoice::Chosen) return returnToPlay(game);
        game.worldFileName = game.fileNameBuffer();
        hideMouse(game);
        wipeToColour(game, 0, kSceneWipeDelayMs);
        reloadOverlaySheet(game);
        // A refused world leaves the running game as it was.
        startNewGame(game);
        return InGameMenuOutcome::ReturnToPlay;
    case MenuChoice::LoadGame:
        wipeToColour(game, 0, kSceneWipeDelayMs);
        if (chooseFile(game, FileMode::Load, "*.EST") == FileChoice::Chosen && !readSavedGame(game, game.fileNameBuffer()))
            showMessage(game, Message::kNotASavedGame, MessageBoxPicture::kGeneral);  // the running game goes on
        // Black and the overlay sheet here, and once more on the way back to play.
        hideMouse(game);
        wipeToColour(game, 0, kSceneWipeDelayMs);
        reloadOverlaySheet(game);
        return returnToPlay(game);
    case MenuChoice::SaveGame: {
        wipeToColour(game, 0, kSceneWipeDelayMs);
        const FileChoice chosen = chooseFile(game, FileMode::Save, "*.EST");
        hideMouse(game);
        std::string name = game.fileNameBuffer();
        if (chosen == FileChoice::Chosen) name += ".EST";
        // A save that failed must not look like one that worked.
        if (chosen != FileChoice::Cancelled && !writeSavedGame(game, name))
            showMessage(game, Message::kSaveFailed, MessageBoxPicture::kGeneral);
        return returnToPlay(game);
    }
    case MenuChoice::Nothing:
    case MenuChoice::MusicSwitched:
        break;
    }
    return returnToPlay(game);
}
