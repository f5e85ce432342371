// datagen: makes the default data set from data/.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <fstream>
#include <string>

#include "datagen/Catalogue.h"
#include "datagen/songs/SongRender.h"
#include "datagen/art/ReviewSheet.h"
#include "datagen/texts/MessageText.h"
#include "datagen/world/WorldCommands.h"
#include "screen/Layout.h"

namespace {

// Returns 2 for a wrong command line, so callers can write `return usage()`; work that was started
// and failed ends with 1 instead.
int usage() {
    std::fprintf(stderr, "usage: datagen build --source DIR --out DIR\n"
                         "       datagen render-song FILE.CMF OUT.wav [seconds, else one pass]\n"
                         "       datagen check-world FILE | world-to-text FILE DIR | world-from-text DIR FILE"
                         " [--source DIR]\n"
                         "       datagen mes-to-text FILE.MES OUT.txt | mes-from-text IN.txt FILE.MES\n"
                         "       datagen layout   (the areas of every picture, as JSON)\n");
    return 2;
}

// The layout table as JSON, for the browser test: it clicks the table's own areas.
int printLayout() {
    std::printf("{");
    // Each comma string starts empty and is set after the first item, so a separator goes before
    // every item but the first. JSON allows no comma after the last one.
    const char* pictureComma = "";
    for (const layout::PictureLayout& picture : layout::pictureLayouts()) {
        std::printf("%s\n  \"%s\": [", pictureComma, picture.file);
        const char* areaComma = "";
        for (const layout::Area& area : picture) {
            // The value of area.use is the index into these names, so their order must follow that
            // enum. A new enumerator needs its name added here, or the lookup reads past the
            // array.
            static const char* const uses[] = {"click", "copy", "text", "stage"};
            std::printf("%s{\"name\": \"%s\", \"number\": %d, \"use\": \"%s\", \"rect\": [%d, %d, %d, %d]}",
                        areaComma, area.name, area.number, uses[static_cast<int>(area.use)], area.rect.left,
                        area.rect.top, area.rect.right, area.rect.bottom);
            areaComma = ", ";
        }
        std::printf("]");
        pictureComma = ",";
    }
    std::printf("\n}\n");
    return 0;
}

// Makes the files in catalogue order and stops at the first failure; files written before it stay
// in `out`.
int build(const std::filesystem::path& source, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    // The review folder lies beside the output folder: build/data gives build/review.
    BuildContext context{source, out.parent_path() / "review"};
    std::filesystem::create_directories(context.review);
    for (const DataFile& file : catalogue()) {
        std::vector<uint8_t> bytes;
        // The exception itself need not know which data file was being made; the name is added
        // here.
        try {
            bytes = file.make(context);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "datagen: %s: %s\n", file.name.c_str(), error.what());
            return 1;
        }
        std::ofstream stream(out / file.name, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // This also catches a failed open, since writing to a stream that has already failed does
        // nothing and leaves it failed.
        if (!stream) {
            std::fprintf(stderr, "datagen: cannot write %s\n", file.name.c_str());
            return 1;
        }
    }
    // Reached only after the whole catalogue has been written to `out`.
    writeContactSheets(context, out);
    return 0;
}

// Plays a song on our FM driver into a WAV file: one pass, or as many
// seconds as asked, looping as in the game. Says how long one pass lasts.
int renderSongFile(const std::filesystem::path& song, const std::filesystem::path& wav, double seconds) {
    std::ifstream in(song, std::ios::binary);
    const std::vector<uint8_t> cmf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has the fail bit set without the end-of-file bit and is
    // turned away here.
    if (!in && !in.eof()) {
        std::fprintf(stderr, "datagen: cannot read %s\n", song.string().c_str());
        return 1;
    }
    constexpr uint32_t kLongestPassMs = 3600 * 1000;
    // The limit keeps the measuring finite: a song that plays longer than an hour is reported as
    // 3600.000 s.
    const uint32_t passMs = measureSongMs(cmf, kLongestPassMs);
    std::printf("%s: one pass lasts %.3f s\n", song.filename().string().c_str(), passMs / 1000.0);
    // A pass of 2500 ms gives 2500 * 44100 / 1000 = 110250 frames. passMs is widened first because
    // an hour, 3600000 * 44100, does not fit in 32 bits. The minimum of 1 keeps a song of no
    // length from asking for zero frames.
    const size_t frames = seconds > 0 ? static_cast<size_t>(seconds * kRenderSampleRate)
                                      : std::max<size_t>(1, size_t(passMs) * kRenderSampleRate / 1000);
    const SongRendering rendering = renderSong(cmf, frames);
    if (!writeWav(wav, rendering.samples, kRenderSampleRate)) {
        std::fprintf(stderr, "datagen: cannot write %s\n", wav.string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    // layout and render-song read their arguments by position and are settled before the option
    // loop, so --source and --out mean nothing to them.
    if (command == "layout") return argc == 2 ? printLayout() : usage();
    if (command == "render-song") {
        if (argc < 4 || argc > 5) return usage();
        const double seconds = argc == 5 ? std::atof(argv[4]) : 0;  // 0: one pass
        // atof gives 0 for text that is no number, and 0 is refused here, so it can only mean "not
        // given" further on. The negated range also refuses NaN, for which both comparisons are
        // false.
        if (argc == 5 && !(seconds > 0 && seconds <= 3600)) return usage();
        return renderSongFile(argv[2], argv[3], seconds);
    }
    std::filesystem::path source = "data", out = "build/data";
    std::vector<std::string> arguments;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // An option without a value, as in a trailing "--out", fails the `i + 1 < argc` test,
        // falls through to the "--" branch and prints the usage.
        if (option == "--source" && i + 1 < argc) source = argv[++i];
        else if (option == "--out" && i + 1 < argc) out = argv[++i];
        else if (option.rfind("--", 0) == 0) return usage();
        else arguments.push_back(option);
    }
    if (command == "build") return arguments.empty() ? build(source, out) : usage();
    if (isWorldCommand(command)) return runWorldCommand(command, arguments, source);
    if (isMessageCommand(command)) return runMessageCommand(command, arguments);
    return usage();
}
