#include "frame/Overworld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/CommandBar.h"
#include "frame/CrystalsDisplay.h"
#include "core/HandWorld.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/PartyLayout.h"
#include "screen/layout/StoryLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"
#include "ground/MessageBox.h"

namespace {

namespace frame = layout::frame;
namespace options = layout::optionsBox;

const std::string kLeft = clickOn(frame::kArrowLeft);
const std::string kRight = clickOn(frame::kArrowRight);
const std::string kUp = clickOn(frame::kArrowUp);
const std::string kDown = clickOn(frame::kArrowDown);
const std::string kOptions = clickOn(frame::kOptions);
const std::string kMenu = clickOn(frame::kMenu);
std::string command(Command command) { return clickOn(iconOf(command)); }

class OverworldTest : public GameFixture {
protected:
    OverworldTest() {
        game().random.seed(1);
        setNormalView(state());
        fillLand(state(), 1, 1, 99, 99);
        placeParty(50, 50);
        state().vehicleX = 90;
        state().vehicleY = 90;
        state().vehicleDir = 2;
    }
    GameState& state() { return game().state; }
    void placeParty(int x, int y) {
        state().viewX = static_cast<int16_t>(x - state().viewPartyCol);
        state().viewY = static_cast<int16_t>(y - state().viewPartyRow);
    }
    int partyX() { return state().viewX + state().viewPartyCol; }
    int partyY() { return state().viewY + state().viewPartyRow; }
    // Plays the script in the overworld until it ends.
    void play(const std::string& lines) {
        script(lines);
        EXPECT_THROW(runOverworld(game()), QuitRequested);
    }
};

TEST_F(OverworldTest, EachClickOnAnArrowMovesOneCellNeverIntoTheSea) {
    state().terrainMap[cellIndex(52, 48)] = kSea;
    play(kRight + kRight + kUp + kUp + kUp + kLeft + kDown);
    // The second and third steps up would enter the sea at (52, 48).
    EXPECT_EQ(partyX(), 51);
    EXPECT_EQ(partyY(), 50);
    EXPECT_EQ(state().stepCounter, 5);
}

TEST_F(OverworldTest, HoldingTheButtonMovesOnlyOnce) {
    // The position is read before the buttons, so the mouse gets there first.
    play(moveTo(frame::kArrowRight) + "wait 10\n" + holdOn(frame::kArrowRight, 40) + "wait 200\n");
    EXPECT_EQ(partyX(), 51);
    EXPECT_EQ(state().stepCounter, 1);
    // A button already down when play begins counts once too.
    play(holdOn(frame::kArrowRight, 40) + "wait 200\n");
    EXPECT_EQ(partyX(), 52);
}

// In the vehicle each arrow turns it to its heading: 1 left, 2 up, 3 right,
// 4 down (here without fuel, so that it only turns).
TEST_F(OverworldTest, EachArrowTurnsTheVehicleToItsHeading) {
    state().vehicleX = 50;
    state().vehicleY = 50;
    state().inVehicle = 1;
    const struct {
        const std::string& arrow;
        int16_t heading;
    } cases[] = {{kLeft, 1}, {kUp, 2}, {kRight, 3}, {kDown, 4}, {kUp, 2}};
    for (const auto& c : cases) {
        play(c.arrow);
        EXPECT_EQ(state().vehicleDir, c.heading);
    }
    EXPECT_EQ(partyX(), 50);
}

TEST_F(OverworldTest, TheVehicleTurnsWhereItCannotDrive) {
    state().vehicleX = 50;
    state().vehicleY = 50;
    state().inVehicle = 1;
    state().fuel = 1;
    overlayAt(state(), 50, 49) = 2;  // something stands above
    play(kUp + kRight + kDown);
    EXPECT_EQ(partyX(), 51);  // only the step right was driven; then the fuel ran out
    EXPECT_EQ(partyY(), 50);
    EXPECT_EQ(state().vehicleX, 51);
    EXPECT_EQ(state().vehicleY, 50);
    EXPECT_EQ(state().vehicleDir, 4);
    EXPECT_EQ(state().fuel, 0);
}

TEST_F(OverworldTest, ThePartyCellIsExploredAndItsObjectKnown) {
    placeObject(state(), 9, 2, 50, 50, 2, "HAFEN");
    placeObject(state(), 10, Kind::kEnemyCamp, 51, 50, 31 | kExplored);
    state().terrainMap[cellIndex(49, 49)] = kSea;
    play("wait 10\n");
    EXPECT_EQ(overlayAt(state(), 50, 50), 2 | kExplored);
    EXPECT_EQ(state().objectTable[9].known, 1);
    EXPECT_EQ(state().objectTable[10].known, 0);
    // Seen sea needs no exploring; seen land does.
    EXPECT_EQ(overlayAt(state(), 49, 49), kExplored);
    EXPECT_EQ(overlayAt(state(), 49, 50), 0);
}

// Only the overlay tiles of places with a record of their own make the party
// look the object up: its name goes into the top line and it becomes known.
TEST_F(OverworldTest, TheTopLineNamesTheObjectOnlyUnderTheTilesOfPlaces) {
    game().fontTable.fill(0x1F);  // every glyph a solid block
    const std::vector<int> named = {1, 8, 11, 15, 20, 22, 24, 30, 32, 37, 40, 42};
    const std::vector<int> unnamed = {0, 9, 10, 16, 19, 23, 25, 29, 33, 36, 38, 39, 43};
    for (const std::vector<int>* tiles : {&named, &unnamed}) {
        for (const int tile : *tiles) {
            WorldObject& town = placeObject(state(), 9, 2, 50, 50, static_cast<uint8_t>(tile), "HAFEN");
            play("wait 10\n");
            const bool expected = tiles == &named;
            EXPECT_EQ(town.known, expected ? 1 : 0) << tile;
            EXPECT_EQ(platform().screen()[1 * kScreenWidth + 40] == 255, expected) << tile;
        }
    }
}

// One pass draws the window cell by cell: the terrain, the overlay over it,
// the vehicle facing its way, the unexplored marker unless hidden, the party
// marker unless the party drives; the top line names the object here and
// gives the party's column and row, right-aligned. Each sheet's tile holds a
// colour of its own here, the transparent ones a single dot.
TEST_F(OverworldTest, TheWindowIsComposedCellByCell) {
    uint8_t* terrainSheet = game().page(kTerrainPage);
    uint8_t* overlaySheet = game().page(kOverlayPage);
    std::fill(overlaySheet, overlaySheet + kPageSize, 0);
    const auto tileAt = [](uint8_t* sheet, int tile, int x, int y) -> uint8_t& {
        return sheet[(32 * (tile / 10) + y) * kScreenWidth + 32 * (tile % 10) + x];
    };
    for (int tile = 0; tile < 60; ++tile)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) tileAt(terrainSheet, tile, x, y) = inRange(tile, 3, 6) ? 0 : 1 + tile;
    for (int heading = 1; heading <= 4; ++heading) tileAt(terrainSheet, 2 + heading, 16, 16) = 150 + heading;
    tileAt(overlaySheet, 0, 8, 8) = 200;    // the party marker
    tileAt(overlaySheet, 10, 24, 24) = 210;  // the unexplored marker
    tileAt(overlaySheet, 2, 4, 4) = 220;
    clearPage(game(), 0, kFramePage);

