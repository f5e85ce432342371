// The game installed into a prefix of its own (not the one it was built
// for) finds its data from where it is, and plays the same game as the
// built one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "screen/layout/CoreLayout.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string at(const layout::Area& area) {
    return std::to_string(area.rect.centreX()) + " " + std::to_string(area.rect.centreY());
}

// Past the title and the intro, a new game on the shipped world, a few
// steps, and the game saved as "T".
std::string newGameSaved() {
    using namespace layout;
    std::string script = "seed 3\n";
    for (int i = 0; i < 6; ++i) script += "wait 500\nrclick 160 100\n";
    script += "wait 1000\nclick " + at(mainMenu::kNewGame) + "\nwait 1500\nclick " + at(fileSelector::kMainButton) +
              "\nwait 3000\n";
    for (int i = 0; i < 3; ++i) script += "click " + at(frame::kArrowDown) + "\nwait 200\n";
    script += "click " + at(frame::kMenu) + "\nwait 1500\nclick " + at(mainMenu::kSaveGame) + "\nwait 1500\nclick " +
              at(fileSelector::kNewName) + "\nwait 500\ntype T\nkey Enter\nwait 2000\nquit\n";
    return script;
}

TEST(Install, AnInstalledCopyFindsItsDataAndPlays) {
    TempDir dir;
    const fs::path prefix = dir.path() / "elsewhere";
    const std::string install = quoted(FROSTMARK_CMAKE) + " --install " + quoted(FROSTMARK_BUILD_DIR) + " --prefix " +
                                quoted(prefix) + " > " + quoted(dir.path() / "install.txt") + " 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << std::string(fileBytes(dir.path() / "install.txt").begin(),
                                                              fileBytes(dir.path() / "install.txt").end());
    const fs::path installed = prefix / FROSTMARK_INSTALL_BINDIR / "frostmark";
    ASSERT_TRUE(fs::exists(installed));

    for (const char* where : {"installed", "built"}) fs::create_directories(dir.path() / where);
    writeText(dir.path() / "play.txt", newGameSaved());
    const std::string command = "cd " + quoted(dir.path() / "installed") + " && HOME=. " + quoted(installed) +
                                " --headless --saves . --script ../play.txt > ../log.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::vector<uint8_t> log = fileBytes(dir.path() / "log.txt");
    EXPECT_NE(std::string(log.begin(), log.end()).find("DANKE F"), std::string::npos)
        << std::string(log.begin(), log.end());

    const GameRun built = runGame(dir.path() / "built", headless("--script ../play.txt"));
    ASSERT_EQ(built.exitCode, 0) << built.output;
    const std::vector<uint8_t> saved = fileBytes(dir.path() / "installed" / "T.EST");
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(saved, fileBytes(dir.path() / "built" / "saves" / "T.EST"));
}

}  // namespace
