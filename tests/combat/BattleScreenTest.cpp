// What the battle screen shows: each unit's figure from its side's row of
// the sprite sheet in its cell, the other side drawn first, and the panels
// copied from the sheet; and which rows each kind of battle draws from.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "scenes/combat/Encounter.h"
#include "scenes/combat/FieldBattle.h"
#include "core/HandWorld.h"
#include "screen/Pages.h"
#include "screen/layout/CombatLayout.h"
#include "support/SceneDriver.h"
#include "support/ClickShotPlatform.h"
#include "support/SceneFixture.h"

namespace {

constexpr uint8_t kBackground = 7;

// A sheet whose figure rows 1, 17, 33 and 49 are 13 rows of their own colour
// (100 + the row) left of the talk panel, with colour 0 around them.
uint8_t figureRowColour(int x, int y) {
    if (x >= 127) return 0;
    for (const int row : {1, 17, 33, 49})
        if (y >= row && y < row + 13) return static_cast<uint8_t>(100 + row);
    return 0;
}

class BattleScreenTest : public SceneFixture {
protected:
    uint8_t* page(int n) { return game().page(n); }
    uint8_t at(int n, int x, int y) { return page(n)[y * kScreenWidth + x]; }
};

// Class v of a row lies 13 x 13 at (16 v + 1, row) of the sheet; column c,
// row r of the field at (64 + 16 c, 16 r) of the screen; colour 0 of the
// figure lets the background through; the own side is drawn over the other.
TEST_F(BattleScreenTest, EachUnitIsItsFigureInItsCell) {
    std::fill(page(kFramePage), page(kFramePage) + kPageSize, kBackground);
    std::fill(page(kTerrainPage), page(kTerrainPage) + kPageSize, 0);
    for (const int row : {kPartyFigures, kEnemyFigures})
        for (int unitClass = 1; unitClass <= 6; ++unitClass)
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < 13; ++x)
                    page(kTerrainPage)[(row + y) * kScreenWidth + 16 * unitClass + 1 + x] =
                        x == 0 && y == 0 ? 0 : static_cast<uint8_t>(10 * row + unitClass);
    Battle battle;
    battle.own[0][0] = 2;
    battle.enemy[11][9] = 5;
    battle.enemy[5][5] = 6;
    battle.own[5][5] = 1;
    drawBattlefield(game(), battle);
    const uint8_t* screen = page(kScreenPage);
    const auto shown = [&](int x, int y) { return screen[y * kScreenWidth + x]; };
    EXPECT_EQ(shown(64, 0), kBackground);  // the figure's transparent corner
    EXPECT_EQ(shown(65, 0), 10 * kPartyFigures + 2);
    EXPECT_EQ(shown(76, 12), 10 * kPartyFigures + 2);
    EXPECT_EQ(shown(77, 12), kBackground);
    EXPECT_EQ(shown(76, 13), kBackground);
    EXPECT_EQ(shown(241, 144), 10 * kEnemyFigures + 5);
    EXPECT_EQ(shown(252, 156), 10 * kEnemyFigures + 5);
    EXPECT_EQ(shown(239, 150), kBackground);
    EXPECT_EQ(shown(145, 81), 10 * kPartyFigures + 1);  // own over the other side
    EXPECT_EQ(battle.ownCount, 2);
    EXPECT_EQ(battle.enemyCount, 2);
}

// Icons 1..8 (33 x 15 from (0, 64 + 16 (n - 1))) are pasted transparently at
// (257, 58); the menu (93 x 136 from (33, 64)) goes to (78, 32) and the talk
// panel (193 x 200 from (127, 0)) to (63, 0); other numbers draw nothing.
TEST_F(BattleScreenTest, EachPanelComesFromItsPlaceOnTheSheet) {
    const auto sheet = [](int x, int y) { return static_cast<uint8_t>(1 + (x + 3 * y) % 250); };
    struct Case {
        int kind;
        int sourceX, sourceY, width, height, targetX, targetY;
    };
    const Case cases[] = {
        {1, 0, 64, 33, 15, 257, 58},  {8, 0, 176, 33, 15, 257, 58},   {9, 33, 64, 93, 136, 78, 32},
        {10, 127, 0, 193, 200, 63, 0}, {0, 0, 0, 0, 0, 0, 0},          {11, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) page(kTerrainPage)[y * kScreenWidth + x] = sheet(x, y);
        page(kTerrainPage)[(c.sourceY + 1) * kScreenWidth + c.sourceX + 1] = 0;  // a transparent pixel
        std::fill(page(kScreenPage), page(kScreenPage) + kPageSize, 0xFF);
        drawBattlePanel(game(), c.kind, kTerrainPage, kScreenPage);
        int changed = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) changed += at(kScreenPage, x, y) != 0xFF;
        SCOPED_TRACE(c.kind);
        if (c.width == 0) {
            EXPECT_EQ(changed, 0);
            continue;
        }
        const bool icon = c.kind <= 8;
        EXPECT_EQ(changed, c.width * c.height - (icon ? 1 : 0));
        EXPECT_EQ(at(kScreenPage, c.targetX, c.targetY), sheet(c.sourceX, c.sourceY));
        EXPECT_EQ(at(kScreenPage, c.targetX + c.width - 1, c.targetY + c.height - 1),
                  sheet(c.sourceX + c.width - 1, c.sourceY + c.height - 1));
        EXPECT_EQ(at(kScreenPage, c.targetX + 1, c.targetY + 1), icon ? 0xFF : 0);
    }
}

