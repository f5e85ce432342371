/*
 * Decides how the other side answers talk and settles the terms it offers. The taunts compare two
 * strength sums made from the reserves, while the wish for terms goes by the counts of the battle
 * itself. receiveOffer draws one entry of kOffers, shows it, and on acceptance lets acceptOffer
 * take the price from the game state before it returns the entry's result. The table and the cases
 * in acceptOffer share their numbering.
 */
#include "scenes/combat/Negotiation.h"

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CombatLayout.h"
#include "text/Font.h"

namespace {

constexpr int kProudStatus = 4;
constexpr int kTermsBelow = 35;     // the other side's count under which it offers terms
constexpr int kTermsMargin = 10;    // and by how much it must be outnumbered
constexpr int kFearDraw = 300;      // above 200 the other side only mocks
constexpr int kFearMocks = 200;

}  // namespace

// The position in this table is the offer number that acceptOffer switches on, so reordering the
// entries would charge the wrong price.
const std::array<Offer, kOfferCount> kOffers = {{
    {{"GEBT UNS ALLE CHIPS DIE IHR HABT", "DANN LASSEN WIR EUCH AUCH", "UNBEHELLIGT ABZIEHEN !"}, OfferResult::Settled},
    {{"WIR GEBEN AUF", "LASST UNS AM LEBEN", "DANN SIND WIR EUER !"}, OfferResult::Surrender},
    {{"UNSER EIS IST GESCHMOLZEN", "LASST UNS EINE PAUSE", "MACHEN - JA ???"}, OfferResult::Settled},
    {{"LASST UNS UNSER EIS AM STIEL", "DANN GEBEN WIR AUF UND", "TRETEN IN DEINE DIENSTE !"}, OfferResult::Surrender},
    {{"LASST UNS UNSERE WAREN", "DANN GEBEN WIR AUF UND", "TRETEN IN DEINE DIENSTE !"}, OfferResult::Surrender},
}};

OfferState firstOfferState(const GameState& state, int attacked) {
    const int kind = state.objectTable[attacked].kind;
    // A neutralCastle of 0 means there is none; without that test object 0 would count as the
    // neutral castle.
    const bool neutral = state.neutralCastle != 0 && attacked == state.neutralCastle;
    if (kind == Kind::kSalanUnit || kind == Kind::kSalanCastle || kind == Kind::kSalanOwnCastle || neutral)
        return OfferState::Never;
    return OfferState::Open;
}

int32_t weightedStrength(const Reserve& reserve) {
    int32_t strength = 0;
    for (int index = 0; index < kUnitClasses; ++index)
        strength += static_cast<uint16_t>(reserve[index] * (index + 1));
    return strength;
}

int32_t reserveStrength(const Reserve& reserve) {
    int32_t strength = 0;
    for (int unitClass = 1; unitClass <= 4; ++unitClass) strength += reserve[unitClass - 1] * unitClass;
    return strength;
}

const char* preBattleTaunt(int32_t ownStrength, int32_t enemyStrength) {
    // With an own strength of 100, an enemy at 101 refuses, one from 50 to 100 gets the second
    // answer, and one at 49 or less the third.
    if (enemyStrength > ownStrength) return "Wir verhandeln nicht!";
    if (ownStrength / 2 <= enemyStrength) return "Flieht lieber ihr feigen Eisbeutel!";
    return "Die Eisbecher sind mit uns !!!";
}

NegotiationAnswer negotiationAnswer(Random& random, int32_t ownStrength, int32_t enemyStrength, OfferState offers) {
    // The tests run from certain refusal to chance, so the random sequence advances only for an
    // enemy below half the own strength.
    if (enemyStrength > ownStrength || offers == OfferState::Never) return {"Wir verhandeln nicht!"};
    if (ownStrength / 2 <= enemyStrength) return {"Wir werden siegreich sein !"};
    if (random.below(kFearDraw) > kFearMocks) return {"Habt ihr ANGST ihr MEMEN ???"};
    return {};
}

bool otherSideWantsTerms(const Battle& battle) {
    // Against 20 enemies the own side needs 31 men, as 20 + 10 must stay below its count.
    return battle.enemyCount > 0 && battle.enemyCount + kTermsMargin < battle.ownCount && battle.enemyCount < kTermsBelow;
}

bool showsItsOffer(const WorldObject& object) { return object.status < kProudStatus || object.kind == Kind::kCastle; }

void acceptOffer(GameState& state, int offer) {
    WorldObject& attacked = state.objectTable[state.currentObject];
    // Offers 1 and 2 cost nothing and fall through to the default.
    switch (offer) {
    case 0: state.chips = 0; break;
    case 3: attacked.goods[0] = 0; break;
    case 4: attacked.goods.fill(0); break;
    default: break;
    }
}

OfferResult receiveOffer(Game& game, int kind) {
    namespace offer = layout::offer;
    const int chosen = randomBelow(game, kOfferCount);
    loadPictureInto(game, kScenePage,
                    kind == Kind::kEnemyCamp ? layout::offer::kCampOffer : layout::offer::kOtherOffer);
    dissolveToScreen(game, kScenePage);
    for (int line = 0; line < kOfferLines; ++line) {
        setTextLine(game.messageLines[line], kOffers[chosen].lines[line]);
        typeTextShadowed(game, game.messageLines[line].data(), offer::kLinesLeft, offer::kLinesRight,
                         offer::kFirstLineY + offer::kLinePitch * line, offer::kLineColour, kTransparent);
    }
    const SceneClick click = waitForAreaClick(game, {offer::kAccept, offer::kRefuse});
    OfferResult result = OfferResult::Refused;
    // A click on refuse leaves the state untouched and keeps the result at Refused.
    if (click.on(offer::kAccept)) {
        acceptOffer(game.state, chosen);
        result = kOffers[chosen].result;
    }
    hideMouse(game);
    return result;
}
