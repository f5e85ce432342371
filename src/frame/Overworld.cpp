#include "frame/Overworld.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "scenes/combat/ShieldGenerators.h"
#include "ground/SceneKit.h"
#include "screen/layout/CoreLayout.h"
#include "frame/CommandBar.h"
#include "frame/CrystalsDisplay.h"
#include "frame/HelpPage.h"
#include "frame/InGameMenu.h"
#include "frame/InspectionPanel.h"
#include "frame/OptionsPanel.h"
#include "ground/World.h"
#include "frame/WorldClock.h"
#include "music/Music.h"
#include "scenes/pantra/OrderNote.h"
#include "scenes/party/StatusPanel.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "scenes/story/DefeatScene.h"
#include "scenes/story/TaskList.h"
#include "scenes/story/TimeMachineWarning.h"
#include "scenes/story/TownDestruction.h"
#include "scenes/story/VictoryScene.h"
#include "text/Font.h"

namespace {

constexpr int kCellPixels = layout::terrainSheet::kTileSize;

constexpr int kTerrainSheet = kTerrainPage;
constexpr int kOverlaySheet = kOverlayPage;

using namespace layout::frame;

enum Direction : uint8_t { kLeft = 1, kUp = 2, kRight = 3, kDown = 4 };

// What one pass leads to.
enum class PassResult { NextPass, Settle, EndProgram };

struct OverworldLoop {
    int16_t objectHere = kNoObjectHere;
    uint8_t clickLatch = 0;  // 1 while the button of the last action is held
    int16_t moveDx = 0;
    int16_t moveDy = 0;
    uint8_t moveDirection = 0;
    // The overworld's arrow is drawn on the screen only, never into page 5,
    // so that nothing opened over the frame copies it into its picture.
    bool cursorShown = false;
    bool noteShown = false;  // the panel's note field holds a word of ours
    int16_t cursorX = 0, cursorY = 0;
};

// Overlay tiles that stand for an object with a record of its own.
bool standsForObject(int tile) {
    return inRange(tile, 1, 8) || inRange(tile, 11, 15) || inRange(tile, 20, 22) || tile == 24 ||
           inRange(tile, 30, 32) || tile == 37 || inRange(tile, 40, 42);
}

// Cells off the map show nothing and need no exploring.
uint8_t overlayAt(const GameState& state, int x, int y) {
    return insideMap(x, y) ? state.objectMap[cellIndex(x, y)] : kExploredBit;
}

// A tile number beyond the sheet draws nothing. Both sheets lay their
// tiles out alike.
void drawTile(Game& game, int sheet, int tile, int x, int y, bool transparent) {
    if (tile < 0 || tile >= layout::terrainSheet::kTileCount) return;
    const layout::Rect source = layout::terrainSheet::tile(tile);
    if (transparent)
        copyBlockTransparent(game, sheet, source.left, source.top, kCellPixels, kCellPixels, kComposePage, x, y);
    else
        copyBlock(game, sheet, source.left, source.top, kCellPixels, kCellPixels, kComposePage, x, y);
}

int passPeriodMs(const Game& game) {
    const int rate = game.passRate > 0 ? std::min(game.passRate, kFastestPassRate) : kDefaultPassRate;
    return 1000 / rate;
}

// Settling after every action: the party's position, the end of the game,
// the object on the party's cell.
std::optional<PlayEnd> settle(Game& game, OverworldLoop& loop) {
    GameState& state = game.state;
    loop.objectHere = kNoObjectHere;
    state.partyX = static_cast<int16_t>(state.viewPartyCol + state.viewX);
    state.partyY = static_cast<int16_t>(state.viewPartyRow + state.viewY);
    state.partyCellKey = static_cast<uint16_t>(cellKey(state.partyX, state.partyY));

    if (state.gameOver == GameOver::kVictory) {
        playSong(game, Song::kTitle);
        playVictoryScene(game);
        return PlayEnd::EndProgram;
    }
    if (state.gameOver != GameOver::kPlaying) {
        state.gameOver = GameOver::kPlaying;
        playSong(game, Song::kTitle);
        playDefeatScene(game);
        return PlayEnd::Defeat;
    }

    if (terrainAt(state, state.partyX, state.partyY) == 0) return std::nullopt;
    uint8_t& overlay = state.objectMap[cellIndex(state.partyX, state.partyY)];
    overlay |= kExploredBit;
    if (!standsForObject(overlay & kOverlayBits)) return std::nullopt;
    for (int n = 0; n < kObjectCount; ++n) {
        if (state.objectTable[n].cellKey != state.partyCellKey) continue;
        loop.objectHere = static_cast<int16_t>(n);
        state.objectTable[n].known = 1;
        break;
    }
    return std::nullopt;
}

// The time machine's events, driven by the party's steps. Each stage is
// tested in turn, so one that ends may let the next begin in the same pass.
void runEventChain(Game& game) {
    GameState& state = game.state;
    if (state.stage<EventChain>() == EventChain::kCounting && state.stepCounter > 40) showTimeMachineWarning(game);
    if (state.stage<EventChain>() == EventChain::kWarned && state.stepCounter > 20) {
        loadPictureInto(game, kFramePage, layout::frame::kPicture, PictureLoad::WithPalette);
        applyPalette(game);
        state.setStage(EventChain::kAlarm);
    }
    if (state.stage<EventChain>() == EventChain::kAlarm && state.stepCounter > 40) {
        state.stepCounter = 0;
        const uint8_t rounds = state.quest(Quest::kEventRounds);
        runTownDestruction(game, rounds == 0 ? 1 : rounds == 1 ? 3 : 6);
    }
    if (state.stepCounter > 64000) state.stepCounter = 0;
}


bool saveNoticeShowing(Game& game) {
    return game.saveNoticeUntil != 0 && static_cast<int32_t>(game.platform.ticksMs() - game.saveNoticeUntil) < 0;
}

// The overworld draws its own arrow; the driver's cursor stays hidden. The
// panel's note field names the button under the arrow (the command-names
// comfort) or says the game was just saved.
void showFrameWithCursor(Game& game, OverworldLoop& loop) {
    readMouse(game);
    InputState& input = game.input;
    input.mouseX = std::min<int16_t>(input.mouseX, kCursorLimit.x);
    input.mouseY = std::min<int16_t>(input.mouseY, kCursorLimit.y);
    const char* note = game.comforts.commandNames ? buttonNameAt(input.mouseX, input.mouseY) : nullptr;
    if (!note && saveNoticeShowing(game)) note = "GESPEICHERT";
    if (note) writeButtonNote(game, kComposePage, note);
    loop.noteShown = note != nullptr;
    outlineAreas(game, kComposePage, kButtons);
    showPage(game, kComposePage);
    const layout::Rect& arrow = layout::terrainSheet::kMouseArrow.rect;
    copyBlockTransparent(game, kTerrainSheet, arrow.left, arrow.top, arrow.width(), arrow.height(), kScreenPage,
                         input.mouseX, input.mouseY);
    loop.cursorShown = true;
    loop.cursorX = input.mouseX;
    loop.cursorY = input.mouseY;
}

// Takes the arrow, and the word in the panel's note field, off the screen
// again before anything opens over the frame.
void eraseFrameCursor(Game& game, OverworldLoop& loop) {
    if (loop.cursorShown) {
        const layout::Rect& arrow = layout::terrainSheet::kMouseArrow.rect;
        copyBlock(game, kComposePage, loop.cursorX, loop.cursorY, arrow.width(), arrow.height(), kScreenPage,
                  loop.cursorX, loop.cursorY);
        loop.cursorShown = false;
    }
    if (loop.noteShown) {
        const layout::Rect& field = kButtonNote.rect;
        copyBlock(game, kFramePage, field.left, field.top, field.width(), field.height(), kScreenPage, field.left,
                  field.top);
        loop.noteShown = false;
    }
}

PassResult tryMove(Game& game, int dx, int dy, uint8_t direction) {
    GameState& state = game.state;
    const int x = state.partyX + dx;
    const int y = state.partyY + dy;
    if (terrainAt(state, x, y) == 0) return PassResult::NextPass;
    if (state.inVehicle == 1) {
        // The vehicle turns even when it cannot go on.
        state.vehicleDir = direction;
        if (state.fuel == 0 || (overlayAt(state, x, y) & kOverlayBits) != 0) return PassResult::NextPass;
    }
    state.viewX = static_cast<int16_t>(state.viewX + dx);
    state.viewY = static_cast<int16_t>(state.viewY + dy);
    if (state.inVehicle == 1) {
        state.vehicleX = static_cast<int16_t>(state.viewPartyCol + state.viewX);
        state.vehicleY = static_cast<int16_t>(state.viewPartyRow + state.viewY);
        --state.fuel;
    }
    ++state.stepCounter;
    return PassResult::Settle;
}

void pause(Game& game) {
    typeText(game, "PAUSE", kPauseWord.rect.left, kPauseWord.rect.top, kWhite, kTransparent);
    waitForClick(game);
}

PassResult openMenu(Game& game, OverworldLoop& loop) {
    eraseFrameCursor(game, loop);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    return runInGameMenu(game) == InGameMenuOutcome::EndProgram ? PassResult::EndProgram : PassResult::Settle;
}

// The arrow keys walk as the arrow buttons do, one cell a press (and a
// repeat); Esc opens the menu (the keys comfort), F1 the help page; other
// keys are dropped.
PassResult takeKey(Game& game, OverworldLoop& loop) {
    switch (takeTypedKey(game)) {
    case kKeyLeft: return tryMove(game, -1, 0, kLeft);
    case kKeyRight: return tryMove(game, 1, 0, kRight);
    case kKeyUp: return tryMove(game, 0, -1, kUp);
    case kKeyDown: return tryMove(game, 0, 1, kDown);
    case kKeyEscape:
        if (!game.comforts.keys) return PassResult::NextPass;
        return openMenu(game, loop);
    case kKeyF1:
        if (!game.comforts.helpPage) return PassResult::NextPass;
        eraseFrameCursor(game, loop);
        showHelpPage(game);
        return PassResult::Settle;
    default: return PassResult::NextPass;
    }
}

// At most one new click a pass, tested against the regions in their order.
PassResult dispatchClick(Game& game, OverworldLoop& loop) {
    const int buttons = mouseButtons(game);
    game.input.mouseButtonState = static_cast<int16_t>(buttons);
    if (buttons == 0) {
        loop.clickLatch = 0;
        return takeKey(game, loop);
    }
    if (loop.clickLatch == 1) return PassResult::NextPass;
    loop.clickLatch = 1;
    loop.moveDx = 0;
    loop.moveDy = 0;

    const auto clicked = [&](const layout::Area& area) { return area.contains(game.input.mouseX, game.input.mouseY); };
    const auto scene = [&](auto&& run) {
        eraseFrameCursor(game, loop);
        run();
        return PassResult::Settle;
    };
    if (clicked(kInspect)) return scene([&] { showInspectionPanel(game); });
    if (clicked(kShields)) return scene([&] { showShieldGeneratorCount(game); });
    if (clicked(kCrystals)) return scene([&] { showCrystals(game); });
    if (clicked(kTasks)) return scene([&] { showTaskList(game); });
    if (clicked(kOptions)) return scene([&] { runOptionsPanel(game); });
    if (clicked(kStatus)) return scene([&] { showStatusPanel(game); });
    if (clicked(kOrder)) return scene([&] { showOrderNote(game); });
    if (clicked(kPause)) return scene([&] { pause(game); });
    if (clicked(kMenu)) return openMenu(game, loop);
    for (int icon = 0; icon < kCommandCount; ++icon)
        if (clicked(kIcons[icon])) return scene([&] { runCommand(game, static_cast<Command>(icon)); });

    if (clicked(kArrowLeft)) {
        loop.moveDx = -1;
        loop.moveDirection = kLeft;
    } else if (clicked(kArrowRight)) {
        loop.moveDx = 1;
        loop.moveDirection = kRight;
    } else if (clicked(kArrowUp)) {
        loop.moveDy = -1;
        loop.moveDirection = kUp;
    } else if (clicked(kArrowDown)) {
        loop.moveDy = 1;
        loop.moveDirection = kDown;
    } else {
        return PassResult::NextPass;
    }
    return tryMove(game, loop.moveDx, loop.moveDy, loop.moveDirection);
}

// One pass of the loop; the click it reads may lead to settling again.
PassResult runPass(Game& game, OverworldLoop& loop) {
    serviceMusic(game);
    eraseFrameCursor(game, loop);  // the clock's messages and the story's events open over the frame
    // The window was closed since the last pass, here or in a scene.
    if (game.platform.takeCloseRequest())
        return runCloseQuestion(game) == InGameMenuOutcome::EndProgram ? PassResult::EndProgram : PassResult::Settle;
    if (game.state.truceState == Truce::kNone) runWorldClock(game);
    if (game.state.tickCount > 14) game.state.tickCount = 0;
    runEventChain(game);
    composeOverworldView(game, loop.objectHere);
    showFrameWithCursor(game, loop);
    return dispatchClick(game, loop);
}

}  // namespace

