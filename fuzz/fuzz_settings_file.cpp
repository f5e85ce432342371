// Feeds one input as the settings file: what it stands for goes before a
// command line through the parser, as the program starts, and a bad line is
// named by its number.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    std::vector<std::string> arguments;
    try {
        arguments = configArguments(text);
    } catch (const ConfigError& error) {
        if (error.line < 1 || error.line > lines || error.message.empty() ||
            error.message.find_first_of("\r\n") != std::string::npos)
            __builtin_trap();
        return 0;
    }
    arguments.push_back("--headless");
    try {
        const Options options = parseCommandLine(arguments, DefaultDirectories{"data", "saves", "frostmark.ini"});
        if (!options.headless) __builtin_trap();
    } catch (const CommandLineError& error) {
        if (error.message.empty()) __builtin_trap();
    }
    return 0;
}
