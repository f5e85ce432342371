#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/Cp437.h"
#include "platform/PngShot.h"
#include "platform/fm/SoftFmDriver.h"

namespace {

constexpr int kSilentSampleRate = 44100;

}  // namespace

HeadlessPlatform::HeadlessPlatform(std::filesystem::path dataDir, std::filesystem::path savesDir, bool fmPresent)
    : files_(std::move(dataDir), std::move(savesDir)), textFont_(loadTextFont(files_)) {
    loadScript("");
    if (fmPresent) fm_ = std::make_unique<SoftFmDriver>(kSilentSampleRate);
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::loadScript(const std::string& text) {
    script_ = std::make_unique<ScriptPlayer>(parseScript(text), [this](const std::string& file) { writeShot(file); });
}

void HeadlessPlatform::writeShot(const std::string& path) {
    writeShotOrWarn(path, screenAsSeen(page_.data(), dac_.data(), textRows_, textFont_));
}

void HeadlessPlatform::setDac(const uint8_t* palette768) { std::memcpy(dac_.data(), palette768, dac_.size()); }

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
    if (ms > 0) passTime(static_cast<uint32_t>(ms));
}

FmDriver* HeadlessPlatform::fmDriver() { return fm_.get(); }

bool HeadlessPlatform::environmentHas(const std::string& name) { return std::getenv(name.c_str()) != nullptr; }

void HeadlessPlatform::printLine(const std::string& cp437Text) { std::cout << cp437ToUtf8(cp437Text) << std::endl; }