    fillLand(state(), 1, 1, 99, 99, 7);
    state().terrainMap[cellIndex(51, 50)] = 9;
    for (int x = 47; x <= 53; ++x)
        for (int y = 48; y <= 52; ++y) overlayAt(state(), x, y) = kExplored;
    overlayAt(state(), 52, 51) = 0;
    placeObject(state(), 9, 2, 49, 50, 2 | kExplored, "HAFEN");
    placeObject(state(), 10, 3, 50, 50, 3 | kExplored, "MARKT");
    state().vehicleX = 50;
    state().vehicleY = 51;
    state().vehicleDir = 3;

    const auto cellPixel = [&](int x, int y, int dx, int dy) {
        return int(platform().screen()[(14 + 32 * (y - 48) + dy) * kScreenWidth + 8 + 32 * (x - 47) + dx]);
    };
    for (const bool driving : {false, true}) {
        state().inVehicle = driving ? 1 : 0;
        state().fogHidden = driving ? 1 : 0;
        platform().startTrace();
        play("wait 10\n");
        SCOPED_TRACE(driving ? "driving, markers hidden" : "on foot");
        EXPECT_EQ(cellPixel(51, 50, 0, 0), 10);       // terrain 9
        EXPECT_EQ(cellPixel(47, 48, 0, 0), 8);        // the first cell, terrain 7
        EXPECT_EQ(cellPixel(53, 52, 31, 31), 8);      // the last pixel of the last cell
        EXPECT_EQ(cellPixel(49, 50, 4, 4), 220);      // the overlay tile over the terrain
        EXPECT_EQ(cellPixel(49, 50, 0, 0), 8);
        EXPECT_EQ(cellPixel(50, 51, 16, 16), 153);    // the vehicle facing right
        EXPECT_EQ(cellPixel(50, 51, 0, 0), 8);
        EXPECT_EQ(cellPixel(50, 50, 8, 8), driving ? 8 : 200);
        EXPECT_EQ(cellPixel(52, 51, 24, 24), driving ? 8 : 210);
        EXPECT_EQ(cellPixel(51, 51, 24, 24), 8);      // explored
        EXPECT_EQ(cellPixel(51, 51, 8, 8), 8);        // no overlay: nothing over the terrain
        // Beside the window the frame shows.
        EXPECT_EQ(platform().screen()[180 * kScreenWidth + 20], 0);
        EXPECT_EQ(platform().screen()[20 * kScreenWidth + 240], 0);
        EXPECT_EQ(platform().screen()[10 * kScreenWidth + 20], 0);
        const SceneTrace texts = only(platform().sceneTrace(), {TraceKind::Text});
        ASSERT_GE(texts.size(), 3u);
        EXPECT_TRUE(traceIs(SceneTrace(texts.begin(), texts.begin() + 3),  // each pass alike
                            {trace::drawn("MARKT", kComposePage, 40, 1, 255), trace::drawn("50", kComposePage, 164, 1, 255),
                             trace::drawn("50", kComposePage, 184, 1, 255)}));
    }
    // The very first pass shows the window it composed.
    clearPage(game(), 0, kScreenPage);
    clearPage(game(), 0, kComposePage);
    script("");
    mouseButtons(game());
    EXPECT_THROW(runOverworld(game()), QuitRequested);
    EXPECT_EQ(cellPixel(51, 50, 0, 0), 10);
}

