// The encounter as the player sees and hears it: the refusal's box, the
// battle screen's pictures for each kind of place, the song, the field's
// counters, the menus, the taunts and offers with their places and colours,
// the outcome's lines, and the way back to the overworld.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ground/MessageBox.h"
#include "combat/CombatTrace.h"
#include "combat/EncounterFixture.h"
#include "scenes/combat/Negotiation.h"
#include "ground/ObjectLocation.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/PartyLayout.h"
#include "support/Seeds.h"

namespace {

constexpr int kTauntColour = 32;

class EncounterTraceTest : public EncounterTest {
protected:
    EncounterTraceTest() { platform().startTrace(); }
    const SceneTrace& traced() { return platform().sceneTrace(); }
    // The encounter until its script runs dry.
    void encounterUntilTheScriptEnds(const std::string& lines, int attacker = 0) {
        platform().loadScript(lines);
        EXPECT_THROW(runEncounter(game(), attacker), QuitRequested);
    }
};

const SceneTrace kBackToTheOverworld = {trace::wipe(0, 5), trace::picture(layout::frame::kPicture.file, kFramePage, true),
                                        trace::picture(layout::terrainSheet::kPicture.file, kTerrainPage, false), trace::paletteApplied(),
                                        trace::song(1)};
const TraceEvent kMenuWait = waitOn({screen::kRetreat, screen::kTalk, screen::kFight});
const TraceEvent kBattleMenuWait = waitOn({screen::kRetreat, screen::kTalkInBattle});

// Refused: message 10 in box 0, the overworld's song again, nothing drawn.
TEST_F(EncounterTraceTest, APartyWithoutTroopsGetsMessageTenInBoxZero) {
    placeTarget(Kind::kEnemyCamp, 31, 10);
    encounter(clickOk());
    EXPECT_TRUE(traceIs(only(traced(), {TraceKind::Message, TraceKind::Picture, TraceKind::Song, TraceKind::Wipe}),
                        {trace::message(Message::kSuicidal, MessageBoxPicture::kGeneral), trace::song(1)}));
}

// Each kind of place has its background in page 1 (with its palette) and
// its sprite sheet in page 2; song 4 plays before the palette is applied.
TEST_F(EncounterTraceTest, EachKindOfPlaceHasItsBattlePictures) {
    struct Case {
        const char* what;
        uint8_t kind;
        bool neutral;
        int attacker;
        const char* background;
        const char* sheet;
    };
    const Case cases[] = {
        {"camp", Kind::kEnemyCamp, false, 0, layout::battleScreen::kCamp.file, layout::battleSheet::kFirstSheet.file},
        {"castle", Kind::kCastle, false, 0, layout::battleScreen::kCastle.file, layout::battleSheet::kFirstSheet.file},
        {"neutral castle", Kind::kCastle, true, 0, layout::battleScreen::kCastle.file, layout::battleSheet::kNeutralCastleSheet.file},
        {"Pantra's castle", Kind::kPantraCastle, false, 0, layout::battleScreen::kCastle.file, layout::battleSheet::kFirstSheet.file},
        {"Salan castle", Kind::kSalanCastle, false, 0, layout::battleScreen::kSalanCastle.file, layout::battleSheet::kFirstSheet.file},
        {"Salan unit", Kind::kSalanUnit, false, 0, layout::battleScreen::kOpenField.file, layout::battleSheet::kFirstSheet.file},
        {"the Salan's castle", Kind::kSalanOwnCastle, false, 0, layout::battleScreen::kSalanCastle.file, layout::battleSheet::kFirstSheet.file},
        {"talking gang", Kind::kTalkingGang, false, 0, layout::battleScreen::kOpenField.file, layout::battleSheet::kGangSheet.file},
        {"fighting gang", Kind::kFightingGang, false, 0, layout::battleScreen::kOpenField.file, layout::battleSheet::kGangSheet.file},
        {"a Salan unit at a castle", Kind::kCastle, false, 30, layout::battleScreen::kAttackedCastle.file, layout::battleSheet::kFirstSheet.file},
        {"the first record's unit at a castle", Kind::kCastle, false, 1, layout::battleScreen::kAttackedCastle.file, layout::battleSheet::kFirstSheet.file},
    };
    for (const Case& c : cases) {
        placeTarget(c.kind, 22, 5);
        state().partyTroops = {5, 0, 0, 0, 0, 0, 0, 0};
        state().neutralCastle = c.neutral ? kTarget : 0;
        if (c.attacker) placeObject(state(), c.attacker, Kind::kSalanUnit, 51, 50, 30, "HORDE").value = 5;
        platform().startTrace();
        // Up to the menu, or for a gang into its battle, until the script runs dry.
        encounterUntilTheScriptEnds(c.attacker ? clickAnywhere() : "", c.attacker);
        SceneTrace expected;
        if (c.attacker)
            expected = {trace::wipe(0, 5), trace::picture(layout::castleAttackNotice::kPicture.file, kFramePage, true), trace::paletteApplied()};
        expected.insert(expected.end(), {trace::wipe(0, 5), trace::picture(c.background, kFramePage, true),
                                         trace::picture(c.sheet, kTerrainPage, false), trace::song(4),
                                         trace::paletteApplied()});
        const SceneTrace loaded =
            only(traced(), {TraceKind::Picture, TraceKind::Song, TraceKind::Wipe, TraceKind::PaletteApplied});
        EXPECT_TRUE(traceIs(SceneTrace(loaded.begin(), loaded.begin() + std::min(loaded.size(), expected.size())),
                            expected))
            << c.what;
        state().objectTable[c.attacker] = WorldObject{};
    }
}

// The field as it first shows: page 5 with the twelve counters, own class
// i + 1 from (20, 5 + 27 i), the other side's ending at column 299, white;
// then the menu waits on retreat, talk and fight.
TEST_F(EncounterTraceTest, TheFieldShowsBothSidesReservesThenTheMenu) {
    placeTarget(Kind::kEnemyCamp, 31, 7).troops = {1, 22, 333, 4, 5, 0, 0, 0};
    state().partyTroops = {20, 30, 40, 50, 60, 10, 0, 0};
    encounter(clickOn(screen::kRetreat));
    const int own[] = {10, 20, 30, 40, 50, 60};
    const int other[] = {7, 1, 22, 333, 4, 5};
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back(trace::describe(trace::drawn(std::to_string(own[i]), kComposePage, 20, 5 + 27 * i, 255)));
        expected.push_back(trace::describe(numberEndingAt(other[i], kComposePage, 299, 5 + 27 * i, 255)));
    }
    const SceneTrace& all = traced();
    const auto shown = std::find(all.begin(), all.end(), trace::show(kComposePage));
    ASSERT_NE(shown, all.end());
    std::vector<std::string> counters;
    for (auto ev = all.begin(); ev != shown; ++ev)
        if (ev->kind == TraceKind::Text) counters.push_back(trace::describe(*ev));
    std::sort(expected.begin(), expected.end());
    std::sort(counters.begin(), counters.end());
    EXPECT_EQ(counters, expected);
    EXPECT_TRUE(traceHas(all, joined({{trace::show(kComposePage), trace::cursorShown(), kMenuWait,
                                       trace::cursorHidden()},
                                      kBackToTheOverworld})));
    EXPECT_EQ(trace::describe(all.back()), trace::describe(trace::song(1)));
}

