// The game's tables: the world map, the object records, the party and the
// story state. Plain data with fixed sizes; the byte layout that reaches the
// world and saved-game files is written field by field by WorldFiles.
#pragma once

#include <array>
#include <cstddef>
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
enum class Quest : uint8_t {
    kGoodsSack = 0,      // 1: the goods sack is owned
    kTeleporterSet = 1,  // 1: the teleporter set is owned
    kPantraStage = 2,    // a PantraStage
    kPrinceTalks = 5,    // a PrinceTalks
    kRescue = 6,         // a Rescue
    kDisguise = 10,      // a Disguise
    kEventChain = 21,    // an EventChain
    kEventRounds = 22,   // the chain's completed rounds, 0..3
    kShieldDown = 23,    // 1 once the shield field around the Salan's castle is down
    kFirstDigit = 24,    // 24, 25, 26: the three secret digits, 1..6
    kLockOpened = 27,    // 1 once the keypad door has been opened
    kDancerNotice = 28,  // a DancerNotice
};
constexpr int kSecretDigitCount = 3;

// The story's stages, each kept in a byte of questFlags. A byte none of the
// names stands for stays as stored and compares by its number.

// Pantra's chain, 0..7: hired (the first order waits for the party's
// loyalty), then the order in hand by its number, then all done.
enum class PantraStage : uint8_t { kNotHired, kHired, kLetter, kSupport, kRespect, kNewspaper, kMask, kAllDone };

// The negotiation with the neutral prince: he asks for fire, then ice.
enum class PrinceTalks : uint8_t { kNotYet = 0, kWantsFire = 1, kWantsIce = 2, kAgreed = 3, kCeaseFireShown = 4 };

enum class Rescue : uint8_t { kNotYet = 0, kCastleBeaten = 1, kReceived = 2 };  // received by Pantra

// The mask errand; the handed-over mask opens the lock door and scouting.
enum class Disguise : uint8_t { kNotYet = 0, kActressMet = 1, kDancerAgreed = 2, kMaskHandedOver = 3 };

// The time machine's step-driven events.
enum class EventChain : uint8_t { kOff = 0, kCounting = 1, kWarned = 2, kAlarm = 3, kFinished = 4 };

enum class DancerNotice : uint8_t { kNone = 0, kPending = 1, kShown = 2 };

constexpr Quest questFlagOf(PantraStage) { return Quest::kPantraStage; }
constexpr Quest questFlagOf(PrinceTalks) { return Quest::kPrinceTalks; }
constexpr Quest questFlagOf(Rescue) { return Quest::kRescue; }
constexpr Quest questFlagOf(Disguise) { return Quest::kDisguise; }
constexpr Quest questFlagOf(EventChain) { return Quest::kEventChain; }
constexpr Quest questFlagOf(DancerNotice) { return Quest::kDancerNotice; }

// What the bytes of knownFlags mean: the conversation's knowledge and the
// task list's marks.
enum class Known : uint8_t {
    kCastorHimself = 0,  // 0..5: what the conversation has told
    kIcePlanet = 1,
    kPeople = 2,  // "Leute" opens the goods and the sect
    kSect = 3,
    kAutomatonItself = 4,
    kArret = 5,
    kCastleVisited = 40,  // task list marks
    kHired = 41,
    kSecondOrder = 42,
    kMaskHandedOver = 43,
};

// What counters hold besides the crystals (entry 8).
enum class Counter : uint8_t {
    kActressTown = 0,
    kDancerTown = 1,
    kCrystals = 8,
};

// The game's course: Pantra's first order sets the first raider marching,
// Lastra found the second.
enum class GamePhase : uint8_t { kOpening = 1, kFirstOrder = 2, kLastraFound = 3 };

// The cease-fire with the neutral prince; the clock stands still while it
// holds and after it ended.
enum class Truce : uint8_t { kNone = 0, kHolds = 1, kEnded = 2 };

enum class GameOver : uint8_t { kPlaying = 0, kDefeat = 1, kVictory = 2 };

// Pantra's orders 1..6, in pantraOrder and pantraOrderDone; 0 for none.
enum class Order : uint8_t { kNone, kFindLastra, kLetter, kSupport, kRespect, kNewspaper, kMask };

// A roaming Salan unit's march: on the way, arrived (from one side of its
// target), or off the march.
enum class RoamerState : int16_t {
    kMarching = 0,
    kArrivedFromRight = 1,
    kArrivedFromBelow = 2,
    kArrivedFromLeft = 3,
    kArrivedFromAbove = 4,
    kBeaten = 50,   // beaten by the party
    kGone = 90,     // absorbed or destroyed
    kWaiting = 99,  // waits for a fresh assignment
};
constexpr bool hasArrived(RoamerState state) {
    return state >= RoamerState::kArrivedFromRight && state <= RoamerState::kArrivedFromAbove;
}

struct Roamer {
    int16_t unit = 0;
    int16_t target = 0;
    RoamerState state = RoamerState::kMarching;
};
// Two raiders march on castles, the gatherer on units (early on, camps).
constexpr int kFirstRaider = 0;
constexpr int kSecondRaider = 1;
constexpr int kGatherer = 2;
constexpr int kRoamerCount = 3;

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

    int16_t& counter(Counter entry) { return counters[static_cast<std::size_t>(entry)]; }
    int16_t counter(Counter entry) const { return counters[static_cast<std::size_t>(entry)]; }
    int16_t& crystals() { return counter(Counter::kCrystals); }
    int16_t crystals() const { return counter(Counter::kCrystals); }
    uint8_t& quest(Quest flag) { return questFlags[static_cast<std::size_t>(flag)]; }
    uint8_t quest(Quest flag) const { return questFlags[static_cast<std::size_t>(flag)]; }
    uint8_t& known(Known flag) { return knownFlags[static_cast<std::size_t>(flag)]; }
    uint8_t known(Known flag) const { return knownFlags[static_cast<std::size_t>(flag)]; }
    uint8_t& secretDigit(int k) { return questFlags[static_cast<std::size_t>(Quest::kFirstDigit) + k]; }
    uint8_t secretDigit(int k) const { return questFlags[static_cast<std::size_t>(Quest::kFirstDigit) + k]; }
    // state.stage<Rescue>(), state.setStage(Rescue::kReceived)
    template <typename Stage>
    Stage stage() const {
        return static_cast<Stage>(quest(questFlagOf(Stage{})));
    }
    template <typename Stage>
    void setStage(Stage stage) {
        quest(questFlagOf(stage)) = static_cast<uint8_t>(stage);
    }
    // Every roamer that marches with the unit.
    void setRoamersOf(int unit, RoamerState roamerState) {
        for (Roamer& roamer : roamers)
            if (roamer.unit == unit) roamer.state = roamerState;
    }

    // World counters and story state
    uint8_t castleCount = 0;
    uint8_t salanUnitCount = 0;
    int16_t campsConquered = 0;
    int16_t unitsDestroyed = 0;
    uint16_t neutralCastle = 0;
    GamePhase gamePhase{};
    Truce truceState = Truce::kNone;
    uint8_t recruitingAllowed = 0;
    Order pantraOrder = Order::kNone;
    Order pantraOrderDone = Order::kNone;
    int16_t pantraOrderObject = 0;
    int16_t cheapTown = 0;
    int16_t dearTown = 0;
    int16_t dungeonValue = 0;
    int16_t gangCellKey = 0;
    int32_t reservedLong = 0;

    std::array<Roamer, kRoamerCount> roamers{};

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
    GameOver gameOver = GameOver::kPlaying;
};
