// The game's tables: the world map, the object records, the party and the
// story state. Plain data with fixed sizes; the byte layout that reaches the
// world and saved-game files is written field by field by WorldFiles.
#pragma once

#include <array>
#include <cstdint>

constexpr int kMapSize = 101;
constexpr int kMapStride = 101;
constexpr int kMapCells = kMapSize * kMapSize;  // 10,201
constexpr int kObjectCount = 320;
constexpr int kAmountLimit = 65000;
constexpr int kGoodsCount = 8;
constexpr int kTroopTypeCount = 8;
constexpr int kFlagCount = 60;
constexpr int kCounterCount = 10;
constexpr int kTeleportMarkCount = 7;
constexpr int kNoObjectHere = 500;

// The object map's byte: the overlay tile in bits 0-6, bit 7 explored.
constexpr uint8_t kOverlayBits = 0x7F;
constexpr uint8_t kExploredBit = 0x80;

// Overlay tiles the scenes put on the map.
namespace Tile {
constexpr uint8_t kConqueredCamp = 21;
constexpr uint8_t kRetakenCastle = 22;
constexpr uint8_t kCastleRuin = 23;
constexpr uint8_t kTownRuin = 27;      // what is left where a town stood
constexpr uint8_t kSalanCastle = 32;
constexpr uint8_t kSalanKeepLeft = 34;  // the Salan's castle, left to right: 34, 35, 36
constexpr uint8_t kDungeon = 37;
}  // namespace Tile

// Object kinds stored in worlds and saved games.
namespace Kind {
constexpr uint8_t kEmpty = 0;
constexpr uint8_t kTownFirst = 1;
constexpr uint8_t kTownLast = 6;
constexpr uint8_t kEnemyCamp = 40;
constexpr uint8_t kConqueredCamp = 41;
constexpr uint8_t kTalkingGang = 50;
constexpr uint8_t kFightingGang = 51;
constexpr uint8_t kCastle = 60;
constexpr uint8_t kPantraCastle = 80;
constexpr uint8_t kSalanUnit = 90;
constexpr uint8_t kSalanCastle = 91;
constexpr uint8_t kSalanOwnCastle = 92;
constexpr uint8_t kPerson = 100;
constexpr uint8_t kGoodsDepot = 150;
constexpr uint8_t kShieldGenerator = 151;
constexpr uint8_t kGoodsDepotB = 152;
constexpr uint8_t kDungeon = 153;
constexpr uint8_t kDigitPlace = 156;
}  // namespace Kind

// What the bytes of questFlags mean.
namespace Quest {
constexpr int kGoodsSack = 0;       // 1: the goods sack is owned
constexpr int kTeleporterSet = 1;   // 1: the teleporter set is owned
constexpr int kPantraStage = 2;     // 0 before hiring, 1 hired, 2..6 the order last given, 7 all done
constexpr int kPrinceTalks = 5;     // the negotiation with the neutral prince, 0..4
constexpr int kRescue = 6;          // 1 neutral castle beaten, 2 Pantra has received the party
constexpr int kDisguise = 10;       // the mask errand, 0..3; 3 opens the lock door and scouting
constexpr int kEventChain = 21;     // the step-driven event chain: 0 off, 1..3 running, 4 finished
constexpr int kEventRounds = 22;    // the chain's completed rounds, 0..3
constexpr int kShieldDown = 23;     // 1 once the shield field around the Salan's castle is down
constexpr int kFirstDigit = 24;     // 24, 25, 26: the three secret digits, 1..6
constexpr int kLockOpened = 27;     // 1 once the keypad door has been opened
constexpr int kDancerNotice = 28;   // 1 pending, 2 shown
}  // namespace Quest

// What the bytes of knownFlags mean: the conversation's knowledge and the
// task list's marks.
namespace Known {
constexpr int kCastorHimself = 0;     // 0..5: what the conversation has told
constexpr int kIcePlanet = 1;
constexpr int kPeople = 2;            // "Leute" opens the goods and the sect
constexpr int kSect = 3;
constexpr int kAutomatonItself = 4;
constexpr int kArret = 5;
constexpr int kCastleVisited = 40;  // task list marks
constexpr int kHired = 41;
constexpr int kSecondOrder = 42;
constexpr int kMaskHandedOver = 43;
}  // namespace Known

// What counters hold besides the crystals (entry 8).
namespace Counter {
constexpr int kActressTown = 0;
constexpr int kDancerTown = 1;
constexpr int kCrystals = 8;
}  // namespace Counter

