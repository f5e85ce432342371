#include "frame/InGameMenu.h"

#include <algorithm>
#include <string>

#include "ground/GameFiles.h"
#include "frame/HelpPage.h"
#include "frame/MainMenu.h"
#include "ground/SceneKit.h"
#include "ground/MessageBox.h"
#include "frame/StartMenu.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CoreLayout.h"
#include "frame/FileSelector.h"

namespace {

// The file selector used page 3; the overlay sheet and its palette return.
void reloadOverlaySheet(Game& game) {
    loadPictureInto(game, kOverlayPage, layout::overlaySheet::kPicture, PictureLoad::WithPalette);
    applyPalette(game);
}

InGameMenuOutcome returnToPlay(Game& game) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    reloadOverlaySheet(game);
    return InGameMenuOutcome::ReturnToPlay;
}

// The file selector for saving, and the game written under the name chosen;
// true when it was.
bool saveTheGame(Game& game) {
    wipeToColour(game, 0, kSceneWipeDelayMs);
    const FileChoice chosen = chooseFile(game, FileMode::Save, "*.EST");
    hideMouse(game);
    std::string name = game.fileNameBuffer();
    if (chosen == FileChoice::Chosen) name += ".EST";
    if (chosen == FileChoice::Cancelled) return false;
    if (writeSavedGame(game, name)) return true;
    // A save that failed must not look like one that worked.
    showMessage(game, Message::kSaveFailed, MessageBoxPicture::kGeneral);
    return false;
}

constexpr uint32_t kSaveNoticeMs = 3000;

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
    case MenuChoice::SaveGame:
        // The panel says so for a while (the save-notice comfort).
        if (saveTheGame(game) && game.comforts.saveNotice)
            game.saveNoticeUntil = std::max<uint32_t>(1, game.platform.ticksMs() + kSaveNoticeMs);
        return returnToPlay(game);
    case MenuChoice::Help:
        showHelpPage(game);
        return returnToPlay(game);
    case MenuChoice::Nothing:
    case MenuChoice::MusicSwitched:
        break;
    }
    return returnToPlay(game);
}

InGameMenuOutcome runCloseQuestion(Game& game) {
    using namespace layout::closeBox;
    if (gameIsSaved(game)) return InGameMenuOutcome::EndProgram;
    // A close while the question waits ends the program at once.
    game.platform.setCloseAsks(false);
    showBox(game, kPicture);
    const SceneClick click =
        waitForAreaClick(game, AreaList{kSave, kQuit, kGoOn}.key(kKeyEnter, kSave).key(kKeyEscape, kGoOn),
                         BackButton::Returns);
    game.platform.setCloseAsks(true);
    if (click.on(kQuit) || (click.on(kSave) && saveTheGame(game))) return InGameMenuOutcome::EndProgram;
    return returnToPlay(game);
}
