/*
 * Turns the words of the command line into Options through a table whose entries hold a name, a
 * help text and the action that sets the field. The settings file takes the same road: its lines
 * become option words, to be put before the real ones, so that a later word overwrites an earlier.
 * The help text and the new settings file are printed from the same tables. The newcomer's helps
 * have one table of their own, which feeds the options, the settings keys and the script settings.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <functional>

namespace fs = std::filesystem;

namespace {

constexpr int kLargestScale = 16;

// For a switch, apply is called with an empty string, which it ignores.
struct OptionEntry {
    std::string name;
    const char* argument;  // nullptr for a switch
    std::string help;      // empty: not listed (the "no" half of a pair listed with its other half)
    std::function<void(Options&, const std::string&)> apply;
};

// A word of the command line as an error message quotes it: control
// characters (a newline in an argument) would break the one-line message.
std::string quoted(const std::string& word) {
    std::string shown = "'";
    // The cast matters where char is signed: bytes from 0x80 up would count as negative, and every
    // UTF-8 letter of a path would turn into question marks.
    for (const char c : word) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return shown + "'";
}

// Both bounds are included. Signs, blanks and fractions are refused, whereas stoull alone would
// take "-1" and wrap it to a huge number.
unsigned long long parseNumber(const std::string& option, const std::string& text, unsigned long long lowest,
                               unsigned long long highest) {
    // Ten digits are enough for the largest seed, 4294967295, and few enough that stoull cannot
    // overflow. Leading zeros count too, so an eleven-digit 00000000005 is refused.
    const bool digits = !text.empty() && text.size() <= 10 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The 0 for unreadable text is no valid result: the test of digits below throws even where
    // lowest is 0.
    const unsigned long long value = digits ? std::stoull(text) : 0;
    if (!digits || value < lowest || value > highest)
        throw CommandLineError{option + " wants a number from " + std::to_string(lowest) + " to " +
                               std::to_string(highest) + ", not " + quoted(text)};
    return value;
}

// The newcomer's helps: each a switch on and off, and a key of the settings file.
struct ComfortEntry {
    const char* key;  // the option without its dashes; "no-" before it switches it off
    // A pointer to the member, bound to no object, so the one table can read and write whichever
    // Comforts it is applied to.
    bool Comforts::*flag;
    const char* help;
};

// Built on the first call, so the option and settings tables can use it while they are being built
// themselves.
const std::vector<ComfortEntry>& comfortTable() {
    static const std::vector<ComfortEntry> table = {
        {"command-names", &Comforts::commandNames, "name the button or icon under the mouse"},
        {"help-page", &Comforts::helpPage, "F1: the commands, the keys and the task at hand"},
        {"intro-skip", &Comforts::introSkip, "the right button skips all of the intro"},
        {"keys", &Comforts::keys, "Esc: menu, Enter: OK, keys on keypad and files"},
        {"save-notice", &Comforts::saveNotice, "the panel says GESPEICHERT after a save"},
        {"close-question", &Comforts::closeQuestion, "closing the window in a game asks first"},
    };
    return table;
}

// Each help as a pair of switches: --KEY and --no-KEY.
void addComfortOptions(std::vector<OptionEntry>& table) {
    for (const ComfortEntry& comfort : comfortTable()) {
        // The lambdas capture flag and key by value, because they live on in the table after this
        // loop has ended.
        bool Comforts::*flag = comfort.flag;
        const std::string key = comfort.key;
        table.push_back({"--" + key, nullptr, std::string(comfort.help) + " (on)", [flag, key](Options& o, const std::string&) {
                             o.comforts.*flag = true;
                             // Noted even if the flag already had this value: applyScriptSettings
                             // must tell a choice of the player from a default.
                             o.comfortsGiven.push_back(key);
                         }});
        // This entry must directly follow its "on" half: helpText recognises a pair by the empty
        // help of the next entry.
        table.push_back({"--no-" + key, nullptr, "", [flag, key](Options& o, const std::string&) {
                             o.comforts.*flag = false;
                             o.comfortsGiven.push_back(key);
                         }});
    }
}

// The order here is the order of the --help list. Nothing changes the finished table, so
// references to its entries stay valid.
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
        {"--music", nullptr, "play with music (the default)", [](Options& o, const std::string&) { o.music = true; }},
        {"--volume", "N", "music volume in per cent, 0 to 100 (default 100)",
         [](Options& o, const std::string& v) { o.volume = static_cast<int>(parseNumber("--volume", v, 0, 100)); }},
        {"--pass-rate", "N", "overworld passes per second (default " + std::to_string(kDefaultPassRate) + ")",
         [](Options& o, const std::string& v) {
             // The range starts at 1, so the option cannot set a rate of zero passes per second.
             o.passRate = static_cast<int>(parseNumber("--pass-rate", v, 1, kFastestPassRate));
         }},
        {"--fullscreen", nullptr, "fill the screen (Alt+Enter or F11 switches while playing)",
         [](Options& o, const std::string&) { o.fullscreen = true; }},
        {"--windowed", nullptr, "play in a window", [](Options& o, const std::string&) { o.fullscreen = false; }},
        {"--scale", "N", "window of N times 320 x 200 (default 0: the largest that fits)",
         [](Options& o, const std::string& v) { o.scale = static_cast<int>(parseNumber("--scale", v, 0, kLargestScale)); }},
        {"--aspect", nullptr, "stretch the picture to 4:3 as a monitor of its time did (default)",
         [](Options& o, const std::string&) { o.aspect = true; }},
        {"--no-aspect", nullptr, "square pixels",
         [](Options& o, const std::string&) { o.aspect = false; }},
        {"--capture-mouse", nullptr, "keep the mouse inside the window",
         [](Options& o, const std::string&) { o.captureMouse = true; }},
        {"--free-mouse", nullptr, "let the mouse leave the window (the default)",
         [](Options& o, const std::string&) { o.captureMouse = false; }},
        {"--show-hotspots", nullptr, "outline the click areas of every screen",
         [](Options& o, const std::string&) { o.showHotspots = true; }},
    };
    // The helps' switches come from a loop, so they are added to a copy of the fixed list; --help
    // and --version then close it.
    static const std::vector<OptionEntry> complete = [] {
        std::vector<OptionEntry> all = table;
        addComfortOptions(all);
        all.push_back({"--help", nullptr, "show this help", [](Options& o, const std::string&) { o.help = true; }});
        all.push_back({"--version", nullptr, "show the version", [](Options& o, const std::string&) { o.version = true; }});
        return all;
    }();
    return complete;
}

}  // namespace

// The result holds at least the installed folder, which is the only entry when the executable's
// folder is unknown.
std::vector<fs::path> dataSearchPath(const fs::path& executableDir, const fs::path& dataFromBin,
                                     const fs::path& installedDataDir) {
    std::vector<fs::path> search;
    if (!executableDir.empty()) {
        search.push_back(executableDir / "data");
        // Normalising works on the text alone, without the disk: /opt/bin with ../share/data gives
        // /opt/share/data. In that form the comparison below can find it equal to the installed
        // folder.
        search.push_back((executableDir / dataFromBin).lexically_normal());
    }
    // Leaves out the installed folder when it is already in the list, so no folder is searched
    // twice.
    if (std::find(search.begin(), search.end(), installedDataDir.lexically_normal()) == search.end())
        search.push_back(installedDataDir);
    return search;
}

fs::path defaultDataDir(const std::vector<fs::path>& search) {
    // With an error_code, is_directory answers false instead of throwing, so a folder that cannot
    // be examined is passed over.
    std::error_code error;
    for (const fs::path& dir : search)
        if (fs::is_directory(dir, error)) return dir;
    // Reached when no folder exists, so the caller may get a path that is not there.
    return search.empty() ? fs::path() : search.back();
}

fs::path defaultSavesDir(const char* xdgDataHome, const char* home) {
    // An empty variable counts as unset; otherwise the path would be a bare "frostmark" relative
    // to the working directory. With HOME missing as well, the result is ./.local/share/frostmark.
    if (xdgDataHome && *xdgDataHome) return fs::path(xdgDataHome) / "frostmark";
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "frostmark";
}

fs::path defaultConfigFile(const char* xdgConfigHome, const char* home) {
    // Empty variables count as unset here too, and a missing HOME makes the path start at the
    // working directory.
    const fs::path base = xdgConfigHome && *xdgConfigHome ? fs::path(xdgConfigHome)
                                                          : fs::path(home && *home ? home : ".") / ".config";
    return base / "frostmark" / "frostmark.ini";
}

fs::path screenshotDir(const fs::path& savesDir) { return savesDir / "screenshots"; }

// Words are applied from left to right, so after "--music --no-music" the music is off. The first
// bad word throws, and the caller gets no half-filled Options.
Options parseCommandLine(const std::vector<std::string>& arguments, const DefaultDirectories& defaults) {
    Options options;
    options.dataDir = defaults.dataDir;
    options.savesDir = defaults.savesDir;
    options.passRate = kDefaultPassRate;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        const size_t equals = word.find('=');
        // Without an equals sign, the position is npos and substr returns the whole word. Only the
        // first sign splits: "--data=a=b" gives the name --data and the value a=b.
        const std::string name = word.substr(0, equals);
        const auto& table = optionTable();
        const auto entry = std::find_if(table.begin(), table.end(),
                                       [&](const OptionEntry& e) { return name == e.name; });
        if (entry == table.end()) throw CommandLineError{"unknown option " + quoted(word) + " (see --help)"};
        std::string value;
        if (entry->argument) {
            if (equals != std::string::npos) {
                value = word.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // Stepping i here uses up the next word as the value, so the loop does not read it
                // again as an option.
                value = arguments[++i];
            } else {
                throw CommandLineError{name + " wants " + entry->argument};
            }
            // Catches "--data=" as well as an empty following word, so apply gets a non-empty
            // value for every option that takes one.
            if (value.empty()) throw CommandLineError{name + " wants " + entry->argument};
        } else if (equals != std::string::npos) {
            throw CommandLineError{name + " takes no value"};
        }
        entry->apply(options, value);
    }
    return options;
}

// The folders printed are those in options, so a --saves on the same command line shows up here,
// and in the screenshots folder derived from it.
std::string helpText(const Options& options, const DefaultDirectories& defaults) {
    std::string text = "Usage: frostmark [options]\n\nOptions:\n";
    // The entry must stay a reference: the pair test compares its address with the table's last
    // entry and looks at its neighbour, which a copy would not have.
    for (const OptionEntry& entry : optionTable()) {
        if (entry.help.empty()) continue;
        // A help's switch is listed with its "no" half.
        const bool pair = &entry != &optionTable().back() && (&entry + 1)->help.empty();
        // Drops the two dashes before adding the prefix: --keys is listed as --[no-]keys.
        const std::string name = pair ? "--[no-]" + entry.name.substr(2) : entry.name;
        std::string left = "  " + name + (entry.argument ? std::string(" ") + entry.argument : "");
        // Pads to 25 characters but leaves two blanks at least: "  --data DIR" has 12 and grows to
        // 25, while a left part of 24 grows to 26.
        left.resize(std::max<size_t>(left.size() + 2, 25), ' ');
        text += left + entry.help + "\n";
    }
    text +=
        "\nScript lines: click X Y, rclick X Y, bclick X Y, hold X Y N, rhold X Y N,\n"
        "bhold X Y N, move X Y, key K (a character, Enter, Esc, Backspace, Delete,\n"
        "Space, F1, Up, Down, Left, Right or #N), type TEXT, wait MS, shot FILE, quit,\n"
        "close (the window's close button), seed N, music on|off, setting KEY yes|no\n"
        "(a help of a recorded game). X and Y are pixels of the 320 x 200 screen.\n";
    text += "\nFolders:\n  data         " + options.dataDir.string() + "\n  saved games  " + options.savesDir.string() +
            "\n  screenshots  " + screenshotDir(options.savesDir).string() + "\n  settings     " +
            defaults.configFile.string() + " (the command line wins over it)\n";
    text +=
        "\nControls:\n"
        "  left button        choose, walk with the arrows of the overworld\n"
        "  right button, Esc  back where a screen offers it; skips the title and intro\n"
        "  arrow keys         walk on the overworld, a cell a press; choose a file\n"
        "  Esc                the menu, on the overworld (keys)\n"
        "  Enter, Space       OK of a message (keys); Enter also the keypad's OK and the\n"
        "                     file list's load or save\n"
        "  0 to 9, Backspace  the keypad's digits and its clear key (keys)\n"
        "  F1                 help: the commands, the controls and the task at hand\n"
        "  Alt+Enter, F11     fullscreen on and off\n"
        "  F12                screenshot into the screenshots folder\n"
        "  closing the window during a game asks first: save, quit or go on; closing\n"
        "                     once more quits at once (close-question)\n";
    return text;
}

namespace {

// The fields yes and no hold complete option words, ready to be passed on. The default is only
// text for a new settings file and sets no option.
struct ConfigKey {
    std::string key;
    std::string yes;  // the switch for "yes"; empty for a key with a value
    std::string no;
    std::string defaultValue;
    std::string help;
};

const std::vector<ConfigKey>& configKeys() {
    static const std::vector<ConfigKey> keys = [] {
        std::vector<ConfigKey> all = {
        {"data", "", "", "", "the folder of the data set (empty: the built or installed one)"},
        {"saves", "", "", "", "the folder of saved games (empty: $XDG_DATA_HOME/frostmark)"},
        {"scale", "", "", "0", "window of N times 320 x 200; 0 for the largest that fits"},
        {"fullscreen", "--fullscreen", "--windowed", "no", "fill the screen"},
        {"aspect", "--aspect", "--no-aspect", "yes", "the 4:3 picture of the time; no for square pixels"},
        {"music", "--music", "--no-music", "yes", "play the music"},
        {"volume", "", "", "100", "music volume in per cent"},
        {"capture-mouse", "--capture-mouse", "--free-mouse", "no", "keep the mouse inside the window"},
        {"pass-rate", "", "", std::to_string(kDefaultPassRate), "overworld passes per second"},
        };
        // The words built here must match those of addComfortOptions, or the parser would reject
        // what the settings file yields.
        for (const ComfortEntry& comfort : comfortTable())
            all.push_back({comfort.key, std::string("--") + comfort.key, std::string("--no-") + comfort.key, "yes",
                           std::string(comfort.help) + "; no for the screens as they were"});
        return all;
    }();
    return keys;
}

// Carriage returns count as blanks, so files with Windows line ends read the same. Blanks inside
// the text stay: " a b " becomes "a b".
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // Text of blanks alone ends here, because substr would throw on a start of npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::vector<std::string> configArguments(const std::string& text) {
    std::vector<std::string> arguments;
    int lineNumber = 0;
    size_t start = 0;
    // The equals sign lets the text after the last newline be read, even if empty. For "a=1\n", of
    // size 4, start goes from 0 to 4 and then to 5, which ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Counted before comments and empty lines are skipped, so an error names the line as an
        // editor numbers it.
        ++lineNumber;
        // Only a mark at the start of the line makes a comment; a # further on belongs to the
        // value.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) throw ConfigError{lineNumber, "wants key = value, not " + quoted(line)};
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        const auto& keys = configKeys();
        const auto entry = std::find_if(keys.begin(), keys.end(), [&](const ConfigKey& k) { return key == k.key; });
        if (entry == keys.end()) throw ConfigError{lineNumber, "unknown key " + quoted(key)};
        // A switch needs exactly yes or no, so leaving it empty is an error. An empty value of
        // another key adds no argument, and the default stays in force.
        if (!entry->yes.empty()) {
            if (value != "yes" && value != "no") throw ConfigError{lineNumber, key + " wants yes or no"};
            arguments.push_back(value == "yes" ? entry->yes : entry->no);
        } else if (!value.empty()) {
            // Joined into one word, so a folder name with blanks or leading dashes still arrives
            // as the value.
            const std::string argument = std::string("--") + key + "=" + value;
            // A bad value is the file's fault: named by its line, not as an option.
            try {
                // Run only for its checks, with the result thrown away; the empty directories do
                // not matter for that.
                parseCommandLine({argument}, DefaultDirectories{});
            } catch (const CommandLineError& error) {
                // Searching backwards from position 0 tests whether the message starts with
                // dashes. They are cut off, so "--scale wants a number" becomes "scale wants a
                // number", the key as the file spells it.
                throw ConfigError{lineNumber, error.message.substr(error.message.rfind("--", 0) == 0 ? 2 : 0)};
            }
            arguments.push_back(argument);
        }
    }
    return arguments;
}

std::string defaultConfigText() {
    std::string text =
        "# Frostmark settings. Each key is an option of the command line without\n"
        "# its dashes (frostmark --help lists them); switches take yes or no.\n"
        "# The command line wins over this file. Remove the # to set a key.\n\n";
    // A key with an empty default, such as data, may have its # removed as it stands:
    // configArguments skips the empty value.
    for (const ConfigKey& key : configKeys())
        text += "# " + key.help + "\n# " + key.key + " = " + key.defaultValue + "\n\n";
    return text;
}

bool setComfort(Comforts& comforts, const std::string& key, bool on) {
    for (const ComfortEntry& comfort : comfortTable()) {
        if (key != comfort.key) continue;
        // The dot binds tighter than the member pointer operator, so this reads the flag from the
        // table entry first and then applies it to comforts.
        comforts.*comfort.flag = on;
        return true;
    }
    return false;
}

// With --no-keys given, a script's "keys on" changes nothing. Unknown keys are passed over, since
// the result of setComfort is not used, and of a key named twice the last value stays.
void applyScriptSettings(Options& options, const std::vector<std::pair<std::string, bool>>& settings) {
    for (const auto& [key, on] : settings)
        if (std::find(options.comfortsGiven.begin(), options.comfortsGiven.end(), key) == options.comfortsGiven.end())
            setComfort(options.comforts, key, on);
}

std::vector<std::string> comfortSettingLines(const Comforts& comforts) {
    std::vector<std::string> lines;
    // Lines come in table order, and a help that is on gives none, so with all helps on the list
    // is empty.
    for (const ComfortEntry& comfort : comfortTable())
        if (!(comforts.*comfort.flag)) lines.push_back(std::string("setting ") + comfort.key + " no");
    return lines;
}
