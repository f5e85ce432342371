/*
 * Puts the main menu box on the screen, waits for a click that means something and hands the
 * caller a MenuChoice. Only the music switch is carried out here; starting, loading, saving and
 * quitting are left to the caller. Each band constant serves both the drawn outline and the hit
 * test, so the two cannot drift apart.
 */
#include "core/MainMenu.h"

#include "core/ClickArea.h"
#include "core/SceneFrame.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "text/Font.h"

namespace {

constexpr ClickArea kNewGameBand{23, 20, 172, 34};
constexpr ClickArea kLoadBand{23, 48, 172, 61};
constexpr ClickArea kSaveBand{23, 75, 172, 88};
constexpr ClickArea kMusicBand{23, 102, 172, 115};
constexpr ClickArea kQuitBand{23, 129, 172, 142};

const char* musicLine(const Game& game) {
    // The driver is checked first: without it musicOn has no say in the text.
    if (!game.music.fmDriverPresent) return "KEIN BLASTER/FMTREIBER";
    return game.music.musicOn ? "MUSIK IST AN" : "MUSIK IST AUS";
}

}  // namespace

MenuChoice mainMenu(Game& game) {
    showBox(game, 50, 10, 10);
    // Not redrawn after a switch: the caller shows the menu again.
    drawText(game, 0, musicLine(game), 30, 155, 255, -1);

    outlineClickAreas(game, 0, {kNewGameBand, kLoadBand, kSaveBand, kMusicBand, kQuitBand});

    MenuChoice choice = MenuChoice::Nothing;
    for (;;) {
        showMouse(game);
        waitForClick(game);
        // Tested before the bands, so a right click leaves with Nothing even when the pointer is
        // on one of them.
        if (game.input.mouseButtonState == kRightButtonAlone) break;
        if (clickedIn(game, kNewGameBand)) {
            choice = MenuChoice::NewGame;
        } else if (clickedIn(game, kLoadBand)) {
            choice = MenuChoice::LoadGame;
        } else if (clickedIn(game, kSaveBand)) {
            choice = MenuChoice::SaveGame;
        } else if (clickedIn(game, kMusicBand) && game.music.fmDriverPresent) {
            switchMusic(game);
            choice = MenuChoice::MusicSwitched;
        } else if (clickedIn(game, kQuitBand)) {
            choice = MenuChoice::Quit;
        } else {
            continue;  // without the driver the music band is dead too
        }
        break;
    }
    hideMouse(game);
    return choice;
}
