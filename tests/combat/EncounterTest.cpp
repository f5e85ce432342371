// The encounter around a battle: the refusal without troops, the menus and
// taunts, the enemy's offers, surrender, the outcome of each kind of place
// and the battles the Salan fight against castles on their own.
#include "scenes/combat/Encounter.h"

#include <gtest/gtest.h>

#include <functional>

#include "scenes/combat/FieldBattle.h"
#include "scenes/combat/Negotiation.h"
#include "combat/EncounterFixture.h"
#include "core/HandWorld.h"
#include "screen/layout/CombatLayout.h"
#include "support/SceneDriver.h"
#include "support/Seeds.h"

namespace {

// Fifty men of a type that does not fight count as no army at all. The refusal's words are read
// from the file name buffer, and the camp must keep its kind and its 10 workers.
TEST_F(EncounterTest, APartyWithoutTroopsIsRefused) {
    placeTarget(Kind::kEnemyCamp, 31, 10);
    state().partyTroops[7] = 50;  // types 6 and 7 do not fight
    encounter(clickOk());
    EXPECT_STREQ(game().fileNameBuffer(), "SELBSTMOERDER ODER WAS ???");
    EXPECT_EQ(target().kind, Kind::kEnemyCamp);
    EXPECT_EQ(target().value, 10);
}

// An attacker or a place past either end of the table (a damaged game)
// starts no encounter: nothing is read, shown or changed.
TEST_F(EncounterTest, NoEncounterForARecordOutsideTheTable) {
    placeTarget(Kind::kEnemyCamp, 31, 10);
    state().partyTroops = {20, 0, 0, 0, 0, 0, 0, 0};
    const GameState before = state();
    struct Case {
        int attacker, place;
    };
    for (const Case c : {Case{-1, kTarget}, Case{kObjectCount, kTarget}, Case{0, kObjectCount}}) {
        state().currentObject = static_cast<uint16_t>(c.place);
        platform().filesRead.clear();
        runEncounter(game(), c.attacker);
        EXPECT_TRUE(platform().filesRead.empty()) << c.attacker << " " << c.place;
        EXPECT_EQ(state().partyTroops, before.partyTroops);
        EXPECT_EQ(target().value, 10);
    }
}

// Each talk brings a taunt, a click dismisses it and the menu is back, so two rounds fit before
// the retreat. Neither army may lose anyone.
TEST_F(EncounterTest, TalkBeforeTheBattleThenRetreatCostsNothing) {
    placeTarget(Kind::kEnemyCamp, 31, 10).troops = {1, 2, 3, 4, 5, 0, 0, 0};
    state().partyTroops = {10, 20, 30, 40, 50, 7, 0, 0};
    const auto troops = state().partyTroops;
    const Random before = game().random;
    encounter(clickOn(screen::kTalk) + kAnyClick + clickOn(screen::kTalk) + kAnyClick + clickOn(screen::kRetreat));
    EXPECT_EQ(state().partyTroops, troops);
    EXPECT_EQ(target().troops, (std::array<uint16_t, 8>{1, 2, 3, 4, 5, 0, 0, 0}));
    EXPECT_EQ(target().value, 10);
    // Drawing advances a generator and the saved one is const, so the comparison draws from a
    // copy. Equal next numbers show that the encounter took none.
    Random untouched = before;
    EXPECT_EQ(game().random.next(), untouched.next()) << "nothing was drawn";
}

// An enemy stronger than the party refuses, one from half the party's strength up to all of it
// gets the middle taunt, and a weaker one the last. Half is taken in whole numbers: 101 / 2 is 50,
// so an enemy of 50 still counts as half.
TEST(EncounterTaunts, BeforeTheBattleTheStrengthsChooseTheTaunt) {
    struct Case {
        int32_t own, enemy;
        const char* taunt;
    };
    const Case cases[] = {
        {100, 101, "Wir verhandeln nicht!"},
        {100, 100, "Flieht lieber ihr feigen Eisbeutel!"},
        {100, 50, "Flieht lieber ihr feigen Eisbeutel!"},
        {100, 49, "Die Eisbecher sind mit uns !!!"},
        {101, 50, "Flieht lieber ihr feigen Eisbeutel!"},
        {0, 0, "Flieht lieber ihr feigen Eisbeutel!"},
    };
    for (const Case& c : cases) EXPECT_STREQ(preBattleTaunt(c.own, c.enemy), c.taunt) << c.own << " " << c.enemy;
    // Each class weighs by its number; every product is kept to 16 bits.
    EXPECT_EQ(weightedStrength(Reserve{1, 1, 1, 1, 1, 1}), 21);
    // The sixth class weighs 6, so 20,000 of them make 120,000, of which 120,000 - 65,536 = 54,464
    // is kept.
    EXPECT_EQ(weightedStrength(Reserve{0, 0, 0, 0, 0, 20000}), 120000 % 65536);
    // Only the first four classes count here: 1 + 2 + 3 + 4 = 10, and the 50 men in each of the
    // last two add nothing.
    EXPECT_EQ(reserveStrength(Reserve{1, 1, 1, 1, 50, 50}), 10);
}

TEST(EncounterTaunts, DuringTheBattleOnlyAFarWeakerSideMayNegotiate) {
    Random random;
    random.seed(1);
    EXPECT_STREQ(negotiationAnswer(random, 100, 101, OfferState::Open).taunt, "Wir verhandeln nicht!");
    EXPECT_STREQ(negotiationAnswer(random, 100, 1, OfferState::Never).taunt, "Wir verhandeln nicht!");
    EXPECT_STREQ(negotiationAnswer(random, 100, 100, OfferState::Open).taunt, "Wir werden siegreich sein !");
    EXPECT_STREQ(negotiationAnswer(random, 100, 50, OfferState::Made).taunt, "Wir werden siegreich sein !");
    EXPECT_STREQ(negotiationAnswer(random, 101, 50, OfferState::Open).taunt, "Wir werden siegreich sein !");
    Random untouched;
    untouched.seed(1);
    EXPECT_EQ(random.next(), untouched.next()) << "the taunts draw nothing";

    // The draw from 300 mocks above 200: 21955 is the lowest raw draw giving 201.
    for (const bool mocks : {true, false}) {
        random.seed(seedWhere([&](Random& probe) { return probe.next() == (mocks ? 21955 : 21954); }));
        const NegotiationAnswer answer = negotiationAnswer(random, 100, 49, OfferState::Open);
        if (mocks)
            EXPECT_STREQ(answer.taunt, "Habt ihr ANGST ihr MEMEN ???");
        else
            EXPECT_EQ(answer.taunt, nullptr);
    }
}

TEST(EncounterOffers, TheOtherSideOffersTermsOnlyWhenSmallAndOutnumbered) {
    struct Case {
        int32_t own, enemy;
        bool offers;
    };
    const Case cases[] = {{45, 34, true}, {46, 35, false}, {30, 20, false}, {31, 20, true},
                          {50, 0, false}, {12, 1, true},   {0, 1, false}};
    for (const Case& c : cases) {
        Battle battle;
        battle.ownCount = c.own;
        battle.enemyCount = c.enemy;
        EXPECT_EQ(otherSideWantsTerms(battle), c.offers) << c.own << " " << c.enemy;
    }
    struct Pride {
        uint8_t kind, status;
        bool shows;
    };
    const Pride prides[] = {{Kind::kEnemyCamp, 3, true}, {Kind::kEnemyCamp, 4, false}, {Kind::kCastle, 7, true},
                            {Kind::kFightingGang, 9, false}};
    for (const Pride& p : prides) {
        WorldObject object;
        object.kind = p.kind;
        object.status = p.status;
        EXPECT_EQ(showsItsOffer(object), p.shows) << int(p.kind) << " " << int(p.status);
    }
    GameState state;
    state.neutralCastle = 5;
    const std::pair<uint8_t, OfferState> firsts[] = {
        {Kind::kEnemyCamp, OfferState::Open},      {Kind::kFightingGang, OfferState::Open},
        {Kind::kCastle, OfferState::Open},         {Kind::kSalanUnit, OfferState::Never},
        {Kind::kSalanCastle, OfferState::Never},   {Kind::kSalanOwnCastle, OfferState::Never},
    };
    for (const auto& [kind, first] : firsts) {
        state.objectTable[3].kind = kind;
        EXPECT_EQ(firstOfferState(state, 3), first) << int(kind);
    }
    // The freed castle never offers, in whichever record it stands.
    for (const int neutral : {1, 5, kObjectCount - 1}) {
        state.neutralCastle = static_cast<uint16_t>(neutral);
        state.objectTable[neutral].kind = Kind::kCastle;
        EXPECT_EQ(firstOfferState(state, neutral), OfferState::Never) << neutral;
    }
}

TEST_F(EncounterTest, EachOfferAcceptedHasItsPriceAndResult) {
    struct Case {
        OfferResult result;
        int32_t chips;
        uint16_t firstGoods, secondGoods;
    };
    // The rows follow the offers' numbers and give the state after accepting. Offer 0 takes all
    // 900 chips and ends without a surrender; offer 3 empties goods slot 0, and offer 4 empties
    // slot 7 as well. Refusing changes nothing, whichever offer it was.
    const Case cases[kOfferCount] = {
        {OfferResult::Settled, 0, 7, 7},
        {OfferResult::Surrender, 900, 7, 7},
        {OfferResult::Settled, 900, 7, 7},
        {OfferResult::Surrender, 900, 0, 7},
        {OfferResult::Surrender, 900, 0, 0},
    };
    placeTarget(Kind::kEnemyCamp, 31, 10);
    for (int offer = 0; offer < kOfferCount; ++offer) {
        // Makes the first draw below kOfferCount come out as this offer's number, so each offer is
        // met without searching through battles.
        const uint32_t seed = seedGiving({{kOfferCount, offer}});
        for (const bool accept : {true, false}) {
            state().chips = 900;
            // Accepting may have emptied the chips and the goods, so both are filled again for
            // every round.
            target().goods.fill(7);
            game().random.seed(seed);
            OfferResult result = OfferResult::Refused;
            playScene(platform(), clickOn(accept ? layout::offer::kAccept : layout::offer::kRefuse),
                      [&] { result = receiveOffer(game(), Kind::kEnemyCamp); });
            const Case expected = accept ? cases[offer] : Case{OfferResult::Refused, 900, 7, 7};
            EXPECT_EQ(result, expected.result) << offer << accept;
            EXPECT_EQ(state().chips, expected.chips) << offer << accept;
            EXPECT_EQ(target().goods[0], expected.firstGoods) << offer << accept;
            EXPECT_EQ(target().goods[7], expected.secondGoods) << offer << accept;
        }
    }
}

// The party far outnumbers a camp that offers terms at once; whatever offer
// comes, accepting it does what the offer says.
TEST_F(EncounterTest, AnOfferAcceptedInBattleEndsItOnItsTerms) {
    // Notes which offers came up over the 60 seeds. The check at the end fails if one never did,
    // since its terms would then have gone untested.
    std::array<bool, kOfferCount> seen{};
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        placeTarget(Kind::kEnemyCamp, 31, 20).troops = {2, 2, 2, 2, 2, 0, 0, 0};
        target().goods.fill(7);
        // The 5 workers make the party's own distinguishable from the camp's: after a surrender 5
        // + 20 are expected, and otherwise 5.
        state().partyTroops = {60, 0, 0, 0, 0, 5, 0, 0};
        state().chips = 900;
        state().campsConquered = 0;
        game().random.seed(seed);
        encounter(clickOn(screen::kFight) + kHalt + clickOn(layout::offer::kAccept));
        const bool conquered = target().kind == Kind::kConqueredCamp;
        int offer = -1;
        // Tells from its traces which offer was taken. Lost chips mean 0, and a camp left
        // unconquered means 2. Slot 7 has to be looked at before slot 0, because offer 4 empties
        // both and would otherwise pass for offer 3. A conquest with all goods left is offer 1.
        if (state().chips == 0)
            offer = 0;
        else if (!conquered)
            offer = 2;
        else if (target().goods[7] == 0)
            offer = 4;
        else if (target().goods[0] == 0)
            offer = 3;
        else
            offer = 1;
        seen[offer] = true;
        EXPECT_EQ(conquered, kOffers[offer].result == OfferResult::Surrender) << seed;
        EXPECT_EQ(state().campsConquered, conquered ? 1 : 0) << seed;
        if (conquered) {
            EXPECT_EQ(overlay(kPartyX, kPartyY), 21 | kExplored);
            // Its workers, all still in reserve, go over to the party; its
            // fighters stay.
            EXPECT_EQ(state().partyTroops[5], 5 + 20) << seed;
            EXPECT_EQ(target().value, 0) << seed;
        } else {
            EXPECT_EQ(state().partyTroops[5], 5) << seed;
        }
        int party = 0, camp = 0;
        for (int type = 0; type < 5; ++type) {
            party += state().partyTroops[type];
            camp += target().troops[type];
        }
        // Men may already have fallen when the offer comes, so the numbers are only bounded here.
        EXPECT_LE(party, 60);
        EXPECT_GT(camp, 0) << "an offer comes before the camp is beaten";
    }
    for (int offer = 0; offer < kOfferCount; ++offer) EXPECT_TRUE(seen[offer]) << offer;
}

