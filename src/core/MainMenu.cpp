#include "core/MainMenu.h"

#include "core/ClickArea.h"
#include "core/SceneFrame.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "text/Font.h"

namespace {

const char* musicLine(const Game& game) {
    if (!game.music.fmDriverPresent) return "KEIN BLASTER/FMTREIBER";
    return game.music.musicOn ? "MUSIK IST AN" : "MUSIK IST AUS";
}

}  // namespace

MenuChoice mainMenu(Game& game) {
    showBox(game, 50, 10, 10);
    // Not redrawn after a switch: the caller shows the menu again.
    drawText(game, 0, musicLine(game), 30, 155, 255, -1);

    MenuChoice choice = MenuChoice::Nothing;
    for (;;) {
        showMouse(game);
        waitForClick(game);
        if (game.input.mouseButtonState == kRightButtonAlone) break;
        const int x = game.input.mouseX;
        const int y = game.input.mouseY;
        if (!inRange(x, 23, 172)) continue;
        if (inRange(y, 20, 34)) {
            choice = MenuChoice::NewGame;
        } else if (inRange(y, 48, 61)) {
            choice = MenuChoice::LoadGame;
        } else if (inRange(y, 75, 88)) {
            choice = MenuChoice::SaveGame;
        } else if (inRange(y, 102, 115)) {
            if (!game.music.fmDriverPresent) continue;
            switchMusic(game);
            choice = MenuChoice::MusicSwitched;
        } else if (inRange(y, 129, 142)) {
            choice = MenuChoice::Quit;
        } else {
            continue;
        }
        break;
    }
    hideMouse(game);
    return choice;
}
