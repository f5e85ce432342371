/*
 * Plays the battle on two grids of the same size, one per side, where a cell holds a unit's class
 * or 0. A round runs up to five steps, and each step deploys from the reserves, marches both sides
 * towards each other, fights and closes ranks. The phases share one Battle and draw their chances
 * from one Random, while a BattleWatcher is told of changes and may stop the battle after a step.
 * Reserves are filled from the game's tables beforehand; at the end the units must return to the
 * reserves before these are written back. The drawing functions read the same Battle and refresh
 * its counts.
 */
#include "scenes/combat/FieldBattle.h"

#include <algorithm>

#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/CombatLayout.h"
#include "text/Font.h"

namespace {

// Fighting looks one cell to each side without a range check, so rows 1..8 and columns 1..10 keep
// every neighbour inside the field of 12 by 10.
constexpr int kFirstDeployRow = 1;
constexpr int kLastDeployRow = 8;
constexpr int kFirstFightColumn = 1;
constexpr int kLastFightColumn = 10;
constexpr int kStepsPerRound = 5;
constexpr int kStallLimit = 1;          // more stalled rounds than this end the battle
constexpr int kOwnAdvanceLimit = 8;     // own class-3 units advance only from columns below it
constexpr int kAdvancingClass = 3;
constexpr int kStrikingClass = 4;
constexpr int kStrikeChanceDraw = 300;  // a strike hits above 250
constexpr int kStrikeHit = 250;
constexpr int kRetreatLossDraw = 300;   // a retreating unit is lost above 250
constexpr int kRetreatLoss = 250;

// Searches from class 6 down and takes one unit out of the reserve. With {5, 0, 2, 0, 0, 0} it
// stops at index 2, leaves one unit there and returns class 3. An empty reserve gives 0, which is
// also the mark of an empty cell, so the caller can store the result unchecked.
uint8_t takeStrongest(Reserve& reserve) {
    for (int index = kUnitClasses - 1; index >= 0; --index)
        if (reserve[index] > 0) {
            --reserve[index];
            return static_cast<uint8_t>(index + 1);
        }
    return 0;
}

// Fills the gaps from row 1 downwards, so the strongest units stand nearest the top. Ten units of
// class 6 and an empty column put eight on the field; the other two wait until cells of this
// column are free in a later step.
void deploySide(FieldGrid& grid, Reserve& reserve, int column) {
    for (int row = kFirstDeployRow; row <= kLastDeployRow; ++row)
        if (grid[column][row] == 0) grid[column][row] = takeStrongest(reserve);
}

bool emptyInBoth(const Battle& battle, int column, int row) {
    return battle.own[column][row] == 0 && battle.enemy[column][row] == 0;
}

// The other side's unit at (c, r): it fights the own unit in front (left)
// and the one below. The classes are those seen as its turn begins; a unit
// that loses a duel dies where it stands, even after an advance.
void otherSideTurn(Battle& battle, Random& random, BattleWatcher& watcher, int c, int r) {
    const int acting = battle.enemy[c][r];
    const int front = battle.own[c - 1][r];
    const int above = battle.own[c][r - 1];
    const int below = battle.own[c][r + 1];
    // The column where the unit now stands: a later lost duel must clear this cell, not the one it
    // left by advancing.
    int at = c;
    if (front > 0) {
        if (fightDuel(random, acting, front) == DuelLoser::Opposing) {
            battle.own[c - 1][r] = 0;
            if (acting == kAdvancingClass) {
                battle.enemy[c - 1][r] = kAdvancingClass;
                battle.enemy[c][r] = 0;
                at = c - 1;
            }
        } else {
            battle.enemy[at][r] = 0;
        }
        // The class test comes first, so only a class-4 unit uses up a draw. With draws of 0..299
        // a strike hits in 49 of 300 cases and removes a unit of class 1..3 above; classes 4 to 6
        // withstand it.
        if (acting == kStrikingClass && random.below(kStrikeChanceDraw) > kStrikeHit && above < kStrikingClass)
            battle.own[c][r - 1] = 0;
        showField(battle, watcher);
    }
    if (below > 0) {
        if (fightDuel(random, acting, below) == DuelLoser::Opposing)
            battle.own[c][r + 1] = 0;
        else
            battle.enemy[at][r] = 0;
        showField(battle, watcher);
    }
}

// The own unit at (c, r): it fights the enemy in front (right) and above.
void ownSideTurn(Battle& battle, Random& random, BattleWatcher& watcher, int c, int r) {
    const int acting = battle.own[c][r];
    const int front = battle.enemy[c + 1][r];
    const int above = battle.enemy[c][r - 1];
    int at = c;
    if (front > 0) {
        if (fightDuel(random, acting, front) == DuelLoser::Opposing) {
            battle.enemy[c + 1][r] = 0;
            // A class-3 unit in column 7 may still follow its victim to column 8; from there on it
            // wins its duel but stays in place.
            if (acting == kAdvancingClass && c < kOwnAdvanceLimit) {
                battle.own[c][r] = 0;
                battle.own[c + 1][r] = kAdvancingClass;
                at = c + 1;
            }
        } else {
            battle.own[at][r] = 0;
        }
        if (acting == kStrikingClass && random.below(kStrikeChanceDraw) > kStrikeHit && above < kStrikingClass)
            battle.enemy[c][r - 1] = 0;
        showField(battle, watcher);
    }
    // The neighbour above is the one at the starting column c, even when the unit has just
    // advanced to c + 1.
    if (above > 0) {
        if (fightDuel(random, acting, above) == DuelLoser::Opposing)
            battle.enemy[c][r - 1] = 0;
        else
            battle.own[at][r] = 0;
        showField(battle, watcher);
    }
}

// A unit from `from` steps into `to` when that cell is free in both grids;
// the own side looks first.
void closeOneCell(Battle& battle, int c, int to, int from) {
    if (emptyInBoth(battle, c, to) && battle.own[c][from] != 0) {
        battle.own[c][to] = battle.own[c][from];
        battle.own[c][from] = 0;
    }
    // The target is tested again because the own side may have filled it just above.
    if (emptyInBoth(battle, c, to) && battle.enemy[c][from] != 0) {
        battle.enemy[c][to] = battle.enemy[c][from];
        battle.enemy[c][from] = 0;
    }
}

// Reserve index 0 holds the workers, so troop type n comes from index n + 1: type 0 is class 2 and
// type 4 is class 6.
void writeTroops(std::array<uint16_t, kTroopTypeCount>& troops, uint16_t& workers, const Reserve& reserve) {
    for (int type = 0; type < kUnitClasses - 1; ++type) troops[type] = reserve[type + 1];
    workers = reserve[0];
}

}  // namespace