// The top line looks at the records from 0 on and names only the one on the
// party's cell.
TEST_F(OverworldTest, TheTopLineNamesTheRecordOnThePartysCellFromRecordZeroOn) {
    placeObject(state(), 319, 2, 60, 60, 2, "LETZTER");
    overlayAt(state(), 50, 50) = 2;  // a town's tile, but no record here
    platform().startTrace();
    play("wait 10\n");
    for (const std::string& text : textsOf(platform().sceneTrace())) EXPECT_NE(text, "LETZTER");

    WorldObject& first = placeObject(state(), 0, 2, 50, 50, 2, "NULL");
    platform().startTrace();
    play("wait 10\n");
    EXPECT_EQ(first.known, 1);
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::drawn("NULL", kComposePage, 40, 1, 255)}));
}

TEST_F(OverworldTest, HiddenFogDrawsNoMarkersButSeenSeaIsStillExplored) {
    uint8_t* overlaySheet = game().page(3);
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 32; ++x) overlaySheet[y * kScreenWidth + x] = 99;  // the unexplored marker
    state().terrainMap[cellIndex(48, 50)] = kSea;
    for (const uint8_t hidden : {0, 1}) {
        overlayAt(state(), 48, 50) = 0;
        overlayAt(state(), 49, 50) = 0;
        state().fogHidden = hidden;
        play("wait 10\n");
        const uint8_t* screen = platform().screen();
        // (49, 50) is the land left of the party's cell, (48, 50) the sea
        // before it, marked only until its first pass had seen it.
        EXPECT_EQ(screen[90 * kScreenWidth + 80] == 99, hidden == 0) << int(hidden);
        EXPECT_NE(screen[90 * kScreenWidth + 50], 99) << int(hidden);
        EXPECT_EQ(screen[90 * kScreenWidth + 110] == 99, false) << int(hidden);  // the party's own cell
        EXPECT_EQ(overlayAt(state(), 49, 50), 0) << int(hidden);
        EXPECT_EQ(overlayAt(state(), 48, 50), kExplored) << int(hidden);
    }
}

TEST_F(OverworldTest, CloseViewAndBackReturnToTheSameWindow) {
    const int viewX = state().viewX, viewY = state().viewY;
    play(kOptions + clickOn(options::kView));
    EXPECT_EQ(state().viewCols, 5);
    EXPECT_EQ(state().viewX, viewX + 1);
    EXPECT_EQ(partyX(), 50);
    EXPECT_EQ(partyY(), 50);
    play(kOptions + clickBeside(options::kView, AreaSide::Left) + clickOnEdge(options::kView, AreaSide::Top) + kOptions +
         clickOn(options::kFog) + kOptions + clickOn(options::kClose));
    EXPECT_EQ(state().viewCols, 7);
    EXPECT_EQ(state().viewX, viewX);
    EXPECT_EQ(state().viewY, viewY);
    EXPECT_EQ(state().fogHidden, 1);
}

TEST_F(OverworldTest, TheViewAtTheEdgeShowsImpassableGroundAndStaysOnTheMap) {
    // Terrain tiles of one colour each on the terrain sheet.
    uint8_t* sheet = game().page(2);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) sheet[y * kScreenWidth + x] = x < 32 ? 77 : 88;
    state().terrainMap[cellIndex(0, 50)] = kSnow;
    placeParty(0, 50);
    play(kLeft + "wait 10\n");
    EXPECT_EQ(partyX(), 0);
    const uint8_t* screen = platform().screen();
    EXPECT_EQ(screen[20 * kScreenWidth + 10], 77);    // cell (-3, 48): off the map
    EXPECT_EQ(screen[90 * kScreenWidth + 110], 88);   // the party's cell (0, 50)
    EXPECT_EQ(screen[90 * kScreenWidth + 80], 77);    // (-1, 50)

    placeParty(100, 100);  // a saved position on the far corner
    state().terrainMap[cellIndex(100, 100)] = kSnow;
    play(kRight + kDown + "wait 10\n");
    EXPECT_EQ(partyX(), 100);
    EXPECT_EQ(partyY(), 100);
}

