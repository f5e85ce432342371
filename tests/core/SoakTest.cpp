// Random-click soak on the default world: a long, seeded stream of clicks
// on the arrows, the command bar, the side panel and the corner, stray
// clicks anywhere, right clicks, held buttons, key presses and waits that
// let the world clock march the Salan. Whatever scenes the clicks open are
// played too, with clicks drawn from the areas of the scene's picture, stray
// clicks and the right button that leads out again. Whenever the game waits
// for the input, its tables must hold what the rules of the game guarantee
// at any moment; a scene that cannot be left fails the soak, naming the seed
// and the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ground/Game.h"
#include "frame/CommandBar.h"
#include "frame/Overworld.h"
#include "frame/StartMenu.h"
#include "ground/World.h"
#include "ground/WorldFiles.h"
#include "screen/Input.h"
#include "screen/Layout.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PartyLayout.h"
#include "screen/layout/StoryLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

namespace {

constexpr int kSalanCellTile = 30;
constexpr int kCampCellTile = 31;

// The headless backend with a look at the game before every read of the
// input: that is where the game waits, between one action and the next, and
// where the soak feeds it the next action. It also notes the pictures the
// game reads, which tell the scene on the screen.
class WatchedPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    std::function<void()> beforeRead;
    std::function<void()> afterDelay;
    std::string lastPicture;  // upper case, as the layout table names it
    std::set<std::string> picturesSeen;

    MouseReading readMouse() override {
        watch();
        return HeadlessPlatform::readMouse();
    }
    LeftPressReading readLeftPress() override {
        watch();
        return HeadlessPlatform::readLeftPress();
    }
    bool keyWaiting() override {
        if (!keyBuffered()) watch();
        return HeadlessPlatform::keyWaiting();
    }
    // The backend's own wait for a key reads past the watch; wait here instead.
    int readKey() override {
        while (!keyBuffered()) {
            watch();
            HeadlessPlatform::keyWaiting();
        }
        return HeadlessPlatform::readKey();
    }
    void delayMs(int ms) override {
        HeadlessPlatform::delayMs(ms);
        if (afterDelay) afterDelay();
    }
    std::optional<FileContents> readFile(FileArea area, const std::string& name, size_t maxBytes) override {
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto endsWith = [&](const char* tail) {
            const size_t n = std::strlen(tail);
            return upper.size() >= n && upper.compare(upper.size() - n, n, tail) == 0;
        };
        if (endsWith(".MCP") || endsWith(".MCB") || endsWith(".PIC")) {
            // The tile sheets come with the frame; they are no scene.
            if (upper != layout::terrainSheet::kPicture.file && upper != layout::overlaySheet::kPicture.file) lastPicture = upper;
            picturesSeen.insert(upper);
        }
        return HeadlessPlatform::readFile(area, name, maxBytes);
    }

private:
    void watch() {
        if (beforeRead) beforeRead();
    }
};

bool knownKind(int kind) {
    return kind == 0 || (kind >= 1 && kind <= 9) || kind == 30 || kind == 40 || kind == 41 || kind == 50 ||
           kind == 51 || kind == 60 || kind == 70 || kind == 80 || kind == 90 || kind == 91 || kind == 92 ||
           kind == 100 || (kind >= 150 && kind <= 156);
}

bool roamerStateKnown(RoamerState value) {
    return value == RoamerState::kMarching || hasArrived(value) || value == RoamerState::kBeaten ||
           value == RoamerState::kGone || value == RoamerState::kWaiting;
}

template <typename Enum>
std::string numberOf(Enum value) {
    return std::to_string(static_cast<int>(value));
}

bool isLiveSalanUnit(const GameState& state, int object) {
    return object >= 1 && object < kObjectCount && state.objectTable[object].kind == Kind::kSalanUnit;
}