// Refused, the offer never comes again: the battle is fought to its end.
TEST_F(EncounterTest, TheOfferComesOnceOnly) {
    placeTarget(Kind::kEnemyCamp, 31, 20).troops = {2, 2, 2, 2, 2, 0, 0, 0};
    state().partyTroops = {60, 0, 0, 0, 0, 0, 0, 0};
    game().random.seed(2);
    // The script holds one refusal for the offer and one click for the outcome; a second offer
    // would use up the click that the outcome waits for.
    encounter(clickOn(screen::kFight) + kHalt + clickOn(layout::offer::kRefuse) + kLetItRun + kAnyClick);
    EXPECT_EQ(target().kind, Kind::kConqueredCamp);
}

// Which offer comes depends on the seed, so seeds are tried until one brings a surrender. The
// gang's record is then emptied, with its cell key and its overlay tile both 0.
TEST_F(EncounterTest, AGangThatSurrendersJoinsWithItsMenAndLeavesTheMap) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        placeTarget(Kind::kFightingGang, 42, 20).troops = {2, 2, 2, 2, 2, 0, 0, 0};
        target().goods.fill(7);
        state().partyTroops = {60, 0, 0, 0, 0, 0, 0, 0};
        game().random.seed(seed);
        // No menu for a gang; the click after the loot is left when the
        // offer was no surrender.
        platform().loadScript(kHalt + clickOn(layout::offer::kAccept) + kAnyClick);
        // Called without playScene, which wants its script used up; here a click may be left over.
        runEncounter(game(), 0);
        if (target().kind != Kind::kEmpty) continue;
        EXPECT_EQ(target().cellKey, 0);
        EXPECT_EQ(overlay(kPartyX, kPartyY), 0);
        // Every survivor of the gang, workers too, has joined.
        int party = 0;
        for (int type = 0; type < 6; ++type) party += state().partyTroops[type];
        // The emptied record still holds its last counts, so the men who joined can be read from
        // it after the gang has left the map.
        int gang = target().value;
        for (int type = 0; type < 5; ++type) gang += target().troops[type];
        EXPECT_GT(state().partyTroops[5], 0);
        // The party started without workers, so those it has now are exactly the gang's.
        EXPECT_EQ(state().partyTroops[5], target().value);
        // The party's own survivors come on top of the men who joined, hence at least and not
        // equal.
        EXPECT_GE(party, gang);
        return;
    }
    FAIL() << "no gang surrendered";
}

