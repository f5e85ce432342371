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

TEST(ScriptRecorder, WritesWhatTheGameSawAsAScript) {
    const std::vector<int> kKeys = {'a', ' ', 13, 27, 8, 0, 83, 0, 72, 0x81, '#'};
    TempDir dir;
    const auto file = dir.path() / "rec.txt";
    {
        ScriptRecorder recorder(file.string());
        ASSERT_TRUE(recorder.isOpen());
        recorder.buttonsRead(100, {0, 0, 0});
        recorder.buttonsRead(1600, {41, 30, 1});  // pressed after 1.5 s, seen once
        recorder.buttonsRead(1700, {50, 35, 0});
        recorder.buttonsRead(1705, {638, 199, 2});  // too soon for a wait
        recorder.buttonsRead(1710, {0, 0, 0});
        recorder.buttonsRead(2000, {10, 10, 1});  // both buttons, one after the other
        recorder.buttonsRead(2001, {10, 10, 3});
        recorder.buttonsRead(2002, {0, 0, 0});
        for (int key : kKeys) recorder.keyRead(key);
        for (uint32_t t = 3000; t < 3004; ++t) recorder.buttonsRead(t, {100, 50, 1});  // held for four reads
        recorder.buttonsRead(3004, {0, 0, 0});
        recorder.buttonsRead(4000, {200, 100, 1});  // the game ends before the release
    }
    const std::string script = readAll(file);
    EXPECT_EQ(script,
              "# recorded by frostmark\n"
              "wait 1500\nclick 20 30\nrclick 319 199\nwait 290\nbclick 5 10\n"
              "key a\nkey Space\nkey Enter\nkey Esc\nkey Backspace\nkey Delete\nkey #0\nkey #72\nkey #129\nkey #\n"
              "wait 998\nhold 50 50 4\nwait 996\nclick 100 100\n");

    // It plays back: the keys come out as they went in.
    ScriptPlayer player(parseScript(script), nullptr);
    std::vector<int> keys;
    uint32_t now = 0;
    try {
        for (;;) {
            player.read(++now);
            while (player.keyWaiting()) keys.push_back(player.takeKey());
        }
    } catch (const QuitRequested&) {
    }
    EXPECT_EQ(keys, kKeys);
}

}  // namespace
