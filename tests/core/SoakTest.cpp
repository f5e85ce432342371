// Random-click soak of the overworld on the default world: a long, seeded
// stream of clicks on the arrows, the command bar, the side panel and the
// corner, stray clicks anywhere, right clicks, held buttons, key presses and
// waits that let the world clock march the Salan. Whatever scenes the clicks
// open are played too. Whenever the game waits for the mouse, its tables
// must hold what the rules of the game guarantee at any moment; after each
// chunk of the stream they are checked once more.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Overworld.h"
#include "core/StartMenu.h"
#include "core/World.h"
#include "core/WorldFiles.h"
#include "screen/Input.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

namespace {

constexpr uint8_t kExploredBit = 0x80;
constexpr uint8_t kOverlayBits = 0x7F;
constexpr int kSalanCellTile = 30;
constexpr int kCampCellTile = 31;

// The headless backend with a look at the game before every read of the
// mouse: that is where the game waits, between one action and the next.
class WatchedPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    std::function<void()> beforeRead;

    MouseReading readMouse() override {
        if (beforeRead) beforeRead();
        return HeadlessPlatform::readMouse();
    }
    LeftPressReading readLeftPress() override {
        if (beforeRead) beforeRead();
        return HeadlessPlatform::readLeftPress();
    }
};

bool knownKind(int kind) {
    return kind == 0 || (kind >= 1 && kind <= 9) || kind == 30 || kind == 40 || kind == 41 || kind == 50 ||
           kind == 51 || kind == 60 || kind == 70 || kind == 80 || kind == 90 || kind == 91 || kind == 92 ||
           kind == 100 || (kind >= 150 && kind <= 156);
}

bool roamerStateKnown(int value) { return (value >= 0 && value <= 4) || value == 50 || value == 90 || value == 99; }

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
    const int16_t roamerNumbers[] = {s.raiderA,       s.raiderATarget, s.raiderB,
                                     s.raiderBTarget, s.raiderC,       s.raiderCTarget};
    for (int16_t number : roamerNumbers)
        rule(number >= 0 && number < kObjectCount, [&] { return "roamer object " + std::to_string(number); });
    for (int16_t state : {s.raiderAState, s.raiderBState, s.raiderCState})
        rule(roamerStateKnown(state), [&] { return "roamer state " + std::to_string(state); });
    if (s.raiderAState == 0) rule(isLiveSalanUnit(s, s.raiderA), [&] { return "roamer A marches with a dead unit"; });
    if (s.raiderBState == 0) rule(isLiveSalanUnit(s, s.raiderB), [&] { return "roamer B marches with a dead unit"; });
    if (s.raiderCState == 0) {
        rule(isLiveSalanUnit(s, s.raiderC), [&] { return "roamer C marches with a dead unit"; });
        rule(s.raiderC != s.raiderA && s.raiderC != s.raiderB,
             [&] { return "roamer C marches with roamer A's or B's unit"; });
    }

    // The party's possessions: every payment is cut to what the party has,
    // every gain to the ceiling.
    rule(s.chips >= 0, [&] { return "chips " + std::to_string(s.chips); });
    for (int g = 0; g < kGoodsCount; ++g)
        rule(s.partyGoods[g] <= kAmountLimit, [&] { return "party goods beyond 65,000"; });
    for (int t = 0; t < kTroopTypeCount; ++t)
        rule(s.partyTroops[t] <= kAmountLimit, [&] { return "party troops beyond 65,000"; });
    for (int digit = Quest::kFirstDigit; digit < Quest::kFirstDigit + 3; ++digit)
        rule(s.questFlags[digit] >= 1 && s.questFlags[digit] <= 6,
             [&] { return "secret digit " + std::to_string(s.questFlags[digit]); });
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
    rule(s.gamePhase >= 1 && s.gamePhase <= 3, [&] { return "gamePhase " + std::to_string(s.gamePhase); });
    rule(s.truceState <= 2, [&] { return "truceState " + std::to_string(s.truceState); });
    rule(s.tickCount >= 0 && s.tickCount <= 15, [&] { return "tickCount " + std::to_string(s.tickCount); });
    rule(s.tickPeriod == 3, [&] { return "tickPeriod " + std::to_string(s.tickPeriod); });
    rule(s.neutralCastle < kObjectCount, [&] { return "neutralCastle " + std::to_string(s.neutralCastle); });
    return broken;
}

// A seeded stream of the player's actions, as script lines.
class ClickStream {
public:
    explicit ClickStream(uint32_t seed) : random_(seed) {}

