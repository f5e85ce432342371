#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>

#include "platform/Script.h"
#include "platform/ScriptRecorder.h"
#include "support/TempDir.h"

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// One read of the input as the game made it: its virtual time, what the
// buttons were, and the keys that became visible at it.
struct Read {
    uint32_t time;
    int buttons = 0;
    int x = 0, y = 0;
    std::vector<uint8_t> keys = {};
};

// What a player does, meant for a read: a press of some buttons held for
// some reads, or keys.
struct Act {
    int read;
    int buttons = 0;
    int reads = 0;
    int x = 0, y = 0;
    std::vector<uint8_t> keys = {};
};

// The reads of a game as the window shows the acts while it records: a
// press waits for a read the recorder can place it at, keys wait until no
// press is in the way. Between some reads the game pauses.
std::vector<Read> record(ScriptRecorder& recorder, const std::vector<Act>& acts, int readCount) {
    std::vector<Read> reads;
    std::deque<Act> presses;
    std::vector<uint8_t> typed;
    Act press;
    int downLeft = 0;  // reads the press in progress stays down after this one
    bool releasing = false;
    uint32_t now = 0;
    for (int r = 1; r <= readCount; ++r) {
        now += r % 7 == 0 ? 50 : 1;
        for (const Act& act : acts) {
            if (act.read != r) continue;
            if (act.buttons) presses.push_back(act);
            typed.insert(typed.end(), act.keys.begin(), act.keys.end());
        }
        // One change of the buttons a read: a release is seen by a read of its own.
        int buttons = 0;
        if (downLeft > 0) {
            --downLeft;
            buttons = press.buttons;
        } else if (releasing) {
            releasing = false;
        } else if (!presses.empty() && recorder.pressFitsNextRead()) {
            press = presses.front();
            presses.pop_front();
            downLeft = press.reads - 1;
            buttons = press.buttons;
        }
        if (buttons && downLeft == 0) releasing = true;
        recorder.read(now, buttons, press.x, press.y);
        Read read{now, buttons, press.x, press.y};
        if (!typed.empty() && recorder.keysFit()) {
            recorder.keysArrived(typed);
            read.keys = typed;
            typed.clear();
        }
        reads.push_back(read);
    }
    return reads;
}

TEST(ScriptRecorder, ARecordedSessionPlaysBackReadForRead) {
    // Clicks, holds of each button, presses in quick succession, keys alone,
    // while a button is down, at the read it comes up and beside a press.
    const std::vector<Act> acts = {
        {1, 1, 1, 100, 50},  {20, 1, 4, 20, 30},   {24, 0, 0, 0, 0, {'a', 'b'}},
        {40, 1, 1, 5, 5},    {40, 1, 1, 5, 5},     {40, 1, 1, 6, 6},
        {60, 2, 9, 300, 190}, {75, 2, 1, 1, 2},    {76, 3, 5, 3, 4},
        {90, 1, 3, 7, 8},    {91, 0, 0, 0, 0, {'x'}}, {92, 0, 0, 0, 0, {13}},
        {110, 1, 2, 9, 9},   {111, 0, 0, 0, 0, {0, 72}}, {111, 1, 1, 9, 9},
        {130, 0, 0, 0, 0, {'q'}}, {130, 1, 1, 10, 11}, {131, 2, 1, 12, 13},
    };
    TempDir dir;
    const auto file = dir.path() / "rec.txt";
    std::vector<Read> reads;
    {
        ScriptRecorder recorder(file.string(), 4242, false);
        ASSERT_TRUE(recorder.isOpen());
        reads = record(recorder, acts, 200);
        recorder.quit();  // the window closed at the last read
    }
    const std::vector<ScriptCommand> commands = parseScript(readAll(file));
    EXPECT_EQ(scriptSeed(commands), 4242u);
    EXPECT_EQ(scriptMusic(commands), false);

    // The same reads at the same times see the same buttons, at the same
    // places while pressed, and each key from the very read it came at.
    ScriptPlayer player(commands, nullptr);
    int pressesSeen = 0;
    for (size_t k = 0; k < reads.size(); ++k) {
        const Read& read = reads[k];
        player.read(read.time);
        const MouseReading mouse = player.mouse();
        ASSERT_EQ(mouse.buttons, read.buttons) << "read " << k << "\n" << readAll(file);
        if (read.buttons) {
            EXPECT_EQ(mouse.x / 2, read.x) << "read " << k;
            EXPECT_EQ(mouse.y, read.y) << "read " << k;
            pressesSeen += k == 0 || reads[k - 1].buttons == 0;
        }
        std::vector<uint8_t> keys;
        while (player.keyWaiting()) keys.push_back(static_cast<uint8_t>(player.takeKey()));
        EXPECT_EQ(keys, read.keys) << "read " << k << "\n" << readAll(file);
    }
    EXPECT_EQ(pressesSeen, 13);
    EXPECT_THROW(player.read(reads.back().time + 1), QuitRequested);
}

