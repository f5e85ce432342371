/*
 * Plays the opening as one fixed sequence: two logo reveals, the title frames, the story pages and
 * a speaker's dialogue. Pictures are loaded into off-screen pages first and then shown, dissolved
 * or revealed from there. There is no early return, so a click cuts short one pause and the rest
 * still plays.
 */
#include "core/Intro.h"

#include "core/SceneKit.h"
#include "dialogues/DialogueEntries.h"
#include "dialogues/DialoguePages.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "story/RiseReveal.h"

namespace {

// Each title frame replaces the one before on the screen.
void showTitleFrame(Game& game, int ms, const char* name) {
    // The pause comes before the load, so ms is how long the previous frame stays: the call with
    // 2000 and EIST3 holds EIST2 for up to two seconds.
    pauseUnlessClicked(game, ms);
    loadPictureInto(game, kFramePage, name);
    showPage(game, kFramePage);
}

void dissolveIn(Game& game, const char* name) {
    loadPictureInto(game, kScenePage, name);
    dissolveToScreen(game, kScenePage);
}

}  // namespace

// The studio's logo, the title frames, two story pages over the ice and the
// speaker who tells how it all began; every pause gives way to a click.
void playIntro(Game& game) {
    using namespace layout;
    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kFramePage, "QOR0.MCP", PictureLoad::WithPalette);
    clearPage(game, 0, kTerrainPage);
    loadPictureInto(game, kOverlayPage, "QOR2.MCP");
    applyPalette(game);
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, studioLogo::kLogoRise);
    pauseUnlessClicked(game, 2000);
    dissolveToScreen(game, kOverlayPage);
    riseReveal(game, studioLogo::kPresentsRise);
    pauseUnlessClicked(game, 1000);
    fadeOut(game, 5);

    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kFramePage, "EIST0.MCP", PictureLoad::WithPalette);
    // Frames EIST1 to EIST5 apply no palette of their own and appear in this one.
    applyPalette(game);
    showPage(game, kFramePage);
    showTitleFrame(game, 300, "EIST1.MCP");
    showTitleFrame(game, 300, "EIST2.MCP");
    showTitleFrame(game, 2000, "EIST3.MCP");
    showTitleFrame(game, 2500, "EIST4.MCP");
    showTitleFrame(game, 500, "EIST5.MCP");
    waitForSceneClick(game, {});

    wipeToColour(game, 0, kSceneWipeDelayMs);
    // This palette also serves the EISK63 pictures dissolved in later, which apply none, so it
    // must be set before them.
    loadPictureInto(game, kTerrainPage, "EISK63D.MCP", PictureLoad::WithPalette);
    applyPalette(game);
    dissolveToScreen(game, kTerrainPage);
    for (const char* page : {"EIST8.MCP", "EIST9.MCP"}) {
        loadPictureInto(game, kFramePage, page);
        riseReveal(game, storyPages::kRise);
        waitForSceneClick(game, {});
    }

    wipeToColour(game, 0, 0);
    dissolveIn(game, "EISK63.MCP");
    pauseUnlessClicked(game, 500);
    dissolveIn(game, "EISK63A.MCP");
    pauseUnlessClicked(game, 500);
    dissolveIn(game, "EISK63B.MCP");
    pauseUnlessClicked(game, 500);
    dissolveIn(game, "EISK63C.MCP");
    waitForSceneClick(game, {});
    dissolveIn(game, "EISK63D.MCP");
    pauseUnlessClicked(game, 500);
    loadPictureInto(game, kScenePage, "EISK63E.MCP");
    loadPictureInto(game, kOverlayPage, "EISK61.MCP");
    dissolveToScreen(game, kScenePage);

    const DialogueEntry& speaker = dialogue::kIntroFace;
    // Runs over the EISK63E picture, which is still on the screen from the last dissolve.
    showTalkingDialogue(game, speaker.entry, speaker.box, speaker.fileNo, false);
    fadeOut(game, kFadeStepDelayMs);
    clearPage(game, 0, kScreenPage);
}
