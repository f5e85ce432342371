/*
 * Decides who answers the house door in the party's town and plays that talk. The current town is
 * compared with the actress's town, the dancer's town and the town of the open order, in that
 * sequence, and visit wraps the chosen talk in entering and leaving the scene. A finished errand
 * is reported in pantraOrderDone for Pantra's court. The mask errand takes several visits, tracked
 * by the Disguise stage and two town counters: the actress is met, the dancer agrees, and the
 * actress hands over the mask.
 */
#include "scenes/pantra/TownHouseScene.h"

#include <initializer_list>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "scenes/dialogues/DialoguePages.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "ground/ObjectReplacement.h"
#include "text/Font.h"
#include "ground/MessageBox.h"

namespace {

// Draws enough to find another town whenever there is one; the scan after
// them bounds the search whatever the table holds.
constexpr int kDancerTownDraws = 1000;

// Asks the question until one of the answers that mean something is given.
int askUntil(Game& game, int question, std::initializer_list<int> meaningful) {
    for (;;) {
        // An answer outside the list brings the same question again. With {2, 3, 5}, answers 1 and
        // 4 repeat it, while 3 and 5 go back to the caller, which decides what they mean.
        const int answer = askDialogueChoice(game, question);
        for (int accepted : meaningful)
            if (answer == accepted) return answer;
    }
}

void findLastra(Game& game) {
    GameState& state = game.state;
    loadScenePictureWithPalette(game, layout::question::kLastraAsks);
    // Only answer 2 to both questions leads on. The other accepted answers end the visit with the
    // order still open, so the party can knock again.
    if (askUntil(game, dialogue::kLastraQuestion1.entry, {2, 3, 5}) != 2) return;
    if (askUntil(game, dialogue::kLastraQuestion2.entry, {2, 5}) != 2) return;
    const layout::Rect& top = layout::lastraWarning::kPicture.rect;
    // The picture block goes straight onto the screen page and must be there before the two
    // warning lines are typed over it.
    copyBlock(game, kScenePage, top.left, top.top, top.width(), top.height(), kScreenPage, top.left, top.top);
    typeText(game, "GEHE SOFORT ZURUECK ZU PANTRA", kCentred, layout::lastraWarning::kLines[0].rect.top, kWhite,
             kTransparent);
    typeText(game, "SIE IST IN AEUSSERSTER GEFAHR !", kCentred, layout::lastraWarning::kLines[1].rect.top, kWhite,
             kTransparent);
    waitForClick(game);
    // The report is set and the open order cleared together: the court then lets the party in and
    // moves the chain on.
    state.pantraOrderDone = Order::kFindLastra;
    state.pantraOrder = Order::kNone;
    state.pantraOrderObject = 0;
    state.gamePhase = GamePhase::kLastraFound;
}

void findNewspaperWoman(Game& game) {
    GameState& state = game.state;
    loadScenePictureWithPalette(game, layout::speakers::kNewspaperWoman);
    showNarration(game, dialogue::kNewspaperWoman);
    // Her second picture keeps the first one's colours.
    loadPictureInto(game, kScenePage, layout::speakers::kActress, PictureLoad::WithPalette);
    showNarration(game, dialogue::kNewspaperWomanNews);
    state.pantraOrderDone = Order::kNewspaper;
    state.pantraOrder = Order::kNone;  // the town stays named: order 6 sends the party back there
}

bool anotherTownOfKind1(const GameState& state, int town) {
    // Counting starts at 1 because object 0 stands for no town throughout these errands.
    for (int object = 1; object < kObjectCount; ++object)
        if (object != town && state.objectTable[object].kind == Kind::kTownFirst) return true;
    return false;
}

// A town of kind 1 other than the actress's; 0 when the world has none.
int16_t drawDancerTown(Game& game, int actressTown) {
    // This test comes first so that a world with a single such town does not waste all the draws.
    if (!anotherTownOfKind1(game.state, actressTown)) return 0;
    for (int draw = 0; draw < kDancerTownDraws; ++draw) {
        const int16_t town = pickRandomObjectOfKind(game, Kind::kTownFirst);
        if (town != actressTown) return town;
    }
    // Reached only if every draw hit the actress's town. The scan takes the lowest-numbered other
    // town, and the test at the top has already shown that there is one.
    for (int16_t object = 1; object < kObjectCount; ++object)
        if (object != actressTown && game.state.objectTable[object].kind == Kind::kTownFirst) return object;
    return 0;
}

void meetActress(Game& game) {
    GameState& state = game.state;
    loadScenePictureWithPalette(game, layout::speakers::kActress);
    showNarration(game, dialogue::kActressMet);
    // Leaving kNotYet keeps this first meeting from being played again, while the order for the
    // mask stays open.
    state.setStage(Disguise::kActressMet);
    const int town = state.currentObject;
    state.counter(Counter::kActressTown) = static_cast<int16_t>(town);
    // The dancer must live elsewhere: runTownHouseScene tests the actress's town first, so in a
    // shared town the dancer would never be reached.
    state.counter(Counter::kDancerTown) = drawDancerTown(game, town);
    // Without a second town there is nobody to announce: the errand stops here.
    if (state.counter(Counter::kDancerTown) != 0) state.setStage(DancerNotice::kPending);
}

void visitActress(Game& game) {
    GameState& state = game.state;
    const Disguise disguise = state.stage<Disguise>();
    // Until the dancer has agreed, the actress only repeats that she is waiting, and nothing in
    // the state changes.
    if (disguise == Disguise::kActressMet) {
        loadScenePictureWithPalette(game, layout::speakers::kActress);
        showNarration(game, dialogue::kActressWaits);
    } else if (disguise == Disguise::kDancerAgreed) {
        loadScenePictureWithPalette(game, layout::speakers::kActress);
        showNarration(game, dialogue::kMaskHandedOver);
        state.setStage(Disguise::kMaskHandedOver);
        // With the counter at 0 this town no longer leads to the actress.
        state.counter(Counter::kActressTown) = 0;
        state.pantraOrderDone = Order::kMask;
        state.pantraOrder = Order::kNone;
        state.pantraOrderObject = 0;
        loadScenePicture(game, layout::courtPictures::kMaskHandedOver);
        showPage(game, kScenePage);
        state.known(Known::kMaskHandedOver) = 1;
        // The mask ends the errands: Pantra's castle is left in ruins.
        replaceFirstObjectOfKind(state, Kind::kPantraCastle, Kind::kEmpty, Tile::kCastleRuin);
        // Finishing the errand also starts the event chain, with its step counter set back to
        // zero.
        state.setStage(EventChain::kCounting);
        state.stepCounter = 0;
        waitForClick(game);
    }
}

void visitDancer(Game& game) {
    GameState& state = game.state;
    loadScenePictureWithPalette(game, layout::speakers::kDancer);
    showNarration(game, dialogue::kDancerMet);
    loadScenePicture(game, layout::question::kDancerAsks);
    // Answer 3 leaves before the stage or the town counter is changed, so the dancer can be asked
    // again on a later visit.
    if (askUntil(game, dialogue::kDancerQuestion.entry, {2, 3}) != 2) return;
    loadScenePicture(game, layout::speakers::kDancer);
    showNarration(game, dialogue::kDancerAgrees);
    loadScenePicture(game, layout::courtPictures::kDancerAgrees);
    showPage(game, kScenePage);
    waitForClick(game);
    // This stage is what makes the actress hand over the mask on the next visit to her; clearing
    // the town below closes the dancer's door.
    state.setStage(Disguise::kDancerAgreed);
    state.counter(Counter::kDancerTown) = 0;
}

enum class House { Actress, Dancer, OrderTown };

void visit(Game& game, House house) {
    GameState& state = game.state;
    enterScene(game);
    switch (house) {
    case House::Actress: visitActress(game); break;
    case House::Dancer: visitDancer(game); break;
    case House::OrderTown:
        // The order town has no fixed resident: the open order decides who is there. The mask
        // order counts only while the actress has not been met, since afterwards her own counter
        // leads to her.
        if (state.pantraOrder == Order::kFindLastra) findLastra(game);
        else if (state.pantraOrder == Order::kNewspaper) findNewspaperWoman(game);
        else if (state.pantraOrder == Order::kMask && state.stage<Disguise>() == Disguise::kNotYet) meetActress(game);
        break;
    }
    leaveScenePicture(game);
}

}  // namespace

// The actress's town is usually also the town of the open mask order, so the errand towns are
// tested before the order town. The other way round, her later visits would end in the OrderTown
// branch, which does nothing once she has been met.
void runTownHouseScene(Game& game) {
    const GameState& state = game.state;
    const int town = state.currentObject;
    // A cleared errand town is 0, which no town is.
    if (town != 0 && town == state.counter(Counter::kActressTown)) return visit(game, House::Actress);
    if (town != 0 && town == state.counter(Counter::kDancerTown)) return visit(game, House::Dancer);
    // The test for kNone matters because the newspaper errand leaves pantraOrderObject set after
    // it is done; without it that door would open on a visit with nobody in it.
    if (state.pantraOrder == Order::kNone || town != state.pantraOrderObject)
        return showMessage(game, Message::kNobodyHome, MessageBoxPicture::kTown);
    visit(game, House::OrderTown);
}