int32_t sideCount(const FieldGrid& grid, const Reserve& reserve) {
    int32_t count = reserve[0] + reserve[1] + reserve[2] + reserve[3];
    for (const auto& column : grid)
        for (uint8_t unit : column) count += unit != 0;
    return count;
}

void recountSides(Battle& battle) {
    battle.ownCount = sideCount(battle.own, battle.ownReserve);
    battle.enemyCount = sideCount(battle.enemy, battle.enemyReserve);
}

// The recount must come first, since the watcher is promised fresh counts and the round's end is
// decided by them.
void showField(Battle& battle, BattleWatcher& watcher) {
    recountSides(battle);
    watcher.fieldChanged(battle);
}

// The odds depend only on which class is higher, not by how much. With draws from 0 to one below
// the limit, the opposing unit dies in 199 of 300 cases against a stronger acting unit, in 99 of
// 200 against an equal one and in 99 of 300 against a weaker one. One of the two always dies, and
// each duel costs exactly one draw.
DuelLoser fightDuel(Random& random, int actingClass, int opposingClass) {
    bool opposingDies;
    if (opposingClass < actingClass)
        opposingDies = random.below(300) > 100;
    else if (opposingClass == actingClass)
        opposingDies = random.below(200) > 100;
    else
        opposingDies = random.below(300) > 200;
    return opposingDies ? DuelLoser::Opposing : DuelLoser::Acting;
}

void deployUnits(Battle& battle) {
    deploySide(battle.enemy, battle.enemyReserve, kOtherEntryColumn);
    deploySide(battle.own, battle.ownReserve, kOwnEntryColumn);
}

// Going from low to high columns lets a whole file close up while each unit moves just one cell:
// with column 9 free, the unit in 10 steps to 9, then the one in 11 steps to 10. The opposite
// order would carry one unit across several cells in a single pass. Marching ends at column 2.
bool moveOtherSideways(Battle& battle) {
    bool moved = false;
    for (int c = 2; c <= 10; ++c)
        for (int r = 0; r < kFieldRows; ++r)
            if (emptyInBoth(battle, c, r) && battle.enemy[c + 1][r] != 0) {
                battle.enemy[c][r] = battle.enemy[c + 1][r];
                battle.enemy[c + 1][r] = 0;
                moved = true;
            }
    return moved;
}