// A gang that gives up at once (its offer is the first draw) brings every
// fighting type, the first one too, and its workers once: the workers are
// its value, whatever stands in its sixth troop count.
TEST_F(EncounterTest, AGangSurrenderingAtOnceBringsEachFightingTypeAndItsWorkersOnce) {
    struct Case {
        uint16_t sixthCount, workers;
    };
    for (const Case c : {Case{0, 4}, Case{3, 4}, Case{9, 0}}) {
        WorldObject& gang = placeTarget(Kind::kFightingGang, 42, 20);
        gang.troops = {3, 2, 2, 2, 2, c.sixthCount, 0, 0};
        gang.value = c.workers;
        state().partyTroops = {60, 0, 0, 0, 0, 1, 0, 0};
        game().random.seed(seedGiving({{kOfferCount, 1}}));
        platform().loadScript(kHalt + clickOn(layout::offer::kAccept) + kAnyClick);
        runEncounter(game(), 0);
        ASSERT_EQ(target().kind, Kind::kEmpty) << c.sixthCount;
        const std::array<uint16_t, 6> expected = {63, 2, 2, 2, 2, static_cast<uint16_t>(1 + c.workers)};
        for (int type = 0; type < 6; ++type)
            EXPECT_EQ(state().partyTroops[type], expected[type]) << c.sixthCount << " type " << type;
    }
}

