#include "scenes/story/VictoryScene.h"

#include "ground/SceneKit.h"
#include "music/Music.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "scenes/story/RiseReveal.h"

namespace {

// A picture of the celebration and how long it stays; 0 waits for a click.
struct Moment {
    const char* picture;
    int ms;
};
constexpr Moment kCelebration[] = {
    {"EISK170A.MCP", 800},  {"EISK170B.MCP", 800},  {"EISK170C.MCP", 0},    {"EISK170D.MCP", 1000},
    {"EISK170E.MCP", 2500}, {"EISK170F.MCP", 2500}, {"EISK170G.MCP", 2500}, {"EISK170H.MCP", 600},
    {"EISK170I.MCP", 600},  {"EISK170J.MCP", 2500}, {"EISK170K.MCP", 1500}, {"EISK170L.MCP", 600},
    {"EISK171.MCP", 600},
};

// One showing from the first picture to the farewell; true when its last
// click was made with the right button alone.
bool playOnce(Game& game) {
    fadeToPicture(game, kScenePage, "EISK170.MCP");
    dissolveToScreen(game, kScenePage);
    pauseMs(game, 800);
    for (const Moment& moment : kCelebration) {
        loadPictureInto(game, kScenePage, moment.picture);
        dissolveToScreen(game, kScenePage);
        if (moment.ms == 0)
            waitForSceneClick(game, {});
        else
            pauseMs(game, moment.ms);
    }

    fadeToPicture(game, kTerrainPage, "EISK175.MCP");
    loadPictureInto(game, kFramePage, "EISK177.MCP");
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, layout::victoryStrip::kFirstRise);
    waitForSceneClick(game, {});

    loadPictureInto(game, kFramePage, "EISK178.MCP");
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, layout::victoryStrip::kSecondRise);
    waitForSceneClick(game, {});

    loadPictureInto(game, kFramePage, "EISK176.MCP");
    dissolveToScreen(game, kFramePage);
    waitForSceneClick(game, {});
    loadPictureInto(game, kFramePage, "EISK179.MCP");
    dissolveToScreen(game, kFramePage);
    return waitForSceneClick(game, {}).back;
}

}  // namespace

// A right click on the last picture plays it all again.
void playVictoryScene(Game& game) {
    while (playOnce(game)) {
    }
}