// The headless backend that notes the colours the battle field showed in
// its cells at each pause.
class FieldWatchingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    void delayMs(int ms) override {
        namespace screen = layout::battleScreen;
        for (int c = 0; c < kFieldColumns; ++c)
            for (int r = 0; r < kFieldRows; ++r) {
                const int x = screen::kFieldOrigin.x + screen::kCellSize * c + 6;
                const int y = screen::kFieldOrigin.y + screen::kCellSize * r + 6;
                fieldColours[this->screen()[y * kScreenWidth + x]] = true;
            }
        HeadlessPlatform::delayMs(ms);
    }
    std::array<bool, 256> fieldColours{};  // at the middle of each cell's figure
};

// The party's figures come from row 1 and the other side's from row 17, or
// from row 49 at the neutral castle; when a Salan unit attacks a castle the
// attackers are drawn from row 33 and the castle's men from row 49.
using BattleRowsTest = BasicSceneFixture<FieldWatchingPlatform>;

TEST_F(BattleRowsTest, EachKindOfBattleDrawsItsFiguresFromItsRows) {
    struct Case {
        const char* what;
        int attacker;
        bool neutral;
        std::set<uint8_t> rows;
    };
    const Case cases[] = {
        {"the party at a camp", 0, false, {101, 117}},
        {"the party at the neutral castle", 0, true, {101, 149}},
        {"a Salan unit at a castle", 30, false, {133, 149}},
        {"a Salan unit of the first record at a castle", 1, false, {133, 149}},
    };
    writePicture(layout::battleSheet::kFirstSheet.file, figureRowColour);
    writePicture(layout::battleSheet::kNeutralCastleSheet.file, figureRowColour);
    writePlainPicture(layout::battleOutcome::kPicture.file, 0);  // the outcome's picture replaces the sheet
    const std::string click = clickAnywhere();
    for (const Case& c : cases) {
        GameState& state = game().state;
        state = GameState{};
        fillLand(state, 1, 1, 99, 99);
        state.partyX = state.partyY = 50;
        state.partyCellKey = static_cast<uint16_t>(cellKey(50, 50));
        state.currentObject = 20;
        if (c.attacker == 0) {
            placeObject(state, 20, c.neutral ? Kind::kCastle : Kind::kEnemyCamp, 50, 50, 31, "ZIEL").troops[4] = 3;
            state.partyTroops[kWorkerType] = 1;  // beaten, so that no liberation follows
            state.neutralCastle = c.neutral ? 20 : 0;
        } else {
            placeObject(state, 20, Kind::kCastle, 61, 60, 22, "WALL").troops[4] = 3;
            placeObject(state, c.attacker, Kind::kSalanUnit, 60, 60, 30, "HORDE").value = 1;
        }
        game().random.seed(4);
        platform().fieldColours = {};
        const std::string opening = c.attacker == 0 ? clickOn(layout::battleScreen::kFight) : click;
        playScene(platform(), opening + "wait 100000\n" + click, [&] { runEncounter(game(), c.attacker); });
        std::set<uint8_t> rows;
        for (int colour = 101; colour <= 149; ++colour)
            if (platform().fieldColours[colour]) rows.insert(static_cast<uint8_t>(colour));
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

// The taunts are typed on the talk panel, copied from the sheet to
// (63, 0); in the battle the negotiation's icon 4 is pasted into the
// panel's slot first, so that it shows at (193, 58).
using TalkPanelTest = BasicSceneFixture<ClickShotPlatform>;

TEST_F(TalkPanelTest, TauntsAreTypedOnTheTalkPanelWithTheNegotiationsIcon) {
    writePicture(layout::battleSheet::kFirstSheet.file, [](int x, int y) -> uint8_t {
        if (x >= 127) return 77;                       // the talk panel
        if (x < 33 && y >= 112 && y < 127) return 88;  // icon 4
        return 0;
    });
    writePlainPicture(layout::battleScreen::kOpenField.file, 5);
    GameState& state = game().state;
    fillLand(state, 1, 1, 99, 99);
    state.partyX = state.partyY = 50;
    state.partyCellKey = static_cast<uint16_t>(cellKey(50, 50));
    state.currentObject = 20;
    placeObject(state, 20, Kind::kSalanUnit, 50, 50, 30, "HORDE").value = 40;
    state.partyTroops[4] = 60;
    namespace screen = layout::battleScreen;
    const std::string click = clickOn(layout::offer::kRefuse);  // beside the menu
    for (const bool inBattle : {false, true}) {
        platform().screensAtClicks.clear();
        platform().loadScript(inBattle ? clickOn(screen::kFight) + click + clickOn(screen::kTalkInBattle) + click
                                       : clickOn(screen::kTalk) + click);
        EXPECT_THROW(runEncounter(game(), 0), QuitRequested);  // at the menu after the taunt
        ASSERT_FALSE(platform().screensAtClicks.empty());
        const Page& atTheTaunt = platform().screensAtClicks.back();
        const auto shown = [&](int x, int y) { return atTheTaunt[y * kScreenWidth + x]; };
        EXPECT_EQ(shown(63, 0), 77) << inBattle;
        EXPECT_EQ(shown(255, 199), 77) << inBattle;
        EXPECT_EQ(shown(62, 0), 5) << inBattle;
        EXPECT_EQ(shown(193, 58), inBattle ? 88 : 77);
        EXPECT_EQ(shown(225, 72), inBattle ? 88 : 77);
    }
}

// The menus and the halt on the screen as the player clicks them: the menu
// block of the sheet at (78, 32) before the battle and again when a click
// stops it; at the halt the panel with icon 2 in its slot and both lines
// typed over it.
TEST_F(TalkPanelTest, TheMenusAndTheHaltAreCopiedFromTheSheetBeforeTheirClicks) {
    constexpr uint8_t kPanel = 77, kHaltIcon = 66, kMenu = 55, kField = 5;
    writePicture(layout::battleSheet::kFirstSheet.file, [](int x, int y) -> uint8_t {
        if (x >= 127) return kPanel;
        if (x < 33 && y >= 80 && y < 95) return kHaltIcon;  // icon 2
        if (x >= 33 && x < 126 && y >= 64) return kMenu;
        return 0;
    });
    writePlainPicture(layout::battleScreen::kCamp.file, kField);
    GameState& state = game().state;
    fillLand(state, 1, 1, 99, 99);
    state.partyX = state.partyY = 50;
    state.partyCellKey = static_cast<uint16_t>(cellKey(50, 50));
    state.currentObject = 20;
    namespace screen = layout::battleScreen;
    const auto menuShown = [](const Page& page) {
        const auto at = [&](int x, int y) { return page[y * kScreenWidth + x]; };
        return at(78, 32) == kMenu && at(170, 167) == kMenu && at(77, 32) != kMenu && at(78, 31) != kMenu &&
               at(171, 100) != kMenu && at(100, 168) != kMenu;
    };

    // Before the battle, and in it once a click has stopped it.
    placeObject(state, 20, Kind::kEnemyCamp, 50, 50, 31, "LAGER").value = 200;
    state.objectTable[20].status = 4;  // too proud to offer terms
    state.partyTroops = {100, 0, 0, 0, 0, 0, 0, 0};
    platform().loadScript(clickOn(screen::kFight) + clickOn(layout::offer::kRefuse) + clickOn(screen::kRetreat));
    runEncounter(game(), 0);
    // The click that stops the battle is a press taken between rounds.
    ASSERT_EQ(platform().screensAtClicks.size(), 2u);
    EXPECT_TRUE(menuShown(platform().screensAtClicks[0]));
    EXPECT_TRUE(menuShown(platform().screensAtClicks[1]));

    // A small camp calls its halt after the first step.
    placeObject(state, 20, Kind::kEnemyCamp, 50, 50, 31, "LAGER").troops = {2, 2, 2, 2, 2, 0, 0, 0};
    state.partyTroops = {60, 0, 0, 0, 0, 0, 0, 0};
    platform().screensAtClicks.clear();
    platform().loadScript(clickOn(screen::kFight) + "wait 10\n" + clickOn(layout::offer::kRefuse));
    EXPECT_THROW(runEncounter(game(), 0), QuitRequested);  // at the offer
    ASSERT_EQ(platform().screensAtClicks.size(), 2u);
    const Page& atTheHalt = platform().screensAtClicks[1];
    const auto shown = [&](int x, int y) { return atTheHalt[y * kScreenWidth + x]; };
    EXPECT_EQ(shown(63, 0), kPanel);
    EXPECT_EQ(shown(193, 58), kHaltIcon);
    EXPECT_EQ(shown(225, 72), kHaltIcon);
    const auto typedInRows = [&](int top) {
        int lit = 0;
        for (int y = top; y < top + 8; ++y)
            for (int x = 63; x < kScreenWidth; ++x) lit += shown(x, y) == screen::kTauntColour;
        return lit;
    };
    EXPECT_GT(typedInRows(170), 0);
    EXPECT_GT(typedInRows(180), 0);
}

}  // namespace
