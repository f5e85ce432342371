#include "scenes/combat/Liberation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "scenes/combat/CodeLock.h"
#include "ground/SceneKit.h"
#include "ground/World.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "scenes/dialogues/DialoguePages.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CombatLayout.h"

namespace {

// The overlay tiles the new order writes carry no explored bit.
constexpr int kLakeTerrain = 9;

// Where the Salan's castle and the dungeons may go: x and y 30..79 (the
// castle's two further cells reach x 81).
constexpr int kSiteLow = 30;
constexpr int kSiteSpan = 50;
constexpr int kKeepWidth = 3;
constexpr int kDungeonCount = 6;
constexpr int kLockDungeon = 3;  // the fourth dungeon holds the lock
// Random tries before a placement takes the first free site in order; a world
// with any free site is all but certain to be hit long before.
constexpr int kSiteDraws = 100000;

constexpr int kScenePauseMs = 800;
constexpr int kFlashMs = 100;

// What the camps bring to the Salan's castle, in 32 bits.
struct CampSums {
    std::array<uint32_t, 8> troops{};
    std::array<uint32_t, 8> goods{};
    uint32_t total = 0;
};

uint8_t& overlayByte(GameState& state, int x, int y) { return state.objectMap[cellIndex(x, y)]; }
bool emptyOverlay(const GameState& state, int x, int y) {
    return (state.objectMap[cellIndex(x, y)] & kOverlayBits) == 0;
}

bool keepSiteFree(const GameState& state, int x, int y) {
    for (int k = 0; k < kKeepWidth; ++k)
        if (terrainAt(state, x + k, y) == 0 || !emptyOverlay(state, x + k, y)) return false;
    return true;
}

bool dungeonSiteFree(const GameState& state, int x, int y) {
    const int terrain = terrainAt(state, x, y);
    return terrain != 0 && terrain != kLakeTerrain && emptyOverlay(state, x, y);
}

// x = 30 + R(50), then y = 30 + R(50), until the site is free. A world with
// no free site draws nothing and gets nothing placed; the draws are bounded,
// and then the first free site in order is taken.
template <typename IsFree>
std::optional<Cell> drawSite(Game& game, IsFree isFree) {
    const GameState& state = game.state;
    std::optional<Cell> firstFree;
    for (int x = kSiteLow; x < kSiteLow + kSiteSpan && !firstFree; ++x)
        for (int y = kSiteLow; y < kSiteLow + kSiteSpan && !firstFree; ++y)
            if (isFree(state, x, y)) firstFree = Cell{x, y};
    if (!firstFree) return std::nullopt;
    for (int attempt = 0; attempt < kSiteDraws; ++attempt) {
        const int x = kSiteLow + randomBelow(game, kSiteSpan);
        const int y = kSiteLow + randomBelow(game, kSiteSpan);
        if (isFree(state, x, y)) return Cell{x, y};
    }
    return firstFree;
}

int firstEmptyRecord(const GameState& state) {
    for (int n = 1; n < kObjectCount; ++n)
        if (state.objectTable[n].kind == Kind::kEmpty) return n;
    return 0;
}

void setName(WorldObject& record, const char* name) {
    record.name.fill('\0');
    std::strncpy(record.name.data(), name, record.name.size() - 1);
}

uint16_t capped(uint32_t sum) { return static_cast<uint16_t>(std::min<uint32_t>(sum, kAmountLimit)); }

// Castles, persons and enemy camps on cells with a tile go, except `keep`;
// the camps' armies and goods are summed for the Salan's castle.
CampSums clearOldOrder(GameState& state, int keep) {
    CampSums sums;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            if (emptyOverlay(state, x, y)) continue;
            const int16_t object = findObjectAtKey(state, cellKey(x, y));
            if (object < 0 || object == keep) continue;
            WorldObject& record = state.objectTable[object];
            switch (record.kind) {
            case Kind::kCastle:
                record.kind = Kind::kEmpty;
                record.cellKey = 0;
                overlayByte(state, x, y) = Tile::kCastleRuin;
                break;
            case Kind::kPerson:
                record.kind = Kind::kEmpty;
                record.cellKey = 0;
                overlayByte(state, x, y) = 0;
                break;
            case Kind::kEnemyCamp:
                record.kind = Kind::kEmpty;
                record.cellKey = 0;
                overlayByte(state, x, y) = 0;
                for (int j = 0; j < 8; ++j) {
                    sums.troops[j] += record.troops[j];
                    sums.goods[j] += record.goods[j];
                    sums.total += record.value;  // so each camp's workers count eight times
                }
                break;
            default: break;
            }
        }
    return sums;
}