// Everything that must hold whenever the game waits for the player; returns
// the broken rules, empty when all hold.
std::vector<std::string> brokenRules(const GameState& s) {
    std::vector<std::string> broken;
    // The message is only put together when the rule is broken.
    const auto rule = [&](bool holds, auto&& what) {
        if (!holds) broken.push_back(what());
    };

    // The view is one of its two forms and the party stands in its middle.
    const bool normal = s.viewCols == 7 && s.viewRows == 5 && s.viewPartyCol == 3 && s.viewPartyRow == 2 &&
                        s.viewScreenX == 8 && s.viewScreenY == 14;
    const bool close = s.viewCols == 5 && s.viewRows == 3 && s.viewPartyCol == 2 && s.viewPartyRow == 1 &&
                       s.viewScreenX == 40 && s.viewScreenY == 46;
    rule(normal || close, [&] { return "the view is neither the normal nor the close form"; });
    rule(s.fogHidden <= 1, [&] { return "fogHidden " + std::to_string(s.fogHidden); });
    rule(s.partyX == s.viewX + s.viewPartyCol && s.partyY == s.viewY + s.viewPartyRow, [&] {
        return "party (" + std::to_string(s.partyX) + ", " + std::to_string(s.partyY) +
               ") is not in the middle of the view at (" + std::to_string(s.viewX) + ", " + std::to_string(s.viewY) +
               ")";
    });
    rule(s.partyCellKey == cellKey(s.partyX, s.partyY),
         [&] { return "partyCellKey " + std::to_string(s.partyCellKey) + " is not the party's cell"; });
    rule(terrainAt(s, s.partyX, s.partyY) != 0, [&] {
        return "the party stands on impassable ground at (" + std::to_string(s.partyX) + ", " +
               std::to_string(s.partyY) + ")";
    });
    if (insideMap(s.partyX, s.partyY)) {
        // The party's cell was explored when the party settled there; since
        // then only a Salan unit walking in from the dark, or leaving, or
        // being absorbed there can have taken the mark away.
        const uint8_t overlay = s.objectMap[cellIndex(s.partyX, s.partyY)];
        const int tile = overlay & kOverlayBits;
        rule((overlay & kExploredBit) != 0 || tile == 0 || tile == kSalanCellTile,
             [&] { return "the party's cell is unexplored under overlay tile " + std::to_string(tile); });
    }

    // The object table.
    rule(s.objectTable[0].kind == 0 && s.objectTable[0].cellKey == 0, [&] { return "record 0 is in use"; });
    std::array<int16_t, kMapCells> holder{};
    int liveUnits = 0;
    for (int n = 1; n < kObjectCount; ++n) {
        const WorldObject& o = s.objectTable[n];
        const auto name = [&] { return "object " + std::to_string(n) + " (kind " + std::to_string(o.kind) + ")"; };
        rule(knownKind(o.kind), [&] { return name() + " has an unknown kind"; });
        rule(o.known <= 1, [&] { return name() + " has known byte " + std::to_string(o.known); });
        if (o.kind == 0) {
            rule(o.cellKey == 0, [&] { return name() + " is removed but keeps key " + std::to_string(o.cellKey); });
            continue;
        }
        if (o.kind == Kind::kSalanUnit) ++liveUnits;
        rule(o.value <= kAmountLimit && o.extra <= kAmountLimit, [&] { return name() + " counts beyond 65,000"; });
        for (int g = 0; g < kGoodsCount; ++g)
            rule(o.goods[g] <= kAmountLimit, [&] { return name() + " holds goods beyond 65,000"; });
        for (int t = 0; t < kTroopTypeCount; ++t)
            rule(o.troops[t] <= kAmountLimit, [&] { return name() + " holds troops beyond 65,000"; });
        rule(o.cellKey <= kMapCells - 1,
             [&] { return name() + " has key " + std::to_string(o.cellKey) + " beyond the map"; });
        if (o.cellKey > kMapCells - 1) continue;
        const Cell cell = keyToCell(o.cellKey);
        const int index = cellIndex(cell.x, cell.y);
        const auto at = [&] { return " at (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; };
        rule(s.terrainMap[index] != 0, [&] { return name() + " stands on impassable ground" + at(); });
        const int tile = s.objectMap[index] & kOverlayBits;
        rule(tile != 0, [&] { return name() + " is not drawn: its cell" + at() + " has no overlay tile"; });
        if (o.kind == Kind::kSalanUnit)
            rule(tile == kSalanCellTile,
                 [&] { return name() + " has lost its tile" + at() + ": " + std::to_string(tile); });
        if (holder[o.cellKey] != 0)
            broken.push_back(name() + " shares its cell" + at() + " with object " + std::to_string(holder[o.cellKey]));
        else
            holder[o.cellKey] = static_cast<int16_t>(n);
    }
    // Units and camps are found by their tiles: a tile that stands for an
    // object without one is a ghost the Salan would merge with.
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const int tile = s.objectMap[cellIndex(x, y)] & kOverlayBits;
            if ((tile == kSalanCellTile || tile == kCampCellTile) && holder[cellKey(x, y)] == 0)
                broken.push_back("overlay tile " + std::to_string(tile) + " at (" + std::to_string(x) + ", " +
                                 std::to_string(y) + ") has no object");
        }
    rule(s.salanUnitCount == liveUnits, [&] {
        return "salanUnitCount " + std::to_string(s.salanUnitCount) + " but " + std::to_string(liveUnits) +
               " Salan units are left";
    });

    // The roamers name objects, and a marching roamer's unit is alive and
    // its own.
    for (int r = 0; r < kRoamerCount; ++r) {
        const Roamer& roamer = s.roamers[r];
        for (int16_t number : {roamer.unit, roamer.target})
            rule(number >= 0 && number < kObjectCount, [&] { return "roamer object " + std::to_string(number); });
        rule(roamerStateKnown(roamer.state), [&] { return "roamer state " + numberOf(roamer.state); });
        if (roamer.state == RoamerState::kMarching)
            rule(isLiveSalanUnit(s, roamer.unit),
                 [&] { return "roamer " + std::to_string(r) + " marches with a dead unit"; });
    }
    const Roamer& gatherer = s.roamers[kGatherer];
    if (gatherer.state == RoamerState::kMarching)
        rule(gatherer.unit != s.roamers[kFirstRaider].unit && gatherer.unit != s.roamers[kSecondRaider].unit,
             [&] { return "the gatherer marches with a raider's unit"; });

    // The party's possessions: every payment is cut to what the party has,
    // every gain to the ceiling.
    rule(s.chips >= 0, [&] { return "chips " + std::to_string(s.chips); });
    for (int g = 0; g < kGoodsCount; ++g)
        rule(s.partyGoods[g] <= kAmountLimit, [&] { return "party goods beyond 65,000"; });
    for (int t = 0; t < kTroopTypeCount; ++t)
        rule(s.partyTroops[t] <= kAmountLimit, [&] { return "party troops beyond 65,000"; });
    for (int k = 0; k < kSecretDigitCount; ++k)
        rule(s.secretDigit(k) >= 1 && s.secretDigit(k) <= 6,
             [&] { return "secret digit " + std::to_string(s.secretDigit(k)); });
    for (const TeleportMark& mark : s.teleportMarks)
        rule(terrainAt(s, mark.x, mark.y) != 0, [&] { return "a teleport mark off the land"; });

    // The vehicle stands on land and carries the party when it drives.
    rule(s.vehicleDir >= 1 && s.vehicleDir <= 4, [&] { return "vehicleDir " + std::to_string(s.vehicleDir); });
    rule(terrainAt(s, s.vehicleX, s.vehicleY) != 0, [&] { return "the vehicle stands on impassable ground"; });
    rule(s.fuel >= 0 && s.fuel <= 200, [&] { return "fuel " + std::to_string(s.fuel); });
    rule(s.inVehicle == 0 || s.inVehicle == 1, [&] { return "inVehicle " + std::to_string(s.inVehicle); });
    if (s.inVehicle == 1)
        rule(s.vehicleX == s.partyX && s.vehicleY == s.partyY,
             [&] { return "the party drives away from the vehicle"; });

    // The story and the clock.
    rule(s.gamePhase >= GamePhase::kOpening && s.gamePhase <= GamePhase::kLastraFound,
         [&] { return "gamePhase " + numberOf(s.gamePhase); });
    rule(s.truceState <= Truce::kEnded, [&] { return "truceState " + numberOf(s.truceState); });
    rule(s.tickCount >= 0 && s.tickCount <= 15, [&] { return "tickCount " + std::to_string(s.tickCount); });
    rule(s.tickPeriod == 3, [&] { return "tickPeriod " + std::to_string(s.tickPeriod); });
    rule(s.neutralCastle < kObjectCount, [&] { return "neutralCastle " + std::to_string(s.neutralCastle); });
    // The story: every stage and mark within the values its scenes give it.
    const auto questAtMost = [&](Quest flag, int highest, const char* what) {
        rule(s.quest(flag) <= highest, [&] { return std::string(what) + " " + std::to_string(s.quest(flag)); });
    };
    const auto stageAtMost = [&](auto highest, const char* what) {
        using Stage = decltype(highest);
        rule(s.stage<Stage>() <= highest, [&] { return std::string(what) + " " + numberOf(s.stage<Stage>()); });
    };
    questAtMost(Quest::kGoodsSack, 1, "goods sack");
    questAtMost(Quest::kTeleporterSet, 1, "teleporter set");
    stageAtMost(PantraStage::kAllDone, "Pantra's stage");
    stageAtMost(PrinceTalks::kCeaseFireShown, "the prince's talks");
    stageAtMost(Rescue::kReceived, "the rescue");
    stageAtMost(Disguise::kMaskHandedOver, "disguise");
    stageAtMost(EventChain::kFinished, "event chain");
    questAtMost(Quest::kEventRounds, 3, "event rounds");
    questAtMost(Quest::kShieldDown, 1, "shield down");
    questAtMost(Quest::kLockOpened, 1, "lock opened");
    stageAtMost(DancerNotice::kShown, "dancer notice");
    for (Known mark : {Known::kCastleVisited, Known::kHired, Known::kSecondOrder, Known::kMaskHandedOver})
        rule(s.known(mark) <= 1,
             [&] { return "task mark " + numberOf(mark) + " is " + std::to_string(s.known(mark)); });
    rule(s.pantraOrder <= Order::kMask, [&] { return "pantraOrder " + numberOf(s.pantraOrder); });
    rule(s.pantraOrderDone <= Order::kMask, [&] { return "pantraOrderDone " + numberOf(s.pantraOrderDone); });
    rule(s.recruitingAllowed <= 1, [&] { return "recruitingAllowed " + std::to_string(s.recruitingAllowed); });
    const auto objectNumber = [&](int number, const char* what) {
        rule(number >= 0 && number < kObjectCount, [&] { return std::string(what) + " " + std::to_string(number); });
    };
    objectNumber(s.pantraOrderObject, "pantraOrderObject");
    objectNumber(s.cheapTown, "cheapTown");
    objectNumber(s.dearTown, "dearTown");
    objectNumber(s.dungeonValue, "dungeonValue");
    objectNumber(s.counter(Counter::kActressTown), "the actress's town");
    objectNumber(s.counter(Counter::kDancerTown), "the dancer's town");
    rule(s.crystals() >= 0, [&] { return "crystals " + std::to_string(s.crystals()); });
    rule(s.ammunition >= 0 && s.ammunition <= 600, [&] { return "ammunition " + std::to_string(s.ammunition); });
    rule(s.gunSetting >= 2 && s.gunSetting <= 10, [&] { return "gunSetting " + std::to_string(s.gunSetting); });
    rule(s.campsConquered >= 0 && s.unitsDestroyed >= 0, [&] { return "negative conquest counts"; });
    return broken;
}

