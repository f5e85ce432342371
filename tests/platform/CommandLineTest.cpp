/*
 * Checks how the game's options come together from defaults, the settings file, the command line
 * and a recorded script. Arguments go through parseCommandLine, where the last word on an option
 * wins; a settings file is first turned into the same kind of arguments by configArguments and put
 * in front, so the command line overrides it. A script's settings are applied after parsing and
 * give way to what the command line switched itself. The default folders and the wording of help
 * and errors are tested beside this.
 */
#include <gtest/gtest.h>

#include "frame/Overworld.h"
#include "platform/CommandLine.h"
#include "platform/Script.h"
#include "support/Settings.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Folder names that exist nowhere else in the tests, so a value found in the options or the help
// text must have come from here.
const DefaultDirectories kDefaults{"built-data", "home-saves", "home-config/frostmark.ini", {}};

Options parse(const std::vector<std::string>& arguments) { return parseCommandLine(arguments, kDefaults); }

TEST(CommandLine, DefaultsWithoutOptions) {
    const Options options = parse({});
    EXPECT_EQ(options.dataDir, "built-data");
    EXPECT_EQ(options.savesDir, "home-saves");
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.scriptFile);
    EXPECT_FALSE(options.seed);
    // Music has three states: unset, on and off. Unset is not the same as true, and code that
    // needs a plain answer must choose one, as value_or does further down.
    EXPECT_EQ(options.music, std::nullopt);
    EXPECT_EQ(options.passRate, kDefaultPassRate);
    EXPECT_EQ(options.scale, 0);
    EXPECT_TRUE(options.aspect);
    EXPECT_FALSE(options.showHotspots);
}

TEST(CommandLine, ReadsEveryOption) {
    // Mixes both ways to give a value, as the next word and after an equals sign. The seed is the
    // largest that 32 bits hold; one more is refused in the next test.
    const Options options = parse({"--data", "d", "--saves=s", "--headless", "--script", "in.txt", "--record",
                                   "out.txt", "--seed", "4294967295", "--no-music", "--pass-rate", "7",
                                   "--fullscreen", "--scale", "3", "--aspect", "--no-aspect", "--show-hotspots"});
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.savesDir, "s");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptFile, fs::path("in.txt"));
    EXPECT_EQ(options.recordFile, fs::path("out.txt"));
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.music, false);
    EXPECT_EQ(options.passRate, 7);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.scale, 3);
    EXPECT_FALSE(options.aspect);  // the last of the two wins
    EXPECT_TRUE(options.showHotspots);
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
}