// The names of the goods, troop types and conversation topics, cp437. Goods
// entry 8 stands for payment in chips at the recruiting office; troop types
// 6 and 7 have no name of their own.
constexpr std::array<const char*, kGoodsCount + 1> kGoodsNames = {
    "EIS AM STIEL", "EISBECHER", "STIEL AM EIS",    "KAMINFEUER", "NATUREIS",
    "EISWEIN",      "GOLDBARREN", "ALLES MOEGLICHE", "KOHLE",
};
constexpr std::array<const char*, kTroopTypeCount> kTroopTypeNames = {
    "EISSTOCKWERFER",       "SCHNEEKETTENSCHWINGER", "SCHNEEBALLWERFER", "SKISTOCKSTECHER",
    "SCHLITTENFAHRERINNEN", "ARBEITER",              "-",                "-",
};
constexpr int kWorkerType = 5;  // "ARBEITER"
constexpr std::array<const char*, 11> kTopicNames = {
    " ",     "Erzaehle von dir ...", "Zeitmaschine", "Eisplanet", "Leute", "Waren",
    "Sekte", "Willst du mitkommen?", "Kaelte",       "Arret",     "Banden",
};

struct WorldObject {
    uint8_t kind = 0;
    std::array<char, 9> name{};  // zero-terminated, at most 8 letters
    uint16_t cellKey = 0;        // y * 101 + x
    uint16_t value = 0;
    uint16_t extra = 0;
    std::array<uint16_t, 8> goods{};
    uint8_t goodsMask = 0;
    uint8_t status = 0;
    uint8_t known = 0;
    uint8_t raidCount = 0;
    uint8_t timeMachineHere = 0;
    std::array<uint16_t, 8> troops{};
};
constexpr int kWorldObjectBytes = 53;

struct RecruitOffer {
    uint16_t payKind = 0;
    uint16_t pricePerMan = 0;
};

struct TeleportMark {
    uint8_t x = 0;
    uint8_t y = 0;
};

struct GameState {
    // World
    std::array<uint8_t, kMapCells> terrainMap{};  // cell index x * 101 + y
    std::array<uint8_t, kMapCells> objectMap{};   // bits 0-6 overlay tile, bit 7 explored
    std::array<WorldObject, kObjectCount> objectTable{};
    std::array<std::array<int16_t, kGoodsCount>, kObjectCount> objectPrices{};
    uint32_t worldHeaderValue = 0;
    std::array<char, 28> worldHeaderText{};

    // Party
    int32_t chips = 0;
    std::array<uint16_t, kGoodsCount> partyGoods{};
    std::array<uint16_t, kTroopTypeCount> partyTroops{};
    std::array<int16_t, kCounterCount> counters{};  // entry 8 holds the crystals
    std::array<uint8_t, kFlagCount> knownFlags{};
    std::array<uint8_t, kFlagCount> questFlags{};
    std::array<TeleportMark, kTeleportMarkCount> teleportMarks{};
    std::array<RecruitOffer, 8> recruitOffers{};

    int16_t& crystals() { return counters[Counter::kCrystals]; }
    int16_t crystals() const { return counters[Counter::kCrystals]; }
    uint8_t& quest(int flag) { return questFlags[flag]; }
    uint8_t quest(int flag) const { return questFlags[flag]; }
    uint8_t& known(int flag) { return knownFlags[flag]; }
    uint8_t known(int flag) const { return knownFlags[flag]; }

    // World counters and story state
    uint8_t castleCount = 0;
    uint8_t salanUnitCount = 0;
    int16_t campsConquered = 0;
    int16_t unitsDestroyed = 0;
    uint16_t neutralCastle = 0;
    uint8_t gamePhase = 0;
    uint8_t truceState = 0;
    uint8_t recruitingAllowed = 0;
    uint8_t pantraOrder = 0;
    uint8_t pantraOrderDone = 0;
    int16_t pantraOrderObject = 0;
    int16_t cheapTown = 0;
    int16_t dearTown = 0;
    int16_t dungeonValue = 0;
    int16_t gangCellKey = 0;
    int32_t reservedLong = 0;

    // Roaming Salan units
    int16_t raiderA = 0, raiderATarget = 0, raiderAState = 0;
    int16_t raiderB = 0, raiderBTarget = 0, raiderBState = 0;
    int16_t raiderC = 0, raiderCTarget = 0, raiderCState = 0;

    // Vehicle
    int16_t vehicleX = 0, vehicleY = 0, vehicleDir = 0;
    int16_t inVehicle = 0;
    int16_t fuel = 0, ammunition = 0, gunSetting = 0, shots = 0;
    int16_t vehicleSpare = 0, vehicleReserve = 0;

    // World clock (not saved)
    int32_t lastTickTime = 0;
    int32_t elapsedSeconds = 0;
    uint8_t tickPeriod = 0;
    int16_t tickCount = 0;

    // Overworld position and view
    int16_t viewX = 0, viewY = 0;
    int16_t partyX = 0, partyY = 0;
    uint16_t partyCellKey = 0;
    uint16_t stepCounter = 0;  // not saved
    uint8_t viewCols = 7, viewRows = 5;
    uint8_t viewPartyCol = 3, viewPartyRow = 2;
    uint8_t viewScreenX = 8, viewScreenY = 14;
    uint8_t fogHidden = 0;

    // Running game
    uint16_t currentObject = 0;
    uint8_t gameOver = 0;  // 1 defeat, 2 victory
};
