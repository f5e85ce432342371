#include "scenes/story/TownDestruction.h"

#include "ground/SceneKit.h"
#include "music/Music.h"
#include "screen/Pages.h"
#include "ground/ObjectReplacement.h"

namespace {

constexpr int kFlashes = 5;       // towns a raid can take
constexpr int kLastRound = 3;

void show(Game& game, const char* name, PictureLoad load = PictureLoad::PictureOnly) {
    loadPictureInto(game, kScenePage, name, load);
    if (load == PictureLoad::WithPalette) applyPalette(game);
    showPage(game, kScenePage);
}

void showAndWait(Game& game, const char* name, PictureLoad load = PictureLoad::PictureOnly) {
    show(game, name, load);
    waitForSceneClick(game, {});
}

}  // namespace

void runTownDestruction(Game& game, int townKind) {
    GameState& state = game.state;
    enterScenePicture(game, "EISK130.MCP");
    dissolveToScreen(game, kScenePage);
    pauseMs(game, 1000);
    showAndWait(game, "EISK130C.MCP");

    for (int flash = 0; flash < kFlashes; ++flash) {
        show(game, "EISK130A.MCP");
        show(game, "EISK130B.MCP");
        show(game, "EISK130.MCP");
        replaceFirstObjectOfKind(state, static_cast<uint8_t>(townKind), Kind::kEmpty, Tile::kTownRuin);
    }
    showAndWait(game, "EISK130D.MCP");

    uint8_t& rounds = state.quest(Quest::kEventRounds);
    ++rounds;
    if (rounds >= kLastRound) {
        state.setStage(EventChain::kFinished);  // the time machine is done
        wipeToColour(game, 0, kSceneWipeDelayMs);
        showAndWait(game, "EISK130E.MCP", PictureLoad::WithPalette);
        showAndWait(game, "EISK130H.MCP");
        showAndWait(game, "EISK130F.MCP");
        showAndWait(game, "EISK130G.MCP");
    } else {
        state.setStage(EventChain::kCounting);  // and again after the next steps
    }
    leaveScenePicture(game);
}