// The mirror image of moveOtherSideways: columns run from high to low so that no unit moves twice.
// Marching ends at column 9, so the own side never enters the other's entry column.
bool moveOwnSideways(Battle& battle) {
    bool moved = false;
    for (int c = 9; c >= 1; --c)
        for (int r = 0; r < kFieldRows; ++r)
            if (emptyInBoth(battle, c, r) && battle.own[c - 1][r] != 0) {
                battle.own[c][r] = battle.own[c - 1][r];
                battle.own[c - 1][r] = 0;
                moved = true;
            }
    return moved;
}

// Columns are scanned from left to right while units move. An own class-3 unit that advances to c
// + 1 is met again in the next column and can fight again in the same step; an enemy that advances
// to c - 1 is already behind the scan.
void fightAlongTheFronts(Battle& battle, Random& random, BattleWatcher& watcher) {
    for (int c = kFirstFightColumn; c <= kLastFightColumn; ++c)
        for (int r = kFirstDeployRow; r <= kLastDeployRow; ++r) {
            if (battle.enemy[c][r] > 0) otherSideTurn(battle, random, watcher, c, r);
            if (battle.own[c][r] > 0) ownSideTurn(battle, random, watcher, c, r);
        }
}

// Moves units towards rows 4 and 5 without crossing between the halves. Within a pass a lone unit
// can slide all the way, from row 0 to row 4. The second pass closes gaps the first leaves: units
// in rows 1 and 3 first come to 2 and 4, then to 3 and 4.
void closeRanks(Battle& battle) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 0; c < kFieldColumns; ++c)
            for (int r = 1; r <= 4; ++r) closeOneCell(battle, c, r, r - 1);
        for (int c = 0; c < kFieldColumns; ++c)
            for (int r = 8; r >= 5; --r) closeOneCell(battle, c, r, r + 1);
    }
}

bool playBattleStep(Battle& battle, Random& random, BattleWatcher& watcher, bool& interrupted) {
    deployUnits(battle);
    showField(battle, watcher);
    bool moved = moveOtherSideways(battle);
    // Uses |= so that the own side marches even when the other side has already moved; a
    // short-circuiting || would skip its call.
    moved |= moveOwnSideways(battle);
    showField(battle, watcher);
    fightAlongTheFronts(battle, random, watcher);
    closeRanks(battle);
    interrupted = watcher.stepDone(battle);
    // An interrupted step also gives false, so the caller has to look at `interrupted` before it
    // takes the result for a stall.
    return moved && !interrupted;
}

RoundEnd playBattleRound(Battle& battle, Random& random, BattleWatcher& watcher) {
    showField(battle, watcher);
    bool moved = false;
    for (int step = 0; step < kStepsPerRound; ++step) {
        bool interrupted = false;
        // Overwritten by each step, so only the fifth one decides whether the round counts as
        // stalled.
        moved = playBattleStep(battle, random, watcher, interrupted);
        if (interrupted) return RoundEnd::Interrupted;
    }
    if (!moved) ++battle.stallCount;
    // A side with no units left has lost, stalled fronts or not.
    if (battle.ownCount == 0 || battle.enemyCount == 0) return RoundEnd::Decided;
    // The count is not reset by a round with movement, so the second stalled round ends the battle
    // even if others lay between.
    if (battle.stallCount > kStallLimit) return RoundEnd::Stalled;
    return RoundEnd::Continue;
}

// Clearing each cell as it is read keeps a second call from returning the same units twice. Losses
// are drawn only on a retreat, once for each own unit on the field; units already in reserve and
// the other side lose nobody.
void returnUnitsToReserves(Battle& battle, Random& random, bool retreat) {
    for (int c = 0; c < kFieldColumns; ++c)
        for (int r = 0; r < kFieldRows; ++r) {
            const int own = battle.own[c][r];
            const int other = battle.enemy[c][r];
            battle.own[c][r] = 0;
            battle.enemy[c][r] = 0;
            if (own > 0) {
                ++battle.ownReserve[own - 1];
                if (retreat && random.below(kRetreatLossDraw) > kRetreatLoss) --battle.ownReserve[own - 1];
            }
            if (other > 0) ++battle.enemyReserve[other - 1];
        }
}

// Takes the reserves alone, so units still on the field would be missing from the tables. Only
// troop types 0..4 and the workers are overwritten.
void writeBackReserves(GameState& state, const Battle& battle, int attacker) {
    if (attacker == 0) {
        for (int type = 0; type < kUnitClasses - 1; ++type) state.partyTroops[type] = battle.ownReserve[type + 1];
        state.partyTroops[kWorkerType] = battle.ownReserve[0];
    } else {
        WorldObject& unit = state.objectTable[attacker];
        writeTroops(unit.troops, unit.value, battle.ownReserve);
    }
    WorldObject& attacked = state.objectTable[state.currentObject];
    writeTroops(attacked.troops, attacked.value, battle.enemyReserve);
}