struct CommandCase {
    const char* what;
    Command command;
    std::function<void(GameState&)> setup;
    const char* message;  // left in the shared text by the box, "" for none
};

TEST_F(OverworldTest, CommandsRefuseWithTheirMessages) {
    // A record of the kind on the party's cell, then what else the case needs.
    const auto at = [](uint8_t kind, std::function<void(GameState&)> more = {}) {
        return [kind, more](GameState& s) {
            placeObject(s, 20, kind, 50, 50, 24);
            if (more) more(s);
        };
    };
    const std::vector<CommandCase> cases = {
        {"attack nothing", Command::kAttack, [](GameState&) {}, ""},
        {"attack a town", Command::kAttack, at(3), ""},
        {"attack a person", Command::kAttack, at(Kind::kPerson), ""},
        {"attack the dungeon", Command::kAttack, at(Kind::kDungeon), "DAS WUERDE DIE GEFANGENEN GEFAEHRDEN!"},
        {"attack a generator", Command::kAttack, at(Kind::kShieldGenerator), ""},
        {"attack a castle", Command::kAttack, at(Kind::kCastle), "LIEBER NICHT !!!"},
        {"attack Pantra", Command::kAttack, at(Kind::kPantraCastle), "LIEBER NICHT !!!"},
        {"attack an own camp", Command::kAttack, at(Kind::kConqueredCamp), "LIEBER NICHT !!!"},
        {"attack the neutral castle in war", Command::kAttack,
         at(Kind::kCastle, [](GameState& s) {
             s.objectTable[20].status = 4;
             s.neutralCastle = 20;
         }),
         "IST NICHT DER RICHTIGE ZEITPUNKT!"},
        {"attack the neutral castle in the truce", Command::kAttack,
         at(Kind::kCastle, [](GameState& s) {
             s.objectTable[20].status = 4;
             s.neutralCastle = 20;
             s.truceState = Truce::kHolds;
         }),
         ""},
        {"attack a unit in the truce", Command::kAttack,
         at(Kind::kSalanUnit, [](GameState& s) { s.truceState = Truce::kHolds; }),
         "DAS WUERDE DIE WAFFENRUHE GEFAEHRDEN!"},
        {"attack a camp after the rescue", Command::kAttack,
         at(Kind::kEnemyCamp, [](GameState& s) { s.truceState = Truce::kEnded; }),
         "SELBSTMOERDER ODER WAS ???"},  // let through to the encounter, which wants troops
        {"attack the shielded Salan castle", Command::kAttack,
         at(Kind::kSalanOwnCastle, [](GameState& s) { s.quest(Quest::kLockOpened) = 1; }),
         "DA IST EIN SCHUTZFELD UM DIE BURG !"},
        {"attack the locked Salan castle", Command::kAttack, at(Kind::kSalanOwnCastle), ""},
        {"attack the shielded Salan castle with three units left", Command::kAttack,
         at(Kind::kSalanOwnCastle, [](GameState& s) {
             s.quest(Quest::kLockOpened) = 1;
             s.salanUnitCount = 3;
         }),
         "DA IST EIN SCHUTZFELD UM DIE BURG !"},
        {"attack a Salan castle in the truce", Command::kAttack,
         at(Kind::kSalanCastle, [](GameState& s) { s.truceState = Truce::kHolds; }),
         "DAS WUERDE DIE WAFFENRUHE GEFAEHRDEN!"},
        {"attack the Salan's own castle in the truce", Command::kAttack,
         at(Kind::kSalanOwnCastle, [](GameState& s) { s.truceState = Truce::kHolds; }),
         "DAS WUERDE DIE WAFFENRUHE GEFAEHRDEN!"},
        {"attack depot 150", Command::kAttack, at(Kind::kGoodsDepot), ""},
        {"talk to nobody", Command::kTalk, [](GameState&) {}, "SORRY NIEMAND IN DER NAEHE !"},
        {"talk to a castle", Command::kTalk, at(Kind::kCastle), "SORRY NIEMAND IN DER NAEHE !"},
        {"goods without the sack", Command::kGoods, [](GameState&) {}, "DU HAST KEINEN WARENSACK !"},
        {"teleport without the set", Command::kTeleport, [](GameState&) {}, "DU HAST KEIN TELEPORTER-SET !"},
        {"enter nothing", Command::kEnter, [](GameState&) {}, "KEINE ORTSCHAFT HIER AM PLATZ !"},
        {"enter a tower", Command::kEnter, at(70), "IST ZU GEFAEHRLICH !"},
        {"enter the dungeon undisguised", Command::kEnter, at(Kind::kDungeon), "WIR BRAUCHEN EINE BESTIMMTE TARNUNG!"},
        {"raid nothing", Command::kRaid, [](GameState&) {}, ""},
        {"raid a castle", Command::kRaid, at(Kind::kCastle), "IST ZU GEFAEHRLICH !"},
        {"destroy nothing", Command::kDestroy, [](GameState&) {}, "NICHTS DA WAS DU ZERSTOEREN KANNST!"},
        {"destroy a castle", Command::kDestroy, at(Kind::kCastle), "NICHTS DA WAS DU ZERSTOEREN KANNST!"},
    };
    for (const CommandCase& c : cases) {
        state().objectTable[20] = WorldObject{};
        state().neutralCastle = 0;
        state().truceState = Truce::kNone;
        state().salanUnitCount = 0;
        state().questFlags.fill(0);
        c.setup(state());
        setFileName(game(), "");
        platform().startTrace();
        play(command(c.command) + clickOk());
        EXPECT_STREQ(game().fileNameBuffer(), c.message) << c.what;
        // Each refusal in the general box, and nothing at all for the silent ones.
        const SceneTrace boxes = only(platform().sceneTrace(), {TraceKind::Message});
        EXPECT_EQ(boxes.size(), *c.message ? 1u : 0u) << c.what;
        for (const TraceEvent& box : boxes) EXPECT_EQ(box.b, MessageBoxPicture::kGeneral) << c.what;
    }
    // The statistics have their own box; the vehicle elsewhere tells where it is.
    platform().startTrace();
    play(command(Command::kStatistics) + clickOk() + command(Command::kVehicle) + clickOk());
    EXPECT_TRUE(traceIs(only(platform().sceneTrace(), {TraceKind::Message}),
                        {trace::message(Message::kStatistics, MessageBoxPicture::kStatistics),
                         trace::message(Message::kNoVehicleHere, MessageBoxPicture::kGeneral)}));
}

