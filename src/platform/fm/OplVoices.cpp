/*
 * Turns channel notes into register writes for the nine two-operator voices of an OPL2 chip.
 * noteOn finds a voice, loads the channel's instrument if the voice holds another, then writes the
 * pitch with the key-on bit; noteOff finds the voice again by channel and key. In rhythm mode,
 * channels from 11 up go to the drums instead, which use voices 6 to 8 and are struck through
 * register 0xBD. Strikes and releases are stamped from changeCounter_, which lets pickVoice
 * compare ages.
 */
#include "platform/fm/OplVoices.h"

#include <adplug/opl.h>

#include <algorithm>
#include <cmath>

namespace {

// The chip's operator slots run in groups of three modulators, then their three carriers: voice 4
// has modulator 0x09 and carrier 0x0C.
constexpr int kModulatorSlot[9] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
constexpr int kCarrierOffset = 3;
constexpr int kFirstDrumChannel = 11;
constexpr int kDrumCount = 5;
// Bass drum, snare, tom-tom, top cymbal, hi-hat: their voice, their
// operator slot (the bass drum uses both of voice 6) and their bit in 0xBD.
constexpr int kDrumVoice[kDrumCount] = {6, 7, 8, 8, 7};
constexpr int kDrumSlot[kDrumCount] = {0x10, 0x14, 0x12, 0x15, 0x11};
constexpr uint8_t kDrumBit[kDrumCount] = {0x10, 0x08, 0x04, 0x02, 0x01};
constexpr uint8_t kRhythmOn = 0x20;
constexpr uint8_t kKeyOn = 0x20;
constexpr double kChipClock = 49716.0;
constexpr double kBendRangeSemitones = 2.0;

struct FrequencyNumber {
    int fnum;
    int block;
};

// Takes the lowest block whose number fits in 10 bits, as that gives the finest pitch steps. Key
// 69 is 440 Hz: block 3 would need 1160, block 4 gives 580.
FrequencyNumber frequencyNumber(double semitones) {
    const double hertz = 440.0 * std::pow(2.0, (semitones - 69.0) / 12.0);
    for (int block = 0; block < 8; ++block) {
        const double fnum = hertz * static_cast<double>(1 << (20 - block)) / kChipClock;
        // Below 1023.5 the rounding cannot reach 1024, which would need an eleventh bit.
        if (fnum < 1023.5) return {std::max(0, static_cast<int>(std::lround(fnum))), block};
    }
    // Pitches above about 6.2 kHz are held at the highest one the chip can play.
    return {1023, 7};
}

}  // namespace

OplVoices::OplVoices(Copl& chip) : chip_(chip) { drumInstrument_.fill(-1); }

void OplVoices::write(int reg, int value) { chip_.write(reg, value & 0xFF); }

void OplVoices::resetChip() {
    chip_.init();
    write(0x01, 0x20);  // waveform select on
    voices_ = {};
    channels_ = {};
    drumInstrument_.fill(-1);
    rhythmMode_ = false;
    rhythmBits_ = 0;
    write(0xBD, 0);
}

void OplVoices::releaseAll() {
    for (int v = 0; v < 9; ++v) {
        if (!voices_[v].keyOn) continue;
        // The pitch is written again without the key-on bit, so the release tail keeps its note.
        writePitch(v, voices_[v].channel, voices_[v].key, false);
        voices_[v].keyOn = false;
        voices_[v].lastChange = ++changeCounter_;
    }
    rhythmBits_ = 0;
    write(0xBD, rhythmMode_ ? kRhythmOn : 0);
}

void OplVoices::resetChannels() {
    // Must come before the channels are cleared: the key-off writes still need their transpose and
    // bend.
    releaseAll();
    channels_ = {};
    setRhythmMode(false);
}

void OplVoices::setInstruments(std::vector<Instrument> instruments) {
    instruments_ = std::move(instruments);
    // A program number may now mean another record, so the next note on each voice has to load its
    // registers again.
    for (Voice& voice : voices_) voice.instrument = -1;
    drumInstrument_.fill(-1);
}

const Instrument* OplVoices::instrument(int program) const {
    // A program outside the bank gives null, and noteOn and drumOn then drop the note.
    return program >= 0 && program < static_cast<int>(instruments_.size()) ? &instruments_[program] : nullptr;
}

// The free voice released longest ago: its tail has faded most, and a voice
// keyed off and on again at one instant would not strike anew on the chip.
// With no voice free, the oldest note is cut.
int OplVoices::pickVoice() const {
    int best = -1;
    for (int v = 0; v < melodicVoiceCount(); ++v)
        if (!voices_[v].keyOn && (best < 0 || voices_[v].lastChange < voices_[best].lastChange)) best = v;
    if (best >= 0) return best;
    best = 0;
    for (int v = 1; v < melodicVoiceCount(); ++v)
        if (voices_[v].lastChange < voices_[best].lastChange) best = v;
    return best;
}

// The record holds modulator and carrier bytes in pairs: for voice 0, record[2] goes to 0x40 and
// record[3] to 0x43. Byte 10 belongs to the voice as a whole.
void OplVoices::loadVoice(int voice, const Instrument& record) {
    const int modulator = kModulatorSlot[voice];
    const int carrier = modulator + kCarrierOffset;
    for (int i = 0; i < 2; ++i) {
        const int slot = i == 0 ? modulator : carrier;
        write(0x20 + slot, record[0 + i]);
        write(0x40 + slot, record[2 + i]);
        write(0x60 + slot, record[4 + i]);
        write(0x80 + slot, record[6 + i]);
        write(0xE0 + slot, record[8 + i]);
    }
    write(0xC0 + voice, record[10]);
}

