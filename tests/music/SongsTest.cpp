// Every shipped song: built from its score, within the game's limit, as long
// as the score says on our driver and in AdPlug's own CMF player, not
// silent, not clipping, and looping without a gap or a click.
#include <gtest/gtest.h>

#include <adplug/cmf.h>
#include <adplug/fprovide.h>
#include <adplug/silentopl.h>
#include <binstr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "datagen/songs/SongRender.h"
#include "datagen/songs/Songs.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kScores =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "songs";

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Hands AdPlug the song from memory.
class MemoryFile : public CFileProvider {
public:
    explicit MemoryFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    binistream* open(std::string) const override {
        auto* stream = new binisstream(const_cast<uint8_t*>(bytes_.data()), bytes_.size());
        stream->setFlag(binio::BigEndian, false);
        stream->setFlag(binio::FloatIEEE);
        return stream;
    }
    void close(binistream* stream) const override { delete stream; }

private:
    std::vector<uint8_t> bytes_;
};

// Seconds until AdPlug's player reports the end, or -1 if it cannot load.
double adplugSeconds(const std::vector<uint8_t>& cmf, double limit) {
    CSilentopl chip;
    CcmfPlayer player(&chip);
    if (!player.load("song.cmf", MemoryFile(cmf))) return -1;
    player.rewind(0);
    double seconds = 0;
    while (player.update() && seconds < limit) seconds += 1.0 / player.getrefresh();
    return seconds;
}

double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

int largestStep(const std::vector<int16_t>& s, size_t from, size_t to) {
    int step = 0;
    for (size_t i = from + 1; i < to; ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

class ShippedSong : public ::testing::TestWithParam<int> {
protected:
    ShippedSong() : song_(compileSong(kScores, "eis" + std::to_string(GetParam()) + ".txt")) {}
    const Score& score() const { return song_.score; }
    const std::vector<uint8_t>& cmf() const { return song_.cmf; }
    double scoreSeconds() const { return double(score().lengthTicks) / score().ticksPerSecond; }

private:
    CompiledSong song_;
};

TEST_P(ShippedSong, IsBuiltFromItsScoreWithinTheLimit) {
    const auto built = readBytes(std::filesystem::path(FROSTMARK_DATA_DIR) / ("EIS" + std::to_string(GetParam()) + ".CMF"));
    EXPECT_EQ(built, cmf());
    EXPECT_LE(cmf().size(), 20000u);
}

TEST_P(ShippedSong, LastsAsLongAsItsScoreHereAndInAdPlug) {
    // The timer divisor is rounded down, so a tick is a hair shorter.
    const double seconds = scoreSeconds();
    EXPECT_NEAR(measureSongMs(cmf(), 3600000) / 1000.0, seconds, seconds * 0.0005 + 0.002);
    EXPECT_NEAR(adplugSeconds(cmf(), 3600), seconds, seconds * 0.01);
}

TEST_P(ShippedSong, StartsAtOnceAndPlaysIntoItsLastBeat) {
    // No lead-in and no trailing silence: a breath of one beat at most.
    ASSERT_FALSE(score().notes.empty());
    uint32_t lastEnd = 0;
    for (const ScoreNote& note : score().notes) lastEnd = std::max(lastEnd, note.end);
    EXPECT_EQ(score().notes.front().start, 0u);
    EXPECT_LE(lastEnd, score().lengthTicks);
    EXPECT_GE(lastEnd + score().ticksPerQuarter, score().lengthTicks);
}

TEST_P(ShippedSong, IsNeitherSilentNorClipping) {
    const SongRendering start = renderSong(cmf(), 3 * kRenderSampleRate);
    EXPECT_GT(rms(start.samples, 0, start.samples.size()), 400.0);
    const auto [low, high] = std::minmax_element(start.samples.begin(), start.samples.end());
    EXPECT_GT(*low, -32000);
    EXPECT_LT(*high, 32000);
}

TEST_P(ShippedSong, LoopsWithoutAGapOrAClick) {
    // From 1.5 s before the end to 1.5 s into the next round.
    const uint32_t lengthMs = measureSongMs(cmf(), 3600000);
    const SongRendering round = renderSong(cmf(), 3 * kRenderSampleRate, lengthMs - 1500);
    ASSERT_EQ(round.loopStarts.size(), 1u);
    const size_t loop = round.loopStarts[0];
    EXPECT_NEAR(double(loop) / kRenderSampleRate, 1.5, 0.005) << "starts again as soon as it ends";
    const size_t ms = kRenderSampleRate / 1000;
    EXPECT_GT(rms(round.samples, loop, loop + 100 * ms), 100.0) << "and sounds at once";
    // The step across the loop is no larger than the music's own steps
    // (the first 50 ms settle the chip after the silent skip).
    const int atLoop = largestStep(round.samples, loop - 5 * ms, loop + 5 * ms);
    const int elsewhere = std::max(largestStep(round.samples, 50 * ms, loop - 5 * ms),
                                   largestStep(round.samples, loop + 5 * ms, round.samples.size()));
    EXPECT_LE(atLoop, elsewhere * 3 / 2) << "step at the loop " << atLoop << ", elsewhere " << elsewhere;
}

INSTANTIATE_TEST_SUITE_P(AllTwelve, ShippedSong, ::testing::Range(0, 12));

TEST(RenderSongCommand, WritesTheSongAsAWavFile) {
    TempDir dir;
    const std::filesystem::path wav = dir.path() / "eis5.wav";
    const std::string command = std::string(FROSTMARK_DATAGEN) + " render-song \"" + FROSTMARK_DATA_DIR +
                                "/EIS5.CMF\" \"" + wav.string() + "\" 2";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<uint8_t> bytes = readBytes(wav);
    ASSERT_EQ(bytes.size(), 44u + 2 * 2 * kRenderSampleRate);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(bytes[22], 1) << "mono";
    EXPECT_EQ(bytes[24] | (bytes[25] << 8) | (bytes[26] << 16), kRenderSampleRate);
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(bytes[44 + 2 * i] | (bytes[45 + 2 * i] << 8));
    EXPECT_GT(rms(samples, 0, samples.size()), 400.0);

    // Without a length it writes one pass of the song and says how long it is.
    const std::filesystem::path pass = dir.path() / "pass.wav", said = dir.path() / "said.txt";
    const std::string onePass = std::string(FROSTMARK_DATAGEN) + " render-song \"" + FROSTMARK_DATA_DIR +
                                "/EIS5.CMF\" \"" + pass.string() + "\" > \"" + said.string() + "\"";
    ASSERT_EQ(std::system(onePass.c_str()), 0);
    const uint32_t passMs = measureSongMs(readBytes(std::filesystem::path(FROSTMARK_DATA_DIR) / "EIS5.CMF"), 3600000);
    EXPECT_EQ(readBytes(pass).size(), 44u + 2 * (size_t(passMs) * kRenderSampleRate / 1000));
    const std::vector<uint8_t> line = readBytes(said);
    char expected[64];
    std::snprintf(expected, sizeof expected, "EIS5.CMF: one pass lasts %.3f s\n", passMs / 1000.0);
    EXPECT_EQ(std::string(line.begin(), line.end()), expected);

    EXPECT_NE(std::system((std::string(FROSTMARK_DATAGEN) + " render-song 2>/dev/null").c_str()), 0);
}

}  // namespace