    // Each chunk leans one way, so that the party gets about the map.
    std::string chunk(int actions) {
        drift_ = below(4);
        std::ostringstream out;
        for (int i = 0; i < actions; ++i) out << action();
        return out.str();
    }

private:
    int below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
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
};

struct SoakResult {
    std::vector<std::string> firstBroken;  // empty when every look found all rules kept
    std::string brokenWhere;
    long looks = 0;
    int overworldEnds = 0;  // quits and defeats inside the stream, played on
};

class SoakFixture : public BasicGameFixture<WatchedPlatform> {
protected:
    static constexpr int kChunks = 40;
    static constexpr int kActionsPerChunk = 100;

    // A new game on the default world, then the stream, chunk by chunk;
    // driving, the party starts in the vehicle with a full tank, as the
    // cockpit leaves it.
    SoakResult soak(uint32_t seed, bool driving = false) {
        std::filesystem::remove_all(savesDir());
        std::filesystem::create_directories(savesDir());
        rebuild(FROSTMARK_DATA_DIR, false);
        game().random.seed(seed);
        initMouse(game());
        game().worldFileName = "EIS.WLD";
        EXPECT_TRUE(startNewGame(game()));
        if (driving) {
            GameState& state = game().state;
            state.inVehicle = 1;
            state.fuel = 200;
            state.viewX = static_cast<int16_t>(state.vehicleX - state.viewPartyCol);
            state.viewY = static_cast<int16_t>(state.vehicleY - state.viewPartyRow);
        }

        SoakResult result;
        int chunkNumber = 0;
        const auto look = [&](const char* when) {
            ++result.looks;
            if (!result.firstBroken.empty()) return;
            result.firstBroken = brokenRules(game().state);
            if (!result.firstBroken.empty())
                result.brokenWhere = std::string(when) + " in chunk " + std::to_string(chunkNumber) + " at " +
                                     std::to_string(platform().now()) + " ms";
        };
        // The game changes its tables only after a click or in an overworld
        // pass, which begins after the pass before has waited out its time;
        // a scene waiting for a click reads the mouse every millisecond.
        uint32_t lastRead = 0;
        long readsSinceLook = 0;
        platform().beforeRead = [&] {
            const uint32_t now = platform().now();
            if (now - lastRead > 1 || ++readsSinceLook >= 32) {
                look("before a read");
                readsSinceLook = 0;
            }
            lastRead = now;
        };

        ClickStream stream(seed);
        for (chunkNumber = 0; chunkNumber < kChunks; ++chunkNumber) {
            script(stream.chunk(kActionsPerChunk));
            try {
                // A quit from the in-game menu (or a defeat) ends the overworld
                // before the chunk does; play on with the rest of the chunk.
                for (;;) {
                    runOverworld(game());
                    ++result.overworldEnds;
                }
            } catch (const QuitRequested&) {
            }
            look("after the chunk");
        }
        platform().beforeRead = nullptr;
        return result;
    }
};

class SoakTest : public SoakFixture, public ::testing::WithParamInterface<uint32_t> {};

void expectAllRulesKept(const SoakResult& result, uint32_t seed) {
    std::string broken;
    for (const std::string& line : result.firstBroken) broken += "\n  " + line;
    EXPECT_TRUE(result.firstBroken.empty()) << "seed " << seed << ", " << result.brokenWhere << ":" << broken;
    EXPECT_GT(result.looks, 1000);
}

TEST_P(SoakTest, EveryRuleOfTheTablesHoldsThroughoutAStreamOfRandomClicks) {
    expectAllRulesKept(soak(GetParam()), GetParam());
}

TEST_P(SoakTest, EveryRuleHoldsWhileThePartyDrivesTheVehicle) {
    const SoakResult result = soak(GetParam(), true);
    expectAllRulesKept(result, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Soak, SoakTest, ::testing::Values(1u, 7u, 1994u, 40213u, 65521u));

// The same seed and the same clicks give the same game, to the byte and the
// pixel, however many scenes the stream went through.
TEST_F(SoakFixture, TheSameStreamPlaysTheSameGameTwice) {
    soak(1994);
    const std::vector<uint8_t> first = encodeSavedGame(game().state);
    const std::vector<uint8_t> firstScreen(platform().screen(), platform().screen() + kPageSize);
    const uint32_t firstEnd = platform().now();

    soak(1994);
    EXPECT_EQ(encodeSavedGame(game().state), first);
    EXPECT_EQ(std::vector<uint8_t>(platform().screen(), platform().screen() + kPageSize), firstScreen);
    EXPECT_EQ(platform().now(), firstEnd);
}

}  // namespace