TEST(CommandLine, RefusesBadOptionsInOneLine) {
    // Covers unknown words, a missing and an empty value, a value for a switch that takes none,
    // and numbers just out of range: 4294967296 is one past 32 bits, and a pass rate may be
    // neither 0 nor 1001.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"-h"}, {"game.wld"}, {"--data"}, {"--data="}, {"--seed", "-1"}, {"--seed", "4294967296"},
        {"--seed", "12ab"}, {"--pass-rate", "0"}, {"--pass-rate", "1001"}, {"--scale", "17"},
        {"--headless=yes"},
        // An argument holding a line break is quoted without it.
        {"--seed\n42"}, {"--scale", "3\n"},
    };
    for (const auto& arguments : bad) {
        SCOPED_TRACE(arguments[0] + (arguments.size() > 1 ? " " + arguments[1] : ""));
        try {
            // parse must throw; if it returns, the next line records the failure and the loop goes
            // on to the other cases.
            parse(arguments);
            ADD_FAILURE() << "accepted";
        } catch (const CommandLineError& error) {
            EXPECT_FALSE(error.message.empty());
            EXPECT_EQ(error.message.find('\n'), std::string::npos);
        }
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const std::string help = helpText(parse({}), kDefaults);
    for (const char* name : {"--data", "--saves", "--headless", "--script", "--record", "--seed", "--no-music",
                             "--pass-rate", "--fullscreen", "--scale", "--aspect", "--no-aspect", "--show-hotspots",
                             "--volume", "--capture-mouse", "--help", "--version",
                             // the newcomer's helps, each with its way off
                             "--[no-]command-names", "--[no-]help-page", "--[no-]intro-skip", "--[no-]keys",
                             "--[no-]save-notice", "--[no-]close-question",
                             // the folders in use and the keys
                             "built-data", "home-saves/screenshots", "home-config/frostmark.ini", "F11", "F12", "Esc",
                             "F1", "Enter", "Backspace", "close"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

TEST(CommandLine, DefaultDirectories) {
    // The first argument, when set, is the base folder; an empty one counts as missing, just like
    // a null pointer, and the home folder is used instead.
    EXPECT_EQ(defaultSavesDir("/xdg", "/home/p"), fs::path("/xdg/frostmark"));
    EXPECT_EQ(defaultSavesDir("", "/home/p"), fs::path("/home/p/.local/share/frostmark"));
    EXPECT_EQ(defaultSavesDir(nullptr, "/home/p"), fs::path("/home/p/.local/share/frostmark"));

    // A game installed as a package puts itself into usr/games and its data
    // into usr/share/games; here under another prefix than it was built for.
    TempDir dir;
    const fs::path bin = dir.path() / "usr" / "games";
    const fs::path installed = dir.path() / "usr" / "share" / "games" / "frostmark" / "data";
    // The relative folder is resolved against the program's: from usr/games,
    // ../share/games/frostmark/data becomes usr/share/games/frostmark/data. Paths compare by their
    // text, so the result must have its .. already removed.
    const std::vector<fs::path> search = dataSearchPath(bin, "../share/games/frostmark/data", "/opt/fm/data");
    EXPECT_EQ(search, (std::vector<fs::path>{bin / "data", installed, "/opt/fm/data"}));
    // Neither folder below the temporary one exists yet, so the last entry is the answer. As the
    // folders are created, the earliest existing entry takes over.
    EXPECT_EQ(defaultDataDir(search), fs::path("/opt/fm/data"));
    fs::create_directories(installed);
    EXPECT_EQ(defaultDataDir(search), installed);
    fs::create_directories(bin / "data");  // a built tree
    EXPECT_EQ(defaultDataDir(search), bin / "data");
    // The configured folder once, even when it is the relative one.
    EXPECT_EQ(dataSearchPath(bin, "../share/games/frostmark/data", installed).size(), 2u);
    // Without a program folder there is nothing to resolve the relative path against, so only the
    // configured folder is left.
    EXPECT_EQ(dataSearchPath("", "../share/frostmark/data", "/opt/fm/data"), std::vector<fs::path>{"/opt/fm/data"});
}

}  // namespace

TEST(CommandLine, SettingsFileStandsForOptionsThatTheCommandLineOverrides) {
    // Comments, blank lines, a carriage return at the line's end and missing spaces around the
    // equals sign are all accepted. Yes and no become the switch or its --no- form, and other
    // values are joined with an equals sign. An empty data gives no argument at all, whereas
    // --data= on the command line is an error.
    const std::vector<std::string> fromFile =
        configArguments("# a comment\n\nscale = 3\r\nfullscreen = yes\naspect=no\nmusic = no\nvolume = 40\n"
                        "capture-mouse = yes\ndata =\n");
    EXPECT_EQ(fromFile, (std::vector<std::string>{"--scale=3", "--fullscreen", "--no-aspect", "--no-music",
                                                   "--volume=40", "--capture-mouse"}));
    // The file's arguments must stand first. Scale is 3 and then 2, so 2 wins, while aspect and
    // volume keep the file's values because the command line doesn't mention them.
    std::vector<std::string> arguments = fromFile;
    for (const char* word : {"--scale", "2", "--windowed", "--music"}) arguments.push_back(word);
    const Options options = parse(arguments);
    EXPECT_EQ(options.scale, 2);
    EXPECT_FALSE(options.fullscreen);
    EXPECT_EQ(options.music, true);
    EXPECT_FALSE(options.aspect);
    EXPECT_EQ(options.volume, 40);
    EXPECT_TRUE(options.captureMouse);

    // A new file explains every key and changes nothing while all are commented out.
    const std::string fresh = defaultConfigText();
    EXPECT_TRUE(configArguments(fresh).empty());
    for (const char* key : {"scale", "fullscreen", "aspect", "music", "volume", "capture-mouse", "pass-rate", "data"})
        EXPECT_NE(fresh.find(std::string("# ") + key + " = "), std::string::npos) << key;

    for (const auto& [text, line] : std::vector<std::pair<std::string, int>>{
             {"scale 3\n", 1}, {"\nloudness = 3\n", 2}, {"fullscreen = maybe\n", 1},
             {"sca\rle 3\n", 1}, {"loud\rness = 3\n", 1}, {"\n\nvolume = 101\n", 3}, {"scale = 17\n", 1},
             {"# x\npass-rate = fast\n", 2}}) {
        try {
            configArguments(text);
            ADD_FAILURE() << text;
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.line, line) << text;
            EXPECT_EQ(error.message.find_first_of("\r\n"), std::string::npos) << text;
            // The message has to speak of the file's keys, without the dashes of the options they
            // are turned into.
            EXPECT_EQ(error.message.find("--"), std::string::npos) << error.message;
        }
    }
}

// Every value a new file offers, with its # removed, is taken and means
// what leaving it out means.
TEST(CommandLine, EveryValueTheNewFileOffersIsTaken) {
    const std::string uncommented = everySettingUncommented(defaultConfigText());
    // Makes sure the settings really were uncommented; a text still full of comments would give no
    // arguments and pass every comparison below.
    ASSERT_NE(uncommented.find("\nscale = 0\n"), std::string::npos) << uncommented;
    const Options fromFile = parse(configArguments(uncommented));
    const Options plain = parse({});
    EXPECT_EQ(fromFile.dataDir, plain.dataDir);
    EXPECT_EQ(fromFile.savesDir, plain.savesDir);
    EXPECT_EQ(fromFile.scale, plain.scale);
    EXPECT_EQ(fromFile.fullscreen, plain.fullscreen);
    EXPECT_EQ(fromFile.aspect, plain.aspect);
    // Unset music counts as on, so a file that says yes and a command line that says nothing
    // compare equal.
    EXPECT_EQ(fromFile.music.value_or(true), plain.music.value_or(true));
    EXPECT_EQ(fromFile.volume, plain.volume);
    EXPECT_EQ(fromFile.captureMouse, plain.captureMouse);
    EXPECT_EQ(fromFile.passRate, plain.passRate);
}

// Every help for a newcomer is on unless switched off, by its option or by
// its key in the settings file, one at a time.
TEST(CommandLine, EachComfortHasItsSwitchAndItsSettingsKey) {
    // One key serves as the name in the settings file, as the option and, after --no-, as its
    // opposite; the member pointer tells which flag it must change.
    const struct {
        const char* key;
        bool Comforts::*flag;
    } comforts[] = {
        {"command-names", &Comforts::commandNames}, {"help-page", &Comforts::helpPage},
        {"intro-skip", &Comforts::introSkip},       {"keys", &Comforts::keys},
        {"save-notice", &Comforts::saveNotice},     {"close-question", &Comforts::closeQuestion},
    };
    const Options defaults = parse({});
    const std::string fresh = defaultConfigText();
    for (const auto& comfort : comforts) {
        SCOPED_TRACE(comfort.key);
        EXPECT_TRUE(defaults.comforts.*comfort.flag);
        const Options off = parse(configArguments(std::string(comfort.key) + " = no\n"));
        // Compares table entries by address: only the help whose key was set to no may be off, and
        // all the others must still be on.
        for (const auto& other : comforts) EXPECT_EQ(off.comforts.*other.flag, &other == &comfort ? false : true);
        // Switched off and then on again in one command line, the help ends up on because the last
        // word wins.
        EXPECT_TRUE(parse({std::string("--no-") + comfort.key, std::string("--") + comfort.key}).comforts.*comfort.flag);
        EXPECT_NE(fresh.find(std::string("# ") + comfort.key + " = yes"), std::string::npos);
    }
}

// A recorded game's helps: written as script lines for those switched off,
// put back for the replay unless its command line switches them itself.
TEST(CommandLine, ARecordedGameKeepsItsHelps) {
    Options played = parse({"--no-keys", "--no-close-question"});
    // Helps that are on give no line, so a script without such lines leaves them as they are.
    const std::vector<std::string> lines = comfortSettingLines(played.comforts);
    EXPECT_EQ(lines, (std::vector<std::string>{"setting keys no", "setting close-question no"}));
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    // The option asks for what is already the default, so the value alone can't show that it was
    // given. The options have to remember it, or the script's no would win here as it does for
    // keys.
    Options replay = parse({"--close-question"});
    applyScriptSettings(replay, scriptSettings(parseScript(script)));
    EXPECT_FALSE(replay.comforts.keys);
    EXPECT_TRUE(replay.comforts.closeQuestion);
    // Named by neither the script nor the command line, this help keeps its default.
    EXPECT_TRUE(replay.comforts.helpPage);
}

TEST(CommandLine, SettingsFileLivesUnderTheConfigHome) {
    // Follows the same rule as the saves folder: the given base folder first, otherwise .config
    // below the home folder.
    EXPECT_EQ(defaultConfigFile("/xdg", "/home/p"), fs::path("/xdg/frostmark/frostmark.ini"));
    EXPECT_EQ(defaultConfigFile(nullptr, "/home/p"), fs::path("/home/p/.config/frostmark/frostmark.ini"));
}