// A camp that surrenders at once (the first step fights nobody, and the
// first draw is its offer to give up) hands its workers over, up to 65,000.
TEST_F(EncounterTest, ACampsWorkersJoinThePartyUpToSixtyFiveThousand) {
    for (const uint16_t workers : {64979, 64990}) {
        placeTarget(Kind::kEnemyCamp, 31, 20).troops = {2, 2, 2, 2, 2, 0, 0, 0};
        state().partyTroops = {60, 0, 0, 0, 0, workers, 0, 0};
        game().random.seed(seedGiving({{kOfferCount, 1}}));
        encounter(clickOn(screen::kFight) + kHalt + clickOn(layout::offer::kAccept));
        ASSERT_EQ(target().kind, Kind::kConqueredCamp) << workers;
        EXPECT_EQ(state().partyTroops[5], workers == 64979 ? 64999 : 65000) << workers;
        EXPECT_EQ(state().partyTroops[0], 60) << workers;
    }
}

struct OutcomeCase {
    const char* what;
    uint8_t kind;
    uint8_t tile;
    const char* field;  // the battle screen's picture
    int clicksAfter;    // waits after the outcome lines
    std::function<void(GameState&)> check;
};

TEST_F(EncounterTest, EachKindBeatenHasItsOutcome) {
    const OutcomeCase cases[] = {
        {"camp", Kind::kEnemyCamp, 31, layout::battleScreen::kCamp.file, 1,
         [](GameState& s) {
             EXPECT_EQ(s.objectTable[kTarget].kind, Kind::kConqueredCamp);
             EXPECT_EQ(s.campsConquered, 1);
             EXPECT_EQ(s.objectMap[cellIndex(kPartyX, kPartyY)], 21 | kExplored);
         }},
        {"gang", Kind::kFightingGang, 42, layout::battleScreen::kOpenField.file, 2,
         [](GameState& s) {
             EXPECT_EQ(s.objectTable[kTarget].kind, 0);
             EXPECT_EQ(s.objectMap[cellIndex(kPartyX, kPartyY)], 0);
         }},
        {"talking gang", Kind::kTalkingGang, 41, layout::battleScreen::kOpenField.file, 2,
         [](GameState& s) { EXPECT_EQ(s.objectTable[kTarget].kind, 0); }},
        {"Salan unit", Kind::kSalanUnit, 30, layout::battleScreen::kOpenField.file, 2,
         [](GameState& s) {
             EXPECT_EQ(s.objectTable[kTarget].kind, 0);
             EXPECT_EQ(s.objectTable[kTarget].cellKey, 0);
             EXPECT_EQ(s.salanUnitCount, 6);
             EXPECT_EQ(s.unitsDestroyed, 1);
             EXPECT_EQ(s.roamers[kFirstRaider].state, RoamerState::kBeaten);
             EXPECT_EQ(s.roamers[kSecondRaider].state, RoamerState::kMarching);
             EXPECT_EQ(s.roamers[kGatherer].state, RoamerState::kBeaten);
         }},
        {"Salan castle", Kind::kSalanCastle, 32, layout::battleScreen::kSalanCastle.file, 1,
         [](GameState& s) {
             EXPECT_EQ(s.objectTable[kTarget].kind, Kind::kCastle);
             EXPECT_EQ(s.objectTable[kTarget].status, 0);
             EXPECT_EQ(s.objectMap[cellIndex(kPartyX, kPartyY)], 22 | kExplored);
             EXPECT_EQ(s.castleCount, 3);
             EXPECT_EQ(s.unitsDestroyed, 1);
         }},
        {"Salan's castle", Kind::kSalanOwnCastle, 34, layout::battleScreen::kSalanCastle.file, 1,
         [](GameState& s) { EXPECT_EQ(s.gameOver, GameOver::kVictory); }},
    };
    for (const OutcomeCase& c : cases) {
        placeTarget(c.kind, c.tile, 3).status = 5;  // too proud to offer terms
        state().partyTroops = {0, 0, 0, 0, 60, 0, 0, 0};
        state().campsConquered = 0;
        state().unitsDestroyed = 0;
        state().salanUnitCount = 7;
        state().castleCount = 2;
        state().gameOver = GameOver::kPlaying;
        state().roamers[kFirstRaider] = {kTarget, 0, RoamerState::kMarching};
        state().roamers[kSecondRaider] = {kTarget + 1, 0, RoamerState::kMarching};
        state().roamers[kGatherer] = {kTarget, 0, RoamerState::kMarching};
        const bool gang = c.kind == Kind::kFightingGang || c.kind == Kind::kTalkingGang;
        std::string lines = gang ? "" : clickOn(screen::kFight);
        lines += kLetItRun;
        for (int n = 0; n < c.clicksAfter; ++n) lines += kAnyClick;
        SCOPED_TRACE(c.what);
        platform().filesRead.clear();
        encounter(lines);
        EXPECT_TRUE(platform().read(c.field));
        EXPECT_EQ(state().objectTable[kTarget].value, 0);
        int survivors = 0;
        for (int type = 0; type < 5; ++type) survivors += state().partyTroops[type];
        EXPECT_GT(survivors, 0);
        if (c.kind != Kind::kSalanOwnCastle) {
            EXPECT_EQ(state().gameOver, GameOver::kPlaying);
        }
        c.check(state());
    }
}

