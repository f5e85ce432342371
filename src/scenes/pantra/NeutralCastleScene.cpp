#include "scenes/pantra/NeutralCastleScene.h"

#include <string>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "scenes/pantra/ObjectLocation.h"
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
    uint8_t& talks = state.quest(Quest::kPrinceTalks);
    if (talks == 2) {
        if (state.partyGoods[kEisAmStiel] >= kIceWanted) {
            state.partyGoods[kEisAmStiel] -= kIceWanted;
            talks = 3;
            state.pantraOrderObject = 0;
            state.pantraOrderDone = 3;
            state.pantraOrder = 0;
            showNarration(game, dialogue::kPrinceAgrees);
        } else {
            showNarration(game, dialogue::kPrinceWantsIce);
        }
    } else if (talks == 1) {
        if (state.partyGoods[kKaminfeuer] >= kFireWanted) {
            state.partyGoods[kKaminfeuer] -= kFireWanted;
            talks = 2;
            showNarration(game, dialogue::kPrinceWantsIce);
        } else {
            showNarration(game, dialogue::kPrinceWantsFire);
        }
    } else if (talks == 0) {
        showNarration(game, dialogue::kPrinceWantsFire);
        talks = 1;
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
    if (state.pantraOrder == 2) {
        // The letter: told again at every visit until order 3 comes.
        showNarration(game, dialogue::kPrinceLetter);
        state.pantraOrderDone = 2;
        state.pantraOrderObject = 0;
    } else if (state.pantraOrder == 3) {
        bargainForSupport(game);
    }
}

bool confirmAttack(Game& game) {
    using namespace layout::attackQuestion;
    enterScene(game);
    loadScenePictureWithPalette(game, layout::attackQuestion::kPicture);
    drawCastleName(game, kCastleName);
    showPage(game, kScenePage);
    const bool attack = waitForAreaClick(game, {kAttack, kBack}).on(kAttack);
    leaveScenePicture(game);
    return attack;
}