// The inverse of the party's branch in writeBackReserves; both must keep the same shift of one
// between troop type and reserve index.
Reserve partyReserve(const GameState& state) {
    Reserve reserve{};
    reserve[0] = state.partyTroops[kWorkerType];  // the workers fight as class 1
    for (int type = 0; type < kUnitClasses - 1; ++type) reserve[type + 1] = state.partyTroops[type];
    return reserve;
}

// An object keeps its workers in `value`, which writeBackReserves fills again from index 0.
Reserve objectReserve(const WorldObject& object) {
    Reserve reserve{};
    reserve[0] = object.value;
    for (int type = 0; type < kUnitClasses - 1; ++type) reserve[type + 1] = object.troops[type];
    return reserve;
}

// ---- The screen ----

void drawBattlefield(Game& game, Battle& battle) {
    namespace screen = layout::battleScreen;
    hideMouse(game);
    // Copying the frame first wipes the previous figures and numbers, and the page is shown only
    // once everything is on it.
    copyPage(game, kFramePage, kComposePage);
    for (int index = 0; index < kUnitClasses; ++index) {
        const int y = screen::kFirstOwnReserve.y + screen::kReservePitch * index;
        drawNumber(game, kComposePage, battle.ownReserve[index], screen::kFirstOwnReserve.x, y, kWhite, kTransparent);
        drawNumberRight(game, kComposePage, battle.enemyReserve[index], screen::kFirstOtherReserveEnd.x, y, kWhite,
                        kTransparent);
    }
    const auto drawSide = [&](const FieldGrid& grid, int spriteRow) {
        for (int c = 0; c < kFieldColumns; ++c)
            for (int r = 0; r < kFieldRows; ++r) {
                const int unit = grid[c][r];
                if (unit == 0) continue;
                const layout::Rect figure = layout::battleSheet::figure(unit, spriteRow);
                copyBlockTransparent(game, kTerrainPage, figure.left, figure.top, figure.width(), figure.height(),
                                     kComposePage, screen::kFieldOrigin.x + screen::kCellSize * c,
                                     screen::kFieldOrigin.y + screen::kCellSize * r);
            }
    };
    drawSide(battle.enemy, battle.enemySpriteRow);
    drawSide(battle.own, battle.ownSpriteRow);
    // Keeps the counts right for callers that draw without going through showField.
    recountSides(battle);
    showPage(game, kComposePage);
}

// Kinds 1..8 are icons, copied with transparency; the menu and the talk panel are copied as solid
// blocks. Any other kind draws nothing.
void drawBattlePanel(Game& game, int kind, int sourcePage, int targetPage) {
    namespace sheet = layout::battleSheet;
    namespace screen = layout::battleScreen;
    if (kind >= 1 && kind <= 8) {
        const layout::Rect icon = sheet::icon(kind);
        copyBlockTransparent(game, sourcePage, icon.left, icon.top, icon.width(), icon.height(), targetPage,
                             screen::kIconOnSheet.x, screen::kIconOnSheet.y);
    } else if (kind == static_cast<int>(BattlePanel::Menu)) {
        const layout::Rect& menu = sheet::kBattleMenu.rect;
        copyBlock(game, sourcePage, menu.left, menu.top, menu.width(), menu.height(), targetPage,
                  screen::kMenuOrigin.x, screen::kMenuOrigin.y);
    } else if (kind == static_cast<int>(BattlePanel::TalkPanel)) {
        const layout::Rect& panel = sheet::kTalkPanel.rect;
        copyBlock(game, sourcePage, panel.left, panel.top, panel.width(), panel.height(), targetPage,
                  screen::kTalkPanelOrigin.x, screen::kTalkPanelOrigin.y);
    }
}

RoundEnd runBattleRound(Game& game, Battle& battle, BattleWatcher& watcher, Keystrokes keystrokes) {
    if (keystrokes == Keystrokes::Discard) flushKeyboard(game);
    return playBattleRound(battle, game.random, watcher);
}

void withdrawUnits(Game& game, Battle& battle, Retreat retreat, int attacker) {
    // Must run before the write-back, which sees only the reserves.
    returnUnitsToReserves(battle, game.random, retreat == Retreat::Yes);
    writeBackReserves(game.state, battle, attacker);
}