// Whichever record holds it, the table's first and last too.
TEST_F(EncounterTest, BeatingTheNeutralCastleFreesPantra) {
    for (const int castle : {kTarget, 1, kObjectCount - 1}) {
        WorldObject& neutral = placeObject(state(), castle, Kind::kCastle, kPartyX, kPartyY, 22 | kExplored, "ZIEL");
        neutral.value = 3;
        neutral.status = 5;
        state().currentObject = static_cast<uint16_t>(castle);
        state().neutralCastle = static_cast<uint16_t>(castle);
        state().truceState = Truce::kHolds;
        state().castleCount = 4;
        state().setStage(Rescue::kNotYet);
        state().partyTroops = {0, 0, 0, 0, 60, 0, 0, 0};
        // The outcome, then the liberation's pictures and narration.
        std::string lines = clickOn(screen::kFight) + kLetItRun;
        for (int k = 0; k < 16; ++k) lines += kAnyClick;
        platform().loadScript(lines);
        runEncounter(game(), 0);
        EXPECT_EQ(state().neutralCastle, 0) << castle;
        EXPECT_EQ(state().stage<Rescue>(), Rescue::kCastleBeaten) << castle;
        EXPECT_EQ(state().truceState, Truce::kEnded) << castle;
        EXPECT_EQ(state().castleCount, 1) << castle;
        EXPECT_EQ(neutral.kind, Kind::kCastle) << castle;
        EXPECT_EQ(neutral.status, 0) << castle;
        state().objectTable[castle] = WorldObject{};
    }
}

// The party beats the last Salan unit counted: the count falls to 0 and,
// counting none, stays there.
TEST_F(EncounterTest, TheSalanUnitCountFallsToZeroAndStops) {
    for (const int before : {1, 0}) {
        placeTarget(Kind::kSalanUnit, 30, 3);
        state().partyTroops = {0, 0, 0, 0, 60, 0, 0, 0};
        state().salanUnitCount = static_cast<uint8_t>(before);
        encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick + kAnyClick);
        EXPECT_EQ(target().kind, 0) << before;
        EXPECT_EQ(state().salanUnitCount, 0) << before;
    }
}

TEST_F(EncounterTest, APartyBeatenEndsTheGame) {
    placeTarget(Kind::kSalanUnit, 30, 0).troops = {0, 0, 0, 0, 40, 0, 0, 0};
    state().partyTroops = {0, 0, 0, 0, 0, 1, 0, 0};
    encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick);
    EXPECT_EQ(state().gameOver, GameOver::kDefeat);
    EXPECT_EQ(state().partyTroops[5], 0);
    EXPECT_EQ(target().kind, Kind::kSalanUnit);
}

// With status 4 the camp makes no offer of its own, so the click during the fight opens the menu.
// The losses depend on the draws and are therefore bounded: someone must have fallen, but more
// than half of the hundred come back.
TEST_F(EncounterTest, AClickDuringTheBattleOpensTheMenuAndARetreatLosesSomeOnTheField) {
    placeTarget(Kind::kEnemyCamp, 31, 200).status = 4;
    state().partyTroops = {100, 0, 0, 0, 0, 0, 0, 0};
    encounter(clickOn(screen::kFight) + kAnyClick + clickOn(screen::kRetreat));
    EXPECT_EQ(target().kind, Kind::kEnemyCamp);
    EXPECT_LT(state().partyTroops[0], 100);
    EXPECT_GT(state().partyTroops[0], 50);
    EXPECT_GT(target().value, 150);

    // Any click but retreat and talk goes back to the fight.
    placeTarget(Kind::kEnemyCamp, 31, 8).status = 4;
    state().partyTroops = {100, 0, 0, 0, 0, 0, 0, 0};
    encounter(clickOn(screen::kFight) + kAnyClick + clickOn(screen::kFight) + kLetItRun + kAnyClick);
    EXPECT_EQ(target().kind, Kind::kConqueredCamp);
}

