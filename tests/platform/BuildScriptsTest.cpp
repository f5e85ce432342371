// scripts/play.sh builds only what the game needs before it plays;
// scripts/test.sh builds everything before it tests. Stand-ins for CMake,
// CTest, dpkg-query and the built game write down what they were asked.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Writes a shell script and adds the execute permission, without which the shell could not start
// it as a command.
void writeTool(const fs::path& file, const std::string& body) {
    writeText(file, "#!/bin/sh\n" + body);
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

std::string readText(const fs::path& file) {
    const std::vector<uint8_t> bytes = fileBytes(file);
    return {bytes.begin(), bytes.end()};
}

TEST(BuildScripts, PlayBuildsTheGameAndItsDataSetAloneAndTestBuildsEverything) {
    TempDir dir;
    const fs::path tree = dir.path() / "frostmark";
    fs::create_directories(tree / "build");
    // The scripts run from a copy, so whatever they do to their tree happens in the temporary
    // folder.
    fs::copy(fs::path(FROSTMARK_SOURCE_DIR) / "scripts", tree / "scripts");
    const fs::path log = dir.path() / "log.txt";
    const fs::path tools = dir.path() / "tools";
    fs::create_directories(tools);
    // Each call appends its arguments as one line, so the log keeps both the order and the number
    // of calls.
    writeTool(tools / "cmake", "echo \"cmake $*\" >> " + quoted(log) + "\n");
    writeTool(tools / "ctest", "echo \"ctest $*\" >> " + quoted(log) + "\n");
    // Reports any package asked for as installed.
    writeTool(tools / "dpkg-query", "echo 'install ok installed'\n");
    writeTool(tree / "build" / "frostmark", "echo \"played $*\" >> " + quoted(log) + "\n");
    const std::string path = "PATH=" + quoted(tools) + ":\"$PATH\" ";

    ASSERT_EQ(std::system((path + "bash " + quoted(tree / "scripts" / "play.sh") + " --seed 7").c_str()), 0);
    const std::string played = readText(log);
    EXPECT_NE(played.find(" --target frostmark default_data\n"), std::string::npos) << played;
    // Were the build started twice, find and rfind would give different places.
    EXPECT_EQ(played.find("cmake --build build -j"), played.rfind("cmake --build build -j")) << played;
    EXPECT_NE(played.find("played --seed 7\n"), std::string::npos) << played;

    // The tools append, so the --target from playing would otherwise still be there for the check
    // below.
    fs::remove(log);
    ASSERT_EQ(std::system((path + "bash " + quoted(tree / "scripts" / "test.sh")).c_str()), 0);
    const std::string tested = readText(log);
    EXPECT_NE(tested.find("cmake --build build -j"), std::string::npos) << tested;
    EXPECT_EQ(tested.find("--target"), std::string::npos) << tested;
    EXPECT_NE(tested.find("ctest "), std::string::npos) << tested;
}

}  // namespace
