// The built game, run as a player would run it from a shell.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>

#include "support/ProgramRun.h"
#include "support/Settings.h"
#include "support/TempDir.h"

namespace {

// The script and the shot have relative names, so both lie in the temporary folder the game runs
// in.
TEST(ProgramRun, ScriptedRunWritesAShotAndSaysFarewell) {
    TempDir dir;
    writeText(dir.path() / "play.txt", "wait 3000\nclick 160 100\nwait 500\nshot out.png\n");
    const GameRun run = runGame(dir.path(), headless("--seed 7 --script play.txt"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The farewell must come out as UTF-8: the Ü is the two bytes C3 9C.
    EXPECT_NE(run.output.find("DANKE F\xC3\x9CR IHR INTERESSE"), std::string::npos) << run.output;

    // libpng wants the struct zeroed and its version set before the read begins. Beginning the
    // read takes in only the header, enough for the size; as the read is never finished,
    // png_image_free releases what it holds.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, (dir.path() / "out.png").string().c_str()));
    EXPECT_EQ(png.width, 320u);
    EXPECT_EQ(png.height, 200u);
    png_image_free(&png);

    // The same script and seed give the same picture.
    const std::vector<uint8_t> first = fileBytes(dir.path() / "out.png");
    // The second run writes the same out.png, so the first picture is read into memory before it.
    // The exit code is asserted because a run that failed early would leave the old file, which
    // would compare equal to itself.
    ASSERT_EQ(runGame(dir.path(), headless("--seed 7 --script play.txt")).exitCode, 0);
    EXPECT_EQ(fileBytes(dir.path() / "out.png"), first);
}

TEST(ProgramRun, BadUsageExitsWithTwo) {
    TempDir dir;
    writeText(dir.path() / "bad.txt", "wait 10\n\nclick 400 10\n");
    const std::pair<std::string, std::string> cases[] = {
        {"--no-such-option", "--no-such-option"},
        {"--seed many", "--seed"},
        {headless("--script bad.txt"), "bad.txt:3:"},
        {headless("--script missing.txt"), "missing.txt"},
        {"--record out.txt --script bad.txt", "--record"},
        {headless("--record out.txt"), "--record"},
    };
    for (const auto& [arguments, mentioned] : cases) {
        const GameRun run = runGame(dir.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find(mentioned), std::string::npos) << run.output;
        // Exactly one line end in the output: the message is a single line with nothing printed
        // around it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

// A game in a window reads the settings file: with every value a new file
// offers set, it starts; a bad value is named by the file and its line.
TEST(ProgramRun, TheSettingsFilesOwnValuesStartTheGame) {
    TempDir dir;
    // The config folder is relative too, so each run of this test finds the settings file the
    // first one left in the temporary folder.
    const std::string window =
        "SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=none SDL_AUDIODRIVER=none XDG_CONFIG_HOME=config HOME=. ";
    const std::string arguments = "--data " + quoted(FROSTMARK_DATA_DIR) + " --saves saves --script quit.txt";
    writeText(dir.path() / "quit.txt", "wait 100\nquit\n");
    const GameRun first = runGame(dir.path(), arguments, window);  // writes the file
    // This comes before the check of the exit code, so a machine without the offscreen driver
    // skips the test instead of failing it.
    if (first.output.find("cannot open a window") != std::string::npos) GTEST_SKIP() << "no offscreen video driver";
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::filesystem::path file = dir.path() / "config" / "frostmark" / "frostmark.ini";
    const std::vector<uint8_t> written = fileBytes(file);
    std::string settings = everySettingUncommented(std::string(written.begin(), written.end()));
    writeText(file, settings);
    const GameRun everySet = runGame(dir.path(), arguments, window);
    EXPECT_EQ(everySet.exitCode, 0) << everySet.output << settings;

    writeText(file, settings + "volume = loud\n");
    const int badLine = static_cast<int>(std::count(settings.begin(), settings.end(), '\n')) + 1;
    const GameRun bad = runGame(dir.path(), arguments, window);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("frostmark.ini:" + std::to_string(badLine) + ": volume"), std::string::npos)
        << bad.output;
}

TEST(ProgramRun, HelpListsTheOptions) {
    TempDir dir;
    const GameRun run = runGame(dir.path(), "--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--pass-rate"), std::string::npos);
    EXPECT_NE(run.output.find("--show-hotspots"), std::string::npos);
}

// The folders --help shows are those a game started the same way uses: the
// settings file's for the window, the command line's headless.
TEST(ProgramRun, HelpShowsTheFoldersInUse) {
    TempDir dir;
    const std::string home = "XDG_CONFIG_HOME=config XDG_DATA_HOME=home ";
    const GameRun fresh = runGame(dir.path(), "--help", home);
    EXPECT_NE(fresh.output.find("saved games  home/frostmark\n"), std::string::npos) << fresh.output;
    // Checked before the folder is made below, as afterwards it would exist anyway.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "config")) << "help writes no settings file";

    std::filesystem::create_directories(dir.path() / "config" / "frostmark");
    writeText(dir.path() / "config" / "frostmark" / "frostmark.ini", "saves = my saves\ndata = my data\n");
    const GameRun run = runGame(dir.path(), "--help", home);
    EXPECT_EQ(run.exitCode, 0);
    // The file sets no folder for screenshots: it follows the saves folder. The spaces within the
    // values must survive.
    for (const char* shown : {"saved games  my saves\n", "screenshots  my saves/screenshots\n", "data         my data\n"})
        EXPECT_NE(run.output.find(shown), std::string::npos) << run.output;
    // The settings file is still there, yet the headless game shows the same folder as without
    // one.
    const GameRun headlessHelp = runGame(dir.path(), "--help --headless", home);
    EXPECT_NE(headlessHelp.output.find("saved games  home/frostmark\n"), std::string::npos) << headlessHelp.output;
}

}  // namespace
