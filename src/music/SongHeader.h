// The CMF header fields the game reads itself, and the driver calls that
// hand a loaded song to the FM driver and start it.
#pragma once

#include <cstddef>
#include <cstdint>

class FmDriver;

constexpr int kMaxDriverInstruments = 128;

struct SongHeader {
    uint16_t instrumentOffset = 0;
    uint16_t musicOffset = 0;
    uint16_t ticksPerSecond = 0;
    uint8_t instrumentCount = 0;
};

// Fields beyond the end of a short file read as 0.
SongHeader readSongHeader(const uint8_t* song, size_t length);

// The driver's timer divisor for a clock of ticksPerSecond. Rates too slow
// for the 16-bit divisor get the slowest the timer has.
uint16_t clockRateDivisor(uint16_t ticksPerSecond);

// No transposition, the clock rate, the instrument table and play. Offsets
// that point outside the song give the driver nothing to read. Returns false
// when the song is not started (more instruments than the driver takes).
bool sendSongToDriver(FmDriver& driver, const uint8_t* song, size_t length);
