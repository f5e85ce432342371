// The numbered message box with its OK button, and the strength statistics.
#pragma once

#include <cstdint>

#include "ground/Game.h"

namespace Message {
constexpr int kNobodyNear = 1;
constexpr int kNoGoodsSack = 2;
constexpr int kNoTeleporterSet = 3;
constexpr int kNoPlaceHere = 4;
constexpr int kNoSackNoEntry = 5;
constexpr int kNotInterested = 6;
constexpr int kOutOfStock = 7;
constexpr int kNobodyHome = 8;
constexpr int kSalanGather = 9;
constexpr int kSuicidal = 10;
constexpr int kTooFewMen = 11;
constexpr int kTruceAtRisk = 12;
constexpr int kBetterNot = 13;
constexpr int kWrongMoment = 14;
constexpr int kTooDangerous = 15;
constexpr int kNothingToDestroy = 16;
constexpr int kShieldField = 17;
constexpr int kPrisonersAtRisk = 18;
constexpr int kDisguiseNeeded = 19;
constexpr int kRecruitingClosed = 20;  // picture only
// The game's files: a save that could not be written, a file that is not
// what it was chosen as.
constexpr int kSaveFailed = 21;
constexpr int kNotASavedGame = 22;
constexpr int kNotAWorld = 23;
constexpr int kTimeMachineInUse = 40;
constexpr int kNoVehicleHere = 88;     // with the vehicle's position
constexpr int kStatistics = 99;        // the strength panel
}  // namespace Message

// Boxes that callers name; any other number shows the general box.
namespace MessageBoxPicture {
constexpr int kGeneral = 0;
constexpr int kTown = 1;
constexpr int kUnitsMerge = 10;
constexpr int kUnitAbsorbs = 11;
constexpr int kRecruiting = 20;
constexpr int kTimeMachine = 40;
constexpr int kStatistics = 99;
}  // namespace MessageBoxPicture

// Draws the box at (20, 20) on the screen with its text and waits for a
// click on OK (message 20: for any click). The box stays on the screen.
void showMessage(Game& game, int messageNumber, int boxNumber);

// The fixed text of a message, or nullptr when the message has none.
const char* messageText(int messageNumber);

struct StrengthStatistics {
    uint32_t friendlyTotal = 0;
    uint32_t enemyTotal = 0;
    int castles = 0;
    int neutralCastles = 0;  // castles with a status above 4
    int conqueredCamps = 0;
    int salanUnits = 0;
    int enemyCamps = 0;
};

StrengthStatistics countStrengths(const GameState& state);