// Talk during the battle: a side that never negotiates taunts, and the
// battle menu opens again; a click beside it resumes the fight.
TEST_F(EncounterTest, TalkDuringTheBattleTauntsAndTheMenuComesBack) {
    placeTarget(Kind::kSalanUnit, 30, 40);
    state().partyTroops = {0, 0, 0, 0, 60, 0, 0, 0};
    state().salanUnitCount = 5;
    // The clicks in order: start the fight, halt it, talk, dismiss the taunt, and leave the menu
    // that has come back. After the wait, two more go to the outcome, as for any Salan unit
    // beaten. The unit's offer state starts as Never, so the taunt does not depend on a draw.
    encounter(clickOn(screen::kFight) + kAnyClick + clickOn(screen::kTalkInBattle) + kAnyClick + kAnyClick +
              kLetItRun + kAnyClick + kAnyClick);
    EXPECT_EQ(target().kind, 0);
    EXPECT_EQ(state().salanUnitCount, 4);
}

// A side far weaker in reserve agrees to negotiate two times in three and
// makes an offer; otherwise it mocks, and the script below runs dry.
TEST_F(EncounterTest, NegotiatingDuringTheBattleBringsAnOffer) {
    const std::string talk = clickOn(screen::kFight) + kAnyClick + clickOn(screen::kTalkInBattle) + kAnyClick +
                             clickOn(layout::offer::kAccept);
    int offersTaken = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        placeTarget(Kind::kEnemyCamp, 31, 10).status = 4;  // no offer of its own
        target().goods.fill(7);
        state().partyTroops = {100, 0, 0, 0, 0, 0, 0, 0};
        state().chips = 900;
        game().random.seed(seed);
        platform().loadScript(talk);
        // The exception sorts the seeds. A side that agrees uses up the whole script, its last
        // click accepting the offer; a side that mocks leaves the battle running when the input
        // ends, and the run is skipped.
        try {
            runEncounter(game(), 0);
        } catch (const QuitRequested&) {
            continue;  // mocked
        }
        ++offersTaken;
        EXPECT_TRUE(platform().scriptUsedUp());
        const bool conquered = target().kind == Kind::kConqueredCamp;
        const bool paid = state().chips == 0;
        // No offer has both effects: the one that takes the chips settles the battle, and those
        // that bring a surrender leave the chips alone.
        EXPECT_FALSE(conquered && paid) << seed;
        EXPECT_GT(target().value + (conquered ? state().partyTroops[5] : 0), 0) << "the battle ended early";
    }
    // Two in three of twelve seeds would be eight. The bounds leave room around that, yet demand
    // that at least one seed was mocked.
    EXPECT_GE(offersTaken, 4);
    EXPECT_LT(offersTaken, 12);
}

// A battle changes both armies, so the whole state is saved before the first run and put back for
// the second. With the seed set again as well, both runs start alike, and any difference at the
// end would come from something outside state and generator.
TEST_F(EncounterTest, TheSameGameAndSeedFightTheSameBattle) {
    GameState start;
    std::array<uint16_t, 8> firstTroops{};
    uint16_t firstValue = 0;
    for (int run = 0; run < 2; ++run) {
        if (run == 0) {
            placeTarget(Kind::kEnemyCamp, 31, 40).troops = {10, 10, 10, 5, 5, 0, 0, 0};
            target().status = 4;
            state().partyTroops = {10, 20, 30, 40, 50, 0, 0, 0};
            start = state();
        } else {
            state() = start;
        }
        game().random.seed(77);
        encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick);
        if (run == 0) {
            firstTroops = state().partyTroops;
            firstValue = target().value;
        } else {
            EXPECT_EQ(state().partyTroops, firstTroops);
            EXPECT_EQ(target().value, firstValue);
        }
    }
}

// A retreat in the battle costs what the field's round and the retreat's
// draws say: the round as the field plays it, then one draw a unit on the
// field, and nothing for the units still in reserve.
TEST_F(EncounterTest, ARetreatInTheBattleCostsOnlyUnitsOnTheField) {
    placeTarget(Kind::kEnemyCamp, 31, 200).status = 4;  // no offer of its own
    state().partyTroops = {100, 0, 0, 0, 0, 0, 0, 0};
    Battle expected;
    expected.ownReserve = partyReserve(state());
    expected.enemyReserve = objectReserve(target());
    Random random = game().random;
    BattleWatcher quiet;
    ASSERT_EQ(playBattleRound(expected, random, quiet), RoundEnd::Continue);
    Battle stayed = expected;
    Random stayedRandom = random;
    returnUnitsToReserves(expected, random, true);
    returnUnitsToReserves(stayed, stayedRandom, false);
    ASSERT_LT(expected.ownReserve[1], stayed.ownReserve[1]) << "the seed loses someone in the retreat";

    encounter(clickOn(screen::kFight) + kAnyClick + clickOn(screen::kRetreat));
    EXPECT_EQ(state().partyTroops[0], expected.ownReserve[1]);
    EXPECT_EQ(target().value, expected.enemyReserve[0]);
    EXPECT_EQ(target().kind, Kind::kEnemyCamp);
}

