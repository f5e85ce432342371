/*
 * Serves input from a script and time from a counter. Delays and input reads go through
 * passTime(), which moves the clock and the song together.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/fm/SoftFmDriver.h"

namespace {

// Does not affect song timing: the rate is a factor of both a millisecond and a tick in the
// driver, and cancels out.
constexpr int kSilentSampleRate = 44100;

}  // namespace

HeadlessPlatform::HeadlessPlatform(std::filesystem::path dataDir, std::filesystem::path savesDir, bool fmPresent)
    : DesktopPlatform(std::move(dataDir), std::move(savesDir)) {
    loadScript("");
    setFmPresent(fmPresent);
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::setFmPresent(bool present) {
    // Destroys the driver, so a pointer from fmDriver() must not be used afterwards.
    if (!present) fm_.reset();
    else if (!fm_) fm_ = std::make_unique<SoftFmDriver>(kSilentSampleRate);
}

void HeadlessPlatform::passTime(uint32_t ms) {
    now_ += ms;
    if (fm_) fm_->advance(ms);
}

ScriptPlayer& HeadlessPlatform::read() {
    passTime(1);
    script_->read(now_);
    return *script_;
}

MouseReading HeadlessPlatform::readMouse() { return read().mouse(); }

MouseReading HeadlessPlatform::mousePosition() {
    MouseReading position = script_->mouse();
    position.buttons = 0;
    return position;
}

LeftPressReading HeadlessPlatform::readLeftPress() { return read().takeLeftPresses(); }

bool HeadlessPlatform::keyWaiting() {
    // Either way the call costs 1 ms; the script moves on only when no key waits yet.
    if (!script_->keyWaiting()) return read().keyWaiting();
    passTime(1);
    return true;
}

int HeadlessPlatform::readKey() {
    if (script_->keyWaiting()) {
        passTime(1);
        return script_->takeKey();
    }
    while (!read().keyWaiting()) {
    }
    return script_->takeKey();
}

void HeadlessPlatform::delayMs(int ms) {
    // A negative value would turn into a huge unsigned one: -1 would pass 4294967295 ms.
    if (ms > 0) passTime(static_cast<uint32_t>(ms));
}

FmDriver* HeadlessPlatform::fmDriver() { return fm_.get(); }