// A seeded stream of the player's actions, as script lines: on the
// overworld the arrows, the command bar, the side panel and stray clicks;
// inside a scene the areas of the scene's picture in the layout table,
// stray clicks, the right button that leads out again, keys and waits.
class ClickStream {
public:

    explicit ClickStream(uint32_t seed) : random_(seed) {}

    // Every hundred actions the walk leans another way, so that the party
    // gets about the map. On a place (its name shows above the map) the
    // player often goes in.
    std::string overworldAction(bool onPlace) {
        if (actions_++ % 100 == 0) drift_ = below(4);
        if (onPlace && below(4) == 0) return clickIn(iconOf(Command::kEnter));
        return action();
    }

    // One action for the scene whose picture was read last (a box over the
    // overworld too); pictures without a layout get stray clicks only.
    std::string sceneAction(const layout::PictureLayout* picture) {
        constexpr layout::Rect kScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};
        std::vector<const layout::Area*> controls;
        if (picture)
            for (const layout::Area& area : *picture)
                if (area.use == layout::Use::Click) controls.push_back(&area);
        const int roll = below(1000);
        if (roll < 450 && !controls.empty()) return clickIn(*controls[below(static_cast<int>(controls.size()))]);
        if (roll < 530 && picture && picture->count > 0)
            return clickIn(picture->areas[below(static_cast<int>(picture->count))]);
        if (roll < 560 && !controls.empty()) {  // for the places that act while the button is held
            const layout::Rect& r = controls[below(static_cast<int>(controls.size()))]->rect;
            const int x = between(r.left, r.right);
            return "hold " + std::to_string(x) + " " + std::to_string(between(r.top, r.bottom)) + " " +
                   std::to_string(between(2, 40)) + "\n";
        }
        if (roll < 680) return clickIn(kScreen);
        if (roll < 790) return clickIn(kScreen, "rclick");
        if (roll < 800) return clickIn(kScreen, "bclick");
        if (roll < 820) return clickIn(layout::messageBox::kOk);
        if (roll < 870) {
            static const char* const kKeys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                "Enter", "Esc", "Space", "Backspace", "j", "n"};
            return std::string("key ") + kKeys[below(16)] + "\n";
        }
        if (roll < 880) return "type " + std::to_string(below(70000)) + "\n";
        return "wait " + std::to_string(below(10) == 0 ? between(2000, 6000) : between(20, 600)) + "\n";
    }

    int below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }

