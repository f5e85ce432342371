#include "frame/Intro.h"

#include "ground/SceneKit.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "scenes/dialogues/DialoguePages.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "scenes/story/RiseReveal.h"

namespace {

// Each title frame replaces the one before on the screen (false: the player
// skipped the rest with the right button).
bool showTitleFrame(Game& game, int ms, const char* name) {
    if (pauseUnlessClicked(game, ms)) return false;
    loadPictureInto(game, kFramePage, name);
    showPage(game, kFramePage);
    return true;
}

// A wait for any click; false when it was the right button alone.
bool waitUnlessSkipped(Game& game) { return !waitForAnyClick(game).back; }

void dissolveIn(Game& game, const char* name) {
    loadPictureInto(game, kScenePage, name);
    dissolveToScreen(game, kScenePage);
}

}  // namespace

// The studio's logo, the title frames, two story pages over the ice and the
// speaker who tells how it all began; every pause gives way to a click.
bool playIntro(Game& game) {
    using namespace layout;
    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kFramePage, "QOR0.MCP", PictureLoad::WithPalette);
    clearPage(game, 0, kTerrainPage);
    loadPictureInto(game, kOverlayPage, "QOR2.MCP");
    applyPalette(game);
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, studioLogo::kLogoRise);
    if (pauseUnlessClicked(game, 2000)) return false;
    dissolveToScreen(game, kOverlayPage);
    riseReveal(game, studioLogo::kPresentsRise);
    if (pauseUnlessClicked(game, 1000)) return false;
    fadeOut(game, 5);

    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kFramePage, "EIST0.MCP", PictureLoad::WithPalette);
    applyPalette(game);
    showPage(game, kFramePage);
    if (!showTitleFrame(game, 300, "EIST1.MCP")) return false;
    if (!showTitleFrame(game, 300, "EIST2.MCP")) return false;
    if (!showTitleFrame(game, 2000, "EIST3.MCP")) return false;
    if (!showTitleFrame(game, 2500, "EIST4.MCP")) return false;
    if (!showTitleFrame(game, 500, "EIST5.MCP")) return false;
    if (!waitUnlessSkipped(game)) return false;

    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadPictureInto(game, kTerrainPage, "EISK63D.MCP", PictureLoad::WithPalette);
    applyPalette(game);
    dissolveToScreen(game, kTerrainPage);
    for (const char* page : {"EIST8.MCP", "EIST9.MCP"}) {
        loadPictureInto(game, kFramePage, page);
        riseReveal(game, storyPages::kRise);
        if (!waitUnlessSkipped(game)) return false;
    }

    wipeToColour(game, 0, 0);
    dissolveIn(game, "EISK63.MCP");
    if (pauseUnlessClicked(game, 500)) return false;
    dissolveIn(game, "EISK63A.MCP");
    if (pauseUnlessClicked(game, 500)) return false;
    dissolveIn(game, "EISK63B.MCP");
    if (pauseUnlessClicked(game, 500)) return false;
    dissolveIn(game, "EISK63C.MCP");
    if (!waitUnlessSkipped(game)) return false;
    dissolveIn(game, "EISK63D.MCP");
    if (pauseUnlessClicked(game, 500)) return false;
    loadPictureInto(game, kScenePage, "EISK63E.MCP");
    loadPictureInto(game, kOverlayPage, "EISK61.MCP");
    dissolveToScreen(game, kScenePage);

    const DialogueEntry& speaker = dialogue::kIntroFace;
    // The right button turns one of the speaker's pages, or skips them all (the intro-skip comfort).
    if (!showTalkingDialogue(game, speaker.entry, speaker.box, speaker.fileNo, false, game.comforts.introSkip))
        return false;
    fadeOut(game, kFadeStepDelayMs);
    clearPage(game, 0, kScreenPage);
    return true;
}