namespace {

struct ViewForm {
    uint8_t cols, rows, partyCol, partyRow;
    layout::Point origin;
};
constexpr ViewForm kNormalView{7, 5, 3, 2, layout::frame::kNormalViewOrigin};
constexpr ViewForm kCloseView{5, 3, 2, 1, layout::frame::kCloseViewOrigin};

void setViewForm(GameState& state, const ViewForm& form) {
    state.viewCols = form.cols;
    state.viewRows = form.rows;
    state.viewPartyCol = form.partyCol;
    state.viewPartyRow = form.partyRow;
    state.viewScreenX = static_cast<uint8_t>(form.origin.x);
    state.viewScreenY = static_cast<uint8_t>(form.origin.y);
}

}  // namespace

void setNormalView(GameState& state) { setViewForm(state, kNormalView); }

void setCloseView(GameState& state) { setViewForm(state, kCloseView); }

void composeOverworldView(Game& game, int objectHere) {
    GameState& state = game.state;
    copyPage(game, kFramePage, kComposePage);
    for (int row = 0; row < state.viewRows; ++row) {
        const int y = state.viewY + row;
        const int screenY = state.viewScreenY + kCellPixels * row;
        for (int column = 0; column < state.viewCols; ++column) {
            const int x = state.viewX + column;
            const int screenX = state.viewScreenX + kCellPixels * column;
            const uint8_t terrain = terrainAt(state, x, y);
            const uint8_t overlay = overlayAt(state, x, y);
            drawTile(game, kTerrainSheet, terrain, screenX, screenY, false);
            if ((overlay & kOverlayBits) != 0) drawTile(game, kOverlaySheet, overlay & kOverlayBits, screenX, screenY, true);
            if (x == state.vehicleX && y == state.vehicleY)
                drawTile(game, kTerrainSheet, layout::terrainSheet::kVehicleTiles + state.vehicleDir, screenX, screenY,
                         true);
            const bool explored = (overlay & kExploredBit) != 0;
            if (!explored && state.fogHidden == 0) drawTile(game, kOverlaySheet, layout::overlaySheet::kFogTile, screenX, screenY, true);
            if (x == state.partyX && y == state.partyY) {
                if (objectHere >= 0 && objectHere < kObjectCount)
                    drawText(game, kComposePage, objectName(state.objectTable[objectHere]).c_str(),
                             kTopLine.rect.left, kTopLine.rect.top, kWhite, kTransparent);
                if (state.inVehicle == 0) drawTile(game, kOverlaySheet, layout::overlaySheet::kPartyMarkerTile, screenX, screenY, true);
            }
            // Impassable ground needs no exploring once it has been seen.
            if (terrain == 0 && !explored && insideMap(x, y)) state.objectMap[cellIndex(x, y)] |= kExploredBit;
        }
    }
    drawNumberRight(game, kComposePage, state.partyX, kPartyXEnd.x, kPartyXEnd.y, kWhite, kTransparent);
    drawNumberRight(game, kComposePage, state.partyY, kPartyYEnd.x, kPartyYEnd.y, kWhite, kTransparent);
}

