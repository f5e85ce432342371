// One present of the screen in a window of the default size (1280 x 960 on a
// 1280 x 1024 display) through SDL's software renderer, the ways it can be
// done that look alike: the 4:3 stretch with even rows. "ratio" is a
// present's time over a plain copy of the window's bytes. A single stretch
// from 320 x 200 straight to 4:3 is left out: nearest pixels make rows of
// uneven height, a linear one blurs every column as well.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/Platform.h"
#include "platform/ScreenScaler.h"

namespace {

constexpr int kScale = 4;
constexpr ScaledSize kWindow = {kScreenWidth * kScale, kAspectHeight * kScale};

class Window {
public:
    Window() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_VIDEO_EGL_DRIVER", "none", 0);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("bench", 0, 0, kWindow.width, kWindow.height, 0);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        for (int i = 0; i < kPageSize; ++i) screen_[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    }
    ~Window() {
        for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    const uint32_t* screen() const { return screen_.data(); }
    SDL_Texture* texture(int access, int width, int height, SDL_ScaleMode mode) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, access, width, height);
        SDL_SetTextureScaleMode(texture, mode);
        textures_.push_back(texture);
        return texture;
    }

    // Times present against a plain copy of the window's bytes.
    void run(benchmark::State& state, const std::function<void()>& present) {
        if (!renderer_) {
            state.SkipWithError("no offscreen window");
            return;
        }
        std::vector<uint32_t> from(size_t(kWindow.width) * kWindow.height, 7), to(from.size());
        using Clock = std::chrono::steady_clock;
        Clock::duration presenting{}, copying{};
        for (auto _ : state) {
            const auto start = Clock::now();
            present();
            const auto presented = Clock::now();
            std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
            benchmark::ClobberMemory();
            copying += Clock::now() - presented;
            presenting += presented - start;
        }
        state.counters["ratio"] = static_cast<double>(presenting.count()) / static_cast<double>(copying.count());
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::vector<uint32_t> screen_ = std::vector<uint32_t>(kPageSize);
};

// The screen into a texture, whole pixels onto a target texture, then a
// linear stretch to 4:3 over a cleared window: three passes.
void BM_PresentThroughTargetTexture(benchmark::State& state) {
    Window window;
    SDL_Renderer* renderer = window.renderer();
    if (!renderer) return window.run(state, {});
    SDL_Texture* screen = window.texture(SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight, SDL_ScaleModeNearest);
    SDL_Texture* whole = window.texture(SDL_TEXTUREACCESS_TARGET, kScreenWidth * kScale, kScreenHeight * kScale,
                                        SDL_ScaleModeLinear);
    window.run(state, [&] {
        SDL_RenderClear(renderer);
        SDL_UpdateTexture(screen, nullptr, window.screen(), kScreenWidth * 4);
        SDL_SetRenderTarget(renderer, whole);
        SDL_RenderCopy(renderer, screen, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, whole, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    });
}
BENCHMARK(BM_PresentThroughTargetTexture);

// Whole pixels made on the processor into a streaming texture, then one
// linear stretch to 4:3.
void BM_PresentWholePixelsThenStretch(benchmark::State& state) {
    Window window;
    SDL_Renderer* renderer = window.renderer();
    if (!renderer) return window.run(state, {});
    SDL_Texture* whole = window.texture(SDL_TEXTUREACCESS_STREAMING, kScreenWidth * kScale, kScreenHeight * kScale,
                                        SDL_ScaleModeLinear);
    window.run(state, [&] {
        void* pixels = nullptr;
        int pitch = 0;
        SDL_LockTexture(whole, nullptr, &pixels, &pitch);
        scaleScreen(window.screen(), kScale, false, linesShowingRows(0, kScreenHeight - 1, kScale, false),
                    static_cast<uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(whole);
        SDL_RenderCopy(renderer, whole, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    });
}
BENCHMARK(BM_PresentWholePixelsThenStretch);

// The window's way: the 4:3 picture made on the processor straight into a
// streaming texture of the window's size, copied as it is.
void BM_PresentScaledOnProcessor(benchmark::State& state) {
    Window window;
    SDL_Renderer* renderer = window.renderer();
    if (!renderer) return window.run(state, {});
    SDL_Texture* picture = window.texture(SDL_TEXTUREACCESS_STREAMING, kWindow.width, kWindow.height,
                                          SDL_ScaleModeNearest);
    window.run(state, [&] {
        void* pixels = nullptr;
        int pitch = 0;
        SDL_LockTexture(picture, nullptr, &pixels, &pitch);
        scaleScreen(window.screen(), kScale, true, linesShowingRows(0, kScreenHeight - 1, kScale, true),
                    static_cast<uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(picture);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    });
}
BENCHMARK(BM_PresentScaledOnProcessor);

// What the window pays at every wait to see that nothing changed: page 0 and
// the DAC compared with what it showed last.
void BM_LookForAChange(benchmark::State& state) {
    std::array<uint8_t, kPageSize> page{}, shownPage{};
    std::array<uint8_t, 768> dac{}, shownDac{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.data());
        benchmark::DoNotOptimize(dac.data());
        bool changed = page != shownPage || dac != shownDac;
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_LookForAChange);

}  // namespace
