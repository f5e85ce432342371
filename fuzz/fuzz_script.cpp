// Feeds one input as a script file and, when it parses, plays it to a game
// that reads the buttons, the press count and the keyboard in turn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ScriptCommand> commands;
    try {
        commands = parseScript(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const ScriptError& error) {
        if (error.line < 1 || error.message.empty()) __builtin_trap();
        return 0;
    }
    // Shots are not written: the fuzzer must not fill the disk.
    ScriptPlayer player(std::move(commands), nullptr);
    uint32_t now = 0;
    try {
        for (int read = 0; read < 100000; ++read) {
            now += 7;
            player.read(now);
            const MouseReading mouse = player.mouse();
            if (mouse.x < 0 || mouse.x > 639 || mouse.y < 0 || mouse.y > 199) __builtin_trap();
            player.takeLeftPresses();
            while (player.takeKey() >= 0) {
            }
        }
    } catch (const QuitRequested&) {
    }
    return 0;
}
