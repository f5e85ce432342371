// The built game, run as a player would run it from a shell.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

TEST(ProgramRun, ScriptedRunWritesAShotAndSaysFarewell) {
    TempDir dir;
    // The script is named without a folder on the command line, and the shot is looked for beside
    // it, so both depend on the directory the game is run in.
    writeText(dir.path() / "play.txt", "wait 3000\nclick 160 100\nwait 500\nshot out.png\n");
    const GameRun run = runGame(dir.path(), headless("--seed 7 --script play.txt"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("DANKE F\xC3\x9CR IHR INTERESSE"), std::string::npos) << run.output;

    png_image png{};
    // libpng refuses the structure unless the version is set before the first call.
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, (dir.path() / "out.png").string().c_str()));
    EXPECT_EQ(png.width, 320u);
    EXPECT_EQ(png.height, 200u);
    // Only the header was read, so the reader is still open and has to be released here.
    png_image_free(&png);

    // The same script and seed give the same picture.
    const std::vector<uint8_t> first = fileBytes(dir.path() / "out.png");
    // The second run writes over out.png, which is why its bytes were taken before.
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
    };
    for (const auto& [arguments, mentioned] : cases) {
        const GameRun run = runGame(dir.path(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find(mentioned), std::string::npos) << run.output;
        // One line break in all means the complaint is a single line with no usage text after it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST(ProgramRun, HelpListsTheOptions) {
    TempDir dir;
    const GameRun run = runGame(dir.path(), "--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--pass-rate"), std::string::npos);
    EXPECT_NE(run.output.find("--show-hotspots"), std::string::npos);
}

}  // namespace
