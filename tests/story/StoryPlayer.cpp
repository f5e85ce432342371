/*
 * Plays the program in turns: it runs in its own thread while the test, in another, decides what
 * to do. Clicks and waits collect in a queue until sync() hands them to the refill callback; the
 * next request for lines, or the program's end, gives the turn back. Between turns the program is
 * blocked in that callback, so the screen and the tables hold still to be read.
 * advanceToOverworld() and walkTo() repeat this cycle of looking, queueing and handing over.
 */
#include "story/StoryPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>

#include "frame/Program.h"
#include "ground/World.h"
#include "screen/layout/CoreLayout.h"
#include "support/SceneDriver.h"

namespace {

constexpr int kCursorSize = 8;
constexpr int kCommandBarTop = 176;

// Half-open square: a cursor at 10, 20 covers x 10 to 17 and y 20 to 27.
bool insideCursor(int x, int y, int cursorX, int cursorY) {
    return x >= cursorX && x < cursorX + kCursorSize && y >= cursorY && y < cursorY + kCursorSize;
}

}  // namespace

// The names are noted before the read itself, so a file that cannot be read still counts. Nothing
// here clears defeatShown again.
std::optional<FileContents> PlayerPlatform::readFile(FileArea area, const std::string& name, size_t maxBytes) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".MCP") == 0) lastPicture = name;
    lastFile = name;
    if (name.rfind("EISK140", 0) == 0) defeatShown = true;
    return HeadlessPlatform::readFile(area, name, maxBytes);
}

void PlayerPlatform::showTextScreen(const std::vector<std::string>& rows) {
    lastTextScreen = rows;
    HeadlessPlatform::showTextScreen(rows);
}

StoryPlayer::StoryPlayer(const std::filesystem::path& dataDir, const std::filesystem::path& savesDir, uint32_t seed,
                         int passRate)
    : seed_(seed) {
    platform_ = std::make_unique<PlayerPlatform>(dataDir, savesDir, false);
    game_ = std::make_unique<Game>(*platform_);
    game_->pictures.checked = true;
    game_->seedOverride = seed;
    game_->passRate = passRate;
    // Runs on the program's thread when its script is used up, and blocks until the player gives
    // the turn back. An empty answer ends the script. Lines enter the transcript only here, so
    // queued but unsent ones are not in script().
    platform_->askForLines([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        playersTurn_ = true;
        turnChanged_.notify_all();
        turnChanged_.wait(lock, [this] { return !playersTurn_; });
        std::string lines = std::move(handedOver_);
        handedOver_.clear();
        transcript_ += lines;
        return lines;
    });
}

// Destroying a joinable std::thread terminates the process, so a game still running is ended and
// joined first.
StoryPlayer::~StoryPlayer() {
    if (thread_.joinable()) {
        finish();
        thread_.join();
    }
}

// An exception leaving a thread function would terminate the process, so errors are kept in
// gameError_ for sync() to rethrow on the test's thread. QuitRequested is an ordinary end, but
// leaves returned_ false.
void StoryPlayer::runGame() {
    try {
        runProgram(*game_);
        returned_ = true;
    } catch (const QuitRequested&) {
    } catch (...) {
        gameError_ = std::current_exception();
    }
    endProgram(*game_);
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    // start() and sync() wait on playersTurn_ alone, so the end must hand over the turn as well.
    playersTurn_ = true;
    turnChanged_.notify_all();
}

void StoryPlayer::start() {
    thread_ = std::thread([this] { runGame(); });
    std::unique_lock<std::mutex> lock(mutex_);
    turnChanged_.wait(lock, [this] { return playersTurn_; });
}

void StoryPlayer::sync() {
    if (ended_) fail("the program has ended");
    // An empty hand-over would read as the end of the script, which is how finish() stops the
    // program.
    if (queued_.empty()) throw std::logic_error("nothing to hand over");
    {
        std::unique_lock<std::mutex> lock(mutex_);
        handedOver_ = std::move(queued_);
        queued_.clear();
        playersTurn_ = false;
        turnChanged_.notify_all();
        // A program that stops reading its input has hung: say where, rather
        // than wait for the test's time limit.
        if (!turnChanged_.wait_for(lock, std::chrono::minutes(2), [this] { return playersTurn_; })) {
            std::fprintf(stderr, "seed %u: the program has stopped asking for input\n", seed_);
            // A thrown failure would reach the destructor, which would wait for the hung thread
            // for ever.
            std::abort();
        }
    }
    if (gameError_) std::rethrow_exception(gameError_);
}

