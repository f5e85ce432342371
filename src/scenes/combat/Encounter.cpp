/*
 * One battle is played from its first picture to the return to the map, either by the party or by
 * another army attacking a castle. Encounter::run sets up the figures, pages and reserves, then
 * passes through menu, rounds and result, each phase naming the following one with a Next value.
 * The attacker is kPartyAttacks or, above 0, a record of the object table; the attacked side is
 * always the current object. runBattleRound works on battle_ and calls back into the Encounter to
 * draw the field and to let the other side offer terms. The battle pictures take over the frame
 * and terrain pages, which exit() fills again at the end.
 */
#include "scenes/combat/Encounter.h"

#include <algorithm>

#include "scenes/combat/FieldBattle.h"
#include "scenes/combat/Liberation.h"
#include "scenes/combat/Negotiation.h"
#include "ground/SceneKit.h"
#include "ground/World.h"
#include "music/Music.h"
#include "ground/ObjectLocation.h"
#include "scenes/party/LootDisplay.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PantraLayout.h"
#include "text/Font.h"
#include "ground/MessageBox.h"

namespace {

namespace screen = layout::battleScreen;

constexpr int kTauntPauseMs = 200;
constexpr int kFieldLookMs = 15;  // the pace of a battle on the screen
constexpr int kHalvedAbove = 2;            // the winners' troop counts above this are split
constexpr int kFightingTypes = 5;          // troop types 0..4; type 5 are the workers
constexpr int kWorkers = 5;
constexpr int kCountsWithoutTroops = 7;    // a party with none in types 0..6 cannot fight

bool neutralCastle(const GameState& state) {
    return state.neutralCastle != 0 && state.currentObject == state.neutralCastle;
}

// The sum is made in 32 bits before it is cut: 60000 + 10000 gives 70000, which 16 bits would wrap
// to 4464, and is then held to kAmountLimit.
uint16_t addCapped(uint16_t count, uint32_t more) {
    return static_cast<uint16_t>(std::min<uint32_t>(kAmountLimit, count + more));
}

// A key that leads outside the map is ignored, so callers may pass the key of a record without
// checking it first.
void setOverlay(GameState& state, int key, uint8_t overlay) {
    const Cell cell = keyToCell(key);
    if (insideMap(cell.x, cell.y)) state.objectMap[cellIndex(cell.x, cell.y)] = overlay;
}

// Kind 0, no cell, and the party's cell, where it stood, emptied.
void removeFromPartyCell(GameState& state, WorldObject& object) {
    object.kind = Kind::kEmpty;
    object.cellKey = 0;
    setOverlay(state, state.partyCellKey, 0);
}

const layout::PictureLayout& backgroundFor(const GameState& state, int attacker) {
    // An attack by another army gets its own background whatever the kind of the attacked object,
    // so this test comes before the switch.
    if (attacker > 0) return layout::battleScreen::kAttackedCastle;
    switch (state.objectTable[state.currentObject].kind) {
    case Kind::kEnemyCamp: return layout::battleScreen::kCamp;
    case Kind::kCastle:
    case Kind::kPantraCastle: return layout::battleScreen::kCastle;
    // The Salan's own castle is fought for on the field before a Salan
    // castle, not on the open field of the units and gangs.
    case Kind::kSalanCastle:
    case Kind::kSalanOwnCastle: return layout::battleScreen::kSalanCastle;
    default: return layout::battleScreen::kOpenField;
    }
}

const layout::PictureLayout& spriteSheetFor(const GameState& state) {
    const int kind = state.objectTable[state.currentObject].kind;
    // Being the neutral castle is a matter of the object's number, not its kind, and takes
    // precedence over the sheets chosen by kind.
    if (neutralCastle(state)) return layout::battleSheet::kNeutralCastleSheet;
    if (kind == Kind::kTalkingGang || kind == Kind::kFightingGang) return layout::battleSheet::kGangSheet;
    return layout::battleSheet::kFirstSheet;
}

bool isGang(int kind) { return kind == Kind::kTalkingGang || kind == Kind::kFightingGang; }

// How a phase of the encounter ends.
enum class Next {
    Battle,     // fight (on)
    Menu,       // back to the battle menu
    Exit,
    Outcome,    // a side's count is 0
    Surrender,
};

// One object serves one encounter: the offer state, the strengths and the beaten flags start fresh
// with each call of runEncounter.
class Encounter : public BattleWatcher {
public:
    Encounter(Game& game, int attacker) : game_(game), state_(game.state), attacker_(attacker) {}

