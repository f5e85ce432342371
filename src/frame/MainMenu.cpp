/*
 * Shows the menu box and turns a click or key into a MenuChoice for the caller to carry out. The
 * music switch is the exception: it is done here before the choice is returned.
 */
#include "frame/MainMenu.h"

#include "ground/SceneKit.h"
#include "screen/layout/CoreLayout.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "text/Font.h"

namespace {

using namespace layout::mainMenu;


const char* musicLine(const Game& game) {
    if (!game.music.fmDriverPresent) return "KEIN BLASTER/FMTREIBER";
    return game.music.musicOn ? "MUSIK IST AN" : "MUSIK IST AUS";
}

}  // namespace

MenuChoice mainMenu(Game& game) {
    showBox(game, kPicture);
    // Not redrawn after a switch: the caller shows the menu again.
    drawTextAt(game, kScreenPage, musicLine(game), kMusicLine, kWhite);

    for (;;) {
        // F1 gets through only with the help-page comfort on, so the test below need not ask
        // again.
        const SceneClick click = waitForSceneKey(game, {kNewGame, kLoadGame, kSaveGame, kMusic, kQuit},
                                                 [&](int key) { return key == kKeyF1 && game.comforts.helpPage; });
        if (click.key == kKeyF1) return MenuChoice::Help;
        if (click.back) return MenuChoice::Nothing;
        if (!click.area) continue;
        if (click.on(kNewGame)) return MenuChoice::NewGame;
        if (click.on(kLoadGame)) return MenuChoice::LoadGame;
        if (click.on(kSaveGame)) return MenuChoice::SaveGame;
        if (click.on(kQuit)) return MenuChoice::Quit;
        // The other four areas have returned by now, so this click is on the music band. Without
        // the driver the loop simply waits on.
        if (game.music.fmDriverPresent) {  // without the driver the music band is dead too
            switchMusic(game);
            return MenuChoice::MusicSwitched;
        }
    }
}
