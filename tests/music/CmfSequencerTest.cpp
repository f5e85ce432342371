// The event interpreter on hand-built music blocks, watched through the
// registers of the chip it drives.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "music/FmFixtures.h"
#include "platform/fm/CmfSequencer.h"
#include "platform/fm/OplVoices.h"

namespace {

// A sequencer, its voices and a register-keeping chip wired together. Only programs 0 and 1 exist,
// both plain sines, so a test can name a program without an instrument.
struct Player {
    Player() : voices(chip) {
        voices.resetChip();
        voices.setInstruments({sineInstrument(), sineInstrument()});
    }
    // Runs the events with delta 0 at once, so registers can be checked before any tick has
    // passed.
    void start(const std::vector<uint8_t>& music) {
        sequencer.start(music.data(), music.size());
        sequencer.runDueEvents(voices);
    }
    // Lets ticks pass, running the events on the way.
    void pass(uint32_t ticks) {
        // Never steps past the next event, so each one runs on its exact tick: 10 ticks with an
        // event after 4 are passed as 4 and then up to 6. Ticks left over when the song ends are
        // dropped.
        while (ticks > 0 && sequencer.playing()) {
            const uint32_t step = std::min(ticks, sequencer.ticksToNextEvent());
            sequencer.passTicks(step);
            ticks -= step;
            sequencer.runDueEvents(voices);
        }
    }
    // Has to be declared before voices, which is constructed from it; members are initialised in
    // order of declaration.
    RegisterChip chip;
    OplVoices voices;
    CmfSequencer sequencer;
};

TEST(CmfSequencer, EveryFormOfNoteOffEndsTheNote) {
    // Note on at tick 0, off at tick 10, end of track at tick 20. In the third song the byte 60 is
    // below 0x80, so it is data and the earlier 0x90 still applies.
    const std::vector<std::vector<uint8_t>> songs = {
        {0x00, 0x90, 60, 127, 0x0A, 0x80, 60, 64, 0x0A, 0xFF, 0x2F, 0x00},  // 8n kk vv
        {0x00, 0x90, 60, 127, 0x0A, 0x90, 60, 0, 0x0A, 0xFF, 0x2F, 0x00},   // 9n kk 00
        {0x00, 0x90, 60, 127, 0x0A, 60, 0, 0x0A, 0xFF, 0x2F, 0x00},         // running status
    };
    for (const auto& song : songs) {
        Player player;
        player.start(song);
        EXPECT_TRUE(player.chip.keyOn(0));
        player.pass(9);
        EXPECT_TRUE(player.chip.keyOn(0)) << "the note lasts its ten ticks";
        player.pass(1);
        EXPECT_FALSE(player.chip.keyOn(0));
        EXPECT_TRUE(player.sequencer.playing()) << "an 8n note-off takes its two data bytes, no more";
        player.pass(10);
        EXPECT_FALSE(player.sequencer.playing());
    }
}

TEST(CmfSequencer, KeysSoundAtTheirPitchWithTransposeAndBend) {
    struct Case {
        std::vector<uint8_t> setup;
        double semitonesAboveA;
    };
    // Bend values come low seven bits first: 0x00 0x60 is 0x60 << 7 = 0x3000, which lies 0x1000
    // above the centre 0x2000, half the way to the top.
    const std::vector<Case> cases = {
        {{}, 0.0},
        {{0x00, 0xB0, 0x68, 64}, 0.5},     // up by 64/128 semitone
        {{0x00, 0xB0, 0x69, 64}, -0.5},    // down
        {{0x00, 0xE0, 0x00, 0x60}, 1.0},   // bend 0x3000: half way up a two-semitone range
        {{0x00, 0xE0, 0x00, 0x20}, -1.0},  // bend 0x1000
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> song = c.setup;
        // The setup has delta 0, so it takes effect before key 69, the A of 440 Hz, is struck at
        // the same tick.
        song.insert(song.end(), {0x00, 0x90, 69, 127, 0x10, 0xFF, 0x2F, 0x00});
        Player player;
        player.start(song);
        const double expected = 440.0 * std::pow(2.0, c.semitonesAboveA / 12.0);
        // The chip takes whole frequency numbers, so the pitch can't be exact. 0.2 percent leaves
        // room for that rounding and is still far below the 2.9 percent of half a semitone.
        EXPECT_NEAR(player.chip.hertz(0), expected, expected * 0.002) << c.semitonesAboveA;
    }
}

TEST(CmfSequencer, RhythmModeSendsDrumChannelsToTheirBits) {
    // 0x20 keeps rhythm mode on; the lower bit is the drum, from 0x10 for channel 11 down to 0x01
    // for channel 15.
    const uint8_t expectedBits[5] = {0x30, 0x28, 0x24, 0x22, 0x21};
    for (int drum = 0; drum < 5; ++drum) {
        const uint8_t status = static_cast<uint8_t>(0x90 + 11 + drum);
        Player player;
        // Controller 0x67 with value 1 turns rhythm mode on, then the drum channel gets program 1
        // and a note that ends after five ticks. Ending it must clear the drum's bit and leave
        // 0x20 standing.
        player.start({0x00, 0xB0, 0x67, 0x01, 0x00, static_cast<uint8_t>(0xC0 + 11 + drum), 0x01, 0x00, status, 48,
                      127, 0x05, status, 48, 0, 0x05, 0xFF, 0x2F, 0x00});
        EXPECT_EQ(player.chip.registers[0xBD], expectedBits[drum]) << "drum channel " << 11 + drum;
        EXPECT_FALSE(player.chip.keyOn(6) || player.chip.keyOn(7) || player.chip.keyOn(8))
            << "drums strike through 0xBD, not a voice's key-on";
        player.pass(5);
        EXPECT_EQ(player.chip.registers[0xBD], 0x20);
    }
}

TEST(CmfSequencer, RhythmModeLeavesSixMelodicVoices) {
    Player player;
    std::vector<uint8_t> song = {0x00, 0xB0, 0x67, 0x01};
    // Eight keys at once, two more than there are melodic voices. However the surplus is handled,
    // it must not spill into voices 6 to 8, which belong to the drums.
    for (uint8_t key = 60; key < 68; ++key) song.insert(song.end(), {0x00, 0x90, key, 127});
    song.insert(song.end(), {0x10, 0xFF, 0x2F, 0x00});
    player.start(song);
    for (int v = 0; v < 6; ++v) EXPECT_TRUE(player.chip.keyOn(v));
    for (int v = 6; v < 9; ++v) EXPECT_FALSE(player.chip.keyOn(v));
}

TEST(CmfSequencer, SystemEventsAreSkippedWithTheirData) {
    // The first two songs hide a 0x90 inside the skipped data, which would sound or shift the
    // stream if the length were misread. The third mixes events with two data bytes (B0, A0) and
    // with one (D0); a wrong count would lose the note after them.
    const std::vector<std::vector<uint8_t>> songs = {
        {0x00, 0xF0, 0x43, 0x12, 0x90, 0xF7, 0x00, 0x90, 60, 127, 0x10, 0xFF, 0x2F, 0x00},  // sysex
        {0x00, 0xFF, 0x01, 0x03, 0x90, 60, 127, 0x00, 0x90, 60, 127, 0x10, 0xFF, 0x2F, 0x00},  // text meta
        {0x00, 0xB0, 0x66, 0x05, 0x00, 0xA0, 60, 1, 0x00, 0xD0, 5, 0x00, 0x90, 60, 127, 0x10, 0xFF, 0x2F, 0x00},
    };
    for (const auto& song : songs) {
        Player player;
        player.start(song);
        EXPECT_TRUE(player.chip.keyOn(0));
        EXPECT_FALSE(player.chip.keyOn(1)) << "bytes inside a skipped event play no note";
        // The end lies 16 ticks after the note, so stopping exactly there shows that the skipped
        // events added no time.
        player.pass(0x0F);
        EXPECT_TRUE(player.sequencer.playing());
        player.pass(1);
        EXPECT_FALSE(player.sequencer.playing());
    }
}

TEST(CmfSequencer, LongDeltasAndTheEndsOfATrack) {
    Player fourBytes;
    // Each byte gives seven bits, highest first, and the top bit means more follow: 0x81 0x80 0x80
    // 0x00 is 1 << 21 = 2,097,152.
    fourBytes.start({0x81, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00});  // 2^21 ticks
    fourBytes.pass((1u << 21) - 1);
    EXPECT_TRUE(fourBytes.sequencer.playing());
    fourBytes.pass(1);
    EXPECT_FALSE(fourBytes.sequencer.playing());

    for (const std::vector<uint8_t>& end : {std::vector<uint8_t>{0x05, 0xFC}, std::vector<uint8_t>{0x05}}) {
        Player player;
        player.start(end);
        player.pass(5);
        EXPECT_FALSE(player.sequencer.playing()) << "FC and the end of the data end the song";
    }
}

TEST(CmfSequencer, TruncatedStreamsEndTheSong) {
    const std::vector<std::vector<uint8_t>> songs = {
        {},
        {0x00, 0x90, 60},
        {0x00, 0x90, 60, 127, 0x85},          // a delta cut short
        {0x00, 0xFF, 0x01, 0x7F, 0x41},       // a meta event longer than the block
        {0x00, 0xF0, 0x01, 0x02},             // sysex without its end
        {0x00, 0x45, 0x90, 60, 127, 0x00},    // a data byte before any status
    };
    for (const auto& song : songs) {
        Player player;
        player.start(song);
        // One tick more than the longest four-byte delta, 2^28 - 1, can ask for, so no such wait
        // can still be open afterwards.
        player.pass(1u << 28);
        EXPECT_FALSE(player.sequencer.playing());
    }
}

TEST(CmfSequencer, RandomBytesAlwaysComeToAnEnd) {
    // The fixed seed makes the same 300 songs on every run, so a failing round can be repeated
    // from its number.
    std::mt19937 random(1994);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> song(random() % 200);
        for (uint8_t& byte : song) byte = static_cast<uint8_t>(random());
        Player player;
        player.start(song);
        // Each step passes the whole wait, so the steps are bounded by the
        // number of events the block can hold.
        for (size_t step = 0; step <= song.size() && player.sequencer.playing(); ++step)
            player.pass(player.sequencer.ticksToNextEvent());
        EXPECT_FALSE(player.sequencer.playing()) << "round " << round;
    }
}

TEST(CmfSequencer, ProgramsBeyondTheTablePlayNothing) {
    Player player;
    // Channel 0 selects a missing program and its note claims no voice, which is why the note on
    // channel 1 lands on voice 0 rather than voice 1.
    player.start({0x00, 0xC0, 0x05, 0x00, 0x90, 60, 127, 0x00, 0xC1, 0x01, 0x00, 0x91, 62, 127, 0x10, 0xFF, 0x2F,
                  0x00});
    EXPECT_TRUE(player.chip.keyOn(0)) << "channel 1 on program 1 sounds";
    EXPECT_FALSE(player.chip.keyOn(1)) << "program 5 does not exist";
}

}  // namespace
