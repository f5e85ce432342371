// A player for whole games: the program runs in a thread of its own and
// asks the player for more script lines whenever its script runs dry; the
// player looks at the screen and the tables (as a person reads the screen),
// decides, and hands over the next lines. Everything handed over is kept as
// one script that --script plays back to the same end.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "frame/CommandBar.h"
#include "ground/Game.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/Layout.h"

// The headless backend whose script grows on demand, and which notes the
// pictures read and the text screens shown.
class PlayerPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    void askForLines(ScriptPlayer::Refill refill) { script_->setRefill(std::move(refill)); }

    std::optional<FileContents> readFile(FileArea area, const std::string& name, size_t maxBytes) override;
    void showTextScreen(const std::vector<std::string>& rows) override;

    std::string lastPicture;  // the last .MCP read
    std::string lastFile;     // the last file of any kind
    bool defeatShown = false;  // the defeat's pictures have been read
    std::vector<std::string> lastTextScreen;
};

// A stage that did not play as it should: its name, the seed and what was seen.
struct StageFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class StoryPlayer {
public:
    StoryPlayer(const std::filesystem::path& dataDir, const std::filesystem::path& savesDir, uint32_t seed,
                int passRate);
    ~StoryPlayer();
    StoryPlayer(const StoryPlayer&) = delete;
    StoryPlayer& operator=(const StoryPlayer&) = delete;

    // Starts the program; returns when it first asks for input.
    void start();
    // Hands the queued lines over and waits until the program asks again
    // (or has ended).
    void sync();
    // Hands nothing more over: the script ends and so does the program.
    void finish();

    void send(const std::string& lines) { queued_ += lines; }
    void click(const layout::Area& area);
    void click(int x, int y);
    void wait(int ms);

    bool ended() const { return ended_; }
    // runProgram returned by itself (the victory ends the program).
    bool programReturned() const { return returned_; }
    const std::string& script() const { return transcript_; }
    uint32_t seed() const { return seed_; }

    Game& game() { return *game_; }
    GameState& state() { return game_->state; }
    PlayerPlatform& platform() { return *platform_; }

    // ---- Reading the screen ----
    // The overworld's frame and view, waiting for the next action.
    bool overworldShown();
    uint64_t screenHash();
    // A message box is open: the last file read is one of theirs.
    bool messageBoxOpen() const;

    // ---- Playing ----
    // Clicks through whatever is open until the overworld is back: it waits
    // while the screen moves, and when it stands still clicks the message
    // box's button or else the point. Throws when the overworld does not
    // come back or the party is beaten.
    void advanceToOverworld(const std::string& what, int x = 295, int y = 180, int tries = 400);
    // Walks to the cell along passable ground, one arrow click a cell;
    // closes whatever the world clock opens on the way.
    void walkTo(int x, int y, const std::string& what);
    void command(Command command);
    // The cell of a record.
    static std::pair<int, int> cellOf(const WorldObject& object);

    // With FROSTMARK_PLAYTHROUGH_OUT=DIR: the screen and the moves so far
    // as DIR/seedN.png and DIR/seedN.txt (a script for --script).
    void writeOut();
    // Writes out, then throws StageFailed with the seed and where the party is.
    [[noreturn]] void fail(const std::string& what);

private:
    void runGame();
    std::vector<std::pair<int, int>> pathTo(int x, int y);

    uint32_t seed_;
    std::unique_ptr<PlayerPlatform> platform_;
    std::unique_ptr<Game> game_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turnChanged_;
    bool playersTurn_ = false;
    bool ended_ = false;
    bool returned_ = false;
    bool finished_ = false;
    std::exception_ptr gameError_;
    std::vector<std::vector<uint8_t>> overworldBars_;  // the overworld frames' command bars
    std::string queued_;
    std::string handedOver_;
    std::string transcript_;
};
