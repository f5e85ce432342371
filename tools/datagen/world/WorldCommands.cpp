/*
 * Runs the datagen commands for world files: each loads its input whole, converts or checks it,
 * and ends in an exit code. runWorldCommand tests the argument count, picks the worker function
 * and turns a std::exception thrown below it into a line on stderr and exit code 1. The workers
 * meet in a GameState, which is filled either from the bytes of a world file or from a text
 * directory.
 */
#include "datagen/world/WorldCommands.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ground/WorldFiles.h"
#include "datagen/world/TileTable.h"
#include "datagen/world/WorldCheck.h"
#include "datagen/world/WorldText.h"

namespace {

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// A failed open leaves the stream in its fail state, so the one test after the write reports that
// case too.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!stream) throw std::runtime_error("cannot write " + path);
}

std::string sizeProblem(size_t size) {
    return "the file has " + std::to_string(size) + " bytes; a world file has " + std::to_string(kWorldFileSize);
}

int checkWorldFile(const std::string& path, const std::filesystem::path& source) {
    const std::vector<uint8_t> bytes = readBytes(path);
    std::vector<std::string> problems;
    // A wrong size is only noted here and the run goes on to the design rules; worldToText stops
    // on the same mismatch.
    if (bytes.size() != kWorldFileSize) problems.push_back(sizeProblem(bytes.size()));
    GameState world;
    decodeWorld(bytes, world);
    const std::vector<std::string> rules = checkWorld(world, readTileTable(source / "tiles.tsv"));
    problems.insert(problems.end(), rules.begin(), rules.end());
    for (const std::string& problem : problems) std::printf("%s: %s\n", path.c_str(), problem.c_str());
    return problems.empty() ? 0 : 1;
}

int worldToText(const std::string& path, const std::string& directory, const std::filesystem::path& source) {
    const std::vector<uint8_t> bytes = readBytes(path);
    if (bytes.size() != kWorldFileSize) throw std::runtime_error(path + ": " + sizeProblem(bytes.size()));
    GameState world;
    decodeWorld(bytes, world);
    writeWorldText(world, readTileTable(source / "tiles.tsv"), directory);
    return 0;
}

int worldFromText(const std::string& directory, const std::string& path) {
    // The text is parsed and encoded before writeBytes truncates the target, so an error in the
    // text leaves an existing file as it was.
    writeBytes(path, encodeWorld(readWorldText(directory)));
    return 0;
}

}  // namespace

bool isWorldCommand(const std::string& command) {
    return command == "check-world" || command == "world-to-text" || command == "world-from-text";
}

int runWorldCommand(const std::string& command, const std::vector<std::string>& arguments,
                    const std::filesystem::path& source) {
    // Every name but check-world counts as a two-argument command, and an unknown one would end in
    // worldFromText below. Callers therefore ask isWorldCommand first.
    const size_t expected = command == "check-world" ? 1 : 2;
    if (arguments.size() != expected) {
        std::fprintf(stderr, "usage: datagen check-world FILE | world-to-text FILE DIR | world-from-text DIR FILE "
                             "[--source DIR with tiles.tsv]\n");
        return 2;
    }
    try {
        if (command == "check-world") return checkWorldFile(arguments[0], source);
        if (command == "world-to-text") return worldToText(arguments[0], arguments[1], source);
        return worldFromText(arguments[0], arguments[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datagen: %s\n", error.what());
        return 1;
    }
}