void buildSalanCastle(Game& game, const CampSums& sums) {
    GameState& state = game.state;
    const std::optional<Cell> site = drawSite(game, keepSiteFree);
    if (!site) return;
    for (int k = 0; k < kKeepWidth; ++k) overlayByte(state, site->x + k, site->y) = static_cast<uint8_t>(Tile::kSalanKeepLeft + k);
    const int n = firstEmptyRecord(state);
    if (n == 0) return;  // the castle stands only as tiles
    state.dungeonValue = static_cast<int16_t>(n);
    WorldObject& castle = state.objectTable[n];
    castle = WorldObject{};
    setName(castle, "SALAN !");
    castle.cellKey = static_cast<uint16_t>(cellKey(site->x, site->y));
    castle.kind = Kind::kSalanOwnCastle;
    castle.value = static_cast<uint16_t>(sums.total & 0xFFFF);
    for (int j = 0; j < 8; ++j) {
        castle.troops[j] = capped(sums.troops[j]);
        castle.goods[j] = capped(sums.goods[j]);
    }
}

void placeDungeons(Game& game) {
    GameState& state = game.state;
    for (int count = 0; count < kDungeonCount; ++count) {
        const std::optional<Cell> site = drawSite(game, dungeonSiteFree);
        if (!site) continue;
        overlayByte(state, site->x, site->y) = Tile::kDungeon;
        const int n = firstEmptyRecord(state);
        if (n == 0) continue;
        WorldObject& dungeon = state.objectTable[n];
        dungeon = WorldObject{};
        setName(dungeon, "VERLIES");
        dungeon.cellKey = static_cast<uint16_t>(cellKey(site->x, site->y));
        dungeon.kind = Kind::kDungeon;
        dungeon.raidCount = count == kLockDungeon ? kLockMark : 0;
    }
}

void showWithPalette(Game& game, const layout::PictureLayout& picture) {
    loadScenePictureWithPalette(game, picture);
    showPage(game, kScenePage);
}

void showWithoutPalette(Game& game, const layout::PictureLayout& picture) {
    loadPictureInto(game, kScenePage, picture);
    showPage(game, kScenePage);
}

// A narration on black.
void narrate(Game& game, const DialogueEntry& narration) {
    clearPage(game, 0, kScenePage);
    showNarration(game, narration);
}

}  // namespace

void liberateNeutralCastle(Game& game) {
    GameState& state = game.state;
    loadPictureInto(game, kScenePage, layout::liberation::kFreeing[0], PictureLoad::WithPalette);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    applyPalette(game);
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
    for (const layout::PictureLayout* picture : {&layout::liberation::kFreeing[1], &layout::liberation::kFreeing[2]}) {
        loadPictureInto(game, kScenePage, *picture);
        dissolveToScreen(game, kScenePage);
        waitForClick(game);
    }
    state.recruitingAllowed = 1;
    state.truceState = Truce::kEnded;
    state.setStage(Rescue::kCastleBeaten);
    rebuildWorldAfterRescue(game, state.neutralCastle);
    if (inRange(state.neutralCastle, 1, kObjectCount - 1)) state.objectTable[state.neutralCastle].status = 0;
    playRescueScene(game);
    state.castleCount = 1;  // the freed castle is the only one left
    state.neutralCastle = 0;
    state.pantraOrderDone = Order::kRespect;
    state.pantraOrder = Order::kNone;
    state.pantraOrderObject = 0;
}

void rebuildWorldAfterRescue(Game& game, int keep) {
    const CampSums sums = clearOldOrder(game.state, keep);
    buildSalanCastle(game, sums);
    placeDungeons(game);
}

void playRescueScene(Game& game) {
    narrate(game, dialogue::kRescueBefore);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, layout::liberation::kRescue[0]);
    dissolveToScreen(game, kScenePage);
    pauseMs(game, kScenePauseMs);
    showWithoutPalette(game, layout::liberation::kRescue[1]);
    pauseMs(game, kFlashMs);
    showWithoutPalette(game, layout::liberation::kRescue[2]);
    waitForClick(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    showWithPalette(game, layout::liberation::kRescue[3]);
    pauseMs(game, kScenePauseMs);
    showWithPalette(game, layout::liberation::kRescue[4]);
    waitForClick(game);
    showWithPalette(game, layout::liberation::kRescue[5]);
    pauseMs(game, kScenePauseMs);
    showWithPalette(game, layout::liberation::kRescue[6]);
    pauseMs(game, kScenePauseMs);
    showWithPalette(game, layout::liberation::kRescue[7]);
    waitForClick(game);
    narrate(game, dialogue::kRescueAfter);
}
