/*
 * Runs the cockpit as a loop of drawing, waiting for a press and acting on the fuel, ammunition,
 * heading and gun setting kept in the game state. runVehicleCockpit loads the picture and hands
 * over to runCockpitLoop, which ends when the player drives off, gets out, or fires where there is
 * nothing to shoot at and the picture must be loaded again. drawCockpit and fire both take their
 * aim from targetCell, so the cell shown in the window is the one that is hit. drawCockpit must
 * run before fire, because it works out the number of shots that fire tests.
 */
#include "scenes/combat/VehicleCockpit.h"

#include <algorithm>
#include <array>

#include "scenes/combat/LossRow.h"
#include "ground/SceneKit.h"
#include "ground/World.h"
#include "music/Music.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::cockpit;

constexpr int kFuelGoods = 5;        // "EISWEIN"
constexpr int kAmmunitionGoods = 4;  // "NATUREIS"
constexpr int kFuelLimit = 200;
constexpr int kAmmunitionLimit = 600;
// Stays below 65535, the most a uint16_t holds, so unloading cannot wrap the goods round to 0.
constexpr int kGoodsLimit = 64000;
// A full load of 600 gives 600 / 50 = 12 shots.
constexpr int kShotCost = 50;
constexpr int kRangeLow = 2, kRangeHigh = 10;
constexpr int kTargetLow = 2, kTargetHigh = 98;
constexpr int kMessagePauseMs = 400;
constexpr int kExplosionFrameMs = 10;
constexpr int kLossRowMs = 100;

// The values run clockwise from west, so a right turn adds 1 and a left turn subtracts 1.
// kHeadingLetters follows the same order, one place lower.
enum Heading : int16_t { kWest = 1, kNorth = 2, kEast = 3, kSouth = 4 };
constexpr std::array<const char*, 4> kHeadingLetters = {"W", "N", "O", "S"};

// How a pass through the cockpit ends.
enum class CockpitEnd { Drive, GetOut, Reload };

Cell targetCell(const GameState& state) {
    int x = state.partyX;
    int y = state.partyY;
    switch (state.vehicleDir) {
    case kWest: x -= state.gunSetting; break;
    case kNorth: y -= state.gunSetting; break;
    case kEast: x += state.gunSetting; break;
    case kSouth: y += state.gunSetting; break;
    default: break;  // a heading no saved game should hold aims at the vehicle's own cell
    }
    // Near the edge the aim is pulled back onto the map: from x 95 heading east with a setting of
    // 10, 105 becomes 98. The shot then lands closer than the gun setting says.
    return Cell{std::clamp(x, kTargetLow, kTargetHigh), std::clamp(y, kTargetLow, kTargetHigh)};
}

// The mask strips the cell's other bits; a result of 0 means there is no overlay to draw.
int overlayTileAt(const GameState& state, Cell cell) { return state.objectMap[cellIndex(cell.x, cell.y)] & kOverlayBits; }

// Tiles beyond the sheet draw nothing.
void drawSheetTile(Game& game, int sheet, int tile, int targetPage, int x, int y, bool transparent) {
    const layout::Rect source = layout::terrainSheet::tile(tile);
    if (source.bottom >= kScreenHeight) return;
    if (transparent)
        copyBlockTransparent(game, sheet, source.left, source.top, source.width(), source.height(), targetPage, x, y);
    else
        copyBlock(game, sheet, source.left, source.top, source.width(), source.height(), targetPage, x, y);
}

// Builds the view afresh from the clean picture on kScenePage and shows it in one go, so old
// numbers and brief messages vanish with each redraw.
void drawCockpit(Game& game) {
    GameState& state = game.state;
    copyPage(game, kScenePage, kComposePage);
    // Shots are derived, not stored on their own: ammunition of 125 gives 2 shots, and the
    // remaining 25 still shows in the ammunition figure.
    state.shots = static_cast<int16_t>(state.ammunition / kShotCost);
    const Cell target = targetCell(state);
    const layout::Rect& window = kTargetCell.rect;
    // The terrain goes down first as an opaque tile, so that the overlay can be laid over it with
    // its transparent parts showing the ground.
    drawSheetTile(game, kTerrainPage, state.terrainMap[cellIndex(target.x, target.y)], kComposePage, window.left,
                  window.top, false);
    if (const int overlay = overlayTileAt(state, target); overlay != 0)
        drawSheetTile(game, kOverlayPage, overlay, kComposePage, window.left, window.top, true);
    // Guards the letter table: a heading outside 1 to 4 gets no letter instead of an index beyond
    // the array.
    if (inRange(state.vehicleDir, kWest, kSouth))
        drawTextAt(game, kComposePage, kHeadingLetters[state.vehicleDir - 1], kHeading, kTextColour);
    drawNumberRight(game, kComposePage, state.shots, kShotsEnd.x, kShotsEnd.y, kTextColour, kTransparent);
    drawNumberRight(game, kComposePage, state.ammunition, kAmmunitionEnd.x, kAmmunitionEnd.y, kTextColour,
                    kTransparent);
    drawNumberRight(game, kComposePage, state.fuel, kFuelEnd.x, kFuelEnd.y, kTextColour, kTransparent);
    drawNumberRight(game, kComposePage, state.gunSetting, kRangeEnd.x, kRangeEnd.y, kTextColour, kTransparent);
    showPage(game, kComposePage);
}

