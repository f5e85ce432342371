/*
 * Steps through a copied stream in which a delta time comes before each event, and turns the
 * events into calls on OplVoices. start reads the first delta; after that the caller alternates
 * runDueEvents, which plays events until a delta above zero comes up, with passTicks, which counts
 * that delta down. Running out of data ends the song.
 */
#include "platform/fm/CmfSequencer.h"

#include "platform/fm/OplVoices.h"

namespace {

constexpr int kControllerRhythmMode = 0x67;
constexpr int kControllerTransposeUp = 0x68;
constexpr int kControllerTransposeDown = 0x69;
constexpr uint8_t kMetaEndOfTrack = 0x2F;

}  // namespace

void CmfSequencer::start(const uint8_t* music, size_t bytes) {
    data_.assign(music, music + bytes);
    position_ = 0;
    runningStatus_ = 0;
    playing_ = readNumber(wait_);
}

void CmfSequencer::runDueEvents(OplVoices& voices) {
    // A delta of 0 keeps the loop going, so the notes of a chord start in the same tick.
    while (playing_ && wait_ == 0) {
        runEvent(voices);
        if (playing_ && !readNumber(wait_)) playing_ = false;
    }
}

bool CmfSequencer::readByte(uint8_t& value) {
    if (position_ >= data_.size()) return false;
    value = data_[position_++];
    return true;
}

// A MIDI variable-length number: 7 bits a byte, at most four bytes.
bool CmfSequencer::readNumber(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t byte = 0;
        if (!readByte(byte)) return false;
        // The high group comes first: 0x81 0x48 gives (1 << 7) | 72 = 200.
        value = (value << 7) | (byte & 0x7Fu);
        if (!(byte & 0x80)) break;
    }
    return true;
}

bool CmfSequencer::readData(uint8_t& first, uint8_t& second) {
    if (!readByte(first) || !readByte(second)) return false;
    first &= 0x7F;
    second &= 0x7F;
    return true;
}

void CmfSequencer::runEvent(OplVoices& voices) {
    uint8_t status = 0;
    if (!readByte(status)) {
        playing_ = false;
        return;
    }
    if (status < 0x80) {
        if (runningStatus_ == 0) return;  // a stray data byte: skipped
        // The byte is already the first data byte of an event that repeats the last status, so it
        // is put back for the reads below.
        --position_;
        status = runningStatus_;
    } else {
        runningStatus_ = status < 0xF0 ? status : 0;
    }
    const int channel = status & 0x0F;
    uint8_t a = 0, b = 0;
    bool complete = true;
    switch (status & 0xF0) {
    case 0x80:
        if ((complete = readData(a, b))) voices.noteOff(channel, a);
        break;
    case 0x90:
        if ((complete = readData(a, b))) {
            // A note-on with velocity 0 is a note-off; other velocities are not passed on.
            if (b) voices.noteOn(channel, a);
            else voices.noteOff(channel, a);
        }
        break;
    case 0xA0:
        complete = readData(a, b);
        break;
    case 0xB0:
        if ((complete = readData(a, b))) runController(voices, channel, a, b);
        break;
    case 0xC0:
        if ((complete = readByte(a))) voices.programChange(channel, a & 0x7F);
        break;
    case 0xD0:
        complete = readByte(a);
        break;
    case 0xE0:
        // The low 7 bits come first: 0x00 0x40 gives 0x2000, the centre.
        if ((complete = readData(a, b))) voices.setPitchBend(channel, a | (b << 7));
        break;
    default:
        runSystemEvent(status);
        return;
    }
    if (!complete) playing_ = false;
}

void CmfSequencer::runSystemEvent(uint8_t status) {
    uint8_t byte = 0;
    switch (status) {
    case 0xF0:
    case 0xF7:
        while (readByte(byte) && byte != 0xF7) {
        }
        return;
    case 0xFC:
        playing_ = false;
        return;
    case 0xFF: {
        uint8_t type = 0;
        uint32_t length = 0;
        if (!readByte(type) || type == kMetaEndOfTrack || !readNumber(length)) {
            playing_ = false;
            return;
        }
        // Comparing with the bytes left avoids overflow; too long a length stops at the end, where
        // the next delta read fails.
        position_ += length < data_.size() - position_ ? length : data_.size() - position_;
        return;
    }
    default:
        return;  // other one-byte system messages carry nothing for us
    }
}

void CmfSequencer::runController(OplVoices& voices, int channel, int controller, int value) {
    switch (controller) {
    case kControllerRhythmMode:
        voices.setRhythmMode(value != 0);
        break;
    case kControllerTransposeUp:
        // Values count 1/128 semitones. Up and down set the same field, so the later one replaces
        // the earlier.
        voices.setChannelTranspose(channel, value);
        break;
    case kControllerTransposeDown:
        voices.setChannelTranspose(channel, -value);
        break;
    default:
        break;  // markers and the rest change nothing we play
    }
}