private:
    int between(int low, int high) { return low + below(high - low + 1); }
    // A point of the rectangle, drawn column first.
    std::string clickIn(const layout::Rect& r, const char* verb = "click") {
        const int x = between(r.left, r.right);
        return std::string(verb) + " " + std::to_string(x) + " " + std::to_string(between(r.top, r.bottom)) + "\n";
    }
    std::string clickIn(const layout::Area& area, const char* verb = "click") { return clickIn(area.rect, verb); }

    std::string action() {
        namespace frame = layout::frame;
        constexpr layout::Rect kScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};
        const int roll = below(1000);
        if (roll < 300) {  // the arrows: left, right, up, down
            switch (below(2) == 0 ? drift_ : below(4)) {
            case 0: return clickIn(frame::kArrowLeft);
            case 1: return clickIn(frame::kArrowRight);
            case 2: return clickIn(frame::kArrowUp);
            default: return clickIn(frame::kArrowDown);
            }
        }
        if (roll < 480) {  // the command bar, gaps and all
            const layout::Rect first = frame::kIcons.front().rect, last = frame::kIcons.back().rect;
            return clickIn(layout::Rect{first.left, first.top, last.right, last.bottom});
        }
        if (roll < 540) {  // the side panel, the menu button less often
            static const layout::Area* const kPanel[2][4] = {
                {&frame::kShields, &frame::kCrystals, &frame::kTasks, &frame::kOptions},
                {&frame::kStatus, &frame::kOrder, &frame::kPause, &frame::kMenu}};
            const int row = below(2);
            const int button = row == 1 && below(3) != 0 ? below(3) : below(4);
            return clickIn(*kPanel[row][button]);
        }
        if (roll < 555) return clickIn(frame::kInspect);
        if (roll < 675) return clickIn(kScreen);
        if (roll < 715) return clickIn(kScreen, "rclick");
        if (roll < 725) return clickIn(kScreen, "bclick");
        // The ways out of what the clicks open: the message box's button
        // (also the options panel's row) and the inspection panel's close.
        if (roll < 825) return clickIn(layout::messageBox::kOk);
        if (roll < 850) return clickIn(layout::inspectionBox::kClose);
        if (roll < 870) {  // a held button about the arrows
            const layout::Rect left = frame::kArrowLeft.rect, right = frame::kArrowRight.rect;
            const layout::Rect up = frame::kArrowUp.rect, down = frame::kArrowDown.rect;
            const int x = between(left.left, right.right), y = between(up.top, down.bottom);
            return "hold " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(between(2, 60)) + "\n";
        }
        if (roll < 890) return clickIn(kScreen, "move");
        if (roll < 920) {
            static const char* const kKeys[] = {"Esc", "Enter", "Space", "Backspace", "Delete",
                                                "a",   "Z",     "7",     "#0",        "#27"};
            return std::string("key ") + kKeys[below(10)] + "\n";
        }
        if (roll < 930) return "type soak" + std::to_string(below(10)) + "\n";
        // Now and then a game saved under a new name, or the first one loaded
        // back: the menu button, the band, the selector's buttons.
        namespace menu = layout::mainMenu;
        namespace files = layout::fileSelector;
        if (roll < 935)
            return clickOn(frame::kMenu) + clickOn(menu::kSaveGame) + clickOn(files::kNewName) + "type s" +
                   std::to_string(below(100)) + "\nkey Enter\nwait 100\n";
        if (roll < 940)
            return clickOn(frame::kMenu) + clickOn(menu::kLoadGame) + clickOn(files::kListRows[0]) +
                   clickOn(files::kMainButton);
        // Waits: mostly short, now and then long enough for a tick or two.
        return "wait " + std::to_string(below(4) == 0 ? between(2000, 9000) : between(20, 600)) + "\n";
    }

    std::mt19937 random_;
    int drift_ = 0;
    long actions_ = 0;
};

