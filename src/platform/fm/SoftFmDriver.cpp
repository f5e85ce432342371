/*
 * Turns elapsed time into timer ticks for the sequencer, which plays its events on the voices of
 * the emulated chip. Both render() and advance() feed passTime(), which runs due events and clears
 * the status byte when the song ends. The private helpers take no lock: their callers already hold
 * the mutex, which is not recursive.
 */
#include "platform/fm/SoftFmDriver.h"

#include <adplug/emuopl.h>

#include <algorithm>

namespace {

// Time is counted in units that make frames, milliseconds and driver ticks
// whole numbers: a second is kTimerHz * 1000 * sampleRate units.
constexpr uint64_t kTimerHz = 1193180;
constexpr uint64_t kUnitsPerFrame = kTimerHz * 1000;
constexpr int kChunkFrames = 512;
// Keeps the units in 64 bits: 2^32 ms in one step at 44100 Hz would be about 2.3e20 units, beyond
// the 1.8e19 that fit.
constexpr uint32_t kLongestAdvanceStepMs = 1000;
constexpr uint32_t kLongestLookaheadTicks = 1u << 16;

}  // namespace

// The rate is at least 1, since at 0 unitsPerTick() would be 0 and passTime() divides by it.
SoftFmDriver::SoftFmDriver(int sampleRate)
    : sampleRate_(std::max(1, sampleRate)),
      chip_(std::make_unique<CEmuopl>(sampleRate_, true, false)),
      voices_(*chip_) {
    voices_.resetChip();
}

SoftFmDriver::~SoftFmDriver() = default;

void SoftFmDriver::setSongRunning(bool running) {
    songRunning_ = running;
    if (status_) status_->store(running ? 1 : 0);
}

uint64_t SoftFmDriver::unitsPerTick() const { return uint64_t(divisor_) * 1000 * uint64_t(sampleRate_); }

void SoftFmDriver::setStatusByte(std::atomic<uint8_t>* status) {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    setSongRunning(songRunning_);
}

void SoftFmDriver::setInstruments(const uint8_t* data, size_t bytes, int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only whole records count: a cut-off last one is dropped, and null data or a negative count
    // leaves an empty set.
    const size_t held = data ? std::min<size_t>(std::max(count, 0), bytes / kInstrumentBytes) : 0;
    std::vector<Instrument> instruments(held);
    for (size_t i = 0; i < held; ++i)
        std::copy(data + i * kInstrumentBytes, data + (i + 1) * kInstrumentBytes, instruments[i].begin());
    voices_.setInstruments(std::move(instruments));
}

void SoftFmDriver::setClockRate(uint16_t divisor) {
    std::lock_guard<std::mutex> lock(mutex_);
    divisor_ = divisor ? divisor : 65536;  // the timer reads 0 as 65536
}

void SoftFmDriver::transpose(int halfTones) {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.setGlobalTranspose(halfTones);
}

int SoftFmDriver::play(const uint8_t* music, size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.resetChannels();
    sequencer_.start(music, music ? bytes : 0);
    pendingUnits_ = 0;
    // Must come before passTime(), which returns at once while no song is running.
    setSongRunning(true);
    passTime(0);  // the events at tick 0; an empty block ends here
    return 0;
}

void SoftFmDriver::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    sequencer_.stop();
    voices_.releaseAll();
    setSongRunning(false);
}

int SoftFmDriver::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    sequencer_.stop();
    voices_.resetChip();
    pendingUnits_ = 0;
    setSongRunning(false);
    return 0;
}

void SoftFmDriver::passTime(uint64_t units) {
    if (!songRunning_) return;
    pendingUnits_ += units;
    const uint64_t tick = unitsPerTick();
    for (;;) {
        sequencer_.runDueEvents(voices_);
        if (!sequencer_.playing()) {
            voices_.releaseAll();  // a song that leaves notes on still ends quiet
            pendingUnits_ = 0;
            setSongRunning(false);
            return;
        }
        const uint64_t affordable = pendingUnits_ / tick;
        const uint32_t wait = sequencer_.ticksToNextEvent();
        // The time ends before the next event: spend the whole ticks and keep the remainder, less
        // than one tick, so that no time is lost between calls.
        if (affordable < wait) {
            sequencer_.passTicks(static_cast<uint32_t>(affordable));
            pendingUnits_ -= affordable * tick;
            return;
        }
        sequencer_.passTicks(wait);
        pendingUnits_ -= uint64_t(wait) * tick;
    }
}

uint64_t SoftFmDriver::framesUntilNextEvent() const {
    const uint64_t wait = std::min(sequencer_.ticksToNextEvent(), kLongestLookaheadTicks);
    const uint64_t units = wait * unitsPerTick() - pendingUnits_;
    // Rounds up, so that the event is due once these frames have passed: a tick of divisor 65536
    // at 44100 Hz lasts 2422.2 frames, which gives 2423. The minimum of 1 keeps render() moving.
    return std::max<uint64_t>(1, (units + kUnitsPerFrame - 1) / kUnitsPerFrame);
}

void SoftFmDriver::render(int16_t* mono, int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    while (frames > 0) {
        int chunk = std::min(frames, kChunkFrames);
        if (songRunning_ && renderMovesSong_)
            chunk = static_cast<int>(std::min<uint64_t>(chunk, framesUntilNextEvent()));
        // The samples come before their time passes, so an event changes only the frames after it.
        // The chip also runs without a song, so released notes can fade.
        chip_->update(mono, chunk);
        if (renderMovesSong_) passTime(uint64_t(chunk) * kUnitsPerFrame);
        mono += chunk;
        frames -= chunk;
    }
}

void SoftFmDriver::followAdvanceOnly() {
    std::lock_guard<std::mutex> lock(mutex_);
    renderMovesSong_ = false;
}

void SoftFmDriver::advance(uint32_t ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    const uint64_t unitsPerMs = kTimerHz * uint64_t(sampleRate_);
    while (ms > 0 && songRunning_) {
        const uint32_t step = std::min(ms, kLongestAdvanceStepMs);
        passTime(step * unitsPerMs);
        ms -= step;
    }
}