// A player away for longer than a line can wait: the script still reads
// and puts the next click at its read.
TEST(ScriptRecorder, APauseOfHoursPlaysBackToTheRead) {
    TempDir dir;
    const auto file = dir.path() / "rec.txt";
    std::vector<Read> reads;
    {
        ScriptRecorder recorder(file.string(), std::nullopt, true);
        uint32_t now = 0;
        for (int r = 0; r < 200000; ++r) {  // passes of 50 ms for two and three quarter hours
            now += r % 3 == 0 ? 51 : 49;
            const int buttons = r == 199990 ? 1 : 0;
            recorder.read(now, buttons, 4, 5);
            reads.push_back({now, buttons});
        }
        recorder.quit();
    }
    std::vector<ScriptCommand> commands;
    ASSERT_NO_THROW(commands = parseScript(readAll(file)));
    ScriptPlayer player(commands, nullptr);
    for (size_t k = 0; k < reads.size(); ++k) {
        player.read(reads[k].time);
        ASSERT_EQ(player.mouse().buttons, reads[k].buttons) << "read " << k;
    }
    EXPECT_THROW(player.read(reads.back().time + 1), QuitRequested);
}

TEST(ScriptRecorder, KeysHaveTheirLines) {
    EXPECT_EQ(ScriptRecorder::keyLine(13), "key Enter");
    EXPECT_EQ(ScriptRecorder::keyLine(' '), "key Space");
    EXPECT_EQ(ScriptRecorder::keyLine('#'), "key #");
    EXPECT_EQ(ScriptRecorder::keyLine(0x81), "key #129");
    TempDir dir;
    const auto file = dir.path() / "rec.txt";
    {
        ScriptRecorder recorder(file.string(), std::nullopt, true);
        recorder.read(1, 0, 0, 0);
        recorder.keysArrived({0, 83, 0, 72});
        recorder.quit();
    }
    EXPECT_EQ(readAll(file), "# recorded by frostmark\nmusic on\nkey Delete\nkey #0\nkey #72\nquit\n");
}

// A close the game asks about comes back at the read the game saw it at;
// the window shows it when keys would fit (after a press held meanwhile).
TEST(ScriptRecorder, ACloseComesBackAtTheReadTheGameSawIt) {
    TempDir dir;
    const auto file = dir.path() / "rec.txt";
    const struct {
        int buttons;
        bool close;
    } reads[] = {{0, false}, {0, false}, {0, true}, {0, false}, {1, false}, {1, true}, {0, false}, {0, false},
                 {0, false}};
    std::vector<size_t> seen;
    {
        ScriptRecorder recorder(file.string(), std::nullopt, false);
        bool arriving = false;
        for (size_t k = 0; k < std::size(reads); ++k) {
            recorder.read(static_cast<uint32_t>(10 * (k + 1)), reads[k].buttons, 5, 5);
            arriving = arriving || reads[k].close;
            if (arriving && recorder.keysFit()) {
                recorder.closeArrived();
                seen.push_back(k);
                arriving = false;
            }
        }
        recorder.quit();
    }
    ASSERT_EQ(seen.size(), 2u);
    ScriptPlayer player(parseScript(readAll(file)), nullptr);
    std::vector<size_t> closedAt;
    size_t k = 0;
    player.setCloser([&] { closedAt.push_back(k); });
    for (; k < std::size(reads); ++k) {
        player.read(static_cast<uint32_t>(10 * (k + 1)));
        EXPECT_EQ(player.mouse().buttons, reads[k].buttons) << "read " << k;
    }
    EXPECT_EQ(closedAt, seen) << readAll(file);
}

}  // namespace
