// The default world is fair in battle: a player who follows the story with
// the men it can have at each point wins its battles nearly always: the
// hired party takes the eight weakest camps, the survivors with the friendly
// garrisons and the gangs the neutral castle, and those with the recruits
// the chips buy all Salan units but two and then the Salan's castle, which
// holds every other camp. The
// battles are fought by the field's own rules with the encounter's draws
// (the enemy's offer is drawn and refused; a stalled battle is attacked
// again with the survivors), without a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "scenes/combat/FieldBattle.h"
#include "scenes/combat/Negotiation.h"
#include "ground/GameState.h"
#include "datagen/world/WorldCheck.h"
#include "world/WorldSources.h"

namespace {

constexpr int kCampsForLoyalty = 8;
constexpr int kAttacksPerPlace = 20;  // stalls are attacked again
constexpr int kSalanUnitsLeft = 2;    // the Salan's castle opens with two units left
constexpr int kSeeds = 200;
// What the finale's recruits may cost: the least the player program spends
// on recruits in fifty games (trade and loot beyond the crystals), and the
// middle of each troop type's price.
constexpr long kRecruitingChips = 200000;
constexpr std::array<int, 5> kRecruitPrice = {300, 648, 913, 1116, 1485};

// The encounter's offer test, with every offer refused.
class RefusingPlayer : public BattleWatcher {
public:
    RefusingPlayer(Random& random, const WorldObject& place, OfferState offers)
        : random_(random), place_(place), offers_(offers) {}
    bool stepDone(Battle& battle) override {
        if (offers_ != OfferState::Open) return false;
        recountSides(battle);
        if (!otherSideWantsTerms(battle)) return false;
        offers_ = OfferState::Made;
        if (showsItsOffer(place_)) random_.below(kOfferCount);
        return false;
    }

private:
    Random& random_;
    const WorldObject& place_;
    OfferState offers_;
};

// Attacks the place until a battle is decided; the survivors of both sides
// stay in their reserves. True when the party has won.
bool conquer(Reserve& party, Reserve& enemy, const WorldObject& place, OfferState offers, Random& random) {
    for (int attack = 0; attack < kAttacksPerPlace; ++attack) {
        Battle battle;
        battle.ownReserve = party;
        battle.enemyReserve = enemy;
        RefusingPlayer player(random, place, offers);
        RoundEnd end = RoundEnd::Continue;
        while (end == RoundEnd::Continue) end = playBattleRound(battle, random, player);
        const bool otherBeaten = battle.enemyCount == 0;
        returnUnitsToReserves(battle, random, false);
        party = battle.ownReserve;
        enemy = battle.enemyReserve;
        if (end == RoundEnd::Decided) return otherBeaten;
    }
    return false;
}

void add(Reserve& into, const Reserve& more) {
    for (int index = 0; index < kUnitClasses; ++index)
        into[index] = static_cast<uint16_t>(std::min<int>(kAmountLimit, into[index] + more[index]));
}

int menIn(const Reserve& reserve) {
    int men = 0;
    for (uint16_t count : reserve) men += count;
    return men;
}

int menOf(const WorldObject& object) { return object.value + fightersOf(object); }

// What joins the party from a garrison, a gang or a recruiting office: the
// fighters, not the workers.
Reserve fightersIn(const WorldObject& object) {
    Reserve reserve = objectReserve(object);
    reserve[0] = 0;
    return reserve;
}

struct Story {
    std::vector<const WorldObject*> loyaltyCamps;  // the eight weakest, weakest first
    std::vector<const WorldObject*> campsLeft;     // gathered in the Salan's castle
    const WorldObject* neutralCastle = nullptr;
    Reserve muster{};           // friendly garrisons and gangs that join for goods
    Reserve recruitPool{};      // every fighter of the towns the time machine spares
    std::vector<const WorldObject*> units;  // all but the two strongest, weakest first
    WorldObject salanCastle;
};

Story readStory(const GameState& world) {
    Story story;
    std::vector<const WorldObject*> camps, units;
    std::array<int, 7> townsOfKind{};
    for (int n = 1; n < kObjectCount; ++n) {
        const WorldObject& o = world.objectTable[n];
        if (o.kind == Kind::kEnemyCamp) camps.push_back(&o);
        if (o.kind == Kind::kSalanUnit) units.push_back(&o);
        if (o.kind == Kind::kCastle && !story.neutralCastle && o.status >= 4) {
            story.neutralCastle = &o;
        } else if ((o.kind == Kind::kCastle && o.status <= 4) || o.kind == Kind::kTalkingGang) {
            add(story.muster, fightersIn(o));
        }
        if (o.kind >= Kind::kTownFirst && o.kind <= Kind::kTownLast) {
            // The time machine takes the first five towns of kinds 1, 3 and 6.
            const bool taken = (o.kind == 1 || o.kind == 3 || o.kind == 6) && townsOfKind[o.kind]++ < 5;
            if (!taken) add(story.recruitPool, fightersIn(o));
        }
    }
    const auto weaker = [](const WorldObject* a, const WorldObject* b) { return menOf(*a) < menOf(*b); };
    std::stable_sort(camps.begin(), camps.end(), weaker);
    std::stable_sort(units.begin(), units.end(), weaker);
    story.loyaltyCamps.assign(camps.begin(), camps.begin() + std::min<size_t>(kCampsForLoyalty, camps.size()));
    if (camps.size() > kCampsForLoyalty) story.campsLeft.assign(camps.begin() + kCampsForLoyalty, camps.end());
    if (units.size() > kSalanUnitsLeft) story.units.assign(units.begin(), units.end() - kSalanUnitsLeft);

    // Each camp's workers count eight times, its fighters once.
    uint32_t workers = 0;
    std::array<uint32_t, kTroopTypeCount> troops{};
    for (const WorldObject* camp : story.campsLeft)
        for (int j = 0; j < kTroopTypeCount; ++j) {
            workers += camp->value;
            troops[j] += camp->troops[j];
        }
    story.salanCastle.kind = Kind::kSalanOwnCastle;
    story.salanCastle.value = static_cast<uint16_t>(workers);
    for (int j = 0; j < kTroopTypeCount; ++j)
        story.salanCastle.troops[j] = static_cast<uint16_t>(std::min<uint32_t>(kAmountLimit, troops[j]));
    return story;
}

// The recruits the chips buy, the cheapest troop types first.
Reserve buyRecruits(const Reserve& pool) {
    long chips = kRecruitingChips;
    Reserve bought{};
    for (int type = 0; type < 5; ++type) {
        const long men = std::min<long>(pool[type + 1], chips / kRecruitPrice[type]);
        bought[type + 1] = static_cast<uint16_t>(men);
        chips -= men * kRecruitPrice[type];
    }
    return bought;
}

// The party hired by Pantra: 10, 20, 30, 40 and 50 of troop types 0..4.
Reserve hiredParty() { return Reserve{0, 10, 20, 30, 40, 50}; }

struct Tally {
    int campaigns = 0, loyalty = 0, rescue = 0, units = 0, finale = 0;
    long menAfterLoyalty = 0, menAfterRescue = 0;
};

class BattleFairness : public ::testing::Test {
protected:
    static const Story& story() {
        static const Story read = readStory(defaultWorld());
        return read;
    }
    static const Tally& tally() {
        static const Tally played = [] {
            Tally t;
            for (uint32_t seed = 1; seed <= kSeeds; ++seed) play(seed, t);
            return t;
        }();
        return played;
    }