// One unit from the tank back to the goods it is made of, while there is room.
bool unload(int16_t& tank, uint16_t& goods) {
    // Both limits are tested before either count changes, so a refused move leaves the two
    // untouched and their sum stays the same.
    if (tank <= 0 || goods >= kGoodsLimit) return false;
    --tank;
    ++goods;
    return true;
}
bool fill(uint16_t& goods, int16_t& tank, int tankLimit) {
    // The test for 0 matters because the goods are unsigned and would wrap to 65535.
    if (tank >= tankLimit || goods == 0) return false;
    --goods;
    ++tank;
    return true;
}

bool onLoadingPlace(const SceneClick& press) {
    return press.on(kFuelToGoods) || press.on(kGoodsToFuel) || press.on(kAmmunitionToGoods) ||
           press.on(kGoodsToAmmunition);
}

// The four loading places move one unit on every read of the held button.
bool load(Game& game, const SceneClick& press) {
    // The result tells runCockpitLoop whether a unit moved and the display needs a redraw.
    GameState& state = game.state;
    if (press.on(kFuelToGoods)) return unload(state.fuel, state.partyGoods[kFuelGoods]);
    if (press.on(kGoodsToFuel)) return fill(state.partyGoods[kFuelGoods], state.fuel, kFuelLimit);
    if (press.on(kAmmunitionToGoods)) return unload(state.ammunition, state.partyGoods[kAmmunitionGoods]);
    if (press.on(kGoodsToAmmunition))
        return fill(state.partyGoods[kAmmunitionGoods], state.ammunition, kAmmunitionLimit);
    return false;
}

void sayBriefly(Game& game, const char* text) {
    typeText(game, text, kCentred, kMessage.rect.top, kTextColour, kTransparent);
    pauseMs(game, kMessagePauseMs);
}

bool canBeShotAt(int kind) {
    switch (kind) {
    case Kind::kEnemyCamp:
    case Kind::kTalkingGang:
    case Kind::kFightingGang:
    case Kind::kSalanUnit:
    case Kind::kSalanCastle:
    case Kind::kSalanOwnCastle: return true;
    default: return false;
    }
}

// Plays six frames over the target view prepared on kFramePage. That page also holds the explosion
// sprites, so just kShownPart is copied to the screen.
void showExplosion(Game& game) {
    using namespace layout::targetView;
    const auto showView = [&] {
        copyBlock(game, kComposePage, kShownPart.left, kShownPart.top, kShownPart.width(), kShownPart.height(),
                  kScreenPage, kShownPart.left, kShownPart.top);
    };
    for (int frame = 0; frame < 6; ++frame) {
        // Starting each frame from the clean view removes the previous sprite.
        copyPage(game, kFramePage, kComposePage);
        // Frame 5 takes its own sprite and position, so kExplosions is indexed with 0 to 4 alone.
        const bool last = frame == 5;
        const layout::Rect& source = last ? kLastExplosion.rect : kExplosions[frame].rect;
        const layout::Point at = last ? kLastExplosionAt : kExplosionAt;
        copyBlockTransparent(game, kFramePage, source.left, source.top, source.width(), source.height(), kComposePage,
                             at.x, at.y);
        showView();
        pauseMs(game, kExplosionFrameMs);
    }
    // The view ends without an explosion on it, ready for the loss list.
    copyPage(game, kFramePage, kComposePage);
    showView();
}

// The shot's losses: the workers first, then the five fighting types. The
// shield field of the Salan's castle takes every hit, but the draw is made.
void takeLosses(Game& game, WorldObject& target) {
    using namespace layout::targetView;
    const bool shielded = target.kind == Kind::kSalanOwnCastle && game.state.quest(Quest::kShieldDown) == 0;
    // counts and types are parallel: row 0 pairs the target's value field with the workers' name,
    // rows 1 to 5 pair the fighting types with theirs. Change both together.
    std::array<uint16_t*, 6> counts = {&target.value,     &target.troops[0], &target.troops[1],
                                       &target.troops[2], &target.troops[3], &target.troops[4]};
    std::array<int, 6> types = {kWorkerType, 0, 1, 2, 3, 4};
    bool anyLoss = false;
    int y = kFirstLossRow;
    for (size_t row = 0; row < counts.size(); ++row, y += kLossRowStep) {
        uint16_t& count = *counts[row];
        // With 23 men the bound is 23 / 5 = 4, so a single shot takes less than a fifth of a type.
        int loss = randomBelow(game, count / 5);
        if (shielded) loss = 0;
        count = static_cast<uint16_t>(count - loss);
        anyLoss |= loss != 0;
        drawLossRow(game, kTroopTypeNames[types[row]], loss, y, kLossNameX, kLossEndX, kLossesColour, kShadowColour);
        pauseMs(game, kLossRowMs);
    }
    // After the loop y stands one step below the last row, which is where the word for a miss
    // goes. It also appears when every draw on an unshielded target came out as 0.
    if (!anyLoss) typeTextShadowed(game, "FEHLSCHUSS", kWordsLeft, kWordsRight, y, kLossesColour, kTransparent);
}

