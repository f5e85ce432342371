// Writes the seeds that the data set does not hold as files: saved games of
// the default world, settings files, command lines and scripts, one folder a
// target under the folder given. scripts/fuzz.sh copies the data set's own
// files beside them.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FuzzPlatform.h"
#include "ground/GameFiles.h"
#include "frame/NewGame.h"
#include "frame/Overworld.h"
#include "ground/WorldFiles.h"
#include "platform/CommandLine.h"

namespace fs = std::filesystem;

namespace {

// Starts a game on the in-memory platform, saves it as one seed, then alters that same state and
// saves it again as a second. The other seeds are mostly literal text and need no game. Both
// overloads end here: the one for bytes turns them into a string and passes it on.
void write(const fs::path& folder, const std::string& name, const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << text;
}

// Building the string from a range keeps zero bytes and the exact length of the encoded game.
void write(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    write(folder, name, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const fs::path out = argv[1];

    fuzz::FuzzPlatform platform;
    auto game = std::make_unique<Game>(platform);
    // A fixed seed, so that whatever the setup draws from this generator is the same on each run.
    game->random.seed(1);
    setNormalView(game->state);
    setFileName(*game, "EIS.WLD");
    // The world's name has to be set by now, as readWorld is given nothing but the game. A failure
    // ends the program with 1 before any seed is written; a wrong argument count gives 2.
    if (!readWorld(*game) || !initNewGame(*game)) return 1;
    write(out / "saved_game", "new_game.est", encodeSavedGame(game->state));
    // Driving, with a full tank and every story flag one step on.
    GameState& state = game->state;
    state.inVehicle = 1;
    state.fuel = 200;
    // The vehicle is put on the party's own cell, to agree with inVehicle.
    state.vehicleX = static_cast<int16_t>(state.partyX);
    state.vehicleY = static_cast<int16_t>(state.partyY);
    // Adds to what the new game set instead of overwriting it; a flag of 255 would wrap to 0.
    for (uint8_t& flag : state.questFlags) flag = static_cast<uint8_t>(flag + 1);
    for (uint8_t& flag : state.knownFlags) flag = 1;
    state.chips = 50000;
    write(out / "saved_game", "driving.est", encodeSavedGame(state));

    write(out / "settings_file", "default.ini", defaultConfigText());
    write(out / "settings_file", "set.ini",
          "scale = 3\nfullscreen = yes\naspect = no\nmusic = no\nvolume = 40\ncapture-mouse = yes\n"
          "pass-rate = 50\ndata = /tmp/d\nsaves = s\n; a comment\n");

    const auto line = [](std::vector<std::string> words) {
        std::string text;
        // A zero byte ends each word, the last one too, so words may hold spaces: {"--data", "d"}
        // becomes nine bytes, 6 + 1 + 1 + 1.
        for (const std::string& word : words) text += word + '\0';
        return text;
    };
    write(out / "command_line", "play.txt",
          line({"--data", "d", "--saves=s", "--seed", "42", "--scale", "3", "--no-aspect", "--volume=70"}));
    write(out / "command_line", "headless.txt",
          line({"--headless", "--script", "x.txt", "--record=r.txt", "--pass-rate", "1000", "--no-music",
                "--show-hotspots", "--fullscreen", "--windowed", "--capture-mouse", "--free-mouse", "--music",
                "--aspect", "--help", "--version"}));

    // The clicks include two opposite corners of the 320 x 200 screen, 0 0 and 319 199.
    write(out / "script", "all.txt",
          "# every command\nseed 7\nclick 10 20\nrclick 319 199\nbclick 0 0\nhold 50 60 12\nmove 100 100\n"
          "key Enter\nkey Esc\nkey Backspace\nkey Delete\nkey Space\nkey a\nkey #0\nkey #72\n"
          "type Hallo Welt\nwait 500\nshot a.png\nquit\n");
    return 0;
}
