// The automatic battle on the field of 12 columns by 10 rows: both sides
// feed their strongest units in from their own edge, march towards each
// other, close ranks towards the middle and fight their neighbours by chance.
//
// The moves themselves (deployment, steps, rounds, the return of the units)
// work on a Battle and a Random alone, so that tests and simulations run
// them without a screen; whoever watches learns of every change of the field
// through a BattleWatcher. The screen's side is drawBattlefield and
// drawBattlePanel, and the game's runBattleRound and withdrawUnits.
#pragma once

#include <array>
#include <cstdint>

#include "ground/Game.h"

constexpr int kFieldColumns = 12;
constexpr int kFieldRows = 10;
constexpr int kUnitClasses = 6;  // 1 workers, 2..6 troop types 0..4
constexpr int kOwnEntryColumn = 0;
constexpr int kOtherEntryColumn = kFieldColumns - 1;

// A side's units on the field by [column][row]: the unit's class, 0 empty.
using FieldGrid = std::array<std::array<uint8_t, kFieldRows>, kFieldColumns>;
// A side's units off the field, by class - 1.
using Reserve = std::array<uint16_t, kUnitClasses>;

// Figure rows of the sprite sheet.
constexpr uint8_t kPartyFigures = 1;
constexpr uint8_t kEnemyFigures = 17;
constexpr uint8_t kAttackingUnitFigures = 33;
constexpr uint8_t kDefenderFigures = 49;

struct Battle {
    FieldGrid own{};    // the party, or the Salan unit that attacks a castle
    FieldGrid enemy{};  // the object attacked
    Reserve ownReserve{};
    Reserve enemyReserve{};
    int32_t ownCount = 0;  // recounted at every look at the field
    int32_t enemyCount = 0;
    uint8_t ownSpriteRow = kPartyFigures;
    uint8_t enemySpriteRow = kEnemyFigures;
    uint8_t stallCount = 0;  // rounds whose last step moved nobody sideways
};

// Who looks on while the battle moves.
class BattleWatcher {
public:
    virtual ~BattleWatcher() = default;
    // The field has changed; the counts are fresh.
    virtual void fieldChanged(const Battle&) {}
    // A battle step is over; true ends the battle at once.
    virtual bool stepDone(Battle&) { return false; }
};

enum class RoundEnd {
    Continue,
    Stalled,      // the fronts are locked
    Decided,      // a side's count is 0
    Interrupted,  // the watcher ended the battle after a step
};

// A side's count: its reserves of classes 1..4 and its units on the field;
// units of classes 5 and 6 waiting in reserve do not count.
int32_t sideCount(const FieldGrid& grid, const Reserve& reserve);
// Recounts both sides, as every look at the field does.
void recountSides(Battle& battle);
// Recounts and tells the watcher.
void showField(Battle& battle, BattleWatcher& watcher);

// One battle step and its phases, in their order.
void deployUnits(Battle& battle);
bool moveOtherSideways(Battle& battle);
bool moveOwnSideways(Battle& battle);
void fightAlongTheFronts(Battle& battle, Random& random, BattleWatcher& watcher);
void closeRanks(Battle& battle);
// Returns true when the step moved a unit sideways; false also when the
// watcher ended the battle (then `interrupted` is set).
bool playBattleStep(Battle& battle, Random& random, BattleWatcher& watcher, bool& interrupted);

// One round: five steps, then the stall and the counts decide.
RoundEnd playBattleRound(Battle& battle, Random& random, BattleWatcher& watcher);

// Who acts in a duel and who dies of it; the draw is made here.
enum class DuelLoser { Acting, Opposing };
DuelLoser fightDuel(Random& random, int actingClass, int opposingClass);

// Every unit on the field goes back into its side's reserve; when the own
// side retreats, each of its units is lost with chance 49/300.
void returnUnitsToReserves(Battle& battle, Random& random, bool retreat);
// The reserves back into the tables: the party's troops (attacker 0) or the
// attacking object's, and those of currentObject.
void writeBackReserves(GameState& state, const Battle& battle, int attacker);
// The reserves of a side taken from the tables: workers first, then troop
// types 0..4.
Reserve partyReserve(const GameState& state);
Reserve objectReserve(const WorldObject& object);

// ---- The screen ----

// Page 1 with the reserve counters and both sides' units onto page 5, shown.
void drawBattlefield(Game& game, Battle& battle);

// Decorations of the battle screen from the sprite sheet.
enum class BattlePanel : uint8_t {
    HaltIcon = 2,         // the other side calls a halt and offers terms
    NegotiationIcon = 4,  // the other side talks
    Menu = 9,             // retreat, talk, fight
    TalkPanel = 10,
};
void drawBattlePanel(Game& game, int kind, int sourcePage, int targetPage);
inline void drawBattlePanel(Game& game, BattlePanel panel, int sourcePage, int targetPage) {
    drawBattlePanel(game, static_cast<int>(panel), sourcePage, targetPage);
}

enum class Keystrokes { Discard, Keep };
// One round on the screen. The watcher draws the field and may end the
// battle after a step; keystrokes waiting are discarded first unless the
// caller has just looked at them itself.
RoundEnd runBattleRound(Game& game, Battle& battle, BattleWatcher& watcher, Keystrokes keystrokes);

enum class Retreat { No, Yes };
// Ends the battle for the units and writes both sides back.
void withdrawUnits(Game& game, Battle& battle, Retreat retreat, int attacker);
