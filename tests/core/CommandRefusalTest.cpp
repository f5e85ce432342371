// The command bar's refusals: each names its message, always in the general
// box, and opens no scene; the commands that do nothing show nothing.
#include "core/CommandBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/HandWorld.h"
#include "core/World.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"
#include "text/MessageBox.h"

namespace {

enum Command { kGoods, kStatistics, kTalk, kTroops, kTeleport, kEnter, kScout, kAttack, kRaid, kMap, kDestroy, kVehicle };

constexpr int kPartyX = 30, kPartyY = 30;
constexpr int kNone = -1;  // no message: the command does nothing

class CommandRefusalTest : public GameFixture {
protected:
    CommandRefusalTest() {
        GameState& s = game().state;
        fillLand(s, 1, 1, 99, 99);
        s.partyX = kPartyX;
        s.partyY = kPartyY;
        s.partyCellKey = static_cast<uint16_t>(cellKey(kPartyX, kPartyY));
        s.vehicleX = 5;
        s.vehicleY = 6;
    }
    // Something of this kind on the party's cell.
    WorldObject& here(uint8_t kind) { return placeObject(game().state, 7, kind, kPartyX, kPartyY, 3, "DA"); }
};

TEST_F(CommandRefusalTest, EachRefusalNamesItsMessageInTheGeneralBox) {
    struct Case {
        const char* what;
        int command;
        std::function<void()> setUp;
        int message;
    };
    const std::function<void()> nothingHere = [] {};
    const Case cases[] = {
        {"goods without the sack", kGoods, nothingHere, Message::kNoGoodsSack},
        {"talk to nobody", kTalk, nothingHere, Message::kNobodyNear},
        {"talk to a town", kTalk, [&] { here(2); }, Message::kNobodyNear},
        {"teleport without the set", kTeleport, nothingHere, Message::kNoTeleporterSet},
        {"enter nothing", kEnter, nothingHere, Message::kNoPlaceHere},
        {"enter the dungeon without the disguise", kEnter,
         [&] {
             here(Kind::kDungeon);
             game().state.questFlags[Quest::kDisguise] = 2;
         },
         Message::kDisguiseNeeded},
        {"enter an enemy camp", kEnter, [&] { here(Kind::kEnemyCamp); }, Message::kTooDangerous},
        {"raid nothing", kRaid, nothingHere, kNone},
        {"raid an enemy camp", kRaid, [&] { here(Kind::kEnemyCamp); }, Message::kTooDangerous},
        {"attack nothing", kAttack, nothingHere, kNone},
        {"attack a person", kAttack, [&] { here(Kind::kPerson); }, kNone},
        {"attack the dungeon", kAttack, [&] { here(Kind::kDungeon); }, Message::kPrisonersAtRisk},
        {"attack a goods depot", kAttack, [&] { here(Kind::kGoodsDepot); }, kNone},
        {"attack a castle", kAttack, [&] { here(Kind::kCastle); }, Message::kBetterNot},
        {"attack Pantra", kAttack, [&] { here(Kind::kPantraCastle); }, Message::kBetterNot},
        {"attack a conquered camp", kAttack, [&] { here(Kind::kConqueredCamp); }, Message::kBetterNot},
        {"attack the neutral castle before the truce", kAttack,
         [&] {
             here(Kind::kCastle);
             game().state.neutralCastle = 7;
             game().state.truceState = 0;
         },
         Message::kWrongMoment},
        {"attack the Salan in the truce", kAttack,
         [&] {
             here(Kind::kSalanUnit);
             game().state.truceState = 1;
         },
         Message::kTruceAtRisk},
        {"attack a camp in the truce", kAttack,
         [&] {
             here(Kind::kEnemyCamp);
             game().state.truceState = 1;
         },
         Message::kTruceAtRisk},
        {"attack the Salan's castle behind its shield", kAttack,
         [&] {
             here(Kind::kSalanOwnCastle);
             game().state.questFlags[Quest::kLockOpened] = 1;
         },
         Message::kShieldField},
        {"destroy nothing", kDestroy, nothingHere, Message::kNothingToDestroy},
        {"destroy a town", kDestroy, [&] { here(3); }, Message::kNothingToDestroy},
        {"the vehicle elsewhere", kVehicle, nothingHere, Message::kNoVehicleHere},
    };
    for (const Case& c : cases) {
        game().state.objectTable[7] = WorldObject{};
        game().state.neutralCastle = 0;
        game().state.truceState = 2;
        game().state.questFlags.fill(0);
        c.setUp();
        platform().startTrace();
        playScene(platform(), c.message == kNone ? "" : clickOk(), [&] { runCommand(game(), c.command); });
        const SceneTrace expected =
            c.message == kNone ? SceneTrace{} : SceneTrace{trace::message(c.message, MessageBoxPicture::kGeneral)};
        EXPECT_TRUE(traceIs(only(platform().sceneTrace(), {TraceKind::Message, TraceKind::Picture, TraceKind::Box}),
                            expected))
            << c.what;
    }
}

TEST_F(CommandRefusalTest, TheStatisticsHaveTheirOwnBox) {
    platform().startTrace();
    playScene(platform(), clickOk(), [&] { runCommand(game(), kStatistics); });
    EXPECT_TRUE(traceIs(only(platform().sceneTrace(), {TraceKind::Message, TraceKind::Picture}),
                        {trace::message(Message::kStatistics, MessageBoxPicture::kStatistics)}));
}

}  // namespace
