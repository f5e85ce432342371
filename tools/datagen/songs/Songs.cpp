/*
 * Compiles one score with the shared instrument list into a CMF file, and wraps that step as a
 * function for the catalogue. Errors from the parsers and the writer know at most a line, so the
 * file name is added here.
 */
#include "datagen/songs/Songs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "datagen/songs/CmfWriter.h"
#include "datagen/songs/Instruments.h"

namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

CompiledSong compileSong(const std::filesystem::path& songsDir, const std::string& scoreFile) {
    InstrumentBank bank;
    try {
        bank = parseInstruments(readText(songsDir / "instruments.txt"));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("instruments.txt: " + std::string(error.what()));
    }
    // A second try block, so that faults in the score, and those writeCmf finds, carry the score's
    // name and not that of the instrument list.
    try {
        CompiledSong song;
        song.score = parseScore(readText(songsDir / scoreFile));
        song.cmf = writeCmf(song.score, bank);
        return song;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(scoreFile + ": " + error.what());
    }
}

std::function<std::vector<uint8_t>(const BuildContext&)> songMaker(const std::string& scoreFile) {
    // scoreFile is captured by copy, because the function is called after songMaker has returned.
    return [scoreFile](const BuildContext& context) { return compileSong(context.source / "songs", scoreFile).cmf; };
}
