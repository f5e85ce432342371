#include "frame/Intro.h"

#include "ground/SceneKit.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "scenes/dialogues/DialoguePages.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/RiseReveal.h"
#include "screen/layout/DialogueLayout.h"

namespace {

// Each title frame replaces the one before on the screen (false: the player
// skipped the rest with the right button).
bool showTitleFrame(Game& game, int ms, const layout::PictureLayout& picture) {
    if (pauseUnlessClicked(game, ms)) return false;
    loadPictureInto(game, kFramePage, picture);
    showPage(game, kFramePage);
    return true;
}

// A wait for any click; false when it was the right button alone.
bool waitUnlessSkipped(Game& game) { return !waitForAnyClick(game).back; }

void dissolveIn(Game& game, const layout::PictureLayout& picture) {
    loadPictureInto(game, kScenePage, picture);
    dissolveToScreen(game, kScenePage);
}

}  // namespace

// The studio's logo, the title frames, two story pages over the ice and the
// speaker who tells how it all began; every pause gives way to a click.
bool playIntro(Game& game) {
    using namespace layout;
    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kFramePage, studioLogo::kPicture, PictureLoad::WithPalette);
    clearPage(game, 0, kTerrainPage);
    loadPictureInto(game, kOverlayPage, studioValley::kPicture);
    applyPalette(game);
    dissolveToScreen(game, kTerrainPage);
    riseReveal(game, studioLogo::kLogoRise);
    if (pauseUnlessClicked(game, 2000)) return false;
    dissolveToScreen(game, kOverlayPage);
    riseReveal(game, studioLogo::kPresentsRise);
    if (pauseUnlessClicked(game, 1000)) return false;
    fadeOut(game, 5);

    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, kFramePage, title::kBackground, PictureLoad::WithPalette);
    applyPalette(game);
    showPage(game, kFramePage);
    if (!showTitleFrame(game, 300, title::kFrames[0])) return false;
    if (!showTitleFrame(game, 300, title::kFrames[1])) return false;
    if (!showTitleFrame(game, 2000, title::kFrames[2])) return false;
    if (!showTitleFrame(game, 2500, title::kFrames[3])) return false;
    if (!showTitleFrame(game, 500, title::kFrames[4])) return false;
    if (!waitUnlessSkipped(game)) return false;

    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadPictureInto(game, kTerrainPage, title::kApproach[4], PictureLoad::WithPalette);
    applyPalette(game);
    dissolveToScreen(game, kTerrainPage);
    for (const PictureLayout& page : storyPages::kPages) {
        loadPictureInto(game, kFramePage, page);
        riseReveal(game, storyPages::kRise);
        if (!waitUnlessSkipped(game)) return false;
    }

    wipeToColour(game, 0, 0);
    dissolveIn(game, title::kApproach[0]);
    if (pauseUnlessClicked(game, 500)) return false;
    dissolveIn(game, title::kApproach[1]);
    if (pauseUnlessClicked(game, 500)) return false;
    dissolveIn(game, title::kApproach[2]);
    if (pauseUnlessClicked(game, 500)) return false;
    dissolveIn(game, title::kApproach[3]);
    if (!waitUnlessSkipped(game)) return false;
    dissolveIn(game, title::kApproach[4]);
    if (pauseUnlessClicked(game, 500)) return false;
    loadPictureInto(game, kScenePage, talkingHead::kFacePicture);
    loadPictureInto(game, kOverlayPage, talkingHead::kPicture);
    dissolveToScreen(game, kScenePage);

    const DialogueEntry& speaker = dialogue::kIntroFace;
    // The right button turns one of the speaker's pages, or skips them all (the intro-skip comfort).
    if (!showTalkingDialogue(game, speaker.entry, speaker.box, speaker.fileNo, false, game.comforts.introSkip))
        return false;
    fadeOut(game, kFadeStepDelayMs);
    clearPage(game, 0, kScreenPage);
    return true;
}
