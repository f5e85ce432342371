/*
 * Checks the text script that stands in for a player, from its grammar up to the clock of the
 * headless platform. parseScript turns the text into commands, and a ScriptPlayer answers mouse
 * and keyboard reads from them, either directly or behind HeadlessPlatform::loadScript. Time is
 * virtual and moves with delays and reads, so a wait of a minute takes no real minute. A script
 * with nothing left ends in a QuitRequested exception, which is how the endless reading loops
 * below are left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/Script.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// One script line and the one command it must give. Members the command has no use for are
// expected to be zero or empty, so a stray value fails too.
struct ParseCase {
    const char* text;
    ScriptOp op;
    int x, y;
    // The reads of a hold, the milliseconds of a wait, or 1 and 0 for the yes and no of a setting
    // or of music.
    uint32_t amount;
    std::vector<uint8_t> keys;
    // The path of a shot, but also the name of a setting, in lower case: "Intro-Skip" must come
    // out as "intro-skip".
    const char* file;
};

TEST(ScriptParser, ReadsEveryCommand) {
    // Positions are screen pixels here; the doubling of x comes later, in playing. A key without a
    // character of its own gives two bytes, a zero first, as Delete gives 0 and 83. "key #" is the
    // character itself, while "key #154" names a byte by number. Blanks at the end belong to the
    // text of "type", but are cut from the path of "shot".
    const ParseCase cases[] = {
        {"click 10 20", ScriptOp::Click, 10, 20, 0, {}, ""},
        {"rclick 319 199", ScriptOp::RightClick, 319, 199, 0, {}, ""},
        {"bclick 0 0", ScriptOp::BothClick, 0, 0, 0, {}, ""},
        {"hold 5 6 7", ScriptOp::Hold, 5, 6, 7, {}, ""},
        {"rhold 5 6 7", ScriptOp::RightHold, 5, 6, 7, {}, ""},
        {"bhold 1 2 3", ScriptOp::BothHold, 1, 2, 3, {}, ""},
        {"move 100 50", ScriptOp::Move, 100, 50, 0, {}, ""},
        {"key a", ScriptOp::Keys, 0, 0, 0, {'a'}, ""},
        {"key #", ScriptOp::Keys, 0, 0, 0, {'#'}, ""},
        {"key Enter", ScriptOp::Keys, 0, 0, 0, {13}, ""},
        {"key esc", ScriptOp::Keys, 0, 0, 0, {27}, ""},
        {"key Backspace", ScriptOp::Keys, 0, 0, 0, {8}, ""},
        {"key Delete", ScriptOp::Keys, 0, 0, 0, {0, 83}, ""},
        {"key Space", ScriptOp::Keys, 0, 0, 0, {32}, ""},
        {"key F1", ScriptOp::Keys, 0, 0, 0, {0, 59}, ""},
        {"key f", ScriptOp::Keys, 0, 0, 0, {'f'}, ""},
        {"key Up", ScriptOp::Keys, 0, 0, 0, {0, 72}, ""},
        {"key down", ScriptOp::Keys, 0, 0, 0, {0, 80}, ""},
        {"key Left", ScriptOp::Keys, 0, 0, 0, {0, 75}, ""},
        {"key Right", ScriptOp::Keys, 0, 0, 0, {0, 77}, ""},
        {"key #154", ScriptOp::Keys, 0, 0, 0, {154}, ""},
        {"key #0", ScriptOp::Keys, 0, 0, 0, {0}, ""},
        {"key \xC3\xBC", ScriptOp::Keys, 0, 0, 0, {0x81}, ""},  // u umlaut in UTF-8
        {"type Ab c ", ScriptOp::Keys, 0, 0, 0, {'A', 'b', ' ', 'c', ' '}, ""},
        {"type \xC3\x9F\x9A", ScriptOp::Keys, 0, 0, 0, {0xE1, 0x9A}, ""},  // UTF-8 sharp s, cp437 U umlaut
        {"wait 1500", ScriptOp::Wait, 0, 0, 1500, {}, ""},
        {"shot  my shot.png \t", ScriptOp::Shot, 0, 0, 0, {}, "my shot.png"},
        {"quit", ScriptOp::Quit, 0, 0, 0, {}, ""},
        {"close", ScriptOp::Close, 0, 0, 0, {}, ""},
        {"setting keys no", ScriptOp::Setting, 0, 0, 0, {}, "keys"},
        {"setting Intro-Skip YES", ScriptOp::Setting, 0, 0, 1, {}, "intro-skip"},
        {"music on", ScriptOp::Music, 0, 0, 1, {}, ""},
        {"Music OFF", ScriptOp::Music, 0, 0, 0, {}, ""},
        {"  CLICK 1 2\r", ScriptOp::Click, 1, 2, 0, {}, ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto commands = parseScript(c.text);
        // ASSERT and not EXPECT, because the lines below index the first command and an empty
        // result would be read out of bounds.
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].op, c.op);
        EXPECT_EQ(commands[0].x, c.x);
        EXPECT_EQ(commands[0].y, c.y);
        EXPECT_EQ(commands[0].amount, c.amount);
        EXPECT_EQ(commands[0].keys, c.keys);
        EXPECT_EQ(commands[0].file, c.file);
    }
}

TEST(ScriptParser, SkipsBlankAndCommentLinesAndCountsThem) {
    const auto commands = parseScript("# a comment\n\n   \nclick 1 1\n  # indented comment\nquit\n");
    ASSERT_EQ(commands.size(), 2u);
    // Lines count from 1 and skipped ones count too: the click stands on the fourth line, the quit
    // on the sixth.
    EXPECT_EQ(commands[0].line, 4);
    EXPECT_EQ(commands[1].line, 6);
}

TEST(ScriptParser, NamesTheBadLine) {
    // Among these are values just past a limit: x 320, y 200, byte 256 and a hold of 0 reads.
    // 3600001 would fit the 32-bit amount and is still refused, whereas 99999999999 would not even
    // fit. The last entry is the euro sign, which has no cp437 byte.
    const char* bad[] = {
        "jump 1 2", "click", "click 1", "click 320 0", "click 0 200", "click -1 0", "click 1 2 3", "click x 2",
        "hold 1 2", "hold 1 2 0", "rhold 1 2 0", "bhold 1 2", "music", "music loud", "music on off", "setting", "setting keys", "setting keys maybe",
        "setting scale 2", "setting keys no more", "key", "key ab", "key #256", "key #x", "key Enter now", "type", "wait",
        "wait 1.5", "wait 3600001", "wait 99999999999", "shot", "shot   ", "quit now", "key \x01", "type \xE2\x82\xAC",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        try {
            // The bad line comes third, behind a good command and a comment, so the reported
            // number must count both.
            parseScript(std::string("click 1 1\n# fine\n") + line + "\nquit\n");
            // Does not leave the loop, so the remaining bad lines are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line, 3);
            EXPECT_FALSE(error.message.empty());
        }
    }
}

// A headless platform playing a script, with nowhere to write.
struct Scripted {
    explicit Scripted(const std::string& text) : platform("", "", false) { platform.loadScript(text); }
    HeadlessPlatform platform;
};

// The game's click wait: release, then press, the position read in the
// same pass just before the buttons.
MouseReading waitForClickStyle(Platform& platform) {
    // Waits out a button still down from the press before; without this a hold of five reads would
    // be returned as several presses.
    while (platform.readMouse().buttons != 0) {
    }
    for (;;) {
        // A click is down for a single read. Asking for the position must not use that read up,
        // and the mouse must already be at the new place in the released read before it.
        MouseReading position = platform.mousePosition();
        const int buttons = platform.readMouse().buttons;
        if (buttons != 0) return MouseReading{position.x, position.y, buttons};
    }
}

TEST(ScriptPlayer, EachClickAndHoldIsSeenOnceByAClickWaitWhereItIs) {
    Scripted s("click 10 20\nrclick 30 40\nbclick 319 199\nmove 5 5\nhold 100 120 5\nrhold 1 2 3\nbhold 3 4 2\n"
               "click 10 20\n");
    // x is doubled and y is not, so 319, 199 is read as 638, 199. The buttons are 1 for left, 2
    // for right and 3 for both. The move has no entry, since it presses nothing.
    const MouseReading expected[] = {{20, 20, 1}, {60, 40, 2}, {638, 199, 3}, {200, 120, 1},
                                     {2, 2, 2},   {6, 4, 3},   {20, 20, 1}};
    for (const MouseReading& want : expected) {
        const MouseReading got = waitForClickStyle(s.platform);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.buttons, want.buttons);
    }
    EXPECT_THROW(waitForClickStyle(s.platform), QuitRequested);
}

TEST(ScriptPlayer, LeftPressCountGoesUpOncePerLeftClick) {
    Scripted s("click 5 6\nrclick 7 8\nbclick 9 10\nhold 11 12 50\nwait 10\n");
    int presses = 0;
    std::vector<std::pair<int, int>> where;
    try {
        for (;;) {
            const LeftPressReading reading = s.platform.readLeftPress();
            // A reading covers the presses since the one before, so the sum counts each press
            // once.
            presses += reading.pressCount;
            if (reading.pressCount) where.emplace_back(reading.x, reading.y);
        }
    } catch (const QuitRequested&) {
    }
    EXPECT_EQ(presses, 3);
    // The click, the bclick and the hold count, the rclick does not, and 50 reads of holding are
    // still one press. Script column 9 is read as 18.
    EXPECT_EQ(where, (std::vector<std::pair<int, int>>{{10, 6}, {18, 10}, {22, 12}}));
}

TEST(ScriptPlayer, EveryPhaseLastsItsReads) {
    Scripted s("hold 1 2 3\nclick 9 9\nrclick 4 4\nrhold 4 4 2\nbhold 5 5 2\n");
    std::vector<int> buttons;
    EXPECT_THROW(
        for (;;) buttons.push_back(s.platform.readMouse().buttons), QuitRequested);
    // Each press has one released read before it and one after: the hold of 3 gives 0 1 1 1 0, the
    // click 0 1 0, the bhold of 2 gives 0 3 3 0. The last 0 is one more read after the final
    // command, and the read after that throws.
    EXPECT_EQ(buttons, (std::vector<int>{0, 1, 1, 1, 0, 0, 1, 0, 0, 2, 0, 0, 2, 2, 0, 0, 3, 3, 0, 0}));
}

// A script that grows as it is played reads exactly as the whole text
// written out at once: each answer begins where its lines would have begun.
TEST(ScriptPlayer, LinesAskedForWhenDryPlayAsTheWholeScript) {
    const std::vector<std::string> parts = {"hold 1 2 3\n", "wait 5\nclick 9 9\n", "key a\nrclick 4 4\n"};
    const auto play = [](ScriptPlayer& player) {
        std::vector<std::pair<uint32_t, int>> reads;
        uint32_t now = 0;
        try {
            for (;; ++now) {
                player.read(now);
                // Buttons are at most 3, so they fit below the key times ten and one number holds
                // both. Paired with the time, a command that begins one read late shows as a
                // difference.
                reads.emplace_back(now, player.mouse().buttons + 10 * player.takeKey());
            }
        } catch (const QuitRequested&) {
        }
        return reads;
    };
    ScriptPlayer whole(parseScript(parts[0] + parts[1] + parts[2]), nullptr);
    ScriptPlayer growing({}, nullptr);
    size_t asked = 0;
    // Hands out one part per call and then an empty string, which says that there is no more. It
    // has to be set before playing, as this player starts without any commands.
    growing.setRefill([&] { return asked < parts.size() ? parts[asked++] : std::string(); });
    EXPECT_EQ(play(growing), play(whole));
    EXPECT_EQ(asked, parts.size());
}

TEST(ScriptPlayer, KeysArriveWhenTheirLineIsReached) {
    Scripted s("click 1 1\ntype Ab\nkey Delete\nwait 50\n");
    waitForClickStyle(s.platform);
    // Asking for a key is a read as well and moves the script on, so the next call can already
    // reach the type line.
    EXPECT_FALSE(s.platform.keyWaiting());  // the click's last phase
    std::vector<int> keys;
    while (s.platform.keyWaiting()) keys.push_back(s.platform.readKey());
    EXPECT_EQ(keys, (std::vector<int>{'A', 'b', 0, 83}));
}

TEST(ScriptPlayer, AnEditorTakesTheLastKeysBeforeTheEnd) {
    // With or without a quit at the end, the keys before it must all be delivered before the
    // exception comes.
    for (const char* end : {"", "quit\n"}) {
        Scripted s(std::string("type AB\nkey Enter\n") + end);
        std::vector<int> keys;
        EXPECT_THROW(
            for (;;) {
                if (s.platform.keyWaiting()) {
                    keys.push_back(s.platform.readKey());
                } else {
                    s.platform.delayMs(5);
                }
            },
            QuitRequested);
        EXPECT_EQ(keys, (std::vector<int>{'A', 'B', 13})) << end;
    }
}

TEST(ScriptPlayer, ReadKeyMovesTheScriptOnUntilAKeyComes) {
    Scripted s("click 1 1\nwait 100\nkey x\n");
    const uint32_t before = s.platform.now();
    EXPECT_EQ(s.platform.readKey(), 'x');
    // Nothing here calls delayMs: readKey itself has to carry the clock through the 100 ms of the
    // wait.
    EXPECT_GE(s.platform.now() - before, 100u);
    EXPECT_THROW(s.platform.readKey(), QuitRequested);
}

TEST(ScriptPlayer, MoveChangesThePositionWithoutAClick) {
    Scripted s("move 100 50\nwait 0\n");
    const MouseReading reading = s.platform.readMouse();
    EXPECT_EQ(reading.x, 200);
    EXPECT_EQ(reading.y, 50);
    EXPECT_EQ(reading.buttons, 0);
    EXPECT_EQ(s.platform.readLeftPress().pressCount, 0);
}

TEST(HeadlessClock, DelaysAndReadsMoveVirtualTime) {
    Scripted s("wait 2500\nquit\n");
    EXPECT_EQ(s.platform.now(), 0u);
    s.platform.delayMs(1000);
    // A negative delay must leave the clock alone, neither turning it back nor wrapping the
    // unsigned time.
    s.platform.delayMs(-5);
    EXPECT_EQ(s.platform.ticksMs(), 1000u);
    EXPECT_EQ(s.platform.calendarSeconds(), HeadlessPlatform::kCalendarStart + 1);
    s.platform.readMouse();
    // A read costs one millisecond, which takes the clock from 1000 to 1001.
    EXPECT_EQ(s.platform.now(), 1001u);
    // The wait holds the buttons up until its time has passed, whoever moves the clock.
    s.platform.delayMs(2400);
    // The wait was met at about 1000 and lasts until about 3500; the clock stands at 3401 here, so
    // the quit is not reached yet.
    EXPECT_EQ(s.platform.readMouse().buttons, 0);
    // From 3402 to 3602, past the end of the wait.
    s.platform.delayMs(200);
    s.platform.readMouse();  // reaches the quit
    EXPECT_THROW(s.platform.readMouse(), QuitRequested);
}

TEST(HeadlessClock, AWaitingLoopReachesTheEndOfAWait) {
    Scripted s("wait 60000\nquit\n");
    int reads = 0;
    EXPECT_THROW(
        for (;;) {
            s.platform.readMouse();
            ++reads;
        },
        QuitRequested);
    EXPECT_GE(s.platform.now(), 60000u);
    // At a millisecond a read the wait takes about 60000 reads. The few above that leave room for
    // the steps at either end, while a clock that stood still would never get here.
    EXPECT_LE(reads, 60003);
}

TEST(HeadlessPlatform, WithoutAScriptReadingEndsTheProgram) {
    const std::function<void(Platform&)> reads[] = {
        [](Platform& p) { p.readMouse(); },
        [](Platform& p) { p.keyWaiting(); },
        [](Platform& p) { p.readKey(); },
        [](Platform& p) { p.readLeftPress(); },
    };
    for (const auto& read : reads) {
        // A new platform for each kind of read, so that none meets a program already ended by
        // another.
        HeadlessPlatform platform("", "", false);
        // The end may come up to two reads late, but the third must have thrown.
        EXPECT_THROW(
            for (int i = 0; i < 3; ++i) read(platform), QuitRequested);
    }
}

TEST(HeadlessPlatform, BadScriptLineIsReported) {
    HeadlessPlatform platform("", "", false);
    try {
        platform.loadScript("click 1 1\n\nclack 2 2\n");
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line, 3);
    }
}

}  // namespace