// Locked fronts end the encounter without an outcome: the survivors go home,
// the place stays as it was, and no click is asked for.
TEST_F(EncounterTest, AStalledBattleSendsBothSidesHome) {
    placeTarget(Kind::kSalanUnit, 30, 0).troops = {20, 0, 0, 0, 0, 0, 0, 0};
    state().partyTroops = {20, 0, 0, 0, 0, 0, 0, 0};
    state().salanUnitCount = 5;
    game().random.seed(2);  // the fronts lock in the fifth round, 4 against 2
    platform().loadScript(clickOn(screen::kFight) + kLetItRun + kAnyClick);
    runEncounter(game(), 0);
    EXPECT_FALSE(platform().scriptUsedUp()) << "no outcome waits for a click";
    EXPECT_EQ(state().partyTroops[0], 4);
    EXPECT_EQ(target().troops[0], 2);
    EXPECT_EQ(target().kind, Kind::kSalanUnit);
    EXPECT_EQ(overlay(kPartyX, kPartyY), 30 | kExplored);
    EXPECT_EQ(state().salanUnitCount, 5);
    EXPECT_EQ(state().unitsDestroyed, 0);
    EXPECT_EQ(state().gameOver, GameOver::kPlaying);
}

// A party whose only men are of type 6 passes the refusal but fields
// nobody; against a camp that has nobody either, both counts are 0 after
// the first round, and the party has won.
TEST_F(EncounterTest, WhenNeitherSideFieldsAUnitThePartyWins) {
    placeTarget(Kind::kEnemyCamp, 31, 0);
    state().partyTroops = {0, 0, 0, 0, 0, 0, 5, 0};
    encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick);
    EXPECT_EQ(target().kind, Kind::kConqueredCamp);
    EXPECT_EQ(state().campsConquered, 1);
    EXPECT_EQ(overlay(kPartyX, kPartyY), 21 | kExplored);
    EXPECT_EQ(state().gameOver, GameOver::kPlaying);
    EXPECT_EQ(state().partyTroops[6], 5);
}

// Talk in the battle weighs the reserves of classes 1..4 only: a camp whose
// reserve is 300 of class 6 counts for nothing and agrees to negotiate (the
// seed's draw makes it willing and offers the party's chips).
TEST_F(EncounterTest, TheNegotiationCountsOnlyClassesOneToFour) {
    placeTarget(Kind::kEnemyCamp, 31, 0).status = 4;
    target().troops = {0, 0, 0, 0, 300, 0, 0, 0};
    state().partyTroops = {100, 0, 0, 0, 0, 0, 0, 0};
    state().chips = 900;
    game().random.seed(1);
    encounter(clickOn(screen::kFight) + kAnyClick + clickOn(screen::kTalkInBattle) + kAnyClick +
              clickOn(layout::offer::kAccept));
    EXPECT_EQ(state().chips, 0);
    EXPECT_EQ(target().kind, Kind::kEnemyCamp);
    EXPECT_GT(target().troops[4], 250);  // settled: both keep their survivors
    EXPECT_GT(state().partyTroops[0], 50);
}

// Here a Salan unit attacks instead of the party. The castle next to it takes the number kTarget,
// so target() is still the defender, and passing kUnit as attacker makes unit() the other side. No
// menu opens for such a battle, so the scripts begin with a plain click.
class OtherArmiesTest : public EncounterTest {
protected:
    static constexpr int kUnit = 30;
    OtherArmiesTest() {
        placeObject(state(), kUnit, Kind::kSalanUnit, 60, 60, 30, "HORDE");
        placeObject(state(), kTarget, Kind::kCastle, 61, 60, 22 | kExplored, "WALL");
        state().castleCount = 3;
        state().salanUnitCount = 9;
    }
    WorldObject& unit() { return state().objectTable[kUnit]; }
};

// The first record of the table may hold a unit as well as any other.
TEST_F(OtherArmiesTest, AUnitInTheFirstRecordTakesTheCastleAsAnyOther) {
    state().objectTable[1] = unit();
    unit() = WorldObject{};
    state().objectTable[1].value = 30;
    state().objectTable[1].troops = {20, 20, 20, 2, 1, 0, 0, 0};
    target().value = 3;
    target().troops = {0, 0, 0, 0, 0, 0, 0, 0};
    encounter(kAnyClick + kLetItRun + kAnyClick, 1);
    EXPECT_EQ(target().kind, Kind::kSalanCastle);
    EXPECT_EQ(state().castleCount, 2);
    EXPECT_EQ(overlay(61, 60), 32);
    EXPECT_EQ(state().objectTable[1].kind, Kind::kSalanUnit);
}

// The unit's men are split with the castle it has taken. Types 3 and 4 start at 2 and 1, not above
// two, so they stay with the unit and the castle has none of them.
TEST_F(OtherArmiesTest, ACastleBeatenByAUnitBecomesASalanCastle) {
    unit().value = 30;
    unit().troops = {20, 20, 20, 2, 1, 0, 0, 0};
    target().value = 3;
    target().troops = {0, 0, 0, 0, 0, 0, 0, 0};
    encounter(kAnyClick + kLetItRun + kAnyClick, kUnit);
    EXPECT_EQ(target().kind, Kind::kSalanCastle);
    EXPECT_EQ(state().castleCount, 2);
    // The tile is 32 alone: the explored bit the castle had is gone, unlike on a place the party
    // conquers.
    EXPECT_EQ(overlay(61, 60), 32);
    EXPECT_EQ(unit().kind, Kind::kSalanUnit);
    EXPECT_EQ(overlay(60, 60), 30);
    // Counts above two are split between the unit and its new castle.
    for (int type = 0; type < kTroopTypeCount; ++type) {
        // A type of which the castle has none was kept whole by the unit, so only the types that
        // were shared must be equal.
        if (target().troops[type] != 0) {
            EXPECT_EQ(target().troops[type], unit().troops[type]) << type;
        }
    }
    EXPECT_GT(target().troops[0], 0);
    EXPECT_EQ(target().troops[3], 0);
    EXPECT_EQ(target().troops[4], 0);
    EXPECT_LE(unit().troops[3], 2);
}

