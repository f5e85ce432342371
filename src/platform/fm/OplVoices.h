// The OPL side of the music driver: the instrument table, the nine melodic
// voices (six in rhythm mode) and the five rhythm-mode drums, and the pitch of
// MIDI keys with transpose and pitch bend. It turns channel events into chip
// register writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Copl;

constexpr int kMidiChannels = 16;
constexpr int kInstrumentBytes = 16;
using Instrument = std::array<uint8_t, kInstrumentBytes>;

class OplVoices {
public:
    explicit OplVoices(Copl& chip);

    // Silences the chip and forgets every channel and voice setting.
    void resetChip();
    // Keys every sounding note off; they fade out by their release.
    void releaseAll();
    // Channel settings back to their defaults for a new song; sounding
    // voices are released, the chip keeps its registers.
    void resetChannels();

    void setInstruments(std::vector<Instrument> instruments);
    void setGlobalTranspose(int halfTones) { globalTranspose_ = halfTones; }

    void noteOn(int channel, int key);
    void noteOff(int channel, int key);
    void programChange(int channel, int program);
    void setRhythmMode(bool on);
    // In 1/128 semitone, replacing the channel's previous value.
    void setChannelTranspose(int channel, int steps128);
    // 14-bit value, centre 0x2000.
    void setPitchBend(int channel, int value);

private:
    struct Voice {
        int channel = -1;    // -1: free
        int key = 0;
        bool keyOn = false;
        int instrument = -1;  // record loaded into the operators
        uint32_t lastChange = 0;  // order of the last key-on or key-off
    };
    struct Channel {
        int program = 0;
        int transpose128 = 0;
        int bend = 0x2000;
    };

    int melodicVoiceCount() const { return rhythmMode_ ? 6 : 9; }
    const Instrument* instrument(int program) const;
    int pickVoice() const;
    void loadVoice(int voice, const Instrument& record);
    void loadDrumOperator(int slotOffset, int voice, const Instrument& record);
    void writePitch(int voice, int channel, int key, bool keyOn);
    void retune(int channel);
    void drumOn(int drum, int channel, int key);
    void drumOff(int drum);
    void write(int reg, int value);

    Copl& chip_;
    std::vector<Instrument> instruments_;
    std::array<Voice, 9> voices_{};
    std::array<Channel, kMidiChannels> channels_{};
    std::array<int, 5> drumInstrument_{};  // record loaded per drum, -1 none
    bool rhythmMode_ = false;
    uint8_t rhythmBits_ = 0;  // register 0xBD low bits: drums keyed on
    int globalTranspose_ = 0;
    uint32_t changeCounter_ = 0;
};
