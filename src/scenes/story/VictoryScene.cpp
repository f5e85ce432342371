#include "scenes/story/VictoryScene.h"

#include <iterator>

#include "ground/SceneKit.h"
#include "music/Music.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "screen/RiseReveal.h"

namespace {

// How long each picture of the celebration stays; 0 waits for a click.
constexpr int kCelebrationMs[] = {800, 800, 0, 1000, 2500, 2500, 2500, 600, 600, 2500, 1500, 600, 600};
static_assert(std::size(kCelebrationMs) == std::size(layout::victory::kFrames));

// One showing from the first picture to the farewell; true when its last
// click was made with the right button alone.
bool playOnce(Game& game) {
    fadeToPicture(game, kScenePage, layout::victory::kPicture);
    dissolveToScreen(game, kScenePage);
    pauseMs(game, 800);
    for (size_t k = 0; k < std::size(kCelebrationMs); ++k) {
        loadPictureInto(game, kScenePage, layout::victory::kFrames[k]);
        dissolveToScreen(game, kScenePage);
        if (kCelebrationMs[k] == 0)
            waitForSceneClick(game, {});
        else
            pauseMs(game, kCelebrationMs[k]);
    }

    fadeToPicture(game, kTerrainPage, layout::victory::kRiseGround);
    loadPictureInto(game, kFramePage, layout::victoryStrip::kFirstPicture);
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, layout::victoryStrip::kFirstRise);
    waitForSceneClick(game, {});

    loadPictureInto(game, kFramePage, layout::victoryStrip::kSecondPicture);
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, layout::victoryStrip::kSecondRise);
    waitForSceneClick(game, {});

    loadPictureInto(game, kFramePage, layout::victory::kThirdStrip);
    dissolveToScreen(game, kFramePage);
    waitForSceneClick(game, {});
    loadPictureInto(game, kFramePage, layout::victory::kLast);
    dissolveToScreen(game, kFramePage);
    return waitForSceneClick(game, {}).back;
}

}  // namespace

// A right click on the last picture plays it all again.
void playVictoryScene(Game& game) {
    while (playOnce(game)) {
    }
}
