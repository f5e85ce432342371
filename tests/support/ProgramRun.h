// Running the built game as a player would from a shell.
#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct GameRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs the game in dir with the arguments (and an environment prefix such as "HOME=x ").
inline GameRun runGame(const std::filesystem::path& dir, const std::string& arguments,
                       const std::string& environment = "") {
    const std::filesystem::path log = dir / "log.txt";
    const std::string command = "cd " + quoted(dir) + " && " + environment + quoted(FROSTMARK_BINARY) + " " +
                                arguments + " > " + quoted(log) + " 2>&1";
    const int status = std::system(command.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream file(log);
    run.output.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return run;
}

inline void writeText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The options of a headless run on the default data set, saves in ./saves.
inline std::string headless(const std::string& more) {
    return std::string("--headless --data ") + quoted(FROSTMARK_DATA_DIR) + " --saves saves " + more;
}
