// The event interpreter of a CMF music block: MIDI delta times and channel
// events, rhythm-mode and transpose controllers, pitch bend, system events
// skipped, end of track. The block is untrusted: every read is bounded, and
// every event moves the read position on, so a broken stream ends the song
// instead of hanging or crashing it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class OplVoices;

class CmfSequencer {
public:
    // Copies the block and stands before its first delta time.
    void start(const uint8_t* music, size_t bytes);
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }

    // Runs every event that is due now; the song may end here.
    void runDueEvents(OplVoices& voices);
    // Ticks until the next event is due (at least 1 after runDueEvents).
    uint32_t ticksToNextEvent() const { return wait_; }
    // Lets up to ticksToNextEvent() ticks pass.
    void passTicks(uint32_t ticks) { wait_ -= ticks < wait_ ? ticks : wait_; }

private:
    bool readByte(uint8_t& value);
    bool readNumber(uint32_t& value);
    bool readData(uint8_t& first, uint8_t& second);
    void runEvent(OplVoices& voices);
    void runSystemEvent(uint8_t status);
    void runController(OplVoices& voices, int channel, int controller, int value);

    std::vector<uint8_t> data_;
    size_t position_ = 0;
    uint8_t runningStatus_ = 0;
    uint32_t wait_ = 0;
    bool playing_ = false;
};