// Talk before the battle: the taunt typed centred at row 170 in colour 32,
// a click, the field again, 200 ms, and the menu.
TEST_F(EncounterTraceTest, TheTauntBeforeTheBattleIsTypedOnTheTalkPanel) {
    placeTarget(Kind::kEnemyCamp, 31, 10);
    state().partyTroops = {10, 0, 0, 0, 0, 0, 0, 0};  // 20 against 10
    encounter(clickOn(screen::kTalk) + kAnyClick + clickOn(screen::kRetreat));
    EXPECT_TRUE(traceHas(traced(), {kMenuWait, trace::cursorHidden(),
                                    typedCentred("Flieht lieber ihr feigen Eisbeutel!", 170, kTauntColour),
                                    trace::wait(), trace::show(kComposePage), trace::pause(200),
                                    trace::cursorShown(), kMenuWait}));
}

// The other side's halt: two lines typed centred at rows 170 and 180 in
// colour 32 and a click; then the offer on its picture, page 4 dissolved
// in (a camp's layout::offer::kCampOffer.file, another's layout::offer::kOtherOffer.file), its three lines
// typed with shadows between columns 20 and 220 at rows 80, 90 and 100,
// and a wait on accept and refuse.
TEST_F(EncounterTraceTest, TheHaltAndTheOfferAreTypedInTheirPlaces) {
    for (const uint8_t kind : {Kind::kEnemyCamp, Kind::kFightingGang}) {
        placeTarget(kind, 31, 20).troops = {2, 2, 2, 2, 2, 0, 0, 0};
        state().partyTroops = {60, 0, 0, 0, 0, 0, 0, 0};
        game().random.seed(seedGiving({{kOfferCount, 2}}));  // the first draw: a pause
        platform().startTrace();
        const bool camp = kind == Kind::kEnemyCamp;
        encounter((camp ? clickOn(screen::kFight) : "") + kHalt + clickOn(layout::offer::kAccept));
        const Offer& offer = kOffers[2];
        EXPECT_TRUE(traceHas(traced(),
                             joined({{typedCentred("HALTET ein .... !!!", 170, kTauntColour),
                                      typedCentred("wir machen euch ein Angebot", 180, kTauntColour), trace::wait(),
                                      trace::picture(camp ? layout::offer::kCampOffer.file : layout::offer::kOtherOffer.file, kScenePage, false),
                                      trace::dissolve(kScenePage),
                                      shadowedBetween(offer.lines[0], 20, 220, 80, 255),
                                      shadowedBetween(offer.lines[1], 20, 220, 90, 255),
                                      shadowedBetween(offer.lines[2], 20, 220, 100, 255), trace::cursorShown(),
                                      waitOn({layout::offer::kAccept, layout::offer::kRefuse}),
                                      trace::cursorHidden()},
                                     kBackToTheOverworld})))
            << int(kind);
        // Settled: no outcome.
        EXPECT_TRUE(traceLacks(traced(), trace::picture(layout::battleOutcome::kPicture.file, kTerrainPage, true)));
    }
}