// How a soak game begins: a new game as it comes; the party in the vehicle
// with a full tank, as the cockpit leaves it; or well on in the story, next
// to a place that opens a scene: the goods sack and the teleporter set
// owned, hired by Pantra, recruiting open, chips, goods, troops, crystals
// and the disguise.
enum class SoakStart { NewGame, Driving, Equipped };

struct SoakResult {
    std::vector<std::string> firstBroken;  // empty when every look found all rules kept
    std::string brokenWhere;
    std::string hang;  // the watchdog's finding
    long looks = 0;
    int overworldEnds = 0;  // quits, defeats and victories inside the stream, played on with a new game
    std::set<std::string> picturesSeen;
};

// A scene that random clicks and the right button cannot leave in this much
// virtual time hangs.
constexpr uint32_t kHangLimitMs = 20 * 60 * 1000;
constexpr uint32_t kKeysUnreadMs = 3000;

// A hang that neither reads the input nor lets time pass stops the soak for
// good, out of the watchdog's reach: a thread ends the run after a minute
// without a beat, naming the seed and the scene.
class StallGuard {
public:
    StallGuard() : thread_([this] { watch(); }) {}
    ~StallGuard() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }
    void where(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        where_ = text;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        uint64_t seen = beats_.load();
        while (!wake_.wait_for(lock, std::chrono::seconds(60), [&] { return stop_; })) {
            if (beats_.load() == seen) {
                std::fprintf(stderr, "soak stalled for a minute without reading the input: %s\n", where_.c_str());
                std::_Exit(1);
            }
            seen = beats_.load();
        }
    }

    std::atomic<uint64_t> beats_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::string where_;
    std::thread thread_;  // last: starts when the rest is ready
};

// Places that open a scene: entered with the command bar on their cell, or
// walked into from the next cell.
bool enteredPlace(int kind) {
    return (kind >= Kind::kTownFirst && kind <= Kind::kTownLast) || kind == Kind::kCastle ||
           kind == Kind::kPantraCastle || kind == Kind::kConqueredCamp || kind == Kind::kGoodsDepot ||
           kind == Kind::kGoodsDepotB || kind == Kind::kDungeon || kind == Kind::kDigitPlace;
}
bool walkedIntoPlace(int kind) {
    return kind == Kind::kPerson || kind == Kind::kTalkingGang || kind == Kind::kFightingGang ||
           kind == Kind::kEnemyCamp || kind == Kind::kShieldGenerator || kind == Kind::kSalanCastle ||
           kind == Kind::kSalanOwnCastle;
}

void placeParty(GameState& s, int x, int y) {
    s.partyX = static_cast<int16_t>(x);
    s.partyY = static_cast<int16_t>(y);
    s.viewX = static_cast<int16_t>(x - s.viewPartyCol);
    s.viewY = static_cast<int16_t>(y - s.viewPartyRow);
    s.partyCellKey = static_cast<uint16_t>(cellKey(x, y));
    s.objectMap[cellIndex(x, y)] |= kExploredBit;
}

