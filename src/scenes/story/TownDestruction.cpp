/*
 * Plays the destruction of towns and moves the event chain on. After the alarm, a burning sequence
 * runs several times and calls for one town of the given kind to be replaced on every pass. The
 * round counter in the game state then decides whether the chain goes back to counting or finishes
 * with the aftermath pictures.
 */
#include "scenes/story/TownDestruction.h"

#include "ground/SceneKit.h"
#include "music/Music.h"
#include "screen/Pages.h"
#include "ground/ObjectReplacement.h"
#include "screen/layout/StoryLayout.h"

namespace {

constexpr int kFlashes = 5;       // towns a raid can take
constexpr int kLastRound = 3;

// A palette that comes with the picture is applied before the page is shown, so the picture
// appears in its own colours.
void show(Game& game, const layout::PictureLayout& picture, PictureLoad load = PictureLoad::PictureOnly) {
    loadPictureInto(game, kScenePage, picture, load);
    if (load == PictureLoad::WithPalette) applyPalette(game);
    showPage(game, kScenePage);
}

void showAndWait(Game& game, const layout::PictureLayout& picture, PictureLoad load = PictureLoad::PictureOnly) {
    show(game, picture, load);
    waitForSceneClick(game, {});
}

}  // namespace

void runTownDestruction(Game& game, int townKind) {
    GameState& state = game.state;
    enterScenePicture(game, layout::townDestruction::kTown);
    dissolveToScreen(game, kScenePage);
    pauseMs(game, 1000);
    showAndWait(game, layout::townDestruction::kAlarm);

    for (int flash = 0; flash < kFlashes; ++flash) {
        show(game, layout::townDestruction::kFlames[0]);
        show(game, layout::townDestruction::kFlames[1]);
        show(game, layout::townDestruction::kTown);
        // This stands inside the loop on purpose: one raid makes five replacement calls, not one.
        replaceFirstObjectOfKind(state, static_cast<uint8_t>(townKind), Kind::kEmpty, Tile::kTownRuin);
    }
    showAndWait(game, layout::townDestruction::kRuins);

    // A reference into the state, so the increment is kept for the next raid.
    uint8_t& rounds = state.quest(Quest::kEventRounds);
    ++rounds;
    // Counts of 1 and 2 set the chain back to counting; the count of 3 finishes it.
    if (rounds >= kLastRound) {
        state.setStage(EventChain::kFinished);  // the time machine is done
        wipeToColour(game, 0, kSceneWipeDelayMs);
        // Only the first aftermath picture brings a palette; the three after it are shown in the
        // same one.
        showAndWait(game, layout::townDestruction::kAftermath[0], PictureLoad::WithPalette);
        showAndWait(game, layout::townDestruction::kAftermath[1]);
        showAndWait(game, layout::townDestruction::kAftermath[2]);
        showAndWait(game, layout::townDestruction::kAftermath[3]);
    } else {
        state.setStage(EventChain::kCounting);  // and again after the next steps
    }
    leaveScenePicture(game);
}