// In the battle a click opens the menu, which waits on retreat and talk;
// talk to a side that never negotiates: the negotiation icon, the taunt at
// row 170 in colour 32, a click, the field, 200 ms, the menu again.
TEST_F(EncounterTraceTest, TalkInTheBattleTauntsAndTheMenuComesBack) {
    placeTarget(Kind::kSalanUnit, 30, 40);
    state().partyTroops = {0, 0, 0, 0, 60, 0, 0, 0};
    encounterUntilTheScriptEnds(clickOn(screen::kFight) + kAnyClick + clickOn(screen::kTalkInBattle) + kAnyClick);
    EXPECT_TRUE(traceHas(traced(), {trace::cursorShown(), kBattleMenuWait, trace::cursorHidden(),
                                    typedCentred("Wir verhandeln nicht!", 170, kTauntColour), trace::wait(),
                                    trace::show(kComposePage), trace::pause(200), trace::cursorShown(),
                                    kBattleMenuWait}));
}

// A side willing to negotiate types its agreement at row 170 in colour 32;
// a click brings its offer.
TEST_F(EncounterTraceTest, AnAgreementToNegotiateBringsTheOffer) {
    placeTarget(Kind::kEnemyCamp, 31, 0).status = 4;
    target().troops = {0, 0, 0, 0, 300, 0, 0, 0};
    state().partyTroops = {100, 0, 0, 0, 0, 0, 0, 0};
    game().random.seed(1);  // willing, and offers to take the chips
    encounter(clickOn(screen::kFight) + kAnyClick + clickOn(screen::kTalkInBattle) + kAnyClick +
              clickOn(layout::offer::kAccept));
    EXPECT_TRUE(traceHas(traced(), {kBattleMenuWait, trace::cursorHidden(),
                                    typedCentred("OKAY ich ich werde verhandeln ...", 170, kTauntColour),
                                    trace::wait(), trace::picture(layout::offer::kCampOffer.file, kScenePage, false),
                                    shadowedBetween(kOffers[0].lines[0], 20, 220, 80, 255)}));
}