    // One story's battles in order; each stage counts only when the ones
    // before it were won.
    static void play(uint32_t seed, Tally& t) {
        const Story& s = story();
        Random random;
        random.seed(seed);
        ++t.campaigns;
        Reserve party = hiredParty();
        for (const WorldObject* camp : s.loyaltyCamps) {
            Reserve enemy = objectReserve(*camp);
            if (!conquer(party, enemy, *camp, OfferState::Open, random)) return;
            party[0] = static_cast<uint16_t>(std::min<int>(kAmountLimit, party[0] + enemy[0]));  // its workers join
        }
        ++t.loyalty;
        t.menAfterLoyalty += menIn(party);

        add(party, s.muster);
        Reserve castle = objectReserve(*s.neutralCastle);
        if (!conquer(party, castle, *s.neutralCastle, OfferState::Never, random)) return;
        ++t.rescue;
        t.menAfterRescue += menIn(party);

        add(party, buyRecruits(s.recruitPool));
        for (const WorldObject* unit : s.units) {
            Reserve enemy = objectReserve(*unit);
            if (!conquer(party, enemy, *unit, OfferState::Never, random)) return;
        }
        ++t.units;
        Reserve keep = objectReserve(s.salanCastle);
        if (!conquer(party, keep, s.salanCastle, OfferState::Never, random)) return;
        ++t.finale;
    }
};

TEST_F(BattleFairness, TheStoryReadsAsTheWorldChecksIt) {
    ASSERT_EQ(story().loyaltyCamps.size(), 8u);
    for (const WorldObject* camp : story().loyaltyCamps) EXPECT_TRUE(isWeakCamp(*camp)) << camp->name.data();
    ASSERT_NE(story().neutralCastle, nullptr);
    EXPECT_GT(menIn(story().muster), menOf(*story().neutralCastle));
    EXPECT_EQ(static_cast<long>(menOf(story().salanCastle)), salanCastleMenAtWorst(defaultWorld()));
}

TEST_F(BattleFairness, TheHiredPartyTakesEightCampsNearlyAlways) {
    EXPECT_GE(tally().loyalty, tally().campaigns * 97 / 100) << "of " << tally().campaigns;
    EXPECT_GE(tally().menAfterLoyalty / std::max(1, tally().loyalty), 40) << "men left for what follows";
}

TEST_F(BattleFairness, TheMusteredArmyBeatsTheNeutralCastleNearlyAlways) {
    EXPECT_GE(tally().rescue, tally().loyalty * 97 / 100) << "of " << tally().loyalty;
}

TEST_F(BattleFairness, TheRecruitedArmyBeatsTheSalanUnitsAndTheirCastleNearlyAlways) {
    EXPECT_GE(tally().units, tally().rescue * 97 / 100) << "of " << tally().rescue;
    EXPECT_GE(tally().finale, tally().units * 97 / 100) << "of " << tally().units;
}

}  // namespace