// Each command that goes on opens its own scene, known by the first picture
// or box it shows; both sides of each stage and count the rules name.
TEST_F(OverworldTest, CommandsOpenTheScenesOfTheirRules) {
    const auto at = [](uint8_t kind, std::function<void(GameState&)> more = {}) {
        return [kind, more](GameState& s) {
            placeObject(s, 20, kind, 50, 50, 24).value = 0x0201;  // a person's text number is the low byte
            if (more) more(s);
        };
    };
    const auto picture = [](const char* name) { return trace::picture(name, kScenePage, true); };
    const TraceEvent encounter = trace::message(Message::kSuicidal, MessageBoxPicture::kGeneral);  // no troops to fight with
    const TraceEvent tooDangerous = trace::message(Message::kTooDangerous, MessageBoxPicture::kGeneral);
    const auto salanCastle = [&](uint8_t units) {
        return at(Kind::kSalanOwnCastle, [units](GameState& s) {
            s.quest(Quest::kLockOpened) = 1;
            s.quest(Quest::kShieldDown) = 1;
            s.salanUnitCount = units;
        });
    };
    const struct {
        const char* what;
        Command command;
        std::function<void(GameState&)> setup;
        TraceEvent opens;
    } cases[] = {
        {"goods with the sack", Command::kGoods, [](GameState& s) { s.quest(Quest::kGoodsSack) = 1; }, picture(layout::goodsSack::kPicture.file)},
        {"troops", Command::kTroops, [](GameState&) {}, picture(layout::troopList::kPicture.file)},
        {"teleport with the set", Command::kTeleport, [](GameState& s) { s.quest(Quest::kTeleporterSet) = 1; },
         picture(layout::teleporter::kPicture.file)},
        {"scout a town", Command::kScout, at(6), picture(layout::scoutReport::kTown.file)},
        {"map", Command::kMap, [](GameState&) {}, picture(layout::mapOverview::kPicture.file)},
        {"talk to a fighting gang", Command::kTalk, at(Kind::kFightingGang), encounter},
        {"talk to a talking gang", Command::kTalk, at(Kind::kTalkingGang), picture(layout::gangDemand::kPicture.file)},
        {"talk to person 1", Command::kTalk, at(Kind::kPerson), picture(layout::conversation::kCastorPicture.file)},
        {"enter the dungeon disguised", Command::kEnter, at(Kind::kDungeon, [](GameState& s) { s.setStage(Disguise::kMaskHandedOver); }),
         picture(layout::lockDoor::kNoLock.file)},
        {"enter the dungeon half disguised", Command::kEnter,
         at(Kind::kDungeon, [](GameState& s) { s.setStage(Disguise::kDancerAgreed); }),
         trace::message(Message::kDisguiseNeeded, MessageBoxPicture::kGeneral)},
        {"enter the digit place", Command::kEnter, at(Kind::kDigitPlace), picture(layout::digitPlace::kPicture.file)},
        {"enter depot 150", Command::kEnter, at(Kind::kGoodsDepot), picture(layout::depotPage::kGoodsDepot.file)},
        {"enter depot 152", Command::kEnter, at(Kind::kGoodsDepotB), picture(layout::depotPage::kSecondGoodsDepot.file)},
        {"enter an own camp", Command::kEnter, at(Kind::kConqueredCamp), picture(layout::depotPage::kDepotTroops.file)},
        {"enter Pantra's castle", Command::kEnter, at(Kind::kPantraCastle), picture(layout::reception::kPicture.file)},
        {"enter a castle at stage 1", Command::kEnter, at(Kind::kCastle, [](GameState& s) { s.setStage(PantraStage::kHired); }),
         picture(layout::closedPlaces::kOther.file)},
        {"enter a castle at stage 2", Command::kEnter, at(Kind::kCastle, [](GameState& s) { s.setStage(PantraStage::kLetter); }),
         picture(layout::castleHall::kGate.file)},
        {"enter town 1", Command::kEnter, at(1), trace::picture(layout::townSquare::kPicture.file, kFramePage, true)},
        {"enter town 6", Command::kEnter, at(6), trace::picture(layout::townSquare::kPicture.file, kFramePage, true)},
        {"enter kind 7", Command::kEnter, at(7), tooDangerous},
        {"raid depot 150", Command::kRaid, at(Kind::kGoodsDepot), picture(layout::depotPage::kGoodsDepot.file)},
        {"raid town 1", Command::kRaid, at(1), trace::message(Message::kTooFewMen, MessageBoxPicture::kGeneral)},
        {"raid town 6", Command::kRaid, at(6), trace::message(Message::kTooFewMen, MessageBoxPicture::kGeneral)},
        {"raid kind 7", Command::kRaid, at(7), tooDangerous},
        {"attack town 6", Command::kAttack, at(6), picture(layout::closedPlaces::kTown.file)},
        {"attack kind 7", Command::kAttack, at(7), encounter},
        {"attack kind 149", Command::kAttack, at(149), encounter},
        {"attack a unit", Command::kAttack, at(Kind::kSalanUnit), encounter},
        {"attack a Salan castle", Command::kAttack, at(Kind::kSalanCastle), encounter},
        {"attack a camp", Command::kAttack, at(Kind::kEnemyCamp), encounter},
        {"attack a fighting gang", Command::kAttack, at(Kind::kFightingGang), encounter},
        {"attack a fighting gang in the truce", Command::kAttack, at(Kind::kFightingGang, [](GameState& s) { s.truceState = Truce::kHolds; }),
         encounter},
        {"attack the locked Salan castle", Command::kAttack, at(Kind::kSalanOwnCastle), picture(layout::salanCastle::kLockClosed.file)},
        {"attack the Salan castle with 3 units", Command::kAttack, salanCastle(3), picture(layout::salanCastle::kNotYet.file)},
        {"attack the Salan castle with 2 units", Command::kAttack, salanCastle(2), encounter},
        {"attack the neutral castle after the truce", Command::kAttack,
         at(Kind::kCastle,
            [](GameState& s) {
                s.objectTable[20].status = 4;
                s.neutralCastle = 20;
                s.truceState = Truce::kEnded;
            }),
         picture(layout::attackQuestion::kPicture.file)},
        {"destroy a generator", Command::kDestroy, at(Kind::kShieldGenerator), picture(layout::generator::kPicture.file)},
        {"vehicle here", Command::kVehicle,
         [](GameState& s) {
             s.vehicleX = 50;
             s.vehicleY = 50;
         },
         picture(layout::cockpit::kPicture.file)},
        {"vehicle in the same column", Command::kVehicle, [](GameState& s) { s.vehicleX = 50; },
         trace::message(Message::kNoVehicleHere, MessageBoxPicture::kGeneral)},
        {"vehicle in the same row", Command::kVehicle, [](GameState& s) { s.vehicleY = 50; },
         trace::message(Message::kNoVehicleHere, MessageBoxPicture::kGeneral)},
    };
    for (const auto& c : cases) {
        state().objectTable[20] = WorldObject{};
        state().neutralCastle = 0;
        state().truceState = Truce::kNone;
        state().salanUnitCount = 0;
        state().questFlags.fill(0);
        state().vehicleX = 90;
        state().vehicleY = 90;
        c.setup(state());
        platform().startTrace();
        play(command(c.command));  // the scene waits until the script ends
        const SceneTrace opened = only(platform().sceneTrace(), {TraceKind::Picture, TraceKind::Box, TraceKind::Message});
        ASSERT_FALSE(opened.empty()) << c.what;
        EXPECT_EQ(opened.front(), c.opens) << c.what;
    }
}

