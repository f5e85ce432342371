#include <gtest/gtest.h>

#include "core/Overworld.h"
#include "platform/CommandLine.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const DefaultDirectories kDefaults{"built-data", "home-saves"};

Options parse(const std::vector<std::string>& arguments) { return parseCommandLine(arguments, kDefaults); }

TEST(CommandLine, DefaultsWithoutOptions) {
    const Options options = parse({});
    EXPECT_EQ(options.dataDir, "built-data");
    EXPECT_EQ(options.savesDir, "home-saves");
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.scriptFile);
    EXPECT_FALSE(options.seed);
    EXPECT_TRUE(options.music);
    EXPECT_EQ(options.passRate, kDefaultPassRate);
    EXPECT_EQ(options.scale, 0);
    EXPECT_TRUE(options.aspect);
    EXPECT_FALSE(options.showHotspots);
}

TEST(CommandLine, ReadsEveryOption) {
    const Options options = parse({"--data", "d", "--saves=s", "--headless", "--script", "in.txt", "--record",
                                   "out.txt", "--seed", "4294967295", "--no-music", "--pass-rate", "7",
                                   "--fullscreen", "--scale", "3", "--aspect", "--no-aspect", "--show-hotspots"});
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.savesDir, "s");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptFile, fs::path("in.txt"));
    EXPECT_EQ(options.recordFile, fs::path("out.txt"));
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_FALSE(options.music);
    EXPECT_EQ(options.passRate, 7);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.scale, 3);
    EXPECT_FALSE(options.aspect);  // the last of the two wins
    EXPECT_TRUE(options.showHotspots);
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
}

TEST(CommandLine, RefusesBadOptionsInOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"-h"}, {"game.wld"}, {"--data"}, {"--data="}, {"--seed", "-1"}, {"--seed", "4294967296"},
        {"--seed", "12ab"}, {"--pass-rate", "0"}, {"--pass-rate", "1001"}, {"--scale", "0"}, {"--scale", "17"},
        {"--headless=yes"},
    };
    for (const auto& arguments : bad) {
        SCOPED_TRACE(arguments[0] + (arguments.size() > 1 ? " " + arguments[1] : ""));
        try {
            parse(arguments);
            ADD_FAILURE() << "accepted";
        } catch (const CommandLineError& error) {
            EXPECT_FALSE(error.message.empty());
            EXPECT_EQ(error.message.find('\n'), std::string::npos);
        }
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const std::string help = helpText();
    for (const char* name : {"--data", "--saves", "--headless", "--script", "--record", "--seed", "--no-music",
                             "--pass-rate", "--fullscreen", "--scale", "--aspect", "--no-aspect", "--show-hotspots",
                             "--help", "--version"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

TEST(CommandLine, DefaultDirectories) {
    EXPECT_EQ(defaultSavesDir("/xdg", "/home/p"), fs::path("/xdg/frostmark"));
    EXPECT_EQ(defaultSavesDir("", "/home/p"), fs::path("/home/p/.local/share/frostmark"));
    EXPECT_EQ(defaultSavesDir(nullptr, "/home/p"), fs::path("/home/p/.local/share/frostmark"));

    TempDir dir;
    EXPECT_EQ(defaultDataDir(dir.path(), "installed"), fs::path("installed"));
    fs::create_directory(dir.path() / "data");
    EXPECT_EQ(defaultDataDir(dir.path(), "installed"), dir.path() / "data");
}

}  // namespace
