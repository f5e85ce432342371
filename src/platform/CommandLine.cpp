#include "platform/CommandLine.h"

#include <algorithm>
#include <functional>

#include "core/Overworld.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLargestScale = 16;
constexpr int kFastestPassRate = 1000;

struct OptionEntry {
    const char* name;
    const char* argument;  // nullptr for a switch
    std::string help;
    std::function<void(Options&, const std::string&)> apply;
};

unsigned long long parseNumber(const std::string& option, const std::string& text, unsigned long long lowest,
                               unsigned long long highest) {
    const bool digits = !text.empty() && text.size() <= 10 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const unsigned long long value = digits ? std::stoull(text) : 0;
    if (!digits || value < lowest || value > highest)
        throw CommandLineError{option + " wants a number from " + std::to_string(lowest) + " to " +
                               std::to_string(highest) + ", not '" + text + "'"};
    return value;
}

const std::vector<OptionEntry>& optionTable() {
    static const std::vector<OptionEntry> table = {
        {"--data", "DIR", "read pictures, font, texts, songs and worlds from DIR",
         [](Options& o, const std::string& v) { o.dataDir = v; }},
        {"--saves", "DIR", "list and write saved games in DIR",
         [](Options& o, const std::string& v) { o.savesDir = v; }},
        {"--headless", nullptr, "no window and no sound; a virtual clock",
         [](Options& o, const std::string&) { o.headless = true; }},
        {"--script", "FILE", "take mouse and keyboard from the script FILE",
         [](Options& o, const std::string& v) { o.scriptFile = v; }},
        {"--record", "FILE", "write the player's input to FILE as a script",
         [](Options& o, const std::string& v) { o.recordFile = v; }},
        {"--seed", "N", "seed the random numbers with N instead of the clock",
         [](Options& o, const std::string& v) { o.seed = static_cast<uint32_t>(parseNumber("--seed", v, 0, UINT32_MAX)); }},
        {"--no-music", nullptr, "play without the FM driver",
         [](Options& o, const std::string&) { o.music = false; }},
        {"--pass-rate", "N", "overworld passes per second (default " + std::to_string(kDefaultPassRate) + ")",
         [](Options& o, const std::string& v) {
             o.passRate = static_cast<int>(parseNumber("--pass-rate", v, 1, kFastestPassRate));
         }},
        {"--fullscreen", nullptr, "fill the screen",
         [](Options& o, const std::string&) { o.fullscreen = true; }},
        {"--scale", "N", "window of N times 320 x 200 (default: the largest that fits)",
         [](Options& o, const std::string& v) { o.scale = static_cast<int>(parseNumber("--scale", v, 1, kLargestScale)); }},
        {"--aspect", nullptr, "stretch the picture to 4:3 as a monitor of its time did (default)",
         [](Options& o, const std::string&) { o.aspect = true; }},
        {"--no-aspect", nullptr, "square pixels",
         [](Options& o, const std::string&) { o.aspect = false; }},
        {"--show-hotspots", nullptr, "outline the click areas of every screen",
         [](Options& o, const std::string&) { o.showHotspots = true; }},
        {"--help", nullptr, "show this help", [](Options& o, const std::string&) { o.help = true; }},
        {"--version", nullptr, "show the version", [](Options& o, const std::string&) { o.version = true; }},
    };
    return table;
}

}  // namespace

fs::path defaultDataDir(const fs::path& executableDir, const fs::path& installedDataDir) {
    std::error_code error;
    const fs::path built = executableDir / "data";
    if (!executableDir.empty() && fs::is_directory(built, error)) return built;
    return installedDataDir;
}

fs::path defaultSavesDir(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome) return fs::path(xdgDataHome) / "frostmark";
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "frostmark";
}

Options parseCommandLine(const std::vector<std::string>& arguments, const DefaultDirectories& defaults) {
    Options options;
    options.dataDir = defaults.dataDir;
    options.savesDir = defaults.savesDir;
    options.passRate = kDefaultPassRate;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const auto& table = optionTable();
        const auto entry = std::find_if(table.begin(), table.end(),
                                       [&](const OptionEntry& e) { return name == e.name; });
        if (entry == table.end()) throw CommandLineError{"unknown option '" + word + "' (see --help)"};
        std::string value;
        if (entry->argument) {
            if (equals != std::string::npos) {
                value = word.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                throw CommandLineError{name + " wants " + entry->argument};
            }
            if (value.empty()) throw CommandLineError{name + " wants " + entry->argument};
        } else if (equals != std::string::npos) {
            throw CommandLineError{name + " takes no value"};
        }
        entry->apply(options, value);
    }
    return options;
}

std::string helpText() {
    std::string text = "Usage: frostmark [options]\n\nOptions:\n";
    for (const OptionEntry& entry : optionTable()) {
        std::string left = std::string("  ") + entry.name + (entry.argument ? std::string(" ") + entry.argument : "");
        left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
        text += left + entry.help + "\n";
    }
    text +=
        "\nScript lines: click X Y, rclick X Y, bclick X Y, hold X Y N, move X Y,\n"
        "key K (a character, Enter, Esc, Backspace, Delete, Space or #N), type TEXT,\n"
        "wait MS, shot FILE, quit. X and Y are pixels of the 320 x 200 screen.\n";
    return text;
}
