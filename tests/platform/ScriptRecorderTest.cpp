#include <gtest/gtest.h>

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

// A session of reads: a millisecond apart, with the delays of a game
// between some of them, presses of one and of several reads, keys typed
// alone and while a press is held, and the right button.
std::vector<Read> session() {
    std::vector<Read> reads;
    uint32_t now = 0;
    const auto at = [&](uint32_t delay, int buttons, int x, int y, std::vector<uint8_t> keys = {}) {
        now += 1 + delay;
        reads.push_back({now, buttons, x, y, std::move(keys)});
    };
    for (int i = 0; i < 30; ++i) at(i % 3 == 0 ? 49 : 0, 0, 0, 0);
    at(0, 1, 100, 50);  // a click seen once
    for (int i = 0; i < 10; ++i) at(5, 0, 0, 0);
    for (int i = 0; i < 4; ++i) at(0, 1, 20, 30);  // held for four reads
    at(0, 0, 0, 0);
    at(0, 0, 0, 0, {'a', 'b'});
    at(300, 0, 0, 0, {13});
    for (int i = 0; i < 3; ++i) at(0, 0, 0, 0);
    at(0, 1, 7, 8);
    at(0, 1, 7, 8, {'x'});  // typed while the button is down
    at(0, 0, 0, 0);
    for (int i = 0; i < 5; ++i) at(20, 0, 0, 0);
    at(0, 2, 300, 190);
    for (int i = 0; i < 8; ++i) at(0, 0, 0, 0);
    return reads;
}

TEST(ScriptRecorder, ARecordedSessionPlaysBackReadForRead) {
    TempDir dir;
    const auto file = dir.path() / "rec.txt";
    const std::vector<Read> reads = session();
    {
        ScriptRecorder recorder(file.string(), 4242);
        ASSERT_TRUE(recorder.isOpen());
        for (const Read& read : reads) {
            recorder.read(read.time, read.buttons, read.x, read.y);
            recorder.keysArrived(read.keys);
        }
        recorder.quit();  // the window closed at the last read
    }
    const std::vector<ScriptCommand> commands = parseScript(readAll(file));
    EXPECT_EQ(scriptSeed(commands), 4242u);

    // The same reads at the same times see the same buttons, at the same
    // places while pressed; each key is there from the read it came at, the
    // one typed during the press right after it.
    ScriptPlayer player(commands, nullptr);
    std::vector<uint8_t> expectedKeys, seenKeys;
    for (size_t k = 0; k < reads.size(); ++k) {
        const Read& read = reads[k];
        player.read(read.time);
        const MouseReading mouse = player.mouse();
        ASSERT_EQ(mouse.buttons, read.buttons) << "read " << k;
        if (read.buttons) {
            EXPECT_EQ(mouse.x / 2, read.x) << "read " << k;
            EXPECT_EQ(mouse.y, read.y) << "read " << k;
        }
        if (read.buttons == 0) expectedKeys.insert(expectedKeys.end(), read.keys.begin(), read.keys.end());
        while (player.keyWaiting()) seenKeys.push_back(static_cast<uint8_t>(player.takeKey()));
        if (read.buttons == 0 && k > 0 && reads[k - 1].buttons == 0) EXPECT_EQ(seenKeys, expectedKeys) << "read " << k;
        if (read.buttons != 0) expectedKeys.insert(expectedKeys.end(), read.keys.begin(), read.keys.end());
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
        ScriptRecorder recorder(file.string(), std::nullopt);
        recorder.read(1, 0, 0, 0);
        recorder.keysArrived({0, 83, 0, 72});
        recorder.quit();
    }
    EXPECT_EQ(readAll(file), "# recorded by frostmark\nkey Delete\nkey #0\nkey #72\nquit\n");
}

// A close the game asks about comes back at the read it came at, also
// when it came while a button was held (then right after the press).
TEST(ScriptRecorder, ACloseComesBackAtItsRead) {
    TempDir dir;
    const auto file = dir.path() / "rec.txt";
    const struct {
        int buttons;
        bool close;
    } reads[] = {{0, false}, {0, false}, {0, true}, {0, false}, {1, false}, {1, true}, {0, false}, {0, false}};
    {
        ScriptRecorder recorder(file.string(), std::nullopt);
        for (size_t k = 0; k < std::size(reads); ++k) {
            recorder.read(static_cast<uint32_t>(10 * (k + 1)), reads[k].buttons, 5, 5);
            if (reads[k].close) recorder.closeArrived();
        }
        recorder.quit();
    }
    ScriptPlayer player(parseScript(readAll(file)), nullptr);
    std::vector<size_t> closedAt;
    size_t k = 0;
    player.setCloser([&] { closedAt.push_back(k); });
    for (; k < std::size(reads); ++k) {
        player.read(static_cast<uint32_t>(10 * (k + 1)));
        EXPECT_EQ(player.mouse().buttons, reads[k].buttons) << "read " << k;
    }
    EXPECT_EQ(closedAt, (std::vector<size_t>{2, 7})) << readAll(file);  // the press up at 6, then the close
}

}  // namespace
