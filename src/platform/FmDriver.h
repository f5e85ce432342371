// The call interface of the resident FM music driver. Our own driver plays
// CMF music on an emulated OPL chip; the game only makes these calls.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

class FmDriver {
public:
    virtual ~FmDriver() = default;

    // Function 1: where the driver writes its status byte (non-zero while a
    // song plays); nullptr releases it.
    virtual void setStatusByte(std::atomic<uint8_t>* status) = 0;
    // Function 2: instrument table, count records of 16 bytes. The driver
    // copies what it needs; bytes is the size of the buffer at data.
    virtual void setInstruments(const uint8_t* data, size_t bytes, int count) = 0;
    // Function 4: timer divisor, 1,193,180 / ticks per second.
    virtual void setClockRate(uint16_t divisor) = 0;
    // Function 5.
    virtual void transpose(int halfTones) = 0;
    // Function 6: the music block up to the end of the song buffer; the
    // driver copies it. Returns 0 when started.
    virtual int play(const uint8_t* music, size_t bytes) = 0;
    // Function 7.
    virtual void stop() = 0;
    // Function 8: returns 0 when done.
    virtual int reset() = 0;
};
