/*
 * Turns a command icon into the scene it stands for. runCommand is the way in: it settles the
 * simple commands itself and passes talking, entering, attacking, raiding, destroying and driving
 * to a helper. Apart from the vehicle's, those helpers start with lookAtPartyCell, which both
 * returns the object found and records it in currentObject for the scene that follows. A helper
 * then picks by the object's kind and the story's progress, and ends in a scene, a refusal or, in
 * a few cases, nothing at all. The table of button names at the end also serves the help page.
 */
#include "frame/CommandBar.h"

#include <algorithm>

#include "scenes/combat/CodeLock.h"
#include "scenes/combat/DigitPlace.h"
#include "scenes/combat/Encounter.h"
#include "scenes/combat/ShieldGenerators.h"
#include "scenes/combat/VehicleCockpit.h"
#include "ground/SceneKit.h"
#include "ground/World.h"
#include "scenes/dialogues/Conversation.h"
#include "scenes/pantra/CastleScene.h"
#include "scenes/pantra/DepotScene.h"
#include "scenes/pantra/GangScene.h"
#include "scenes/pantra/NeutralCastleScene.h"
#include "scenes/pantra/PantraScene.h"
#include "scenes/party/ClosedPlace.h"
#include "scenes/party/GoodsSack.h"
#include "scenes/party/ScoutScene.h"
#include "scenes/party/TeleporterScene.h"
#include "scenes/party/TroopList.h"
#include "scenes/story/GoodsDepot.h"
#include "scenes/story/MapOverview.h"
#include "scenes/story/SalanCastle.h"
#include "ground/MessageBox.h"
#include "scenes/towns/RaidScene.h"
#include "scenes/towns/TownScene.h"

namespace {

bool isTown(int kind) { return inRange(kind, Kind::kTownFirst, Kind::kTownLast); }

// The object on the party's cell, or none (-1); currentObject names it for
// the scene, and stays 0 when there is none so that no scene indexes -1.
int16_t lookAtPartyCell(Game& game) {
    // Callers must test the returned index, not currentObject: a 0 there can mean the first object
    // as well as no object.
    const int16_t object = findObjectAtKey(game.state, game.state.partyCellKey);
    game.state.currentObject = static_cast<uint16_t>(std::max<int16_t>(object, 0));
    return object;
}

// Returns void like the scenes do, so a handler can refuse and leave in one return statement.
void refuse(Game& game, int message) { showMessage(game, message, MessageBoxPicture::kGeneral); }

void talk(Game& game) {
    const int16_t object = lookAtPartyCell(game);
    if (object < 0) return refuse(game, Message::kNobodyNear);
    const WorldObject& record = game.state.objectTable[object];
    switch (record.kind) {
    case Kind::kFightingGang: return runEncounter(game, kPartyAttacks);
    case Kind::kTalkingGang: return runGangScene(game);
    // The text number is the low byte of value: 0x0203 would give text 3.
    case Kind::kPerson: return talkToPerson(game, record.value & 0xFF);
    default: return refuse(game, Message::kNobodyNear);
    }
}

void enter(Game& game) {
    const int16_t object = lookAtPartyCell(game);
    if (object < 0) return refuse(game, Message::kNoPlaceHere);
    const GameState& state = game.state;
    const int kind = state.objectTable[object].kind;
    switch (kind) {
    case Kind::kDungeon:
        // Stages are compared by their order, so any stage after the mask's handover opens the
        // dungeon too.
        if (state.stage<Disguise>() >= Disguise::kMaskHandedOver) return runCodeLock(game);
        return refuse(game, Message::kDisguiseNeeded);
    case Kind::kDigitPlace: return runDigitPlace(game);
    case Kind::kGoodsDepot: return runGoodsDepot(game, DepotPalette::SaveAndRestore, GoodsDepotPicture::FirstDepot);
    case Kind::kGoodsDepotB: return runGoodsDepot(game, DepotPalette::SaveAndRestore, GoodsDepotPicture::SecondDepot);
    case Kind::kConqueredCamp: return runDepotScene(game, DepotOpener::Overworld);
    case Kind::kPantraCastle: return runPantraScene(game);
    case Kind::kCastle:
        if (state.stage<PantraStage>() >= PantraStage::kLetter) return runCastleScene(game);
        return showClosedPlace(game, ClosedPlace::Castle);
    default:
        // Towns are a range of kinds and so cannot be a single case label; a kind that matches
        // nothing at all gets the warning.
        if (isTown(kind)) return runTownScene(game);
        return refuse(game, Message::kTooDangerous);
    }
}

void raid(Game& game) {
    const int16_t object = lookAtPartyCell(game);
    // An empty cell ends a raid without a message, as it does an attack, while talk and enter
    // answer with a refusal.
    if (object < 0) return;
    const int kind = game.state.objectTable[object].kind;
    if (kind == Kind::kGoodsDepot) return runGoodsDepot(game, DepotPalette::SaveAndRestore, GoodsDepotPicture::FirstDepot);
    if (isTown(kind)) return runRaidScene(game);
    refuse(game, Message::kTooDangerous);
}

void attackSalanCastle(Game& game) {
    const GameState& state = game.state;
    // Three gates tested in turn, and only the first one still shut is reported. Two Salan units
    // may remain: a count of 2 goes on to the fight, 3 is refused.
    if (state.quest(Quest::kLockOpened) == 0) return showRefusalPicture(game, Refusal::LockClosed);
    if (state.quest(Quest::kShieldDown) == 0) return refuse(game, Message::kShieldField);
    if (state.salanUnitCount > 2) return showRefusalPicture(game, Refusal::TooManyUnits);
    runEncounter(game, kPartyAttacks);
}

void attack(Game& game) {
    const int16_t object = lookAtPartyCell(game);
    if (object < 0) return;
    const GameState& state = game.state;
    const int kind = state.objectTable[object].kind;
    // The neutral castle is known by its index in the object table, not by its kind, so it can be
    // told apart from other castles of the same kind.
    const bool neutral = object == state.neutralCastle;
    // This test and the one against kGoodsDepot rely on the numeric order of the kinds. A new kind
    // numbered below kTownLast would be treated as a town, and one above kGoodsDepot would be
    // ignored without a message.
    if (kind <= Kind::kTownLast) return showClosedPlace(game, ClosedPlace::Town);
    if (kind == Kind::kPerson) return;
    if (kind == Kind::kDungeon) return refuse(game, Message::kPrisonersAtRisk);
    if (kind >= Kind::kGoodsDepot) return;
    if (!neutral && (kind == Kind::kCastle || kind == Kind::kPantraCastle || kind == Kind::kConqueredCamp))
        return refuse(game, Message::kBetterNot);
    // Finished within this block, so the neutral castle never reaches the truce test below. With
    // truceState at kNone the attack is refused; otherwise the player has to confirm it.
    if (neutral) {
        if (state.truceState == Truce::kNone) return refuse(game, Message::kWrongMoment);
        if (confirmAttack(game)) runEncounter(game, kPartyAttacks);
        return;
    }
    if (kind == Kind::kSalanUnit || kind == Kind::kSalanCastle || kind == Kind::kSalanOwnCastle ||
        kind == Kind::kEnemyCamp) {
        // Comes before the castle's own gates, so while the truce holds the player is told of the
        // truce and not of the lock or the shield.
        if (state.truceState == Truce::kHolds) return refuse(game, Message::kTruceAtRisk);
        if (kind == Kind::kSalanOwnCastle) return attackSalanCastle(game);
    }
    runEncounter(game, kPartyAttacks);
}

void destroy(Game& game) {
    const int16_t object = lookAtPartyCell(game);
    // The index is tested first, since -1 must not reach objectTable.
    if (object >= 0 && game.state.objectTable[object].kind == Kind::kShieldGenerator) return runShieldGenerator(game);
    refuse(game, Message::kNothingToDestroy);
}

void useVehicle(Game& game) {
    const GameState& state = game.state;
    // The vehicle is found by comparing coordinates, not through the object table, so
    // currentObject is left as it was.
    if (state.vehicleX == state.partyX && state.vehicleY == state.partyY) return runVehicleCockpit(game);
    refuse(game, Message::kNoVehicleHere);
}

}  // namespace