// Each button of the panel opens its own scene: its box or picture first,
// the pause types its word, the menu button wipes to black before the box.
TEST_F(OverworldTest, ThePanelButtonsOpenTheirScenes) {
    const struct {
        const layout::Area& button;
        SceneTrace opening;
    } cases[] = {
        {frame::kInspect, {trace::box(layout::inspectionBox::kPicture.file, 5, 5)}},
        {frame::kShields, {trace::picture(layout::generatorCount::kPicture.file, kScenePage, true)}},
        {frame::kCrystals, {trace::picture(layout::crystals::kPicture.file, kScenePage, true)}},
        {frame::kTasks, {trace::picture(layout::taskList::kPicture.file, kScenePage, true)}},
        {frame::kOptions, {trace::box(layout::optionsBox::kPicture.file, 20, 20)}},
        {frame::kStatus, {trace::picture(layout::statusPage::kPicture.file, kScenePage, false)}},
        {frame::kOrder, {trace::picture(layout::orderNote::kNotes[0].file, kScenePage, true)}},
        {frame::kPause, {trace::typed("PAUSE", 240, 102, 255), trace::wait()}},
        {frame::kMenu, {trace::wipe(0, 5), trace::box(layout::mainMenu::kPicture.file, 10, 10)}},
    };
    for (const auto& c : cases) {
        platform().startTrace();
        play(clickOn(c.button));
        EXPECT_TRUE(traceHas(platform().sceneTrace(), c.opening)) << c.button.name;
    }
}

