// A data folder without what the game needs is named before anything opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/DataCheck.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(StartupCheck, NamesWhatAFolderLacks) {
    TempDir dir;
    fs::create_directories(dir.path() / "data");
    fs::create_directories(dir.path() / "saves");
    const FileStore store(dir.path() / "data", dir.path() / "saves");
    // The expected order matters: the required files as listed, then the pattern, since a world
    // may have any name.
    std::vector<std::string> all = requiredDataFiles();
    all.push_back("*.WLD");
    EXPECT_EQ(missingDataFiles(store), all);

    // Every file there but one empty, names in any case, the world among the saves.
    for (const std::string& name : requiredDataFiles()) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        // An empty file has to count as missing, just like one that is not there.
        writeText(dir.path() / "data" / lower, name == "EISK1.MCP" ? "" : "x");
    }
    writeText(dir.path() / "saves" / "MINE.WLD", "x");
    EXPECT_EQ(missingDataFiles(store), std::vector<std::string>{"EISK1.MCP"});
    // With nothing missing the message is empty, whatever the folder.
    EXPECT_EQ(missingDataMessage({}, "d", {}), "");
}

// Without --data the message names every folder the game looked in.
TEST(StartupCheck, NamesTheFoldersLookedIn) {
    TempDir dir;
    const std::vector<fs::path> search = {dir.path() / "a", dir.path() / "b", dir.path() / "c"};
    const std::string message = missingDataMessage({"C_Z88.FNT"}, search.back(), search);
    // Each folder of the search has to appear, not just the last one, which is passed as the data
    // folder.
    for (const fs::path& folder : search) EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
    EXPECT_NE(message.find("--data"), std::string::npos) << message;
    EXPECT_EQ(message.find("build/data"), std::string::npos) << message;
    // An empty search list stands for a folder given by hand. This one was never created, so the
    // message speaks of the folder and leaves out the missing file.
    EXPECT_EQ(missingDataMessage({"C_Z88.FNT"}, dir.path() / "a", {}),
              "there is no data folder " + (dir.path() / "a").string() + "; give the data set with --data DIR");
}

TEST(StartupCheck, TheGameRefusesAWrongDataFolderInOneLine) {
    TempDir dir;
    fs::create_directories(dir.path() / "empty");
    const GameRun run = runGame(dir.path(), "--headless --data empty --saves saves");
    EXPECT_EQ(run.exitCode, 2);
    // One newline means one line, so the file, the pattern and the option looked for below all
    // have to stand in it.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    for (const char* mentioned : {"empty", "C_Z88.FNT", "*.WLD", "--data"})
        EXPECT_NE(run.output.find(mentioned), std::string::npos) << run.output;
}

}  // namespace
