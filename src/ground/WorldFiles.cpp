/*
 * Turns objects, the world and the saved game into flat bytes and back. A transfer function names
 * the fields of each layout in order and runs with either ByteWriter or ByteReader, so both
 * directions share one layout. Encoding appends to a new vector; decoding first encodes the
 * current target, lays the input over that image and reads every listed field back. The order of
 * the io calls is therefore the file format itself: moving, adding or retyping a field shifts
 * everything behind it.
 */
#include "ground/WorldFiles.h"

#include <algorithm>
#include <type_traits>

namespace {

// The unsigned type of a field's bytes: an enum is stored as its underlying
// integer.
template <typename T, bool = std::is_enum_v<T>>
struct StoredAs {
    using type = T;
};
// Chosen for enums alone, since underlying_type is meant for no other type.
template <typename T>
struct StoredAs<T, true> {
    using type = std::underlying_type_t<T>;
};
// Shifts work on the unsigned twin, int16_t as uint16_t for example, so negative values keep their
// bit pattern.
template <typename T>
using BitsOf = std::make_unsigned_t<typename StoredAs<T>::type>;

// One field list serves both directions: the writer appends each field's
// little-endian bytes, the reader takes them back in the same order.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    template <typename T>
    void operator()(const T& value) {
        // Whatever is neither integer nor enum is walked as a range and recursed into, so nested
        // arrays come out flat in index order, with no length stored.
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            using Unsigned = BitsOf<T>;
            const Unsigned bits = static_cast<Unsigned>(value);
            // Low byte first: 0x1234 becomes 34 12, and an int16_t of -2 becomes FE FF.
            for (size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        } else {
            for (const auto& element : value) (*this)(element);
        }
    }

private:
    std::vector<uint8_t>& out_;
};

class ByteReader {
public:
    explicit ByteReader(const std::vector<uint8_t>& in) : in_(in) {}

    template <typename T>
    void operator()(T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            using Unsigned = BitsOf<T>;
            Unsigned bits = 0;
            // Widening the byte before the shift keeps the upper bytes of wide fields. FE FF gives
            // 0x00FE | 0xFF00 = 0xFFFE, which the cast below turns back into -2 for an int16_t.
            for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Unsigned>(Unsigned(next()) << (8 * i));
            value = static_cast<T>(bits);
        } else {
            for (auto& element : value) (*this)(element);
        }
    }

private:
    // Reading past the end yields zeros instead of leaving the vector. decodeWith hands over a
    // complete image, so short input is already filled up before it gets here.
    uint8_t next() { return position_ < in_.size() ? in_[position_++] : 0; }

    // Held by reference: the bytes must outlive the reader.
    const std::vector<uint8_t>& in_;
    size_t position_ = 0;
};

// Object is deduced as const when writing and as mutable when reading, so one body serves both.
template <typename Io, typename Object>
void transferObject(Io& io, Object& object) {
    io(object.kind);
    io(object.name);
    io(object.cellKey);
    io(object.value);
    io(object.extra);
    io(object.goods);
    io(object.goodsMask);
    io(object.status);
    io(object.known);
    io(object.raidCount);
    io(object.timeMachineHere);
    io(object.troops);
}

template <typename Io, typename Objects>
void transferObjects(Io& io, Objects& objects) {
    for (auto& object : objects) transferObject(io, object);
}

// The order has to match the offsets in the header: the object table starts at 20434, and 320
// records of 53 bytes end at 37394, the file size.
template <typename Io, typename State>
void transferWorld(Io& io, State& state) {
    io(state.terrainMap);
    io(state.objectMap);
    io(state.worldHeaderValue);
    io(state.worldHeaderText);
    transferObjects(io, state.objectTable);
}

