// What the two armies say to each other: the taunts before and during a
// battle, and the terms the other side offers.
#pragma once

#include <array>
#include <cstdint>

#include "scenes/combat/FieldBattle.h"
#include "ground/Game.h"

// Whether the other side may still offer terms in this encounter.
enum class OfferState : uint8_t {
    Open = 0,   // its offer test is still to come
    Made = 1,   // the test has been made
    Never = 99, // this side never negotiates
};
// Salan units and castles and the neutral castle never negotiate.
OfferState firstOfferState(const GameState& state, int attacked);

// The strengths compared by the taunts before the battle: every class of
// the reserves weighted by its class, each product kept to 16 bits.
int32_t weightedStrength(const Reserve& reserve);
// During the battle only classes 1..4 of the reserves count.
int32_t reserveStrength(const Reserve& reserve);

// The answer to "talk" before the battle.
const char* preBattleTaunt(int32_t ownStrength, int32_t enemyStrength);

// The answer to "talk" during the battle: a taunt, or the other side agrees
// to negotiate (taunt nullptr). The draw is made only when it matters.
struct NegotiationAnswer {
    const char* taunt = nullptr;
};
NegotiationAnswer negotiationAnswer(Random& random, int32_t ownStrength, int32_t enemyStrength, OfferState offers);

// The other side calls a halt when it is small and far outnumbered.
bool otherSideWantsTerms(const Battle& battle);
// Objects that have risen far (status 4 and more) keep their pride,
// except castles.
bool showsItsOffer(const WorldObject& object);

enum class OfferResult {
    Refused = 0,
    Settled = 1,    // both sides keep their survivors
    Surrender = 2,
};
constexpr int kOfferCount = 5;
constexpr int kOfferLines = 3;
struct Offer {
    std::array<const char*, kOfferLines> lines;
    OfferResult result;
};
extern const std::array<Offer, kOfferCount> kOffers;
// What accepting offer n costs: the party's chips or the attacked object's goods.
void acceptOffer(GameState& state, int offer);

// Draws the offer, shows it on its picture and waits for accept or refuse.
OfferResult receiveOffer(Game& game, int kind);
