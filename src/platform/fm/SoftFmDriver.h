// Our FM music driver: plays the CMF music block of a song on an emulated
// OPL3 chip (Nuked OPL3 from AdPlug), with the calls and the status byte of
// the resident driver the game was written for.
//
// Time passes in two ways: render() produces samples for the audio device
// and moves the song on by as much time; advance() moves the song on without
// producing samples (the headless clock). Both keep event timing exact to the
// driver's clock rate. Every call locks against the other, so render() may
// run on the audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/FmDriver.h"
#include "platform/fm/CmfSequencer.h"
#include "platform/fm/OplVoices.h"

class CEmuopl;

class SoftFmDriver : public FmDriver {
public:
    explicit SoftFmDriver(int sampleRate);
    ~SoftFmDriver() override;

    void setStatusByte(std::atomic<uint8_t>* status) override;
    void setInstruments(const uint8_t* data, size_t bytes, int count) override;
    void setClockRate(uint16_t divisor) override;
    void transpose(int halfTones) override;
    int play(const uint8_t* music, size_t bytes) override;
    void stop() override;
    int reset() override;

    // Fills frames mono samples and lets their time pass in the song.
    void render(int16_t* mono, int frames);
    // Lets ms milliseconds pass in the song without producing samples.
    void advance(uint32_t ms);
    // From now on only advance() moves the song on, render() plays what
    // sounds: the song keeps a game's virtual clock, as it does headless.
    void followAdvanceOnly();

private:
    void passTime(uint64_t units);
    uint64_t framesUntilNextEvent() const;
    uint64_t unitsPerTick() const;
    void setSongRunning(bool running);

    const int sampleRate_;
    std::mutex mutex_;
    std::unique_ptr<CEmuopl> chip_;
    OplVoices voices_;
    CmfSequencer sequencer_;
    std::atomic<uint8_t>* status_ = nullptr;
    bool songRunning_ = false;  // what the status byte shows
    uint32_t divisor_ = 65536;  // timer divisor; 0 from the game means 65536
    uint64_t pendingUnits_ = 0;  // time passed but not yet a whole tick
    bool renderMovesSong_ = true;
};
