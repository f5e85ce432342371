/*
 * Plays two scenes at a neutral prince's castle: the talk in his hall and the question before an
 * attack. The hall waits for a single click, then acts on the order Pantra has open. The letter is
 * delivered by the visit itself, while the support order runs through a bargain whose progress is
 * kept in the PrinceTalks stage. Either result is left in pantraOrderDone, where Pantra's court
 * picks it up.
 */
#include "scenes/pantra/NeutralCastleScene.h"

#include <string>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "ground/ObjectLocation.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "text/Font.h"

namespace {

constexpr int kEisAmStiel = 0;
constexpr int kKaminfeuer = 3;
constexpr uint16_t kFireWanted = 1000;
constexpr uint16_t kIceWanted = 800;

void drawCastleName(Game& game, const layout::Area& where) {
    const std::string name = objectName(placeRecord(game.state, game.state.currentObject));
    drawText(game, kScenePage, name.c_str(), where.rect.left, where.rect.top, kWhite, kTransparent);
}

// The price of the prince's support, one step a talk: first he listens,
// then he takes the fire, then the ice.
void bargainForSupport(Game& game) {
    GameState& state = game.state;
    const PrinceTalks talks = state.stage<PrinceTalks>();
    // The branches exclude one another, so a talk takes one step at most. A party carrying both
    // goods still needs a talk for the fire and another for the ice.
    if (talks == PrinceTalks::kWantsIce) {
        // The stock is tested before the subtraction because the counts are unsigned 16-bit: 799
        // minus 800 would be stored as 65535.
        if (state.partyGoods[kEisAmStiel] >= kIceWanted) {
            state.partyGoods[kEisAmStiel] -= kIceWanted;
            state.setStage(PrinceTalks::kAgreed);
            state.pantraOrderObject = 0;
            state.pantraOrderDone = Order::kSupport;
            state.pantraOrder = Order::kNone;
            showNarration(game, dialogue::kPrinceAgrees);
        } else {
            showNarration(game, dialogue::kPrinceWantsIce);
        }
    } else if (talks == PrinceTalks::kWantsFire) {
        if (state.partyGoods[kKaminfeuer] >= kFireWanted) {
            state.partyGoods[kKaminfeuer] -= kFireWanted;
            state.setStage(PrinceTalks::kWantsIce);
            showNarration(game, dialogue::kPrinceWantsIce);
        } else {
            showNarration(game, dialogue::kPrinceWantsFire);
        }
    } else if (talks == PrinceTalks::kNotYet) {
        // The first talk only names the price, even if the party already carries enough fire.
        showNarration(game, dialogue::kPrinceWantsFire);
        state.setStage(PrinceTalks::kWantsFire);
    }
}

}  // namespace

void visitNeutralPrince(Game& game) {
    GameState& state = game.state;
    loadScenePictureWithPalette(game, layout::princeHall::kPicture);
    drawCastleName(game, layout::princeHall::kCastleName);
    showPage(game, kScenePage);
    const SceneClick click = waitForAreaClick(game, {layout::princeHall::kTalk}, BackButton::Returns);
    if (click.back) return;
    loadScenePicture(game, layout::speakers::kPrince);
    if (state.pantraOrder == Order::kLetter) {
        // The letter: told again at every visit until order 3 comes.
        showNarration(game, dialogue::kPrinceLetter);
        // The court looks at pantraOrderDone, so the order counts as carried out although
        // pantraOrder still says kLetter.
        state.pantraOrderDone = Order::kLetter;
        state.pantraOrderObject = 0;
    } else if (state.pantraOrder == Order::kSupport) {
        bargainForSupport(game);
    }
}

bool confirmAttack(Game& game) {
    using namespace layout::attackQuestion;
    enterScene(game);
    loadScenePictureWithPalette(game, layout::attackQuestion::kPicture);
    drawCastleName(game, kCastleName);
    showPage(game, kScenePage);
    // Only a click on kAttack gives true; any other end of the wait means no attack.
    const bool attack = waitForAreaClick(game, {kAttack, kBack}).on(kAttack);
    leaveScenePicture(game);
    return attack;
}