    void run();

    // The screen follows the field, a moment each look, so that the player
    // sees the battle move; after each step of a party battle the other side
    // may call a halt.
    void fieldChanged(const Battle&) override {
        drawBattlefield(game_, battle_);
        pauseMs(game_, kFieldLookMs);
    }
    bool stepDone(Battle&) override;

private:
    WorldObject& attacked() { return state_.objectTable[state_.currentObject]; }
    void setSpriteRows();
    void showCastleAttacked();
    void loadBattleScreen();
    void fillReserves();
    Next preBattleMenu();
    void tauntBeforeBattle();
    Next fight();
    Next battleMenu();
    Next negotiate();
    void typeTaunt(const char* taunt);
    Next afterOffer(OfferResult result);
    void surrender();
    void outcome();
    void outcomeOfOtherArmies();
    void outcomeForTheParty();
    void exit();
    void outcomeLine(const char* text, int line) {
        typeText(game_, text, kCentred, layout::battleOutcome::kFirstLineY + layout::battleOutcome::kLinePitch * line,
                 layout::battleOutcome::kOutcomeColour, kTransparent);
    }

    Game& game_;
    GameState& state_;
    const int attacker_;
    Battle battle_;
    OfferState offers_ = OfferState::Open;
    // stepDone() can only answer whether to stop the round, so it leaves the phase to go to here,
    // and fight() returns it when the round ends as interrupted.
    Next offerTaken_ = Next::Battle;
    // The strengths are weighted ones until the battle begins; negotiate() replaces them with
    // reserveStrength() of what is left by then.
    int32_t ownStrength_ = 0, enemyStrength_ = 0;
    bool ownBeaten_ = false, otherBeaten_ = false;
};

void Encounter::run() {
    setSpriteRows();
    hideMouse(game_);
    // A party without troops is turned back before a battle picture is loaded, so there are no
    // pages to restore and exit() is not needed; only the map's song is started again.
    if (attacker_ == kPartyAttacks && std::all_of(state_.partyTroops.begin(), state_.partyTroops.begin() + kCountsWithoutTroops,
                                      [](uint16_t count) { return count == 0; })) {
        showMessage(game_, Message::kSuicidal, MessageBoxPicture::kGeneral);
        if (state_.gameOver == GameOver::kPlaying) playSong(game_, Song::kOverworld);
        return;
    }
    // The notice uses the frame page, which loadBattleScreen() fills with the background, so it
    // has to be shown and clicked away first.
    if (attacker_ > 0) showCastleAttacked();
    offers_ = firstOfferState(state_, state_.currentObject);
    battle_.stallCount = 0;
    loadBattleScreen();
    fillReserves();
    // The strengths are taken from the reserves just filled; the taunt before the battle compares
    // them.
    ownStrength_ = weightedStrength(battle_.ownReserve);
    enemyStrength_ = weightedStrength(battle_.enemyReserve);
    drawBattlefield(game_, battle_);
    Next next = Next::Battle;
    // Only a party facing something other than a gang may retreat or talk first. Gangs and battles
    // between other armies go straight to the fight.
    if (attacker_ == kPartyAttacks && !isGang(attacked().kind)) next = preBattleMenu();
    if (next == Next::Battle) next = fight();
    // At most one of the two follows, since next is not changed any more. A retreat, a stalled
    // battle or settled terms arrive as Exit and skip both.
    if (next == Next::Surrender) surrender();
    if (next == Next::Outcome) outcome();
    exit();
}

void Encounter::setSpriteRows() {
    battle_.ownSpriteRow = kPartyFigures;
    // Against the party the neutral castle is held by the defender figures. When another army
    // attacks, both rows are replaced below.
    battle_.enemySpriteRow = neutralCastle(state_) ? kDefenderFigures : kEnemyFigures;
    if (attacker_ > 0) {
        battle_.ownSpriteRow = kAttackingUnitFigures;
        battle_.enemySpriteRow = kDefenderFigures;
    }
}

void Encounter::showCastleAttacked() {
    wipeToColour(game_, 0, kSceneWipeDelayMs);
    loadPictureInto(game_, kFramePage, layout::castleAttackNotice::kPicture, PictureLoad::WithPalette);
    applyPalette(game_);
    showPage(game_, kFramePage);
    // The location text is left in the game's file name buffer and typed from there by the next
    // call, so nothing that uses the buffer may come between the two.
    formatObjectLocation(game_, state_.currentObject);
    typeTextShadowed(game_, game_.fileNameBuffer(), screen::kNoticeLeft, screen::kNoticeRight, screen::kNoticeY,
                     screen::kNoticeColour, kTransparent);
    waitForClick(game_);
}

void Encounter::loadBattleScreen() {
    wipeToColour(game_, 0, kSceneWipeDelayMs);
    loadPictureInto(game_, kFramePage, backgroundFor(state_, attacker_), PictureLoad::WithPalette);
    loadPictureInto(game_, kTerrainPage, spriteSheetFor(state_));
    playSong(game_, Song::kBattle);
    applyPalette(game_);
}

void Encounter::fillReserves() {
    // The own side is whoever attacks: the party's troops, or those of the attacking record. In a
    // battle of other armies "own" therefore does not mean the player.
    battle_.ownReserve = attacker_ == kPartyAttacks ? partyReserve(state_) : objectReserve(state_.objectTable[attacker_]);
    battle_.enemyReserve = objectReserve(attacked());
    battle_.own = {};
    battle_.enemy = {};
}

Next Encounter::preBattleMenu() {
    // Talking changes nothing but the screen, so the menu comes back after a taunt and can be used
    // as often as the player likes, until retreat or fight is chosen.
    for (;;) {
        drawBattlePanel(game_, BattlePanel::Menu, kTerrainPage, kScreenPage);
        const SceneClick click = waitForSceneClick(game_, {screen::kRetreat, screen::kTalk, screen::kFight});
        if (click.on(screen::kRetreat)) {
            withdrawUnits(game_, battle_, Retreat::Yes, attacker_);
            return Next::Exit;
        }
        if (click.on(screen::kTalk)) tauntBeforeBattle();
        if (click.on(screen::kFight)) {
            // Reads off the click that chose to fight; fight() looks at the press count after a
            // round and would otherwise take it for a wish to open the battle menu.
            readLeftPress(game_);
            return Next::Battle;
        }
    }
}

void Encounter::tauntBeforeBattle() {
    hideMouse(game_);
    drawBattlePanel(game_, BattlePanel::TalkPanel, kTerrainPage, kScreenPage);
    typeTaunt(preBattleTaunt(ownStrength_, enemyStrength_));
}

// A taunt stays until a click, then the field comes back.
void Encounter::typeTaunt(const char* taunt) {
    typeText(game_, taunt, kCentred, screen::kTauntY, screen::kTauntColour, kTransparent);
    waitForClick(game_);
    drawBattlefield(game_, battle_);
    pauseMs(game_, kTauntPauseMs);
}

// Rounds follow one another until one is interrupted, stalls or is decided, or the battle menu
// ends the battle. Next::Battle is never returned from the menu's branch, as it only starts
// another round.
Next Encounter::fight() {
    Keystrokes keystrokes = Keystrokes::Discard;
    for (;;) {
        const RoundEnd end = runBattleRound(game_, battle_, *this, keystrokes);
        keystrokes = Keystrokes::Discard;
        if (end == RoundEnd::Interrupted) return offerTaken_;
        if (end == RoundEnd::Stalled) {
            // A stalled battle ends without winner, loot or result screen: the units are
            // withdrawn, but not as a retreat.
            withdrawUnits(game_, battle_, Retreat::No, attacker_);
            return Next::Exit;
        }
        if (end == RoundEnd::Decided) {
            // Who is beaten is what the field showed: once withdrawn, the
            // reserves of classes 5 and 6 would count for nothing.
            ownBeaten_ = battle_.ownCount == 0;
            // Both flags can be set when the last units fall together. outcomeForTheParty() looks
            // at the other side first, so the party then wins; outcomeOfOtherArmies() carries out
            // both results.
            otherBeaten_ = battle_.enemyCount == 0;
            return Next::Outcome;
        }
        // The player has no part in a battle between other armies, so no click or key opens the
        // menu there.
        if (attacker_ > 0) continue;
        readLeftPress(game_);
        bool menu = game_.input.pressCount > 0;
        if (!menu && keyWaiting(game_)) {
            // The key is taken out of the queue so that it opens the menu once and is not found
            // again after the next round.
            readKey(game_);
            menu = true;
        }
        if (!menu) {
            // Only a round that follows without a menu keeps the keystrokes; a key typed since the
            // check above can then still open the menu after that round.
            keystrokes = Keystrokes::Keep;
            continue;
        }
        const Next next = battleMenu();
        if (next != Next::Battle) return next;
    }
}

bool Encounter::stepDone(Battle&) {
    // Terms are offered only to the party, and only while offers_ is open.
    if (attacker_ != kPartyAttacks || offers_ != OfferState::Open) return false;
    drawBattlefield(game_, battle_);
    if (!otherSideWantsTerms(battle_)) return false;
    // Marked before asking whether the offer is shown, so the other side gets one chance in an
    // encounter even if it stays silent. negotiate() passes the same state on to the answer.
    offers_ = OfferState::Made;
    if (!showsItsOffer(attacked())) return false;
    hideMouse(game_);
    // The icon goes onto the sheet page first and the panel is copied from there to the screen
    // afterwards; the other order would show the panel without it.
    drawBattlePanel(game_, BattlePanel::HaltIcon, kTerrainPage, kTerrainPage);
    drawBattlePanel(game_, BattlePanel::TalkPanel, kTerrainPage, kScreenPage);
    typeText(game_, "HALTET ein .... !!!", kCentred, screen::kTauntY, screen::kTauntColour, kTransparent);
    typeText(game_, "wir machen euch ein Angebot", kCentred, screen::kSecondTauntY, screen::kTauntColour, kTransparent);
    waitForClick(game_);
    const OfferResult result = receiveOffer(game_, attacked().kind);
    readLeftPress(game_);
    offerTaken_ = afterOffer(result);
    // True ends the round. After a refusal offerTaken_ is Battle, so the round simply goes on.
    return offerTaken_ != Next::Battle;
}

// Shared by the offer the other side makes and the one the player asks for. Settled terms withdraw
// the units here, whereas after Surrender this is left to surrender().
Next Encounter::afterOffer(OfferResult result) {
    switch (result) {
    case OfferResult::Settled:
        withdrawUnits(game_, battle_, Retreat::No, attacker_);
        drawBattlefield(game_, battle_);
        return Next::Exit;
    case OfferResult::Surrender: return Next::Surrender;
    case OfferResult::Refused: break;
    }
    return Next::Battle;
}

// Opened by a click or a key during the battle; Next::Battle resumes it.
Next Encounter::battleMenu() {
    for (;;) {
        drawBattlePanel(game_, BattlePanel::Menu, kTerrainPage, kScreenPage);
        const SceneClick click = waitForSceneClick(game_, {screen::kRetreat, screen::kTalkInBattle});
        readLeftPress(game_);
        if (click.on(screen::kRetreat)) {
            withdrawUnits(game_, battle_, Retreat::Yes, attacker_);
            return Next::Exit;
        }
        // A click beside both buttons, or the right button, closes the menu and resumes the
        // battle.
        if (!click.on(screen::kTalkInBattle)) return Next::Battle;
        const Next next = negotiate();
        if (next != Next::Menu) return next;
    }
}

Next Encounter::negotiate() {
    // The reserves have changed since the battle began, so the strengths are measured again before
    // the other side answers.
    ownStrength_ = reserveStrength(battle_.ownReserve);
    enemyStrength_ = reserveStrength(battle_.enemyReserve);
    hideMouse(game_);
    drawBattlePanel(game_, BattlePanel::NegotiationIcon, kTerrainPage, kTerrainPage);
    drawBattlePanel(game_, BattlePanel::TalkPanel, kTerrainPage, kScreenPage);
    const NegotiationAnswer answer = negotiationAnswer(game_.random, ownStrength_, enemyStrength_, offers_);
    // A taunt means that the other side will not talk, and leads back to the menu. Without one an
    // offer follows, and refusing that resumes the battle.
    if (answer.taunt) {
        typeTaunt(answer.taunt);
        return Next::Menu;
    }
    typeText(game_, "OKAY ich ich werde verhandeln ...", kCentred, screen::kTauntY, screen::kTauntColour, kTransparent);
    waitForClick(game_);
    return afterOffer(receiveOffer(game_, attacked().kind));
}

void Encounter::surrender() {
    WorldObject& object = attacked();
    // A camp stays on the map as a conquered one and yields its workers, without the loot display.
    // Anything else that surrenders gives loot and troops and disappears from its cell.
    if (object.kind == Kind::kEnemyCamp) {
        object.kind = Kind::kConqueredCamp;
        ++state_.campsConquered;
        setOverlay(state_, state_.partyCellKey, Tile::kConqueredCamp | kExploredBit);
        withdrawUnits(game_, battle_, Retreat::No, attacker_);
        // Its workers move over to the party rather than being counted twice.
        state_.partyTroops[kWorkers] = addCapped(state_.partyTroops[kWorkers], object.value);
        object.value = 0;
        drawBattlefield(game_, battle_);
        return;
    }
    withdrawUnits(game_, battle_, Retreat::No, attacker_);
    showAndTakeLoot(game_);
    waitForClick(game_);
    // Types 0 to 4 are added one by one, each held to the limit; the workers come from the
    // record's value instead of its troop list.
    for (int type = 0; type < kFightingTypes; ++type)
        state_.partyTroops[type] = addCapped(state_.partyTroops[type], object.troops[type]);
    state_.partyTroops[kWorkers] = addCapped(state_.partyTroops[kWorkers], object.value);
    removeFromPartyCell(state_, object);
}

void Encounter::outcome() {
    withdrawUnits(game_, battle_, Retreat::No, attacker_);
    // The field is drawn a last time before the result picture replaces the sprite sheet in the
    // terrain page.
    drawBattlefield(game_, battle_);
    wipeToColour(game_, 0, kSceneWipeDelayMs);
    loadPictureInto(game_, kTerrainPage, layout::battleOutcome::kPicture, PictureLoad::WithPalette);
    applyPalette(game_);
    showPage(game_, kTerrainPage);
    if (attacker_ > 0)
        outcomeOfOtherArmies();
    else
        outcomeForTheParty();
}

void Encounter::outcomeOfOtherArmies() {
    WorldObject& castle = attacked();
    WorldObject& unit = state_.objectTable[attacker_];
    if (otherBeaten_) {
        outcomeLine(objectName(castle).c_str(), 0);
        outcomeLine("WURDE VERNICHTEND GESCHLAGEN", 1);
        // The cell is emptied whatever kind was beaten; a castle then gets the tile of its new
        // holder.
        setOverlay(state_, castle.cellKey, 0);
        if (castle.kind == Kind::kCastle) {
            castle.kind = Kind::kSalanCastle;
            if (state_.castleCount > 0) --state_.castleCount;
            setOverlay(state_, castle.cellKey, Tile::kSalanCastle);
            // The victor leaves a garrison: 9 of a type become 4 that march on and 4 in the
            // castle. A type with 2 or fewer is not split and stays with the unit.
            for (int type = 0; type < kTroopTypeCount; ++type)
                if (unit.troops[type] > kHalvedAbove) {
                    unit.troops[type] /= 2;
                    castle.troops[type] = unit.troops[type];
                }
        }
    }
    if (ownBeaten_) {
        outcomeLine(objectName(unit).c_str(), 0);
        outcomeLine("WURDE ERFOLGREICH ABGEWEHRT", 1);
        // The beaten unit leaves the map as well as the count, so that no
        // empty record of it marches on.
        if (unit.kind == Kind::kSalanUnit) {
            ++state_.unitsDestroyed;
            if (state_.salanUnitCount > 0) --state_.salanUnitCount;
            unit.kind = Kind::kEmpty;
            // One raider may have drawn the other's unit: neither marches on with it.
            state_.setRoamersOf(attacker_, RoamerState::kGone);
        }
        // The map cell is cleared while the record still holds its key; setting the key to 0 first
        // would lose the place.
        setOverlay(state_, unit.cellKey, 0);
        if (unit.kind == Kind::kEmpty) unit.cellKey = 0;
    }
    waitForClick(game_);
}

void Encounter::outcomeForTheParty() {
    WorldObject& object = attacked();
    // The object's number is kept because setRoamersOf() finds the roamers by number, not by
    // record.
    const int beaten = state_.currentObject;
    if (otherBeaten_) {
        outcomeLine("WIR HABEN ...", 0);
        outcomeLine(objectName(object).c_str(), 1);
        outcomeLine("VERNICHTEND GESCHLAGEN", 2);
        switch (object.kind) {
        // Taking this castle wins the game, and exit() then leaves the map's song off.
        case Kind::kSalanOwnCastle: state_.gameOver = GameOver::kVictory; break;
        case Kind::kEnemyCamp:
            object.kind = Kind::kConqueredCamp;
            ++state_.campsConquered;
            setOverlay(state_, state_.partyCellKey, Tile::kConqueredCamp | kExploredBit);
            state_.partyTroops[kWorkers] = addCapped(state_.partyTroops[kWorkers], object.value);
            break;
        case Kind::kTalkingGang:
        case Kind::kFightingGang:
            // The click lets the player read the result before the loot display replaces it; the
            // click after the switch then closes the loot.
            waitForClick(game_);
            showAndTakeLoot(game_);
            removeFromPartyCell(state_, object);
            break;
        case Kind::kSalanUnit:
            state_.setRoamersOf(beaten, RoamerState::kBeaten);
            waitForClick(game_);
            showAndTakeLoot(game_);
            removeFromPartyCell(state_, object);
            if (state_.salanUnitCount > 0) --state_.salanUnitCount;
            ++state_.unitsDestroyed;
            break;
        case Kind::kSalanCastle:
            object.status = 0;
            object.kind = Kind::kCastle;
            // The party stands on the castle's cell, so its own key finds the cell, and the
            // explored bit is kept with the new tile.
            setOverlay(state_, state_.partyCellKey, Tile::kRetakenCastle | kExploredBit);
            ++state_.unitsDestroyed;
            ++state_.castleCount;
            break;
        default: break;
        }
        waitForClick(game_);
        // Checked by number, so it still holds after the switch has changed the kind.
        if (neutralCastle(state_)) liberateNeutralCastle(game_);
        return;
    }
    // Reached only when the other side still has units on the field, as a win returns above.
    outcomeLine(objectName(object).c_str(), 0);
    outcomeLine("HAT UNS MEHR ALS ERFOLGREICH", 2);
    outcomeLine("GESCHLAGEN !!!", 3);
    state_.gameOver = GameOver::kDefeat;
    waitForClick(game_);
}

void Encounter::exit() {
    hideMouse(game_);
    wipeToColour(game_, 0, kSceneWipeDelayMs);
    // The map expects its frame and terrain sheet in these two pages, so each path that loaded the
    // battle screen must end here.
    loadPictureInto(game_, kFramePage, layout::frame::kPicture, PictureLoad::WithPalette);
    loadPictureInto(game_, kTerrainPage, layout::terrainSheet::kPicture);
    applyPalette(game_);
    if (state_.gameOver == GameOver::kPlaying) playSong(game_, Song::kOverworld);
}

}  // namespace

void runEncounter(Game& game, int attacker) {
    // Both numbers index the object table, so an encounter with one past its end, or with a
    // negative attacker, is dropped without a message.
    if (attacker < 0 || attacker >= kObjectCount || game.state.currentObject >= kObjectCount) return;
    Encounter(game, attacker).run();
}
