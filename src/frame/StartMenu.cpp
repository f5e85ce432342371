/*
 * Runs the loop around play. Each round redraws the backdrop, asks the menu for a choice, fills
 * the game state from a world or a saved game, starts the clock and the song, and hands over to
 * the overworld. Defeat leads to another round; any other end of play, or quitting, leaves the
 * loop. A cancelled or refused file also goes back to the backdrop, because the screen has been
 * wiped by then.
 */
#include "frame/StartMenu.h"

#include <memory>

#include "ground/GameFiles.h"
#include "frame/HelpPage.h"
#include "frame/MainMenu.h"
#include "frame/NewGame.h"
#include "frame/Overworld.h"
#include "ground/SceneKit.h"
#include "ground/MessageBox.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "frame/FileSelector.h"
#include "screen/layout/CoreLayout.h"

namespace {


void showMenuBackdrop(Game& game) {
    hideMouse(game);
    wipeToColour(game, 0, 0);
    loadPictureInto(game, kFramePage, layout::frame::kPicture, PictureLoad::WithPalette);
    applyPalette(game);
    showPage(game, kFramePage);
    // Beside the menu, where help is to be had (the help-page comfort).
    if (game.comforts.helpPage) writeButtonNote(game, kScreenPage, "F1 = HILFE");
    // The view form is not part of a saved game, so readSavedGame corrects the loaded view against
    // the form set here.
    setNormalView(game.state);
}

// Plays until the party is beaten (true: back to the menu) or the program ends.
bool playUntilDefeat(Game& game) { return runOverworld(game) == PlayEnd::Defeat; }

}  // namespace

void loadOverworldPictures(Game& game) {
    loadPictureInto(game, kFramePage, layout::frame::kPicture, PictureLoad::WithPalette);
    applyPalette(game);
    loadPictureInto(game, kTerrainPage, layout::terrainSheet::kPicture);
    loadPictureInto(game, kOverlayPage, layout::overlaySheet::kPicture);
}

void startPlay(Game& game) {
    // Counting from now keeps time spent in menus, or since a game was saved, from causing a tick
    // at once.
    game.state.lastTickTime = static_cast<int32_t>(game.platform.calendarSeconds());
    game.state.tickPeriod = 3;
    game.state.tickCount = 0;
    playSong(game, Song::kOverworld);
}

bool startNewGame(Game& game) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadOverworldPictures(game);
    setFileName(game, game.worldFileName);
    // A refused world must leave the old game exactly as it was.
    const auto previous = std::make_unique<GameState>(game.state);
    if (!readWorld(game) || !initNewGame(game)) {
        game.state = *previous;
        showMessage(game, Message::kNotAWorld, MessageBoxPicture::kGeneral);
        return false;
    }
    startPlay(game);
    return true;
}

void runStartMenu(Game& game) {
    for (;;) {
        showMenuBackdrop(game);
        MenuChoice choice = mainMenu(game);
        // These choices leave the backdrop standing, so the menu is asked again without a redraw.
        while (choice == MenuChoice::Nothing || choice == MenuChoice::SaveGame ||
               choice == MenuChoice::MusicSwitched) {
            choice = mainMenu(game);
        }
        if (choice == MenuChoice::Quit) return;
        if (choice == MenuChoice::Help) {
            showHelpPage(game);
            continue;
        }

        wipeToColour(game, 0, kSceneWipeDelayMs);
        if (choice == MenuChoice::NewGame) {
            if (chooseFile(game, FileMode::Load, "*.WLD") != FileChoice::Chosen) continue;
            // The buffer is a shared message line that later text overwrites, so the name is kept
            // in worldFileName.
            game.worldFileName = game.fileNameBuffer();
            if (!startNewGame(game)) continue;
        } else {
            if (chooseFile(game, FileMode::Load, "*.EST") != FileChoice::Chosen) continue;
            // A failed read has not touched game.state, so nothing needs restoring here.
            if (!readSavedGame(game, game.fileNameBuffer())) {
                showMessage(game, Message::kNotASavedGame, MessageBoxPicture::kGeneral);
                continue;
            }
            hideMouse(game);
            wipeToColour(game, 0, kSceneWipeDelayMs);
            loadOverworldPictures(game);
            startPlay(game);
        }
        if (!playUntilDefeat(game)) return;
    }
}