void equipParty(GameState& s, ClickStream& stream) {
    s.quest(Quest::kGoodsSack) = 1;
    s.quest(Quest::kTeleporterSet) = 1;
    s.setStage(PantraStage::kHired);
    s.setStage(Disguise::kMaskHandedOver);
    s.known(Known::kHired) = 1;
    s.gamePhase = GamePhase::kFirstOrder;
    s.recruitingAllowed = 1;
    s.chips = 30000;
    s.crystals() = 3;
    for (uint16_t& goods : s.partyGoods) goods = 400;
    const uint16_t troops[] = {120, 90, 80, 60, 40};
    std::copy(std::begin(troops), std::end(troops), s.partyTroops.begin());

    // A kind first, then a place of that kind: the one Pantra castle comes
    // up as often as the many towns.
    std::map<int, std::vector<int>> places;
    for (int n = 1; n < kObjectCount; ++n) {
        const WorldObject& o = s.objectTable[n];
        if ((enteredPlace(o.kind) || walkedIntoPlace(o.kind)) && o.cellKey < kMapCells) places[o.kind].push_back(n);
    }
    if (places.empty()) return;
    const std::vector<int>& ofKind = std::next(places.begin(), stream.below(static_cast<int>(places.size())))->second;
    const int placeNumber = ofKind[stream.below(static_cast<int>(ofKind.size()))];
    const WorldObject& place = s.objectTable[placeNumber];

    // Where the story stands: just hired; the first order open, naming the
    // town the party stands in, when it does (its house opens); or the
    // first order done and the second given (the castles open).
    switch (stream.below(3)) {
    case 1:
        if (place.kind >= Kind::kTownFirst && place.kind <= Kind::kTownLast) {
            s.pantraOrder = Order::kFindLastra;
            s.pantraOrderObject = static_cast<int16_t>(placeNumber);
        }
        break;
    case 2:
        s.setStage(PantraStage::kLetter);
        s.pantraOrder = Order::kLetter;
        s.known(Known::kSecondOrder) = 1;
        break;
    default: break;
    }

    const Cell cell = keyToCell(place.cellKey);
    if (enteredPlace(place.kind)) return placeParty(s, cell.x, cell.y);
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        const int x = cell.x + dx, y = cell.y + dy;
        if (terrainAt(s, x, y) != 0 && (s.objectMap[cellIndex(x, y)] & kOverlayBits) == 0)
            return placeParty(s, x, y);
    }
}

class SoakFixture : public BasicGameFixture<WatchedPlatform> {
protected:
    static constexpr long kShortActions = 4000;

    // A new game on the default world, then the stream, action by action,
    // each drawn for the scene on the screen when the game next reads the
    // input.
    SoakResult soak(uint32_t seed, SoakStart start = SoakStart::NewGame, long actions = kShortActions,
                    uint32_t hangLimitMs = kHangLimitMs) {
        std::filesystem::remove_all(savesDir());
        std::filesystem::create_directories(savesDir());
        rebuild(FROSTMARK_DATA_DIR, false);
        game().random.seed(seed);
        initMouse(game());
        ClickStream stream(seed);
        const auto newGame = [&] {
            game().worldFileName = "EIS.WLD";
            EXPECT_TRUE(startNewGame(game()));
            GameState& state = game().state;
            if (start == SoakStart::Driving) {
                state.inVehicle = 1;
                state.fuel = 200;
                state.viewX = static_cast<int16_t>(state.vehicleX - state.viewPartyCol);
                state.viewY = static_cast<int16_t>(state.vehicleY - state.viewPartyRow);
            }
            if (start == SoakStart::Equipped) equipParty(state, stream);
        };
        newGame();
        frameBars_.clear();
        noteFrame();

        SoakResult result;
        long given = 0;
        const auto look = [&](const char* when) {
            ++result.looks;
            if (!result.firstBroken.empty()) return;
            result.firstBroken = brokenRules(game().state);
            if (!result.firstBroken.empty())
                result.brokenWhere = std::string(when) + " after action " + std::to_string(given) + " at " +
                                     std::to_string(platform().now()) + " ms in " + sceneName();
        };
        uint32_t lastOverworld = platform().now();
        StallGuard stall;
        std::string stallPicture = "-";
        const auto watchdog = [&] {
            stall.beat();
            if (platform().lastPicture != stallPicture) {
                stallPicture = platform().lastPicture;
                stall.where("seed " + std::to_string(seed) + ", last picture " + stallPicture);
            }
            if (platform().now() - lastOverworld <= hangLimitMs) return;
            throw SoakHang{"seed " + std::to_string(seed) + ": no way out of " + sceneName() + " in " +
                           std::to_string(hangLimitMs / 1000) + " s, after action " + std::to_string(given)};
        };
        // The game changes its tables only after a click or in an overworld
        // pass, which begins after the pass before has waited out its time;
        // a scene waiting for a click reads the mouse every millisecond.
        uint32_t lastRead = 0;
        long readsSinceLook = 0;
        uint32_t loadedAt = 0, lasts = 0;
        const bool trace = std::getenv("FROSTMARK_SOAK_TRACE") != nullptr;
        platform().afterDelay = watchdog;
        platform().beforeRead = [&] {
            const uint32_t now = platform().now();
            const bool overworld = onOverworld();
            if (overworld) lastOverworld = now;
            watchdog();
            if (now - lastRead > 1 || ++readsSinceLook >= 32) {
                look("before a read");
                readsSinceLook = 0;
            }
            lastRead = now;
            // The next action once this one is played out, or once its keys
            // have gone unread for a while.
            if (!platform().scriptUsedUp() && now - loadedAt <= lasts) return;
            if (given++ == actions) throw QuitRequested{};
            const layout::PictureLayout* picture = layout::findPictureLayout(platform().lastPicture.c_str());
            const bool box = picture && picture->origin.x + picture->origin.y != 0;
            const std::string next = !overworld ? stream.sceneAction(picture)
                                     : box && stream.below(3) == 0 ? stream.sceneAction(picture)
                                                                    : stream.overworldAction(onPlace());
            if (trace) std::cerr << (overworld ? "overworld, " : "scene, ") << platform().lastPicture << ": " << next;
            loadedAt = now;
            lasts = waitedMs(next) + kKeysUnreadMs;
            // The script never ends by itself: the soak ends it.
            platform().loadScript(next + "wait 3600000\n");
        };

        try {
            // A quit from the in-game menu, a defeat or the victory ends the
            // game; the player starts a new one.
            for (;;) {
                runOverworld(game());
                ++result.overworldEnds;
                look("after the game");
                newGame();
            }
        } catch (const QuitRequested&) {
        } catch (const SoakHang& hang) {
            result.hang = hang.what;
        }
        look("at the end");
        platform().beforeRead = nullptr;
        platform().afterDelay = nullptr;
        result.picturesSeen = platform().picturesSeen;
        return result;
    }

private:
    struct SoakHang {
        std::string what;
    };
    std::vector<std::array<std::vector<uint8_t>, 2>> frameBars_;

