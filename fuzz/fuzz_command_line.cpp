// Feeds one input as command line, one argument per NUL-separated piece: an
// accepted line must give options inside their ranges, and its help text
// must be made; a refused one says why in one line.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace {

std::vector<std::string> splitArguments(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments;
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\0', start), text.size());
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DefaultDirectories defaults{"data", "saves", "frostmark.ini"};
    try {
        const Options options = parseCommandLine(splitArguments(data, size), defaults);
        if (options.scale < 0 || options.scale > 16 || options.volume < 0 || options.volume > 100 ||
            options.passRate < 1 || options.passRate > 1000)
            __builtin_trap();
        if (helpText(options, defaults).empty()) __builtin_trap();
    } catch (const CommandLineError& error) {
        if (error.message.empty() || error.message.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    }
    return 0;
}
