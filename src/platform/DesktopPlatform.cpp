/*
 * Holds the screen page, the DAC and the text rows in memory, so that a shot can be made from them
 * alone, and hands a script's commands to its player. A close goes through noteClose, which either
 * keeps it for takeCloseRequest to hand over once or returns false, on which the script's closer
 * throws QuitRequested.
 */
#include "platform/DesktopPlatform.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/Cp437.h"
#include "platform/PngShot.h"

// The font is read through files_, so files_ must stay declared before textFont_.
DesktopPlatform::DesktopPlatform(std::filesystem::path dataDir, std::filesystem::path savesDir)
    : files_(std::move(dataDir), std::move(savesDir)), textFont_(loadTextFont(files_)) {}

void DesktopPlatform::loadScript(const std::string& text) {
    std::vector<ScriptCommand> commands = parseScript(text);
    // These three read the commands before the move below gives them to the player.
    scriptSeed_ = ::scriptSeed(commands);
    scriptMusic_ = ::scriptMusic(commands);
    scriptSettings_ = ::scriptSettings(commands);
    script_ = std::make_unique<ScriptPlayer>(std::move(commands), [this](const std::string& file) { writeShot(file); });
    script_->setCloser([this] {
        if (!noteClose()) throw QuitRequested{};
    });
}

void DesktopPlatform::writeShot(const std::string& path) const {
    writeShotOrWarn(path, screenAsSeen(page_.data(), dac_.data(), textRows_, textFont_));
}

void DesktopPlatform::setDac(const uint8_t* palette768) { std::memcpy(dac_.data(), palette768, dac_.size()); }

bool DesktopPlatform::environmentHas(const std::string& name) { return std::getenv(name.c_str()) != nullptr; }

void DesktopPlatform::printLine(const std::string& cp437Text) { std::cout << cp437ToUtf8(cp437Text) << std::endl; }

bool DesktopPlatform::noteClose() {
    if (!closeAsks_ || closeNoted_) return false;
    closeNoted_ = true;
    return true;
}

bool DesktopPlatform::takeCloseRequest() {
    const bool noted = closeNoted_;
    closeNoted_ = false;
    return noted;
}
