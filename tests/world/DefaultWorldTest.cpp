#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/NewGame.h"
#include "core/Overworld.h"
#include "core/WorldFiles.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "world/WorldSources.h"

namespace {

std::vector<uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

CommandResult runDatagen(const std::string& arguments) {
    const std::string command = std::string("\"") + FROSTMARK_DATAGEN + "\" " + arguments + " --source \"" +
                                repositoryData().string() + "\" 2>&1";
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

TEST(DefaultWorld, TheBuildWritesTheCompiledSources) {
    const std::filesystem::path built = std::filesystem::path(FROSTMARK_DATA_DIR) / "EIS.WLD";
    EXPECT_EQ(readBytes(built), encodeWorld(defaultWorld()));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(FROSTMARK_DATA_DIR).parent_path() / "review" / "world-map.png"));
}

class DefaultWorldGame : public GameFixture {};

TEST_F(DefaultWorldGame, ANewGameStartsAtTheStartCell) {
    GameState& state = game().state;
    decodeWorld(encodeWorld(defaultWorld()), state);
    setNormalView(state);
    game().random.seed(7);
    ASSERT_TRUE(initNewGame(game()));
    EXPECT_EQ(state.partyX, 8);
    EXPECT_EQ(state.partyY, 7);
    EXPECT_EQ(state.vehicleX, 11);
    EXPECT_EQ(state.vehicleY, 13);
    EXPECT_GT(state.salanUnitCount, 16);
    ASSERT_NE(state.neutralCastle, 0);
    EXPECT_GT(state.objectTable[state.neutralCastle].status, 4);
    EXPECT_EQ(state.objectTable[state.cheapTown].kind, 1);
    EXPECT_EQ(state.objectTable[state.dearTown].kind, 2);
}

TEST(DefaultWorld, CommandsCheckAndConvertWorldFiles) {
    TempDir temp;
    const std::filesystem::path world = temp.path() / "EIS.WLD";
    const std::vector<uint8_t> bytes = encodeWorld(defaultWorld());
    std::ofstream(world, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    const CommandResult passed = runDatagen("check-world \"" + world.string() + "\"");
    EXPECT_EQ(passed.exitCode, 0) << passed.output;
    EXPECT_EQ(passed.output, "");

    EXPECT_EQ(runDatagen("world-to-text \"" + world.string() + "\" \"" + (temp.path() / "text").string() + "\"").exitCode, 0);
    const std::filesystem::path again = temp.path() / "AGAIN.WLD";
    EXPECT_EQ(runDatagen("world-from-text \"" + (temp.path() / "text").string() + "\" \"" + again.string() + "\"").exitCode, 0);
    EXPECT_EQ(readBytes(again), bytes);

    const std::filesystem::path cut = temp.path() / "CUT.WLD";
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 20402);
    const CommandResult failed = runDatagen("check-world \"" + cut.string() + "\"");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find("the file has 20402 bytes; a world file has 37394"), std::string::npos) << failed.output;
    EXPECT_NE(failed.output.find("no Pantra's castle"), std::string::npos) << failed.output;
}