void runCommand(Game& game, Command command) {
    // There is no default case: a command added to the enum does nothing until it gets a case
    // here.
    switch (command) {
    case Command::kGoods:
        if (game.state.quest(Quest::kGoodsSack) != 0) return showGoodsSack(game);
        return refuse(game, Message::kNoGoodsSack);
    case Command::kStatistics: return showMessage(game, Message::kStatistics, MessageBoxPicture::kStatistics);
    case Command::kTalk: return talk(game);
    case Command::kTroops: return showTroopList(game);
    case Command::kTeleport:
        if (game.state.quest(Quest::kTeleporterSet) != 0) return runTeleporterScene(game);
        return refuse(game, Message::kNoTeleporterSet);
    case Command::kEnter: return enter(game);
    case Command::kScout: return runScoutScene(game);
    case Command::kAttack: return attack(game);
    case Command::kRaid: return raid(game);
    case Command::kMap: return showMapOverview(game);
    case Command::kDestroy: return destroy(game);
    case Command::kVehicle: return useVehicle(game);
    }
}


const std::array<NamedButton, kPanelButtonCount + kCommandCount>& namedButtons() {
    using namespace layout::frame;
    // The order is a contract. The icon of a command sits at kPanelButtonCount plus its enum
    // value, so kTalk (2) is entry 10, and the help page prints the two groups as index ranges.
    // Being static, the table is built once and the returned reference stays valid.
    static const std::array<NamedButton, kPanelButtonCount + kCommandCount> buttons = {{
        {&kShields, "SCHILDE"},     {&kCrystals, "KRISTALLE"},  {&kTasks, "AUFGABEN"},    {&kOptions, "OPTIONEN"},
        {&kStatus, "STATUS"},       {&kOrder, "AUFTRAG"},       {&kPause, "PAUSE"},       {&kMenu, "MENUE"},
        {&kIcons[0], "WAREN"},      {&kIcons[1], "STATISTIK"},  {&kIcons[2], "REDEN"},    {&kIcons[3], "TRUPPEN"},
        {&kIcons[4], "TELEPORTER"}, {&kIcons[5], "BETRETEN"},   {&kIcons[6], "ERKUNDEN"}, {&kIcons[7], "ANGREIFEN"},
        {&kIcons[8], "UEBERFALLEN"}, {&kIcons[9], "KARTE"},     {&kIcons[10], "ZERSTOEREN"}, {&kIcons[11], "FAHRZEUG"},
    }};
    return buttons;
}

const char* buttonNameAt(int x, int y) {
    // The first area containing the point wins, so if two overlapped, the earlier entry would give
    // the name.
    for (const NamedButton& button : namedButtons())
        if (button.area->contains(x, y)) return button.name;
    return nullptr;
}
