/*
 * Pins the byte layout of object records, world files and saved games, and checks that decoding
 * reverses encoding. The tests fill a state with patterned values, encode it and read single
 * fields back at fixed offsets with small readers of their own, so encoder and decoder cannot
 * agree on a wrong layout unnoticed. Round trips then cover the rest by comparing encoded bytes.
 * Input that is too short or too long is tested as well: a decoder takes the bytes it gets, leaves
 * the rest of the state alone and ignores a tail.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>

#include "core/WorldFiles.h"

namespace {

// Low byte first. There is no bounds check, so the layout tests assert the size of the buffer
// before they read from it.
uint16_t readU16(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

uint32_t readU32(const std::vector<uint8_t>& bytes, size_t offset) {
    // Low word first. Both halves are widened to 32 unsigned bits before the shift; as plain int,
    // a high word of 0x8000 or more would be shifted into the sign bit.
    return uint32_t(readU16(bytes, offset)) | (uint32_t(readU16(bytes, offset + 2)) << 16);
}

// Every field gets a value that differs from its neighbours, so that a field
// written at the wrong place or skipped shows up in the round trip.
WorldObject patternObject(int seed) {
    WorldObject o;
    // Seeds run up to 319, so this wraps at 256: seed 255 gives kind 0 and seed 256 gives kind 1
    // again. The two-byte fields below do not wrap and still tell such records apart.
    o.kind = static_cast<uint8_t>(seed + 1);
    std::strncpy(o.name.data(), "FROSTIG", o.name.size() - 1);
    // The first letter follows the seed, so neighbouring records differ in name too; seed 4 gives
    // "EROSTIG".
    o.name[0] = static_cast<char>('A' + seed % 26);
    o.cellKey = static_cast<uint16_t>(1000 + seed);
    o.value = static_cast<uint16_t>(2000 + seed);
    o.extra = static_cast<uint16_t>(3000 + seed);
    // Eight consecutive numbers per seed, so no two goods of different records are equal. The
    // largest, 40000 + 319 * 8 + 7 = 42559, fits 16 bits. All are above 32767 and use the top bit,
    // as do the troops from 50000 on.
    for (int g = 0; g < 8; ++g) o.goods[g] = static_cast<uint16_t>(40000 + seed * 8 + g);
    o.goodsMask = static_cast<uint8_t>(0xA5 ^ seed);
    o.status = static_cast<uint8_t>(seed % 7);
    o.known = 1;
    o.raidCount = 200;
    o.timeMachineHere = static_cast<uint8_t>(seed & 1);
    for (int t = 0; t < 8; ++t) o.troops[t] = static_cast<uint16_t>(50000 + seed * 8 + t);
    return o;
}

GameState patternState() {
    GameState s;
    for (int i = 0; i < kMapCells; ++i) {
        // The two maps follow different patterns so that swapping them shows. Cell 1013, which the
        // layout tests read, holds 1013 % 60 = 53 in the terrain and 7091 % 256 = 179 in the
        // overlays.
        s.terrainMap[i] = static_cast<uint8_t>(i % 60);
        s.objectMap[i] = static_cast<uint8_t>((i * 7) % 256);
    }
    for (int n = 0; n < kObjectCount; ++n) s.objectTable[n] = patternObject(n);
    // Prices run from -100 to 319 * 8 + 7 - 100 = 2459, so negative ones are covered. Record 1,
    // goods 2 holds 8 + 2 - 100 = -90.
    for (int n = 0; n < kObjectCount; ++n)
        for (int g = 0; g < kGoodsCount; ++g) s.objectPrices[n][g] = static_cast<int16_t>(n * 8 + g - 100);
    // Four different bytes, so a wrong byte order or a shifted read cannot give the same number.
    // The short input test also needs this when it cuts the value in half.
    s.worldHeaderValue = 0x12345678;
    std::strncpy(s.worldHeaderText.data(), "Eiswelt der Probe", s.worldHeaderText.size() - 1);
    // Negative, to show that all four bytes and the sign survive.
    s.chips = -123456;
    for (int i = 0; i < 8; ++i) {
        s.partyGoods[i] = static_cast<uint16_t>(100 + i);
        s.partyTroops[i] = static_cast<uint16_t>(200 + i);
        s.recruitOffers[i] = {static_cast<uint16_t>(i), static_cast<uint16_t>(300 + i)};
    }
    for (int i = 0; i < kCounterCount; ++i) s.counters[i] = static_cast<int16_t>(-10 - i);
    for (int i = 0; i < kFlagCount; ++i) {
        // The flag blocks count in opposite directions, up from 0 and down from 255, so one
        // written in place of the other is noticed: knownFlags[5] is 5, questFlags[24] is 231.
        s.knownFlags[i] = static_cast<uint8_t>(i);
        s.questFlags[i] = static_cast<uint8_t>(255 - i);
    }
    for (int i = 0; i < kTeleportMarkCount; ++i) s.teleportMarks[i] = {uint8_t(10 + i), uint8_t(20 + i)};
    s.castleCount = 7;
    s.salanUnitCount = 21;
    s.campsConquered = 3;
    s.unitsDestroyed = 4;
    s.neutralCastle = 55;
    s.gamePhase = 2;
    s.truceState = 1;
    s.recruitingAllowed = 1;
    s.pantraOrder = 5;
    s.pantraOrderDone = 4;
    s.pantraOrderObject = 77;
    s.cheapTown = 11;
    s.dearTown = 12;
    s.dungeonValue = 300;
    s.gangCellKey = 4321;
    s.reservedLong = -99;
    s.raiderA = 31, s.raiderATarget = 32, s.raiderAState = 1;
    s.raiderB = 33, s.raiderBTarget = 34, s.raiderBState = 50;
    s.raiderC = 35, s.raiderCTarget = 36, s.raiderCState = 99;
    s.vehicleX = 41, s.vehicleY = 42, s.vehicleDir = 3, s.inVehicle = 1;
    s.fuel = 150, s.ammunition = 550, s.gunSetting = 9, s.shots = 11;
    s.vehicleSpare = 6, s.vehicleReserve = -7;
    // The key agrees with the party's cell: 54 * 101 + 54 = 5508.
    s.viewX = 51, s.viewY = 52, s.partyX = 54, s.partyY = 54, s.partyCellKey = 5508;
    return s;
}

void expectSameObject(const WorldObject& a, const WorldObject& b) {
    // Compares the encoded records, so two objects are the same here when the file would store the
    // same 53 bytes for them.
    EXPECT_EQ(encodeObject(a), encodeObject(b));
}

}  // namespace

TEST(WorldFiles, ObjectRecordLayout) {
    const WorldObject o = patternObject(4);
    const std::vector<uint8_t> bytes = encodeObject(o);
    // Stops the test on a wrong size, because the reads below would run past a shorter buffer.
    ASSERT_EQ(bytes.size(), size_t(kWorldObjectBytes));
    EXPECT_EQ(bytes[0], o.kind);
    EXPECT_EQ(0, std::memcmp(&bytes[1], o.name.data(), 9));
    EXPECT_EQ(readU16(bytes, 10), o.cellKey);
    EXPECT_EQ(readU16(bytes, 12), o.value);
    EXPECT_EQ(readU16(bytes, 14), o.extra);
    EXPECT_EQ(readU16(bytes, 16), o.goods[0]);
    EXPECT_EQ(readU16(bytes, 30), o.goods[7]);
    EXPECT_EQ(bytes[32], o.goodsMask);
    EXPECT_EQ(bytes[33], o.status);
    EXPECT_EQ(bytes[34], o.known);
    EXPECT_EQ(bytes[35], o.raidCount);
    EXPECT_EQ(bytes[36], o.timeMachineHere);
    // The troops start at the odd offset 37, right after five single bytes: the record is packed,
    // without alignment gaps. Eight numbers of two bytes end at 37 + 16 = 53, the size of the
    // record.
    EXPECT_EQ(readU16(bytes, 37), o.troops[0]);
    EXPECT_EQ(readU16(bytes, 51), o.troops[7]);

    WorldObject back;
    decodeObject(bytes, back);
    expectSameObject(back, o);
}

TEST(WorldFiles, WorldFileLayout) {
    const GameState s = patternState();
    const std::vector<uint8_t> bytes = encodeWorld(s);
    ASSERT_EQ(bytes.size(), kWorldFileSize);
    // Maps column by column: cell (x 10, y 3) has index 1013.
    EXPECT_EQ(bytes[1013], s.terrainMap[1013]);
    EXPECT_EQ(bytes[10201 + 1013], s.objectMap[1013]);
    EXPECT_EQ(readU32(bytes, 20402), s.worldHeaderValue);
    EXPECT_EQ(0, std::memcmp(&bytes[20406], s.worldHeaderText.data(), 28));
    // Two maps of 10201 bytes end at 20402; the header's 4-byte value and 28 bytes of text bring
    // the first record to 20434. Record 2 follows two records of 53 bytes.
    const size_t object2 = 20434 + 2 * 53;
    EXPECT_EQ(bytes[object2], s.objectTable[2].kind);
    EXPECT_EQ(readU16(bytes, object2 + 10), s.objectTable[2].cellKey);
    // The last two bytes of the file belong to the last troop count of record 319, so nothing may
    // follow the object table.
    EXPECT_EQ(readU16(bytes, kWorldFileSize - 2), s.objectTable[319].troops[7]);
}

TEST(WorldFiles, SavedGameLayout) {
    const GameState s = patternState();
    const std::vector<uint8_t> bytes = encodeSavedGame(s);
    ASSERT_EQ(bytes.size(), kSavedGameSize);
    EXPECT_EQ(bytes[1013], s.terrainMap[1013]);
    EXPECT_EQ(bytes[10201 + 1013], s.objectMap[1013]);
    // Unlike the world file, the saved game has no header between maps and records. The 320
    // records of 53 bytes therefore end at 20402 + 16960 = 37362, where the next field starts.
    EXPECT_EQ(bytes[20402], s.objectTable[0].kind);
    EXPECT_EQ(readU16(bytes, 37362), uint16_t(s.gangCellKey));
    EXPECT_EQ(readU32(bytes, 37364), uint32_t(s.reservedLong));
    EXPECT_EQ(readU32(bytes, 37368), s.worldHeaderValue);
    EXPECT_EQ(bytes[37400 + 5], s.knownFlags[5]);
    EXPECT_EQ(bytes[37460 + 24], s.questFlags[24]);
    EXPECT_EQ(readU32(bytes, 37520), uint32_t(s.chips));
    EXPECT_EQ(readU16(bytes, 37540 + 10), s.partyTroops[5]);
    EXPECT_EQ(bytes[37556 + 2], s.teleportMarks[1].x);
    EXPECT_EQ(bytes[37556 + 3], s.teleportMarks[1].y);
    // An offer takes four bytes, two numbers of two. Offer 3 starts 12 bytes into the block and
    // its price is the second number, 303 in the pattern.
    EXPECT_EQ(readU16(bytes, 37570 + 4 * 3 + 2), s.recruitOffers[3].pricePerMan);
    EXPECT_EQ(readU16(bytes, 37610), s.partyCellKey);
    EXPECT_EQ(readU16(bytes, 37616), s.neutralCastle);
    EXPECT_EQ(bytes[37618], s.pantraOrder);
    EXPECT_EQ(readU16(bytes, 37620), uint16_t(s.pantraOrderObject));
    EXPECT_EQ(readU16(bytes, 37638), uint16_t(s.raiderAState));
    EXPECT_EQ(bytes[37644], s.truceState);
    EXPECT_EQ(bytes[37648], s.gamePhase);
    EXPECT_EQ(readU16(bytes, 37649), uint16_t(s.dungeonValue));
    EXPECT_EQ(readU16(bytes, 37651 + 16), uint16_t(s.crystals()));
    // Eight two-byte prices per record put [1][2] at 10 * 2 = 20 bytes into the table. The stored
    // -90 reads back as 65446, hence the cast on the expected side.
    EXPECT_EQ(readU16(bytes, 37671 + (1 * 8 + 2) * 2), uint16_t(s.objectPrices[1][2]));
    EXPECT_EQ(readU16(bytes, 42791), uint16_t(s.vehicleDir));
    EXPECT_EQ(readU16(bytes, 42805), uint16_t(s.inVehicle));
    EXPECT_EQ(readU16(bytes, 42809), uint16_t(s.vehicleReserve));
}

TEST(WorldFiles, RoundTripsRestoreEveryField) {
    const GameState s = patternState();
    GameState world;
    decodeWorld(encodeWorld(s), world);
    // Both sides are encoded again, so one comparison covers maps, header and all records.
    EXPECT_EQ(encodeWorld(world), encodeWorld(s));

    GameState saved;
    decodeSavedGame(encodeSavedGame(s), saved);
    EXPECT_EQ(encodeSavedGame(saved), encodeSavedGame(s));
    // Fields outside the saved game keep their values.
    saved.stepCounter = 77;
    saved.viewCols = 5;
    // Decodes into a state already in use and not a fresh one; a decoder that reset the whole
    // state first would lose the two values just set.
    decodeSavedGame(encodeSavedGame(s), saved);
    EXPECT_EQ(saved.stepCounter, 77);
    EXPECT_EQ(saved.viewCols, 5);
}

TEST(WorldFiles, ShortInputKeepsTheRest) {
    const GameState source = patternState();
    std::vector<uint8_t> bytes = encodeWorld(source);

    struct Case {
        const char* what;
        size_t length;
    };
    // The lengths cut at the ends of blocks and inside numbers. With two whole records, for
    // example, records 0 and 1 come from the input and record 2 onwards must stay as it was.
    const Case cases[] = {
        {"empty", 0},
        {"maps only", 20402},
        {"header value cut in the middle", 20404},
        {"two whole records", 20434 + 2 * 53},
        {"last byte missing", kWorldFileSize - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState before;
        // Three marks in the header, an early record and the last one. They differ from a fresh
        // state, so the test can tell "kept" from "reset". With the last byte missing, the final
        // number mixes both: low byte 0x4F of 52559 from the input, high byte 0x12 kept, giving
        // 0x124F.
        before.worldHeaderValue = 0xAABBCCDD;
        before.objectTable[5].kind = 99;
        before.objectTable[319].troops[7] = 0x1234;
        GameState state = before;
        decodeWorld(std::vector<uint8_t>(bytes.begin(), bytes.begin() + c.length), state);
        const std::vector<uint8_t> got = encodeWorld(state);
        const std::vector<uint8_t> old = encodeWorld(before);
        for (size_t i = 0; i < kWorldFileSize; ++i) {
            // Below the cut the input's byte must be there, from the cut on the old one. ASSERT
            // stops at the first difference instead of reporting thousands.
            ASSERT_EQ(got[i], i < c.length ? bytes[i] : old[i]) << "byte " << i;
        }
    }
    // A number cut in the middle takes its low byte from the input.
    GameState state;
    state.worldHeaderValue = 0xAABBCCDD;
    decodeWorld(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20404), state);
    // The input ends after the bytes 0x78 and 0x56, so the lower half is replaced and the upper
    // half 0xAABB remains.
    EXPECT_EQ(state.worldHeaderValue, 0xAABB5678u);
}

TEST(WorldFiles, LongerInputIgnoresTheTail) {
    const GameState source = patternState();
    std::vector<uint8_t> bytes = encodeSavedGame(source);
    // The added bytes are not zero, so reading them into a field would change the encoded result.
    bytes.resize(bytes.size() + 100, 0xEE);
    GameState state;
    decodeSavedGame(bytes, state);
    EXPECT_EQ(encodeSavedGame(state), encodeSavedGame(source));
}

namespace {

// Each single field of the saved game at its offset, one distinct value
// each: a field written at its neighbour's place, or two swapped, shows.
TEST(WorldFiles, EverySingleFieldOfTheSavedGameAtItsOffset) {
    // Where a field lies, how many bytes it takes, and a setter that writes a small number into
    // it.
    struct Field {
        const char* name;
        size_t offset, size;
        std::function<void(GameState&, int)> set;
    };
// Takes the name for the failure message from the member itself and casts the number to the
// member's own type, so one macro serves bytes, words and longs, signed or not.
#define FIELD(offset, size, member) \
    Field { #member, offset, size, [](GameState& s, int v) { s.member = static_cast<decltype(s.member)>(v); } }
    const Field fields[] = {
        FIELD(37362, 2, gangCellKey),     FIELD(37364, 4, reservedLong),      FIELD(37368, 4, worldHeaderValue),
        FIELD(37520, 4, chips),           FIELD(37602, 2, viewX),             FIELD(37604, 2, viewY),
        FIELD(37606, 2, partyX),          FIELD(37608, 2, partyY),            FIELD(37610, 2, partyCellKey),
        FIELD(37612, 2, campsConquered),  FIELD(37614, 2, unitsDestroyed),    FIELD(37616, 2, neutralCastle),
        FIELD(37618, 1, pantraOrder),     FIELD(37619, 1, pantraOrderDone),   FIELD(37620, 2, pantraOrderObject),
        FIELD(37622, 2, cheapTown),       FIELD(37624, 2, dearTown),          FIELD(37626, 2, raiderA),
        FIELD(37628, 2, raiderATarget),   FIELD(37630, 2, raiderB),           FIELD(37632, 2, raiderBTarget),
        FIELD(37634, 2, raiderC),         FIELD(37636, 2, raiderCTarget),     FIELD(37638, 2, raiderAState),
        FIELD(37640, 2, raiderBState),    FIELD(37642, 2, raiderCState),      FIELD(37644, 1, truceState),
        FIELD(37645, 1, recruitingAllowed), FIELD(37646, 1, castleCount),     FIELD(37647, 1, salanUnitCount),
        FIELD(37648, 1, gamePhase),       FIELD(37649, 2, dungeonValue),      FIELD(42791, 2, vehicleDir),
        FIELD(42793, 2, vehicleX),        FIELD(42795, 2, vehicleY),          FIELD(42797, 2, fuel),
        FIELD(42799, 2, ammunition),      FIELD(42801, 2, gunSetting),        FIELD(42803, 2, shots),
        FIELD(42805, 2, inVehicle),       FIELD(42807, 2, vehicleSpare),      FIELD(42809, 2, vehicleReserve),
    };
#undef FIELD
    GameState s;
    // All fields are set before the one encoding, with the values 1 to 42 in table order. These
    // fit the single-byte fields, and none is 0, so a field that was never written does not pass
    // by chance.
    for (size_t k = 0; k < std::size(fields); ++k) fields[k].set(s, static_cast<int>(k + 1));
    const std::vector<uint8_t> bytes = encodeSavedGame(s);
    ASSERT_EQ(bytes.size(), kSavedGameSize);
    for (size_t k = 0; k < std::size(fields); ++k) {
        const Field& f = fields[k];
        // Reads the full width of the field, so stray bits in its upper bytes fail the comparison
        // as well as a wrong low byte.
        const uint32_t stored = f.size == 1 ? bytes[f.offset] : f.size == 2 ? readU16(bytes, f.offset) : readU32(bytes, f.offset);
        EXPECT_EQ(stored, k + 1) << f.name << " at " << f.offset;
    }
}

}  // namespace