    // The overworld is on the screen when its command bar shows as one of
    // the frame pictures has it (a scene may keep its own picture in the
    // frame page). The drawn arrow may cover one half of the bar.
    static constexpr layout::Rect kBar{layout::frame::kIcons.front().rect.left, layout::frame::kIcons.front().rect.top,
                                       layout::frame::kIcons.back().rect.right,
                                       layout::frame::kIcons.back().rect.bottom};
    static std::array<std::vector<uint8_t>, 2> barHalves(const uint8_t* page) {
        std::array<std::vector<uint8_t>, 2> halves;
        const int middle = kBar.centreX();
        for (int y = kBar.top; y <= kBar.bottom; ++y) {
            const uint8_t* row = page + y * kScreenWidth;
            halves[0].insert(halves[0].end(), row + kBar.left, row + middle);
            halves[1].insert(halves[1].end(), row + middle, row + kBar.right + 1);
        }
        return halves;
    }
    // Called whenever the frame page holds a frame picture.
    void noteFrame() {
        const auto bar = barHalves(game().page(kFramePage));
        if (std::find(frameBars_.begin(), frameBars_.end(), bar) == frameBars_.end()) frameBars_.push_back(bar);
    }
    bool onOverworld() {
        const std::string& picture = platform().lastPicture;
        if (picture == layout::frame::kPicture.file || picture == layout::frame::kAlarmPicture.file) noteFrame();
        const auto screen = barHalves(platform().screen());
        for (const auto& bar : frameBars_)
            if (screen[0] == bar[0] || screen[1] == bar[1]) return true;
        return false;
    }
    bool onPlace() {
        const GameState& s = game().state;
        for (int n = 1; n < kObjectCount; ++n)
            if (s.objectTable[n].kind != 0 && s.objectTable[n].cellKey == s.partyCellKey) return true;
        return false;
    }
    std::string sceneName() {
        return onOverworld() ? "the overworld (last picture " + platform().lastPicture + ")"
                             : "the scene of " + platform().lastPicture;
    }
    static uint32_t waitedMs(const std::string& actions) {
        std::istringstream lines(actions);
        std::string verb;
        uint32_t total = 0;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            uint32_t ms = 0;
            if (words >> verb && verb == "wait" && words >> ms) total += ms;
        }
        return total;
    }
};

void expectAllRulesKept(const SoakResult& result, uint32_t seed) {
    std::string broken;
    for (const std::string& line : result.firstBroken) broken += "\n  " + line;
    EXPECT_TRUE(result.firstBroken.empty()) << "seed " << seed << ", " << result.brokenWhere << ":" << broken;
    EXPECT_TRUE(result.hang.empty()) << result.hang;
    EXPECT_GT(result.looks, 1000);
}

class SoakTest : public SoakFixture, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SoakTest, EveryRuleOfTheTablesHoldsThroughoutAStreamOfRandomClicks) {
    expectAllRulesKept(soak(GetParam()), GetParam());
}

