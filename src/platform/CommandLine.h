// The command line. Every option is declared once, in a table that both the
// parser and --help read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path savesDir;
    bool headless = false;
    std::optional<std::filesystem::path> scriptFile;
    std::optional<std::filesystem::path> recordFile;
    std::optional<uint32_t> seed;
    bool music = true;
    int passRate = 0;       // the parser starts from the overworld's default
    bool fullscreen = false;
    int scale = 0;          // 0: the largest that fits the display
    bool aspect = true;     // show the 320 x 200 screen at 4:3, as on a monitor of its time
    bool showHotspots = false;
    bool help = false;
    bool version = false;
};

// A bad option: the message is one line, without the program's name.
struct CommandLineError {
    std::string message;
};

// The directories the options start from.
struct DefaultDirectories {
    std::filesystem::path dataDir;
    std::filesystem::path savesDir;
};

// The built data set beside the executable when there is one, else the
// installed one.
std::filesystem::path defaultDataDir(const std::filesystem::path& executableDir,
                                     const std::filesystem::path& installedDataDir);
// $XDG_DATA_HOME/frostmark, else ~/.local/share/frostmark; either may be null.
std::filesystem::path defaultSavesDir(const char* xdgDataHome, const char* home);

// arguments without the program's name; throws CommandLineError.
Options parseCommandLine(const std::vector<std::string>& arguments, const DefaultDirectories& defaults);
std::string helpText();