// The one-operator drums take the modulator half of their record.
void OplVoices::loadDrumOperator(int slot, int voice, const Instrument& record) {
    write(0x20 + slot, record[0]);
    write(0x40 + slot, record[2]);
    write(0x60 + slot, record[4]);
    write(0x80 + slot, record[6]);
    write(0xE0 + slot, record[8]);
    write(0xC0 + voice, record[10]);
}

void OplVoices::writePitch(int voice, int channel, int key, bool keyOn) {
    const Channel& settings = channels_[channel];
    // Transpose counts 128 steps a semitone; bend is centred on 0x2000, so 0x3000 adds one
    // semitone.
    const double semitones = key + globalTranspose_ + settings.transpose128 / 128.0 +
                             (settings.bend - 0x2000) * kBendRangeSemitones / 8192.0;
    const FrequencyNumber f = frequencyNumber(std::clamp(semitones, 0.0, 127.0));
    write(0xA0 + voice, f.fnum);
    // The top two bits of the number share this register with block and key-on: 580 in block 4,
    // key on, writes 0x44 to 0xA0 and 0x32 here.
    write(0xB0 + voice, (keyOn ? kKeyOn : 0) | (f.block << 2) | (f.fnum >> 8));
}

void OplVoices::noteOn(int channel, int key) {
    if (rhythmMode_ && channel >= kFirstDrumChannel) {
        drumOn(channel - kFirstDrumChannel, channel, key);
        return;
    }
    const Instrument* record = instrument(channels_[channel].program);
    if (!record) return;
    int v = -1;
    // A key struck again while it sounds reuses its voice instead of taking a second one.
    for (int i = 0; i < melodicVoiceCount(); ++i)
        if (voices_[i].keyOn && voices_[i].channel == channel && voices_[i].key == key) v = i;
    if (v < 0) v = pickVoice();
    Voice& voice = voices_[v];
    // The old note is keyed off first, while the voice still names its channel and key.
    if (voice.keyOn) writePitch(v, voice.channel, voice.key, false);
    if (voice.instrument != channels_[channel].program) {
        loadVoice(v, *record);
        voice.instrument = channels_[channel].program;
    }
    voice.channel = channel;
    voice.key = key;
    voice.keyOn = true;
    voice.lastChange = ++changeCounter_;
    writePitch(v, channel, key, true);
}

void OplVoices::noteOff(int channel, int key) {
    if (rhythmMode_ && channel >= kFirstDrumChannel) {
        drumOff(channel - kFirstDrumChannel);
        return;
    }
    for (int v = 0; v < melodicVoiceCount(); ++v) {
        Voice& voice = voices_[v];
        if (!voice.keyOn || voice.channel != channel || voice.key != key) continue;
        voice.keyOn = false;
        voice.lastChange = ++changeCounter_;  // released now
        writePitch(v, channel, key, false);
    }
}

void OplVoices::drumOn(int drum, int channel, int key) {
    const int program = channels_[channel].program;
    const Instrument* record = instrument(program);
    if (!record) return;
    if (drumInstrument_[drum] != program) {
        if (drum == 0) loadVoice(kDrumVoice[0], *record);
        else loadDrumOperator(kDrumSlot[drum], kDrumVoice[drum], *record);
        drumInstrument_[drum] = program;
    }
    // The voice's own key-on bit stays off, since the bit in 0xBD strikes the drum. Snare and
    // hi-hat share voice 7, tom-tom and cymbal voice 8, so the later strike sets the pitch for
    // both.
    writePitch(kDrumVoice[drum], channel, key, false);
    rhythmBits_ |= kDrumBit[drum];
    write(0xBD, kRhythmOn | rhythmBits_);
}

void OplVoices::drumOff(int drum) {
    rhythmBits_ &= static_cast<uint8_t>(~kDrumBit[drum]);
    write(0xBD, kRhythmOn | rhythmBits_);
}

// Only stored here: notes already sounding keep their instrument, and the next noteOn loads the
// new one.
void OplVoices::programChange(int channel, int program) { channels_[channel].program = program; }

void OplVoices::setRhythmMode(bool on) {
    // Voices 6 to 8 change between melodic and drum use, so their notes are released and their
    // records cleared, in that order because the release reads the record.
    for (int v = 6; v < 9; ++v) {
        if (voices_[v].keyOn) writePitch(v, voices_[v].channel, voices_[v].key, false);
        voices_[v] = {};
    }
    drumInstrument_.fill(-1);
    rhythmMode_ = on;
    rhythmBits_ = 0;
    write(0xBD, on ? kRhythmOn : 0);
}

void OplVoices::setChannelTranspose(int channel, int steps128) {
    channels_[channel].transpose128 = steps128;
    retune(channel);
}

void OplVoices::setPitchBend(int channel, int value) {
    channels_[channel].bend = value;
    retune(channel);
}

void OplVoices::retune(int channel) {
    // Key-on stays set, so held notes slide to the new pitch without being struck again; drums
    // take the new setting at their next strike.
    for (int v = 0; v < melodicVoiceCount(); ++v)
        if (voices_[v].keyOn && voices_[v].channel == channel) writePitch(v, channel, voices_[v].key, true);
}