// The step counter starts again once it is above 64,000: 64,000 stays.
TEST_F(OverworldTest, TheStepCounterStartsAgainAbove64000) {
    for (const auto& [before, after] : {std::pair{64000, 64000}, std::pair{64001, 0}}) {
        state().stepCounter = static_cast<uint16_t>(before);
        play("wait 20\n");
        EXPECT_EQ(state().stepCounter, after) << before;
    }
}

TEST_F(OverworldTest, QuitFromTheMenuEndsTheProgram) {
    script(kMenu + clickOn(layout::mainMenu::kQuit));
    EXPECT_EQ(runOverworld(game()), PlayEnd::EndProgram);
}

// The defeat scene waits for three clicks, the victory scene for five.
TEST_F(OverworldTest, TheEndOfTheGameIsActedOnAtOnce) {
    const std::string anyClick = clickAnywhere();
    state().gameOver = GameOver::kDefeat;
    script(anyClick + anyClick + anyClick);
    platform().startTrace();
    EXPECT_EQ(runOverworld(game()), PlayEnd::Defeat);
    EXPECT_EQ(state().gameOver, GameOver::kPlaying);
    // Song 0 first, then the ending's own pictures.
    const auto opening = [&] {
        const SceneTrace shown = only(platform().sceneTrace(), {TraceKind::Song, TraceKind::Picture});
        return shown.size() < 2 ? std::string() : trace::describe(shown[0]) + " then " + shown[1].text;
    };
    EXPECT_EQ(opening(), std::string("song 0 then ") + layout::defeat::kPicture.file);
    state().gameOver = GameOver::kVictory;
    script(anyClick + anyClick + anyClick + anyClick + anyClick);
    platform().startTrace();
    EXPECT_EQ(runOverworld(game()), PlayEnd::EndProgram);
    EXPECT_EQ(opening(), std::string("song 0 then ") + layout::victory::kPicture.file);
}

TEST_F(OverworldTest, TheFramePictureReturnsAfterTheTimeMachineAlarm) {
    state().setStage(EventChain::kWarned);
    state().stepCounter = 21;
    platform().startTrace();
    play("wait 10\n");
    EXPECT_EQ(state().stage<EventChain>(), EventChain::kAlarm);
    // The frame with its own colours, at once.
    const SceneTrace& shown = platform().sceneTrace();
    const TraceEvent frameBack = trace::picture(layout::frame::kPicture.file, kFramePage, true);
    const auto at = std::find(shown.begin(), shown.end(), frameBack);
    ASSERT_NE(at, shown.end());
    ASSERT_NE(at + 1, shown.end());
    EXPECT_EQ(*(at + 1), trace::paletteApplied());
}

// The clock counts up to 15 and starts again at 0 in the same pass.
TEST_F(OverworldTest, TheTickCountStartsAgainAbove14) {
    for (const auto& [before, after] : {std::pair{14, 14}, std::pair{15, 0}, std::pair{16, 0}}) {
        state().tickCount = static_cast<int16_t>(before);
        state().lastTickTime = static_cast<int32_t>(platform().calendarSeconds());
        state().truceState = Truce::kHolds;  // the clock itself stands still
        script("");
        mouseButtons(game());  // one pass
        EXPECT_THROW(runOverworld(game()), QuitRequested);
        EXPECT_EQ(state().tickCount, after) << before;
    }
}

// The stages of the chain are tested in turn within a pass, so the return of
// the frame picture and the next event may fall into the same pass.
TEST_F(OverworldTest, TheEventChainStagesFollowEachOtherWithinAPass) {
    struct Case {
        EventChain chain;
        uint16_t steps;
        EventChain chainAfter;
        uint16_t stepsAfter;
    };
    constexpr EventChain off = EventChain::kOff, warned = EventChain::kWarned, alarm = EventChain::kAlarm;
    const Case cases[] = {
        // The frame returns, then the town is struck.
        {warned, 20, warned, 20}, {warned, 21, alarm, 21}, {warned, 50, alarm, 0},
        {alarm, 40, alarm, 40},   {alarm, 41, alarm, 0},   {off, 64001, off, 0},
    };
    for (const Case& c : cases) {
        state().setStage(c.chain);
        state().stepCounter = c.steps;
        // The empty script's one last read is taken here: the loop ends at
        // its first read of the buttons, after exactly one pass.
        script("");
        mouseButtons(game());
        EXPECT_THROW(runOverworld(game()), QuitRequested);
        EXPECT_EQ(state().stage<EventChain>(), c.chainAfter) << int(c.chain) << " " << c.steps;
        EXPECT_EQ(state().stepCounter, c.stepsAfter) << int(c.chain) << " " << c.steps;
    }
}