TEST_P(SoakTest, EveryRuleHoldsWhileThePartyDrivesTheVehicle) {
    expectAllRulesKept(soak(GetParam(), SoakStart::Driving), GetParam());
}

TEST_P(SoakTest, EveryRuleHoldsInTheScenesOfAPartyWellOnInTheStory) {
    expectAllRulesKept(soak(GetParam(), SoakStart::Equipped), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Soak, SoakTest, ::testing::Values(1u, 7u, 1994u, 40213u, 65521u));

// The same seed and the same clicks give the same game, to the byte and the
// pixel, however many scenes the stream went through.
TEST_F(SoakFixture, TheSameStreamPlaysTheSameGameTwice) {
    soak(1994, SoakStart::Equipped);
    const std::vector<uint8_t> first = encodeSavedGame(game().state);
    const std::vector<uint8_t> firstScreen(platform().screen(), platform().screen() + kPageSize);
    const uint32_t firstEnd = platform().now();

    soak(1994, SoakStart::Equipped);
    EXPECT_EQ(encodeSavedGame(game().state), first);
    EXPECT_EQ(std::vector<uint8_t>(platform().screen(), platform().screen() + kPageSize), firstScreen);
    EXPECT_EQ(platform().now(), firstEnd);
}

// A soak that never left the overworld would pass for nothing: a few
// games well on in the story reach the scenes of every part of the game.
TEST_F(SoakFixture, RandomPlayReachesTheScenes) {
    std::set<std::string> seen;
    for (uint32_t seed : {3u, 11u, 12345u}) {
        const SoakResult result = soak(seed, SoakStart::Equipped);
        seen.insert(result.picturesSeen.begin(), result.picturesSeen.end());
    }
    std::string all;
    for (const std::string& picture : seen) all += " " + picture;
    const std::vector<std::pair<const char*, std::vector<const char*>>> kScenes = {
        {"a town", {layout::townSquare::kPicture.file}},
        {"a battle", {layout::battleScreen::kAttackedCastle.file, layout::battleScreen::kSalanCastle.file, layout::battleScreen::kCastle.file, layout::battleScreen::kCamp.file, layout::battleScreen::kOpenField.file}},
        {"a shop or a recruiting office", {layout::shop::kPicture.file, layout::recruiting::kPicture.file}},
        {"the goods sack", {layout::goodsSack::kPicture.file, layout::goodsSack::kLoot.file}},
        {"the troop list", {layout::troopList::kPicture.file, layout::troopList::kGang.file}},
        {"the status page", {layout::statusPage::kPicture.file}},
        {"the task list", {layout::taskList::kPicture.file}},
        {"the map overview", {layout::mapOverview::kPicture.file}},
        {"a saved game", {layout::fileSelector::kPicture.file}},
    };
    for (const auto& [scene, pictures] : kScenes) {
        const bool reached = std::any_of(pictures.begin(), pictures.end(),
                                         [&](const char* picture) { return seen.count(picture) != 0; });
        EXPECT_TRUE(reached) << scene << " was never reached; pictures seen:" << all;
    }
}

// A scene kept longer than the watchdog allows is reported with the seed
// and the scene's picture, and ends the soak.
TEST_F(SoakFixture, TheWatchdogNamesTheSeedAndTheSceneThatKeepsThePlayer) {
    const SoakResult result = soak(7, SoakStart::Equipped, kShortActions, 3000);
    EXPECT_NE(result.hang.find("seed 7: no way out of the scene of "), std::string::npos) << result.hang;
    EXPECT_NE(result.hang.find(".MCP in 3 s"), std::string::npos) << result.hang;
}

// The long soak: FROSTMARK_SOAK_SECONDS=600 plays one seed after the other
// (from FROSTMARK_SOAK_SEED, default 1), each start in turn, until the time
// is up, and names the first seed that breaks a rule or hangs.
TEST_F(SoakFixture, LongSoakForAsLongAsAsked) {
    const char* seconds = std::getenv("FROSTMARK_SOAK_SECONDS");
    if (!seconds) GTEST_SKIP() << "set FROSTMARK_SOAK_SECONDS to run the long soak";
    const char* first = std::getenv("FROSTMARK_SOAK_SEED");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::atol(seconds));
    std::set<std::string> pictures;
    long soaks = 0;
    for (uint32_t seed = first ? static_cast<uint32_t>(std::atol(first)) : 1u;
         std::chrono::steady_clock::now() < until; ++seed) {
        const SoakStart start = std::array{SoakStart::NewGame, SoakStart::Driving, SoakStart::Equipped}[seed % 3];
        const SoakResult result = soak(seed, start, 5 * kShortActions);
        pictures.insert(result.picturesSeen.begin(), result.picturesSeen.end());
        ++soaks;
        expectAllRulesKept(result, seed);
        if (HasFailure()) break;
    }
    std::string seen;
    for (const std::string& picture : pictures) seen += " " + picture;
    std::cout << soaks << " soaks; pictures seen:" << seen << "\n";
}

}  // namespace
