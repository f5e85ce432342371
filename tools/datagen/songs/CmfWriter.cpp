/*
 * Turns a score and its instruments into the bytes of a CMF song. Voices are first resolved to
 * program numbers, then setup and notes become one list of timed events, sorted by tick. The
 * output grows in file order: a blank header, the title, the instrument records and the music. The
 * header is filled in afterwards, because the offsets are known only once the parts before them
 * are in place.
 */
#include "datagen/songs/CmfWriter.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr size_t kHeaderSize = 0x28;
constexpr uint8_t kVelocity = 127;  // loudness lives in the instruments

struct TimedEvent {
    uint32_t tick;
    int order;  // at one tick: setup, then note-offs, then note-ons
    std::vector<uint8_t> bytes;
};

// Low byte first, so 0x1234 is stored as 34 12. Only the low 16 bits are kept, and both bytes must
// already exist in the buffer.
void putWord(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    out[at] = static_cast<uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Variable-length number: groups of 7 bits, highest first, with the top bit set on all but the
// last byte. 200 becomes 81 48, and 0 still yields one byte. Four groups hold up to 268,435,455.
void putDelta(std::vector<uint8_t>& out, uint32_t delta) {
    uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = delta & 0x7F;
        delta >>= 7;
    } while (delta && count < 4);
    while (count > 0) {
        --count;
        out.push_back(static_cast<uint8_t>(groups[count] | (count ? 0x80 : 0)));
    }
}

}  // namespace

std::vector<uint8_t> writeCmf(const Score& score, const InstrumentBank& bank) {
    std::vector<std::string> programs;  // instrument names in record order
    std::array<int, 16> channelProgram;
    channelProgram.fill(-1);
    for (const ScoreVoice& voice : score.voices) {
        if (!bank.count(voice.instrument)) throw std::runtime_error("unknown instrument '" + voice.instrument + "'");
        auto found = std::find(programs.begin(), programs.end(), voice.instrument);
        // Taken before the push, so for a new name it equals the index the name is about to get.
        // Voices with the same instrument share one record, and may share a channel too.
        const int program = static_cast<int>(found - programs.begin());
        if (found == programs.end()) programs.push_back(voice.instrument);
        if (channelProgram[voice.channel] >= 0 && channelProgram[voice.channel] != program)
            throw std::runtime_error("voice '" + voice.name + "' shares a channel with another instrument");
        channelProgram[voice.channel] = program;
    }

    std::vector<TimedEvent> events;
    events.push_back({0, 0, {0xB0, 0x67, static_cast<uint8_t>(score.rhythm ? 1 : 0)}});
    for (int channel = 0; channel < 16; ++channel)
        if (channelProgram[channel] >= 0)
            events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(channelProgram[channel])}});
    for (const ScoreNote& note : score.notes) {
        const uint8_t status = static_cast<uint8_t>(0x90 | note.channel);
        const uint8_t key = static_cast<uint8_t>(note.key);
        // A note-off is written as a note-on with velocity 0, which keeps the status byte the same
        // and lets the running status below leave it out.
        events.push_back({note.end, 1, {status, key, 0}});
        events.push_back({note.start, 2, {status, key, kVelocity}});
    }
    // Offs go before ons at one tick, so a key that is repeated without a gap is not silenced just
    // after it starts. The stable sort leaves the rhythm switch ahead of the program changes.
    std::stable_sort(events.begin(), events.end(), [](const TimedEvent& a, const TimedEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<uint8_t> out(kHeaderSize, 0);
    std::copy_n("CTMF", 4, out.begin());
    out[4] = 1;  // version 1.1
    out[5] = 1;
    const size_t titleOffset = out.size();
    for (char c : score.title) out.push_back(static_cast<uint8_t>(c));
    out.push_back(0);
    const size_t instrumentOffset = out.size();
    for (const std::string& name : programs) {
        const Instrument& record = bank.at(name);
        out.insert(out.end(), record.begin(), record.end());
    }
    const size_t musicOffset = out.size();

    uint32_t now = 0;
    // No event has status 0, so the first one is written in full; after that a status equal to the
    // previous one is dropped.
    uint8_t runningStatus = 0;
    for (const TimedEvent& event : events) {
        putDelta(out, event.tick - now);
        now = event.tick;
        const bool sameStatus = event.bytes[0] == runningStatus;
        out.insert(out.end(), event.bytes.begin() + (sameStatus ? 1 : 0), event.bytes.end());
        runningStatus = event.bytes[0];
    }
    // Puts the end mark at the score's full length, which keeps a closing rest. The length must
    // not lie before the last event, or the unsigned difference wraps.
    putDelta(out, score.lengthTicks - now);
    out.insert(out.end(), {0xFF, 0x2F, 0x00});

    putWord(out, 6, static_cast<uint32_t>(instrumentOffset));
    putWord(out, 8, static_cast<uint32_t>(musicOffset));
    putWord(out, 10, static_cast<uint32_t>(score.ticksPerQuarter));
    putWord(out, 12, static_cast<uint32_t>(score.ticksPerSecond));
    putWord(out, 14, static_cast<uint32_t>(titleOffset));
    // One byte for each of the 16 channels, ending just before the word at 0x24.
    for (int channel = 0; channel < 16; ++channel) out[0x14 + channel] = channelProgram[channel] >= 0 ? 1 : 0;
    putWord(out, 0x24, static_cast<uint32_t>(programs.size()));
    putWord(out, 0x26, static_cast<uint32_t>(score.tempo));
    if (out.size() > kSongSizeLimit)
        throw std::runtime_error("song '" + score.title + "' is " + std::to_string(out.size()) + " bytes, over the limit");
    return out;
}
