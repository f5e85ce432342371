// The command line. Every option is declared once, in a table that both the
// parser and --help read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Settings.h"

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path savesDir;
    bool headless = false;
    std::optional<std::filesystem::path> scriptFile;
    std::optional<std::filesystem::path> recordFile;
    std::optional<uint32_t> seed;
    std::optional<bool> music;  // unset: with music, or as a recorded script says
    int passRate = 0;       // the parser starts from the overworld's default
    bool fullscreen = false;
    int scale = 0;          // 0: the largest that fits the display
    bool aspect = true;     // show the 320 x 200 screen at 4:3, as on a monitor of its time
    bool showHotspots = false;
    int volume = 100;       // per cent of the music's full level
    bool captureMouse = false;  // keep the mouse inside the window
    Comforts comforts;          // the newcomer's helps, all on unless switched off
    std::vector<std::string> comfortsGiven;  // the helps' keys the options switched
    bool help = false;
    bool version = false;
};

// A bad option: the message is one line, without the program's name.
struct CommandLineError {
    std::string message;
};

// The directories the options start from, and the settings file.
struct DefaultDirectories {
    std::filesystem::path dataDir;
    std::filesystem::path savesDir;
    std::filesystem::path configFile;
    std::vector<std::filesystem::path> dataSearch;  // where dataDir was looked for
};

// Where the default data set is looked for, in order: the built one beside
// the executable, the installed one as seen from the executable's folder
// (dataFromBin, relative), then the folder it was installed to.
std::vector<std::filesystem::path> dataSearchPath(const std::filesystem::path& executableDir,
                                                  const std::filesystem::path& dataFromBin,
                                                  const std::filesystem::path& installedDataDir);
// The first folder of the search that exists, else the last one.
std::filesystem::path defaultDataDir(const std::vector<std::filesystem::path>& search);
// $XDG_DATA_HOME/frostmark, else ~/.local/share/frostmark; either may be null.
std::filesystem::path defaultSavesDir(const char* xdgDataHome, const char* home);

// $XDG_CONFIG_HOME/frostmark/frostmark.ini, else ~/.config/frostmark/frostmark.ini.
std::filesystem::path defaultConfigFile(const char* xdgConfigHome, const char* home);

// Screenshots (F12) go into a folder beside the saved games.
std::filesystem::path screenshotDir(const std::filesystem::path& savesDir);

// arguments without the program's name; throws CommandLineError.
Options parseCommandLine(const std::vector<std::string>& arguments, const DefaultDirectories& defaults);

// The options, the folders in use and the controls.
std::string helpText(const Options& options, const DefaultDirectories& defaults);

// The settings file: one "key = value" a line, the keys being the options
// without their dashes; yes/no for the switches. Read only when the game is
// played in a window; the command line wins over it.
struct ConfigError {
    int line;  // counted from 1
    std::string message;
};
// The options the file stands for, to be put before the command line's
// (throws ConfigError).
std::vector<std::string> configArguments(const std::string& text);
// What a new settings file holds: every key, commented out, with its default.
std::string defaultConfigText();

// A help by its key of the settings file ("keys", "close-question"...);
// false for a key that names none.
bool setComfort(Comforts& comforts, const std::string& key, bool on);
// The helps a recorded script names, put into the options unless their
// switch was given.
void applyScriptSettings(Options& options, const std::vector<std::pair<std::string, bool>>& settings);
// The script lines ("setting keys no") that a recorded game needs to be
// replayed with the helps it was played with: those switched off.
std::vector<std::string> comfortSettingLines(const Comforts& comforts);