// The outcome: the field withdrawn, black, layout::battleOutcome::kPicture.file into page 2 with
// its palette and shown; its lines typed centred in white; a click.
SceneTrace outcomePicture() {
    return {trace::wipe(0, 5), trace::picture(layout::battleOutcome::kPicture.file, kTerrainPage, true), trace::paletteApplied(),
            trace::show(kTerrainPage)};
}
// The outcome's picture comes straight after its own black wipe.
bool wipedBeforeTheOutcome(const SceneTrace& traced) {
    const auto at = std::find(traced.begin(), traced.end(), trace::picture(layout::battleOutcome::kPicture.file, kTerrainPage, true));
    return at != traced.begin() && at != traced.end() && at[-1] == trace::wipe(0, 5);
}

TEST_F(EncounterTraceTest, ThePartysVictoryAndDefeatHaveTheirLines) {
    placeTarget(Kind::kEnemyCamp, 31, 3).status = 5;
    state().partyTroops = {0, 0, 0, 0, 60, 0, 0, 0};
    encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick);
    EXPECT_TRUE(traceHas(traced(), joined({outcomePicture(),
                                           {typedCentred("WIR HABEN ...", 140, 255), typedCentred("ZIEL", 150, 255),
                                            typedCentred("VERNICHTEND GESCHLAGEN", 160, 255), trace::wait()},
                                           kBackToTheOverworld})));
    EXPECT_TRUE(wipedBeforeTheOutcome(traced()));

    placeTarget(Kind::kSalanUnit, 30, 0).troops = {0, 0, 0, 0, 40, 0, 0, 0};
    state().partyTroops = {0, 0, 0, 0, 0, 1, 0, 0};
    platform().startTrace();
    encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick);
    const SceneTrace lost = {typedCentred("ZIEL", 140, 255), typedCentred("HAT UNS MEHR ALS ERFOLGREICH", 160, 255),
                             typedCentred("GESCHLAGEN !!!", 170, 255), trace::wait()};
    EXPECT_TRUE(traceHas(traced(), joined({outcomePicture(), lost})));
    // The game is over: no song for the overworld.
    EXPECT_TRUE(traceLacks(traced(), trace::song(1)));
}

// A key waiting after a round opens the battle menu as a click does; a
// gang's battle starts without the menu before it.
TEST_F(EncounterTraceTest, AKeyOpensTheBattleMenuAndGangsHaveNoMenuBefore) {
    // The key comes while the first round is fought: keys before it are
    // discarded. The key that opens the menu is taken by it: even Esc does
    // not close the menu again.
    for (const std::string key : {"a", "Esc"}) {
        placeTarget(Kind::kEnemyCamp, 31, 200).status = 4;
        state().partyTroops = {100, 0, 0, 0, 0, 0, 0, 0};
        platform().startTrace();
        encounter(clickOn(screen::kFight) + "wait 10\nkey " + key + "\nwait 10\n" + clickOn(screen::kRetreat));
        EXPECT_TRUE(traceHas(traced(), {kMenuWait, kBattleMenuWait})) << key;
        EXPECT_EQ(target().kind, Kind::kEnemyCamp) << key;
    }

    placeTarget(Kind::kFightingGang, 42, 0);
    platform().startTrace();
    encounter(kLetItRun + kAnyClick + kAnyClick);
    EXPECT_TRUE(traceLacks(traced(), kMenuWait));
    EXPECT_EQ(target().kind, Kind::kEmpty);
}

