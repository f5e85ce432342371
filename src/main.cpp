// The command line, the choice of backend, and the program.
#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "ground/Game.h"
#include "frame/Program.h"
#include "platform/BrowserPage.h"
#include "platform/CommandLine.h"
#include "platform/DataCheck.h"
#include "platform/FileStore.h"
#include "platform/Script.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// Shared by every failure before the game starts: settings, options, script, data files and
// platform.
constexpr int kBadUsage = 2;

// SDL hands over a string that must be released with SDL_free; the path has its own copy by then.
// An empty path means that SDL could not tell the directory.
std::filesystem::path executableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

// Binary mode keeps line ends as they are in the file. If the file can't be opened, text is left
// unchanged.
bool readText(const std::filesystem::path& file, std::string& text) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return false;
    std::ostringstream contents;
    contents << stream.rdbuf();
    text = contents.str();
    return true;
}

// The settings file counts for play in a window only: headless runs and
// scripts give the same result on every machine. --help reads it too, to
// show the folders a game in the window uses. The first windowed start
// writes the file with every key explained.
std::vector<std::string> settingsArguments(const std::vector<std::string>& commandLine,
                                           const std::filesystem::path& configFile) {
    bool help = false;
    for (const std::string& word : commandLine) {
        if (word == "--headless" || word == "--version") return {};
        help = help || word == "--help";
    }
    std::string text;
    if (readText(configFile, text)) return configArguments(text);
    if (help) return {};
    std::error_code error;
    std::filesystem::create_directories(configFile.parent_path(), error);
    std::ofstream(configFile) << defaultConfigText();
    keepWrittenFiles();
    return {};
}

std::unique_ptr<DesktopPlatform> makePlatform(const Options& options, const std::string* script) {
    if (options.headless) {
        auto platform = std::make_unique<HeadlessPlatform>(options.dataDir, options.savesDir, false);
        if (script) platform->loadScript(*script);
        // A recorded game is played with the music it had.
        platform->setFmPresent(options.music.value_or(platform->scriptMusic().value_or(true)));
        return platform;
    }
    WindowSettings settings;
    settings.scale = options.scale;
    settings.aspect = options.aspect;
    settings.fullscreen = options.fullscreen;
    settings.music = options.music.value_or(true);
    settings.volume = options.volume;
    settings.captureMouse = options.captureMouse;
    auto platform = std::make_unique<SdlPlatform>(options.dataDir, options.savesDir, settings);
    if (script) platform->loadScript(*script);
    if (options.recordFile) platform->recordTo(*options.recordFile, options.seed, comfortSettingLines(options.comforts));
    return platform;
}

}  // namespace

int runFrostmark(int argc, char** argv) {
    Options options;
    const std::vector<std::filesystem::path> dataSearch =
        dataSearchPath(executableDir(), FROSTMARK_DATA_FROM_BIN, FROSTMARK_INSTALLED_DATA);
    const DefaultDirectories defaults{defaultDataDir(dataSearch),
                                      defaultSavesDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
                                      defaultConfigFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
                                      dataSearch};
    const std::vector<std::string> commandLine(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    try {
        arguments = settingsArguments(commandLine, defaults.configFile);
    } catch (const ConfigError& error) {
        std::cerr << "frostmark: " << defaults.configFile.string() << ":" << error.line << ": " << error.message
                  << "\n";
        return kBadUsage;
    }
    arguments.insert(arguments.end(), commandLine.begin(), commandLine.end());
    try {
        options = parseCommandLine(arguments, defaults);
    } catch (const CommandLineError& error) {
        std::cerr << "frostmark: " << error.message << "\n";
        return kBadUsage;
    }
    if (options.help) {
        std::cout << helpText(options, defaults);
        return 0;
    }
    if (options.version) {
        std::cout << "frostmark " << FROSTMARK_VERSION << "\n";
        return 0;
    }
    // A script's keys would not be written: only a player is recorded.
    if ((options.headless || options.scriptFile) && options.recordFile) {
        std::cerr << "frostmark: --record needs a player: it cannot go with --headless or --script\n";
        return kBadUsage;
    }

    std::string script;
    if (options.scriptFile && !readText(*options.scriptFile, script)) {
        std::cerr << "frostmark: cannot read " << options.scriptFile->string() << "\n";
        return kBadUsage;
    }

    const std::vector<std::string> missing = missingDataFiles(FileStore(options.dataDir, options.savesDir));
    if (!missing.empty()) {
        // The folder looked for, unless the player named one.
        const std::vector<std::filesystem::path> search =
            options.dataDir == defaults.dataDir ? defaults.dataSearch : std::vector<std::filesystem::path>{};
        std::cerr << "frostmark: " << missingDataMessage(missing, options.dataDir, search) << "\n";
        return kBadUsage;
    }

    // A recorded game keeps its seed, and a replay takes it unless --seed is given.
    if (options.recordFile && !options.seed) options.seed = static_cast<uint32_t>(std::time(nullptr));

    std::unique_ptr<DesktopPlatform> platform;
    try {
        platform = makePlatform(options, options.scriptFile ? &script : nullptr);
    } catch (const ScriptError& error) {
        std::cerr << "frostmark: " << options.scriptFile->string() << ":" << error.line << ": " << error.message
                  << "\n";
        return kBadUsage;
    } catch (const std::runtime_error& error) {
        std::cerr << "frostmark: " << error.what() << "\n";
        return kBadUsage;
    }

    if (!options.seed) options.seed = platform->scriptSeed();

    Game game(*platform);
    game.seedOverride = options.seed;
    game.passRate = options.passRate;
    game.showHotspots = options.showHotspots;
    // A recorded game is played with the helps it had, unless switched here.
    applyScriptSettings(options, platform->scriptSettings());
    game.comforts = options.comforts;
    try {
        runProgram(game);
    } catch (const QuitRequested&) {
        // The window was closed or the script ended: the same farewell.
    }
    endProgram(game);
    return 0;
}

int main(int argc, char** argv) {
    const int code = runFrostmark(argc, argv);
    noteProgramEnded(code);
    return code;
}