// More than 40 steps into the chain's first stage the time machine alarm
// comes, in its own box; the third stage strikes the towns of kind 1, then
// 3, then 6 for every later round.
TEST_F(OverworldTest, TheEventChainAlarmsAndStrikesTheTownsOfItsRound) {
    for (const uint16_t steps : {40, 41}) {
        state().setStage(EventChain::kCounting);
        state().stepCounter = steps;
        platform().startTrace();
        script("");
        mouseButtons(game());
        EXPECT_THROW(runOverworld(game()), QuitRequested);
        const SceneTrace alarm = {trace::picture(layout::frame::kAlarmPicture.file, kFramePage, true),
                                  trace::message(Message::kTimeMachineInUse, MessageBoxPicture::kTimeMachine)};
        EXPECT_EQ(traceHas(platform().sceneTrace(), alarm), steps > 40) << steps;
    }
    for (const auto& [rounds, struck] : {std::pair{0, 1}, {1, 3}, {2, 6}, {3, 6}}) {
        for (const uint8_t kind : {1, 2, 3, 6}) placeObject(state(), 20 + kind, kind, 20 + kind, 20, kind);
        state().setStage(EventChain::kAlarm);
        state().quest(Quest::kEventRounds) = static_cast<uint8_t>(rounds);
        state().stepCounter = 41;
        script(clickAnywhere());  // the raid's first picture; the towns fall before the next wait
        EXPECT_THROW(runOverworld(game()), QuitRequested);
        for (const uint8_t kind : {1, 2, 3, 6})
            EXPECT_EQ(state().objectTable[20 + kind].kind, kind == struck ? 0 : kind) << rounds << " " << int(kind);
    }
}

// Roamer C marching across open land in its clock window: one cell a pass.
TEST_F(OverworldTest, ThePassRateSetsTheMarchingSpeed) {
    for (const int rate : {0, 100, 1}) {
        state().objectMap.fill(0);
        for (int n = 1; n <= 5; ++n) placeObject(state(), n, Kind::kSalanUnit, 10, 10 + 2 * n, 30);
        placeObject(state(), 6, Kind::kSalanUnit, 95, 12, 30);
        state().salanUnitCount = 6;
        state().roamers[kGatherer] = {1, 6, RoamerState::kMarching};
        state().tickCount = 2;
        state().tickPeriod = 3;
        state().lastTickTime = static_cast<int32_t>(platform().calendarSeconds());
        game().passRate = rate;
        play("wait 1000\n");
        const int cells = keyToCell(state().objectTable[1].cellKey).x - 10;
        const int expected = rate == 0 ? kDefaultPassRate : rate;
        if (rate == 1) {
            EXPECT_LE(cells, 4);  // not the default rate of 20
            continue;
        }
        EXPECT_GE(cells, expected * 8 / 10) << rate;
        EXPECT_LE(cells, expected * 11 / 10) << rate;
    }
}

}  // namespace

namespace {

TEST_F(OverworldTest, HotspotsAreOutlinedOnlyWhenAsked) {
    for (const bool outline : {false, true}) {
        game().showHotspots = outline;
        play("wait 10\n");
        const uint8_t* screen = platform().screen();
        // The corner's top edge, and the first command icon's left edge.
        EXPECT_EQ(screen[2] == 255, outline);
        EXPECT_EQ(screen[183 * kScreenWidth + 38] == 255 || screen[184 * kScreenWidth + 38] == 255, outline);
    }
}

}  // namespace

namespace {

using CrystalsDisplayTest = GameFixture;

// Its own picture from black, the count typed centred on line 180 ("DU HAST
// 12345 KRISTALLE" is 23 bytes: x 99), one click, black, the colours back.
TEST_F(CrystalsDisplayTest, TheCountIsTypedCentredOnLine180) {
    game().state.counter(Counter::kCrystals) = 12345;
    platform().startTrace();
    playScene(platform(), clickAnywhere(), [&] { showCrystals(game()); });
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        {trace::paletteSaved(), trace::wipe(0, 5), trace::picture(layout::crystals::kPicture.file, kScenePage, true),
                         trace::paletteApplied(), trace::dissolve(kScenePage),
                         trace::typed("DU HAST 12345 KRISTALLE", 99, 180, 255), trace::wait(), trace::wipe(0, 5),
                         trace::paletteRestored(), trace::paletteApplied()}));
}

}  // namespace