// A gang or a Salan unit beaten: a click after the lines, the loot, and a
// click on it; the Salan's castle beaten ends the game with no song.
TEST_F(EncounterTraceTest, BeatenGangsAndUnitsShowTheLootBetweenTwoClicks) {
    for (const uint8_t kind : {Kind::kFightingGang, Kind::kSalanUnit}) {
        placeTarget(kind, 42, 3).status = 5;
        state().partyTroops = {0, 0, 0, 0, 60, 0, 0, 0};
        state().salanUnitCount = 3;
        platform().startTrace();
        encounter((kind == Kind::kSalanUnit ? clickOn(screen::kFight) : "") + kLetItRun + kAnyClick + kAnyClick);
        EXPECT_TRUE(traceHas(traced(), joined({{typedCentred("VERNICHTEND GESCHLAGEN", 160, 255), trace::wait(),
                                                trace::picture(layout::goodsSack::kLoot.file, kScenePage, true), trace::wait()},
                                               kBackToTheOverworld})))
            << int(kind);
    }
    placeTarget(Kind::kSalanOwnCastle, 34, 3).status = 5;
    platform().startTrace();
    encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick);
    EXPECT_EQ(state().gameOver, GameOver::kVictory);
    EXPECT_TRUE(traceHas(traced(), {typedCentred("VERNICHTEND GESCHLAGEN", 160, 255), trace::wait(),
                                    trace::picture(layout::frame::kPicture.file, kFramePage, true)}));
    EXPECT_TRUE(traceLacks(traced(), trace::song(1)));
}

// A surrender of any place but a camp: the loot and a click.
TEST_F(EncounterTraceTest, ASurrenderOtherThanACampsShowsTheLoot) {
    placeTarget(Kind::kFightingGang, 42, 20).troops = {2, 2, 2, 2, 2, 0, 0, 0};
    state().partyTroops = {60, 0, 0, 0, 0, 0, 0, 0};
    game().random.seed(seedGiving({{kOfferCount, 1}}));  // the first draw: they give up
    encounter(kHalt + clickOn(layout::offer::kAccept) + kAnyClick);
    EXPECT_TRUE(traceHas(traced(), joined({{waitOn({layout::offer::kAccept, layout::offer::kRefuse}),
                                            trace::picture(layout::goodsSack::kLoot.file, kScenePage, true), trace::wait()},
                                           kBackToTheOverworld})));
    EXPECT_TRUE(traceLacks(traced(), trace::picture(layout::battleOutcome::kPicture.file, kTerrainPage, true)));
}

// The reserve counters last written on the field before the way back: the
// party's at column 20, the other side's ending at column 299, a row of 27
// for each class.
struct FieldCounters {
    std::array<int, 6> own{}, other{};
};
FieldCounters lastCountersBeforeTheWipe(const SceneTrace& events) {
    FieldCounters counters;
    const auto wipe = std::find(events.rbegin(), events.rend(), trace::wipe(0, 5));
    std::array<bool, 6> ownSeen{}, otherSeen{};
    for (auto ev = wipe; ev != events.rend(); ++ev) {
        if (ev->kind != TraceKind::Text || ev->e != kComposePage || (ev->b - 5) % 27 != 0) continue;
        const size_t row = static_cast<size_t>((ev->b - 5) / 27);
        if (row >= 6) continue;
        const bool own = ev->a == 20;
        if ((own ? ownSeen : otherSeen)[row]) continue;
        (own ? ownSeen : otherSeen)[row] = true;
        (own ? counters.own : counters.other)[row] = std::stoi(ev->text);
    }
    return counters;
}