// Fires at the target cell; false when nothing stood there to shoot at (the
// cockpit then starts again from its picture).
bool fire(Game& game) {
    GameState& state = game.state;
    hideMouse(game);
    // Without a shot nothing is loaded over the cockpit's picture, so true lets the loop carry on
    // with a plain redraw.
    if (state.shots <= 0) {
        sayBriefly(game, "KEINE MUNITION !");
        return true;
    }
    const Cell target = targetCell(state);
    const int16_t object = findObjectAtKey(state, cellKey(target.x, target.y));
    // An empty cell gives kind 0, which canBeShotAt turns down.
    const int kind = object > 0 ? state.objectTable[object].kind : 0;
    if (!canBeShotAt(kind)) {
        // This picture replaces the cockpit's on kScenePage, which is why the way out is false. No
        // ammunition has been spent yet.
        loadPictureInto(game, kScenePage, layout::cockpit::kNothingToShoot, PictureLoad::WithPalette);
        wipeToColour(game, 0, 0);
        applyPalette(game);
        dissolveToScreen(game, kScenePage);
        waitForClick(game);
        wipeToColour(game, 0, 0);
        return false;
    }
    // At least one shot means at least 50 units, so the ammunition cannot go below 0.
    state.ammunition = static_cast<int16_t>(state.ammunition - kShotCost);
    loadPictureInto(game, kFramePage, layout::targetView::kPicture);
    // The target must be on kFramePage before showExplosion starts, as every frame is copied from
    // there.
    if (const int overlay = overlayTileAt(state, target); overlay != 0) {
        const layout::Rect& at = layout::targetView::kTarget.rect;
        drawSheetTile(game, kOverlayPage, overlay, kFramePage, at.left, at.top, true);
    }
    showExplosion(game);
    using namespace layout::targetView;
    typeTextShadowed(game, "VERLUSTE", kWordsLeft, kWordsRight, kTitleRow, kLossesColour, kTransparent);
    takeLosses(game, state.objectTable[object]);
    waitForClick(game);
    // Keeps the click that closes the list from being read as the next press in the cockpit.
    waitForButtonsUp(game);
    // The shot borrowed kFramePage for the target view; this puts the frame's picture back.
    loadPictureInto(game, kFramePage, layout::frame::kPicture);
    return true;
}

CockpitEnd runCockpitLoop(Game& game) {
    GameState& state = game.state;
    const AreaList areas{kFuelToGoods, kGoodsToFuel, kAmmunitionToGoods, kGoodsToAmmunition, kTurnRight,
                         kTurnLeft,    kRangeUp,    kRangeDown,         kFire,              kDrive,
                         kGetOut};
    for (;;) {
        drawCockpit(game);
        SceneClick press = waitForButtonDown(game, areas);
        // A loading place with nothing to move waits for the next read, without redrawing.
        while (onLoadingPlace(press) && !load(game, press)) press = waitForButtonDown(game, areas);
        // Getting here on a loading place means that a unit moved. The redraw updates the figures,
        // and a button still held moves the next unit.
        if (onLoadingPlace(press)) continue;
        // Everything else acts once the button is let go.
        waitForButtonsUp(game);
        if (press.on(kTurnRight)) {
            // South wraps to west, and the left turn below wraps the other way.
            state.vehicleDir = static_cast<int16_t>(state.vehicleDir >= kSouth ? kWest : state.vehicleDir + 1);
        } else if (press.on(kTurnLeft)) {
            state.vehicleDir = static_cast<int16_t>(state.vehicleDir <= kWest ? kSouth : state.vehicleDir - 1);
        } else if (press.on(kRangeUp)) {
            state.gunSetting = static_cast<int16_t>(std::min<int>(state.gunSetting + 1, kRangeHigh));
        } else if (press.on(kRangeDown)) {
            state.gunSetting = static_cast<int16_t>(std::max<int>(state.gunSetting - 1, kRangeLow));
        } else if (press.on(kFire)) {
            if (!fire(game)) return CockpitEnd::Reload;
        } else if (press.on(kDrive)) {
            // An empty tank keeps the player in the cockpit; inVehicle changes only on a real
            // departure.
            if (state.fuel <= 0) {
                sayBriefly(game, "KEIN TREIBSTOFF !");
            } else {
                state.inVehicle = 1;
                return CockpitEnd::Drive;
            }
        } else if (press.on(kGetOut)) {
            state.inVehicle = 0;
            return CockpitEnd::GetOut;
        }
    }
}

}  // namespace

void runVehicleCockpit(Game& game) {
    for (;;) {
        // Loading again after Reload also restores the palette that the picture in fire replaced.
        loadScenePictureWithPalette(game, layout::cockpit::kPicture);
        if (runCockpitLoop(game) != CockpitEnd::Reload) return;
    }
}