// Needs a started program, since only its thread sets ended_. Unsent lines are dropped, so the
// callback returns an empty string.
void StoryPlayer::finish() {
    if (finished_) return;
    finished_ = true;
    std::unique_lock<std::mutex> lock(mutex_);
    if (ended_) return;
    queued_.clear();
    handedOver_.clear();
    playersTurn_ = false;
    turnChanged_.notify_all();
    turnChanged_.wait(lock, [this] { return ended_; });
}

void StoryPlayer::click(const layout::Area& area) { send(clickOn(area)); }
void StoryPlayer::click(int x, int y) { send("click " + std::to_string(x) + " " + std::to_string(y) + "\n"); }
void StoryPlayer::wait(int ms) { send("wait " + std::to_string(ms) + "\n"); }

void StoryPlayer::writeOut() {
    if (const char* out = std::getenv("FROSTMARK_PLAYTHROUGH_OUT")) {
        const std::string base = std::string(out) + "/seed" + std::to_string(seed_);
        platform_->writeShot(base + ".png");
        std::ofstream(base + ".txt") << transcript_;
    }
}

void StoryPlayer::fail(const std::string& what) {
    const GameState& s = state();
    writeOut();
    throw StageFailed("seed " + std::to_string(seed_) + ": " + what + " (party at " + std::to_string(s.partyX) + ", " +
                      std::to_string(s.partyY) + ", picture " + platform_->lastPicture + ", " +
                      std::to_string(platform_->now()) + " ms)");
}

// True when the screen matches the compose page everywhere outside the cursor, its rows from 176
// down also match the frame page, and that bar is known as the overworld's.
bool StoryPlayer::overworldShown() {
    if (ended_) return false;
    const uint8_t* screen = platform_->screen();
    const uint8_t* compose = game_->page(kComposePage);
    const uint8_t* frame = game_->page(kFramePage);
    const int cursorX = game_->input.mouseX, cursorY = game_->input.mouseY;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (insideCursor(x, y, cursorX, cursorY)) continue;
            const int at = y * kScreenWidth + x;
            if (screen[at] != compose[at]) return false;
            if (y >= kCommandBarTop && screen[at] != frame[at]) return false;
        }
    // The frame behind the view is the overworld's: a town square is drawn
    // the same way. The first sight of it comes right after its pictures.
    const uint8_t* bar = frame + kCommandBarTop * kScreenWidth;
    const size_t barSize = static_cast<size_t>(kScreenHeight - kCommandBarTop) * kScreenWidth;
    // The time machine's alarm gives the overworld a frame of its own.
    for (const std::vector<uint8_t>& known : overworldBars_)
        if (std::equal(bar, bar + barSize, known.begin())) return true;
    // A new bar is accepted only while the last .MCP read is one of these two; it is then
    // remembered, so later checks pass whatever picture was read since.
    if (platform_->lastPicture != layout::overlaySheet::kPicture.file && platform_->lastPicture != layout::frame::kAlarmPicture.file) return false;
    overworldBars_.emplace_back(bar, bar + barSize);
    return true;
}

// The 768 palette bytes (256 colours of three) are mixed in after the pixels, so that a fade,
// which leaves the pixels alone, still counts as movement.
uint64_t StoryPlayer::screenHash() {
    uint64_t hash = 1469598103934665603ull;
    const uint8_t* screen = platform_->screen();
    for (int at = 0; at < kPageSize; ++at) hash = (hash ^ screen[at]) * 1099511628211ull;
    const uint8_t* dac = platform_->dac();
    for (int at = 0; at < 768; ++at) hash = (hash ^ dac[at]) * 1099511628211ull;
    return hash;
}