// An offer taken once both sides have lost men: the survivors are written
// back, and the field as it was left shows them. A camp that settles keeps
// its own; one that gives up hands its workers over to the party.
TEST_F(EncounterTraceTest, AnOfferTakenAfterLossesKeepsTheSurvivorsTheFieldShows) {
    bool settledAfterLosses = false, surrenderedAfterLosses = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        placeTarget(Kind::kEnemyCamp, 31, 40);
        state().partyTroops = {0, 0, 100, 0, 0, 0, 0, 0};
        state().chips = 900;
        game().random.seed(seed);
        platform().startTrace();
        encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick + clickOn(layout::offer::kAccept));
        const FieldCounters field = lastCountersBeforeTheWipe(traced());
        const bool lost = state().partyTroops[2] < 100;
        EXPECT_EQ(state().partyTroops[2], field.own[3]) << seed;
        EXPECT_EQ(field.own[0], 0) << seed;
        EXPECT_LT(field.other[0], 35) << seed;
        EXPECT_GT(field.other[0], 0) << seed;
        if (target().kind == Kind::kConqueredCamp) {
            EXPECT_EQ(state().partyTroops[5], field.other[0]) << seed;
            EXPECT_EQ(target().value, 0) << seed;
            surrenderedAfterLosses |= lost;
        } else {
            ASSERT_EQ(target().kind, Kind::kEnemyCamp) << seed;
            EXPECT_EQ(state().partyTroops[5], 0) << seed;
            EXPECT_EQ(target().value, field.other[0]) << seed;
            settledAfterLosses |= lost;
        }
    }
    EXPECT_TRUE(settledAfterLosses);
    EXPECT_TRUE(surrenderedAfterLosses);

    // A gang that gives up after losses brings only its survivors, under
    // the 35 of its halt, and the party keeps only its own.
    bool gangAfterLosses = false;
    for (uint32_t seed = 1; seed <= 40 && !gangAfterLosses; ++seed) {
        placeTarget(Kind::kFightingGang, 42, 40);
        state().partyTroops = {0, 0, 100, 0, 0, 0, 0, 0};
        game().random.seed(seed);
        encounter(kLetItRun + kAnyClick + clickOn(layout::offer::kAccept) + kAnyClick);
        if (target().kind != Kind::kEmpty) continue;
        EXPECT_LT(target().value, 35) << seed;
        EXPECT_EQ(state().partyTroops[5], target().value) << seed;
        gangAfterLosses = state().partyTroops[2] < 100;
    }
    EXPECT_TRUE(gangAfterLosses);
}

// A battle fought out: before the outcome the field is drawn once more with
// every survivor back in reserve, as the party keeps them.
TEST_F(EncounterTraceTest, TheFieldBeforeTheOutcomeShowsTheSurvivorsInReserve) {
    placeTarget(Kind::kEnemyCamp, 31, 30).status = 4;  // no offer
    state().partyTroops = {0, 0, 100, 0, 0, 0, 0, 0};
    encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick);
    ASSERT_EQ(target().kind, Kind::kConqueredCamp);
    const FieldCounters field = lastCountersBeforeTheWipe(traced());
    EXPECT_EQ(field.own[3], state().partyTroops[2]);
    EXPECT_LT(field.own[3], 100);
    EXPECT_EQ(field.other, (std::array<int, 6>{}));
}

// The other side's offer test is made after every step until it offers: a
// camp of 40 calls its halt only once the battle has brought it under 35.
TEST_F(EncounterTraceTest, TheHaltComesWhenTheCampFallsUnderThirtyFive) {
    placeTarget(Kind::kEnemyCamp, 31, 40);
    state().partyTroops = {0, 0, 100, 0, 0, 0, 0, 0};
    encounter(clickOn(screen::kFight) + kLetItRun + kAnyClick + clickOn(layout::offer::kRefuse) + kLetItRun +
              kAnyClick);
    EXPECT_TRUE(traceHas(traced(), {trace::pause(15), typedCentred("HALTET ein .... !!!", 170, kTauntColour)}));
    EXPECT_EQ(target().kind, Kind::kConqueredCamp);
}

// Beaten, the neutral castle's outcome waits for its click before the
// liberation's first picture.
TEST_F(EncounterTraceTest, TheLiberationFollowsTheOutcomesClick) {
    placeTarget(Kind::kCastle, 22, 3).status = 5;
    state().neutralCastle = kTarget;
    state().partyTroops = {0, 0, 0, 0, 60, 0, 0, 0};
    std::string lines = clickOn(screen::kFight) + kLetItRun;
    for (int k = 0; k < 16; ++k) lines += kAnyClick;
    platform().loadScript(lines);
    runEncounter(game(), 0);
    const SceneTrace story = only(traced(), {TraceKind::Picture, TraceKind::Text, TraceKind::Wait});
    const auto line = std::find(story.begin(), story.end(), typedCentred("VERNICHTEND GESCHLAGEN", 160, 255));
    ASSERT_LT(line + 2, story.end());
    EXPECT_EQ(line[1], trace::wait());
    EXPECT_EQ(line[2], trace::picture(layout::liberation::kFreeing[0].file, kScenePage, true));
}

