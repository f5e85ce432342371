// Our FM driver: the status byte's life, exact timing on the driver clock,
// sound from the chip, and songs that are broken.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "music/FmFixtures.h"
#include "music/SongHeader.h"
#include "platform/fm/SoftFmDriver.h"

namespace {

// Samples a second, which also turns times into sample indices: kRate / 20 is 50 ms.
constexpr int kRate = 44100;

// A sine A (440 Hz) from tick 0 to tick 96, the end at tick 96.
const std::vector<uint8_t> kOneSecondA = cmfFile({0x00, 0xC0, 0x00, 0x00, 0x90, 69, 127, 0x60, 0x90, 69, 0, 0x00,
                                                  0xFF, 0x2F, 0x00});

// A driver together with the status byte it writes. The byte is registered in the constructor's
// body, when both members are built, so its first value of 0 is in place before the driver can
// write to it.
struct Driven {
    Driven() : driver(kRate) { driver.setStatusByte(&status); }
    // Takes the whole file, header included. Tests that need other settings than the header's call
    // the driver's setters themselves.
    void start(const std::vector<uint8_t>& song) { sendSongToDriver(driver, song.data(), song.size()); }
    // Rendering also moves the song on by the same time, unless followAdvanceOnly has been called.
    std::vector<int16_t> render(double seconds) {
        std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
        driver.render(samples.data(), static_cast<int>(samples.size()));
        return samples;
    }
    SoftFmDriver driver;
    std::atomic<uint8_t> status{0};
};

// The root mean square, a measure of loudness, over the samples from "from" up to but not
// including "to". An empty range gives 0 instead of a division by zero; "to" must not exceed the
// number of samples.
double rms(const std::vector<int16_t>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

TEST(SoftFmDriver, StatusByteLivesAsLongAsTheSong) {
    Driven d;
    EXPECT_EQ(d.status, 0);
    d.start(kOneSecondA);
    EXPECT_NE(d.status, 0);
    // 96 ticks of 12,428 timer counts: 999.9 ms.
    d.driver.advance(999);
    EXPECT_NE(d.status, 0);
    d.driver.advance(1);
    EXPECT_EQ(d.status, 0);

    // stop and reset each clear the byte at once, without time having to pass, and a new start
    // raises it again.
    d.start(kOneSecondA);
    d.driver.stop();
    EXPECT_EQ(d.status, 0);
    d.start(kOneSecondA);
    EXPECT_EQ(d.driver.reset(), 0);
    EXPECT_EQ(d.status, 0);
    d.driver.advance(2000);
    EXPECT_EQ(d.status, 0) << "a stopped song stays stopped";
}

TEST(SoftFmDriver, RenderedTimeIsTheSongsTime) {
    Driven d;
    d.start(kOneSecondA);
    // 0.99 s is short of the song's 999.9 ms; the further 0.011 s brings the total to about 1.001
    // s and past its end.
    d.render(0.99);
    EXPECT_NE(d.status, 0);
    d.render(0.011);
    EXPECT_EQ(d.status, 0);
}

// A recorded game's song keeps the game's clock: the audio device only
// hears it.
TEST(SoftFmDriver, FollowingAdvanceOnlyRenderSoundsWithoutMovingTheSong) {
    Driven d;
    d.driver.followAdvanceOnly();
    d.start(kOneSecondA);
    // Two seconds are rendered, twice the song's length, and it still has its full 1,000 ms of
    // advance ahead of it.
    const std::vector<int16_t> samples = d.render(2.0);
    EXPECT_GT(rms(samples, 0, samples.size()), 1000.0);
    EXPECT_NE(d.status, 0);
    d.driver.advance(999);
    EXPECT_NE(d.status, 0);
    d.driver.advance(1);
    EXPECT_EQ(d.status, 0);
}

TEST(SoftFmDriver, ReleasedStatusByteIsNoLongerWritten) {
    Driven d;
    d.start(kOneSecondA);
    // Released in the middle of the song: the byte keeps the value it had, even when the song's
    // end goes by.
    d.driver.setStatusByte(nullptr);
    d.driver.advance(2000);
    EXPECT_NE(d.status, 0);
}

TEST(SoftFmDriver, ClockRateSetsTheTickLength) {
    // The same 96 ticks at 48 ticks a second take two seconds.
    Driven d;
    // The divisor is 1,193,182 / 48, rounded down to 24,857, so 96 ticks last just under 2 s:
    // playing at 1,990 ms, over at 2,010.
    d.start(cmfFile({0x00, 0x90, 69, 127, 0x60, 0x90, 69, 0, 0x00, 0xFF, 0x2F, 0x00}, 48));
    d.driver.advance(1990);
    EXPECT_NE(d.status, 0);
    d.driver.advance(20);
    EXPECT_EQ(d.status, 0);
}

TEST(SoftFmDriver, NoteSoundsAtItsPitchAndStops) {
    Driven d;
    d.start(kOneSecondA);
    const std::vector<int16_t> samples = d.render(1.2);
    int crossings = 0;
    // A sine changes its sign twice in each period, so the changes within one second, halved, are
    // the pitch in hertz.
    for (size_t i = 1; i < size_t(kRate); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_NEAR(crossings / 2.0, 440.0, 3.0);
    EXPECT_GT(rms(samples, 0, kRate), 1000.0);
    // Measuring starts 50 ms after the note's end, which leaves the sound time to die away.
    EXPECT_LT(rms(samples, kRate + kRate / 20, samples.size()), 10.0) << "silent after the note's end";
}

TEST(SoftFmDriver, GlobalTransposeMovesEveryNote) {
    Driven d;
    // The pieces are handed over one by one so that the transposition can be set before play. The
    // records lie at 0x28, 16 bytes for one, and the music at 0x38.
    d.driver.setInstruments(kOneSecondA.data() + 0x28, 16, 1);
    d.driver.setClockRate(clockRateDivisor(96));
    d.driver.transpose(12);
    d.driver.play(kOneSecondA.data() + 0x38, kOneSecondA.size() - 0x38);
    const std::vector<int16_t> samples = d.render(0.5);
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_NEAR(crossings, 880.0, 6.0) << "an octave up: 880 Hz for half a second";
}

TEST(SoftFmDriver, InstrumentsAreTakenOnlyAsFarAsTheBufferHolds) {
    // The header claims ten instruments, the buffer holds one and a half.
    const std::vector<uint8_t> song = cmfFile({0x00, 0xC0, 0x00, 0x00, 0xC1, 0x01, 0x00, 0x90, 69, 127, 0x00, 0x91,
                                               76, 127, 0x60, 0xFF, 0x2F, 0x00});
    Driven d;
    // 24 bytes hold the record of program 0 and 8 bytes more, too few for program 1. Channel 1
    // selects program 1 for its key 76, so that note must stay silent.
    d.driver.setInstruments(song.data() + 0x28, 24, 10);
    d.driver.setClockRate(clockRateDivisor(96));
    d.driver.play(song.data() + 0x38, song.size() - 0x38);
    const std::vector<int16_t> samples = d.render(0.5);
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    // 440 Hz for half a second, with two sign changes a period, makes 440.
    EXPECT_NEAR(crossings, 440.0, 6.0) << "only the A on program 0 sounds";
}

TEST(SoftFmDriver, BrokenHeadersPlayNothingOrWhatTheyCan) {
    std::vector<uint8_t> outside = kOneSecondA;
    outside[6] = outside[8] = 0xF0;  // both offsets far past the end
    outside[7] = outside[9] = 0xFF;
    std::vector<uint8_t> moreInstruments = kOneSecondA;
    moreInstruments[36] = 100;  // more than the file holds
    std::vector<uint8_t> zeroClock = kOneSecondA;
    zeroClock[12] = zeroClock[13] = 0;
    // Five bytes, far shorter than the header itself.
    const std::vector<uint8_t> tiny = {'C', 'T', 'M', 'F', 1};
    for (const auto& song : {outside, moreInstruments, zeroClock, tiny}) {
        Driven d;
        d.start(song);
        d.render(0.05);
        // An hour is more than the slowest clock needs: at divisor 0, counted as 65,536, 96 ticks
        // take about 5.3 s.
        d.driver.advance(60 * 60 * 1000);
        EXPECT_EQ(d.status, 0) << song.size() << " bytes";
    }
    // With more instruments than the file holds the notes still play.
    Driven d;
    d.start(moreInstruments);
    EXPECT_GT(rms(d.render(0.5), 0, kRate / 2), 1000.0);
}

TEST(SoftFmDriver, RendersOnOneThreadWhileAnotherStartsAndStops) {
    Driven d;
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<int16_t> buffer(256);
        while (!done) d.driver.render(buffer.data(), static_cast<int>(buffer.size()));
    });
    // Most rounds leave the song playing, so the next start comes on top of it while the other
    // thread renders.
    for (int i = 0; i < 50; ++i) {
        d.start(kOneSecondA);
        d.driver.advance(3);
        if (i % 3 == 0) d.driver.stop();
        if (i % 7 == 0) d.driver.reset();
    }
    done = true;
    // The thread must have ended before the last check, so that nothing else moves the song, and
    // before its object is destroyed, since destroying a joinable std::thread ends the program.
    audio.join();
    d.driver.stop();
    EXPECT_EQ(d.status, 0);
}

}  // namespace