// lastFile is a std::string, so the search compares text, not pointers. A later read of another
// file makes the answer false.
bool StoryPlayer::messageBoxOpen() const {
    static const char* const kBoxes[] = {layout::messageBox::kGeneralBox.file, layout::messageBox::kTownBox.file, layout::statisticsBox::kPicture.file, layout::messageBox::kUnitsMergeBox.file,
                                         layout::messageBox::kUnitAbsorbsBox.file, layout::messageBox::kRecruitingBox.file, layout::messageBox::kTimeMachineBox.file};
    return std::find(std::begin(kBoxes), std::end(kBoxes), platform_->lastFile) != std::end(kBoxes);
}

// Each try waits 300 ms and clicks only if pixels and palette stayed the same; 400 tries allow
// 120000 ms of such waits.
void StoryPlayer::advanceToOverworld(const std::string& what, int x, int y, int tries) {
    for (int n = 0; n < tries; ++n) {
        if (overworldShown()) return;
        if (ended_) fail(what + ": the program ended");
        if (platform_->defeatShown) fail(what + ": the party was beaten");
        const uint64_t before = screenHash();
        wait(300);
        sync();
        // Checked again before the stillness test: a resting overworld does not change either, and
        // the default point 295, 180 would click its command bar.
        if (overworldShown()) return;
        if (ended_) fail(what + ": the program ended");
        if (screenHash() == before) {
            // A message box takes its own button only.
            if (messageBoxOpen())
                click(layout::messageBox::kOk);
            else
                click(x, y);
            sync();
        }
    }
    fail(what + ": the overworld does not come back");
}

std::pair<int, int> StoryPlayer::cellOf(const WorldObject& object) {
    const Cell cell = keyToCell(object.cellKey);
    return {cell.x, cell.y};
}

// Breadth-first search over four neighbours, so the path has the fewest steps. It looks at
// terrain, not at objects. The start is left out, and the result is empty both when there is no
// way and when the party already stands on the goal.
std::vector<std::pair<int, int>> StoryPlayer::pathTo(int x, int y) {
    const GameState& s = state();
    std::vector<int> from(kMapCells, -1);
    std::deque<int> queue;
    const int start = cellIndex(s.partyX, s.partyY), goal = cellIndex(x, y);
    from[start] = start;
    queue.push_back(start);
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    while (!queue.empty() && from[goal] < 0) {
        const int at = queue.front();
        queue.pop_front();
        const int cx = at / kMapSize, cy = at % kMapSize;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + dx[d], ny = cy + dy[d];
            // At the map's edge nx or ny may be -1 or kMapSize, and this is the only test before
            // from is indexed.
            if (terrainAt(s, nx, ny) == 0) continue;
            const int next = cellIndex(nx, ny);
            if (from[next] >= 0) continue;
            from[next] = at;
            queue.push_back(next);
        }
    }
    std::vector<std::pair<int, int>> path;
    if (from[goal] < 0) return path;
    for (int at = goal; at != start; at = from[at]) path.push_back({at / kMapSize, at % kMapSize});
    std::reverse(path.begin(), path.end());
    return path;
}

// Sends at most 12 steps per hand-over, then plans afresh from where the party really stands. An
// undisturbed path of 30 cells takes rounds of 12, 12 and 6.
void StoryPlayer::walkTo(int x, int y, const std::string& what) {
    namespace frame = layout::frame;
    int stuck = 0;
    while (state().partyX != x || state().partyY != y) {
        advanceToOverworld(what + ": on the way");
        const std::vector<std::pair<int, int>> path = pathTo(x, y);
        if (path.empty()) fail(what + ": no way to (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        // px and py follow the planned steps, as the queued clicks move nobody until sync().
        int px = state().partyX, py = state().partyY;
        const int startX = px, startY = py;
        for (size_t n = 0; n < path.size() && n < 12; ++n) {
            const auto [nx, ny] = path[n];
            click(nx > px ? frame::kArrowRight : nx < px ? frame::kArrowLeft : ny > py ? frame::kArrowDown
                                                                                        : frame::kArrowUp);
            px = nx;
            py = ny;
        }
        sync();
        // stuck is not reset by progress: the 21st round without movement in one walk fails.
        if (state().partyX == startX && state().partyY == startY && ++stuck > 20)
            fail(what + ": the party does not move");
    }
    // Closes whatever the last step opened; it also runs when the party was there from the start.
    advanceToOverworld(what + ": arriving");
}

void StoryPlayer::command(Command command) { click(iconOf(command)); }