// Here the objects follow the two maps directly and the header fields come later, so only the
// terrain and overlay offsets of the world file hold for a saved game too.
template <typename Io, typename State>
void transferSavedGame(Io& io, State& state) {
    io(state.terrainMap);
    io(state.objectMap);
    transferObjects(io, state.objectTable);
    io(state.gangCellKey);
    io(state.reservedLong);
    io(state.worldHeaderValue);
    io(state.worldHeaderText);
    io(state.knownFlags);
    io(state.questFlags);
    io(state.chips);
    io(state.partyGoods);
    io(state.partyTroops);
    for (auto& mark : state.teleportMarks) {
        io(mark.x);
        io(mark.y);
    }
    for (auto& offer : state.recruitOffers) {
        io(offer.payKind);
        io(offer.pricePerMan);
    }
    io(state.viewX);
    io(state.viewY);
    io(state.partyX);
    io(state.partyY);
    io(state.partyCellKey);
    io(state.campsConquered);
    io(state.unitsDestroyed);
    io(state.neutralCastle);
    io(state.pantraOrder);
    io(state.pantraOrderDone);
    io(state.pantraOrderObject);
    io(state.cheapTown);
    io(state.dearTown);
    for (auto& roamer : state.roamers) {
        io(roamer.unit);
        io(roamer.target);
    }
    // The states form a block of their own behind all unit and target pairs. Joining the two loops
    // would change the layout.
    for (auto& roamer : state.roamers) io(roamer.state);
    io(state.truceState);
    io(state.recruitingAllowed);
    io(state.castleCount);
    io(state.salanUnitCount);
    io(state.gamePhase);
    io(state.dungeonValue);
    io(state.counters);
    io(state.objectPrices);
    io(state.vehicleDir);
    io(state.vehicleX);
    io(state.vehicleY);
    io(state.fuel);
    io(state.ammunition);
    io(state.gunSetting);
    io(state.shots);
    io(state.inVehicle);
    io(state.vehicleSpare);
    io(state.vehicleReserve);
}

// One field list serves both directions: written into a new image, or read
// from the input laid over the current image, so that the bytes the input
// lacks keep their values.
template <typename Target, typename Transfer>
std::vector<uint8_t> encodeWith(const Target& target, size_t size, Transfer transfer) {
    std::vector<uint8_t> out;
    // Only saves reallocations; the fields decide the real length.
    out.reserve(size);
    ByteWriter writer(out);
    transfer(writer, target);
    return out;
}

template <typename Target, typename Transfer>
void decodeWith(const std::vector<uint8_t>& bytes, Target& target, size_t size, Transfer transfer) {
    std::vector<uint8_t> image = encodeWith(target, size, transfer);
    // The smaller size guards both ways: long input cannot overrun the image, short input leaves
    // its tail alone. If a field holds 0x1234 and the input ends after its low byte 78, the image
    // reads 78 12, so the field becomes 0x1278.
    std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
    ByteReader reader(image);
    transfer(reader, target);
}

// Generic lambdas, because a function template cannot be passed on without fixing its types, and
// decodeWith calls the same object with a writer and then a reader.
const auto kObjectFields = [](auto& io, auto& object) { transferObject(io, object); };
const auto kWorldFields = [](auto& io, auto& state) { transferWorld(io, state); };
const auto kSavedGameFields = [](auto& io, auto& state) { transferSavedGame(io, state); };

}  // namespace

std::vector<uint8_t> encodeObject(const WorldObject& object) {
    return encodeWith(object, kWorldObjectBytes, kObjectFields);
}

void decodeObject(const std::vector<uint8_t>& bytes, WorldObject& object) {
    decodeWith(bytes, object, kWorldObjectBytes, kObjectFields);
}

std::vector<uint8_t> encodeWorld(const GameState& state) { return encodeWith(state, kWorldFileSize, kWorldFields); }

// Only the fields transferWorld lists are replaced; the rest of the state, such as the party's
// position, stays as it was.
void decodeWorld(const std::vector<uint8_t>& bytes, GameState& state) {
    decodeWith(bytes, state, kWorldFileSize, kWorldFields);
}

std::vector<uint8_t> encodeSavedGame(const GameState& state) {
    return encodeWith(state, kSavedGameSize, kSavedGameFields);
}

void decodeSavedGame(const std::vector<uint8_t>& bytes, GameState& state) {
    decodeWith(bytes, state, kSavedGameSize, kSavedGameFields);
}
