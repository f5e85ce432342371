#include "frame/Program.h"

#include <string>
#include <vector>

#include "frame/Intro.h"
#include "frame/StartMenu.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "scenes/story/OpeningScene.h"
#include "text/Font.h"

namespace {


// Without the FM driver but with a sound card configured, the player learns
// how to get the music before the game starts.
void showBlasterHint(Game& game) {
    game.platform.showTextScreen({
        "Sie scheinen einen SOUNDBLASTER zu besitzen !",
        "Um in den vollen Soundgenuss zu kommen starten SIE",
        "zuerst den CMF-TREIBER  > SBFMDRV.COM < und dann unser Programm !",
    });
    readKey(game);
}

void seedRandom(Game& game) {
    const uint32_t seed = game.seedOverride ? *game.seedOverride
                                            : static_cast<uint32_t>(game.platform.calendarSeconds());
    game.random.seed(seed);
}

// The graphics screen replaces the text screen, all black.
void enterGraphicsMode(Game& game) {
    game.platform.showTextScreen({});
    clearPage(game, 0, kScreenPage);
}

}  // namespace

void runProgram(Game& game) {
    seedRandom(game);
    game.blasterSet = game.platform.environmentHas("BLASTER") ? 1 : 0;
    game.music.currentSong = 0;
    game.music.musicOn = 1;
    initMusic(game);
    if (!game.music.fmDriverPresent) {
        game.music.musicOn = 0;
        if (game.blasterSet) showBlasterHint(game);
    }
    loadFont(game, "C_Z88.FNT");
    enterGraphicsMode(game);
    initMouse(game);
    hideMouse(game);
    playSong(game, Song::kTitle);
    // The right button (Esc) at any pause skips the rest of both.
    if (playOpeningScene(game)) playIntro(game);
    runStartMenu(game);
}

void endProgram(Game& game) {
    if (game.programEnded) return;
    game.programEnded = true;
    stopMusic(game);
    if (game.music.fmDriverPresent) releaseStatusByte(game);
    const std::string farewell = "DANKE F\x9aR IHR INTERESSE AN DIESEM VELKORIAN-GAME";
    // Column 1, row 5 of the text screen.
    game.platform.showTextScreen({"", "", "", "", farewell});
    game.platform.printLine(farewell);
}