// One worker against thirty men. The castle and its count stay as they were, while the unit's
// record, cell key and overlay are cleared and the unit count drops from 9 to 8.
TEST_F(OtherArmiesTest, AUnitBeatenAtTheCastleLeavesTheMap) {
    unit().value = 1;
    target().troops = {30, 0, 0, 0, 0, 0, 0, 0};
    encounter(kAnyClick + kLetItRun + kAnyClick, kUnit);
    EXPECT_EQ(target().kind, Kind::kCastle);
    EXPECT_EQ(state().castleCount, 3);
    EXPECT_EQ(unit().kind, 0);
    EXPECT_EQ(unit().cellKey, 0);
    EXPECT_EQ(overlay(60, 60), 0);
    EXPECT_EQ(state().salanUnitCount, 8);
    EXPECT_EQ(state().unitsDestroyed, 1);
    EXPECT_GT(target().troops[0], 0);
}

// Roamer A can draw the unit roamer B marches with; when it falls at A's
// castle, B must not march on with the empty record.
TEST_F(OtherArmiesTest, NoRoamerMarchesOnWithAUnitBeatenAtTheCastle) {
    unit().value = 1;
    target().troops = {30, 0, 0, 0, 0, 0, 0, 0};
    state().roamers[kFirstRaider].unit = state().roamers[kSecondRaider].unit = kUnit;
    state().roamers[kFirstRaider].state = RoamerState::kArrivedFromLeft;
    state().roamers[kSecondRaider].state = RoamerState::kMarching;
    state().roamers[kGatherer].unit = 31;
    state().roamers[kGatherer].state = RoamerState::kMarching;
    encounter(kAnyClick + kLetItRun + kAnyClick, kUnit);
    ASSERT_EQ(unit().kind, 0);
    // A roamer whose unit is no more is gone.
    EXPECT_EQ(state().roamers[kSecondRaider].state, RoamerState::kGone);
    EXPECT_EQ(state().roamers[kFirstRaider].state, RoamerState::kGone);
    EXPECT_EQ(state().roamers[kGatherer].state, RoamerState::kMarching);
}

// Only the unit's counts above 2 are split with the castle it took; its
// counters 5..7 stay out of the battle, so their split is exact.
TEST_F(OtherArmiesTest, OnlyCountsAboveTwoAreSplitWithTheCastleTaken) {
    unit().value = 30;
    unit().troops = {20, 0, 0, 0, 0, 2, 3, 7};
    target().troops = {0, 0, 0, 0, 0, 9, 9, 9};
    encounter(kAnyClick + kLetItRun + kAnyClick, kUnit);
    ASSERT_EQ(target().kind, Kind::kSalanCastle);
    EXPECT_EQ(unit().troops[5], 2);
    EXPECT_EQ(target().troops[5], 9);
    EXPECT_EQ(unit().troops[6], 1);
    EXPECT_EQ(target().troops[6], 1);
    EXPECT_EQ(unit().troops[7], 3);
    EXPECT_EQ(target().troops[7], 3);
}

// The last castle counted falls to 0; a saved game that counts no castle
// still loses none below 0 when one falls. Likewise the units' count when
// both armies are beaten.
TEST_F(OtherArmiesTest, TheCastleAndUnitCountsStopAtZero) {
    for (const int before : {1, 0}) {
        placeObject(state(), kTarget, Kind::kCastle, 61, 60, 22 | kExplored, "WALL");
        placeObject(state(), kUnit, Kind::kSalanUnit, 60, 60, 30, "HORDE");
        state().castleCount = static_cast<uint8_t>(before);
        state().salanUnitCount = static_cast<uint8_t>(before);
        encounter(kAnyClick + kAnyClick, kUnit);
        EXPECT_EQ(target().kind, Kind::kSalanCastle) << before;
        EXPECT_EQ(state().castleCount, 0) << before;
        EXPECT_EQ(state().salanUnitCount, 0) << before;
    }
}

// Two empty armies: both are beaten, the castle falls and the unit is gone.
TEST_F(OtherArmiesTest, TwoEmptyArmiesBothLose) {
    // Neither side was given troops or workers, so the script has no wait for a battle to run. The
    // castle still turns Salan, although the unit that took it is removed at the same time.
    encounter(kAnyClick + kAnyClick, kUnit);
    EXPECT_EQ(target().kind, Kind::kSalanCastle);
    EXPECT_EQ(overlay(61, 60), 32);
    EXPECT_EQ(state().castleCount, 2);
    EXPECT_EQ(unit().kind, 0);
    EXPECT_EQ(state().salanUnitCount, 8);
}

}  // namespace
