// The hot paths of every frame: whole-page copies, the overworld's tiles,
// picture decoding, the dissolve and a line of text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../tests/support/PcxBytes.h"
#include "frame/Overworld.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/Blocks.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "text/Font.h"

namespace {

// A game on the headless backend over a data folder of its own.
class BenchGame {
public:
    BenchGame()
        : dir_(std::filesystem::temp_directory_path() /
               ("frostmark-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir_);
        platform_ = std::make_unique<HeadlessPlatform>(dir_, dir_, false);
        game_ = std::make_unique<Game>(*platform_);
        for (int page = 0; page <= 5; ++page)
            for (int i = 0; i < kPageSize; ++i) game_->page(page)[i] = static_cast<uint8_t>((i / 7 + page) % 251);
    }
    ~BenchGame() {
        game_.reset();
        platform_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    Game& game() { return *game_; }
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                           static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Game> game_;
};

void BM_CopyPage(benchmark::State& state) {
    BenchGame bench;
    for (auto _ : state) {
        copyPage(bench.game(), 4, 5);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kPageSize);
}
BENCHMARK(BM_CopyPage);

// One overworld frame as the game composes it (7 x 5 ground tiles with an
// overlay on each, onto the frame) and shows it, against a plain copy of as
// many bytes as the frame moves. "ratio" is the frame's time over the copy's.
void BM_OverworldFrame(benchmark::State& state) {
    BenchGame bench;
    Game& game = bench.game();
    setNormalView(game.state);
    for (uint8_t& cell : game.state.terrainMap) cell = 7;
    for (size_t i = 0; i < game.state.objectMap.size(); ++i)
        game.state.objectMap[i] = static_cast<uint8_t>(0x80 | (1 + i % 40));
    game.state.viewX = game.state.viewY = 40;
    constexpr size_t kTileBytes = 32 * 32;
    const size_t frameBytes = 2 * size_t(kPageSize) + 2 * 35 * kTileBytes;
    std::vector<uint8_t> from(frameBytes, 7), to(frameBytes);
    using Clock = std::chrono::steady_clock;
    Clock::duration composing{}, copying{};
    for (auto _ : state) {
        const auto start = Clock::now();
        composeOverworldView(game, kNoObjectHere);
        showPage(game, kComposePage);
        benchmark::ClobberMemory();
        const auto composed = Clock::now();
        std::memcpy(to.data(), from.data(), frameBytes);
        benchmark::ClobberMemory();
        copying += Clock::now() - composed;
        composing += composed - start;
    }
    state.counters["ratio"] = static_cast<double>(composing.count()) / static_cast<double>(copying.count());
}
BENCHMARK(BM_OverworldFrame);

// A picture like the game's: long runs of ground colour, shorter runs and
// single pixels of detail.
void BM_LoadPicture(benchmark::State& state) {
    BenchGame bench;
    std::vector<uint8_t> pixels(kPageSize);
    std::mt19937 random(7);
    for (int i = 0; i < kPageSize;) {
        const int run = random() % 4 == 0 ? 1 + static_cast<int>(random() % 40) : 1;
        const uint8_t colour = static_cast<uint8_t>(random());
        for (int j = 0; j < run && i < kPageSize; ++j) pixels[i++] = colour;
    }
    std::array<uint8_t, 768> palette{};
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> encoded = encodeRuns(pixels);
    encoded.resize(std::min<size_t>(encoded.size(), kPageSize));
    bench.writeFile("BENCH.MCP", mcpFile(encoded, palette));
    for (auto _ : state) {
        loadPicture(bench.game(), 5, 4, "BENCH.MCP", 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadPicture);

void BM_DissolveToScreen(benchmark::State& state) {
    BenchGame bench;
    for (auto _ : state) {
        dissolveToScreen(bench.game(), 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DissolveToScreen);

void BM_DrawTextLine(benchmark::State& state) {
    BenchGame bench;
    bench.game().fontTable.fill(0x15);
    for (auto _ : state) {
        drawText(bench.game(), 5, "DIE SALAN RUECKEN VOR: 1234 CHIPS, 56 KRISTALLE", -1, 100, 255, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTextLine);

}  // namespace
