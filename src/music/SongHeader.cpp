/*
 * Reads the header fields of a song held in memory, turns its tick rate into a timer divisor and
 * starts the song on the FM driver. The driver is set up in order: transposition, clock,
 * instruments, then play, with pointers into the caller's buffer. Reads are checked against the
 * length, so a short song yields zeros.
 */
#include "music/SongHeader.h"

#include "platform/FmDriver.h"

namespace {

constexpr uint32_t kTimerFrequency = 1193180;
constexpr size_t kInstrumentOffsetField = 6;
constexpr size_t kMusicOffsetField = 8;
constexpr size_t kTicksPerSecondField = 12;
constexpr size_t kInstrumentCountField = 36;

// Low byte first. Both bytes must lie inside the song, or the word reads as 0.
uint16_t readWord(const uint8_t* song, size_t length, size_t offset) {
    if (offset + 1 >= length) return 0;
    return static_cast<uint16_t>(song[offset] | (song[offset + 1] << 8));
}

// The bytes from offset to the end of the song, or none.
size_t bytesFrom(size_t offset, size_t length) { return offset < length ? length - offset : 0; }

}  // namespace

SongHeader readSongHeader(const uint8_t* song, size_t length) {
    SongHeader header;
    header.instrumentOffset = readWord(song, length, kInstrumentOffsetField);
    header.musicOffset = readWord(song, length, kMusicOffsetField);
    header.ticksPerSecond = readWord(song, length, kTicksPerSecondField);
    header.instrumentCount = length > kInstrumentCountField ? song[kInstrumentCountField] : 0;
    return header;
}

uint16_t clockRateDivisor(uint16_t ticksPerSecond) {
    if (ticksPerSecond == 0) return 0;  // the timer reads 0 as 65536
    // 96 ticks give 12428. 18 ticks give 66287, too big for 16 bits, so 0 is returned.
    const uint32_t divisor = kTimerFrequency / ticksPerSecond;
    return static_cast<uint16_t>(divisor > 0xFFFF ? 0 : divisor);
}

bool sendSongToDriver(FmDriver& driver, const uint8_t* song, size_t length) {
    const SongHeader header = readSongHeader(song, length);
    driver.transpose(0);
    driver.setClockRate(clockRateDivisor(header.ticksPerSecond));
    // By now the transposition and clock are already changed, even though the song is turned down.
    if (header.instrumentCount > kMaxDriverInstruments) return false;
    if (header.instrumentCount > 0) {
        const size_t bytes = bytesFrom(header.instrumentOffset, length);
        driver.setInstruments(song + (bytes ? header.instrumentOffset : 0), bytes, header.instrumentCount);
    }
    // With 0 bytes left the pointer stays at the song's start, never beyond its end.
    const size_t bytes = bytesFrom(header.musicOffset, length);
    driver.play(song + (bytes ? header.musicOffset : 0), bytes);
    return true;
}