// A stalled battle ends without an outcome: no picture of it, no line.
TEST_F(EncounterTraceTest, AStalledBattleShowsNoOutcome) {
    placeTarget(Kind::kSalanUnit, 30, 0).troops = {20, 0, 0, 0, 0, 0, 0, 0};
    state().partyTroops = {20, 0, 0, 0, 0, 0, 0, 0};
    game().random.seed(2);  // the fronts lock in the fifth round
    platform().loadScript(clickOn(screen::kFight) + kLetItRun);
    runEncounter(game(), 0);
    EXPECT_TRUE(traceLacks(traced(), trace::picture(layout::battleOutcome::kPicture.file, kTerrainPage, true)));
    EXPECT_TRUE(only(traced(), {TraceKind::Text, TraceKind::Box, TraceKind::Message}).size() ==
                only(traced(), [](const TraceEvent& ev) { return ev.kind == TraceKind::Text && ev.d == kTextDrawn; })
                    .size())
        << "only the field's counters are written";
    EXPECT_TRUE(traceHas(traced(), kBackToTheOverworld));
}

// When a Salan unit attacks a castle: the notice, the castle's name and
// place typed with its shadow between columns 20 and 300 at row 190, a
// click; no menu; the outcome names who was beaten at rows 140 and 150,
// both when both armies are gone.
TEST_F(EncounterTraceTest, TheBattleOfOtherArmiesNamesTheCastleAndWhoWasBeaten) {
    constexpr int kUnit = 30;
    placeObject(state(), kUnit, Kind::kSalanUnit, 60, 60, 30, "HORDE");
    placeObject(state(), kTarget, Kind::kCastle, 61, 60, 22 | kExplored, "WALL");
    state().castleCount = 3;
    state().salanUnitCount = 9;
    formatObjectLocation(game(), kTarget);
    const std::string location = game().fileNameBuffer();
    setFileName(game(), "");  // the encounter writes the line itself
    platform().startTrace();
    encounter(kAnyClick + kAnyClick, kUnit);
    EXPECT_TRUE(traceHas(traced(), {trace::wipe(0, 5), trace::picture(layout::castleAttackNotice::kPicture.file, kFramePage, true),
                                    trace::paletteApplied(), trace::show(kFramePage),
                                    shadowedBetween(location, 20, 300, 190, 255), trace::wait()}));
    EXPECT_TRUE(traceHas(traced(), joined({outcomePicture(),
                                           {typedCentred("WALL", 140, 255),
                                            typedCentred("WURDE VERNICHTEND GESCHLAGEN", 150, 255),
                                            typedCentred("HORDE", 140, 255),
                                            typedCentred("WURDE ERFOLGREICH ABGEWEHRT", 150, 255), trace::wait()},
                                           kBackToTheOverworld})));
    EXPECT_TRUE(traceLacks(traced(), kMenuWait));
    EXPECT_EQ(only(traced(), {TraceKind::Wait}).size(), 2u);
}

// A unit in the first record of the table fights a castle as any other: a
// click during its battle opens no menu, and the outcome names the castle
// it took.
TEST_F(EncounterTraceTest, AUnitInTheFirstRecordFightsTheCastleWithoutAMenu) {
    placeObject(state(), 1, Kind::kSalanUnit, 60, 60, 30, "HORDE").value = 30;
    state().objectTable[1].troops = {20, 20, 20, 2, 1, 0, 0, 0};
    placeObject(state(), kTarget, Kind::kCastle, 61, 60, 22 | kExplored, "WALL").value = 3;
    state().castleCount = 3;
    platform().startTrace();
    encounter(kAnyClick + kAnyClick + kLetItRun + kAnyClick, 1);
    EXPECT_TRUE(traceLacks(traced(), kBattleMenuWait));
    EXPECT_TRUE(traceHas(traced(), joined({outcomePicture(),
                                           {typedCentred("WALL", 140, 255),
                                            typedCentred("WURDE VERNICHTEND GESCHLAGEN", 150, 255), trace::wait()},
                                           kBackToTheOverworld})));
    EXPECT_EQ(target().kind, Kind::kSalanCastle);
    EXPECT_EQ(state().gameOver, GameOver::kPlaying);
}

}  // namespace