void writeButtonNote(Game& game, int page, const char* text) {
    const layout::Rect& field = kButtonNote.rect;
    const int x = field.left + std::max(0, (field.width() - kGlyphAdvance * static_cast<int>(std::strlen(text))) / 2);
    drawText(game, page, text, x, field.top, kWhite, kTransparent);
}

namespace {

// While the overworld runs, closing the window asks first (the close-question comfort).
class CloseAsksDuringPlay {
public:
    explicit CloseAsksDuringPlay(Game& game) : platform_(game.platform) {
        platform_.setCloseAsks(game.comforts.closeQuestion);
    }
    ~CloseAsksDuringPlay() { platform_.setCloseAsks(false); }
    CloseAsksDuringPlay(const CloseAsksDuringPlay&) = delete;
    CloseAsksDuringPlay& operator=(const CloseAsksDuringPlay&) = delete;

private:
    Platform& platform_;
};

}  // namespace

PlayEnd runOverworld(Game& game) {
    OverworldLoop loop;
    const CloseAsksDuringPlay closeAsks(game);
    const uint32_t period = static_cast<uint32_t>(passPeriodMs(game));
    for (;;) {
        if (const auto end = settle(game, loop)) return *end;
        PassResult result = PassResult::NextPass;
        while (result == PassResult::NextPass) {
            const uint32_t passStart = game.platform.ticksMs();
            result = runPass(game, loop);
            // Paced, so that the Salan march at the same speed on every machine.
            const uint32_t spent = game.platform.ticksMs() - passStart;
            if (spent < period) game.platform.delayMs(static_cast<int>(period - spent));
        }
        if (result == PassResult::EndProgram) return PlayEnd::EndProgram;
    }
}
