/*
 * Feeds scripted mouse and keyboard events to the game's input functions and checks what they
 * leave in game().input. A test first hands the platform a script, then calls the functions that
 * consume it, so the order of reads decides which event is seen. Two further fixtures override
 * parts of the headless platform: one returns fixed driver readings, to check the unit conversion,
 * and one supplies a music driver that logs the time of each song start.
 */
#include "screen/Input.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/FmDriver.h"
#include "support/GameFixture.h"

namespace {

using InputTest = GameFixture;

// The button state is a bit mask: left is 1, right is 2, and both together give 1 + 2 = 3.
TEST_F(InputTest, ClickReportsPositionAndButtons) {
    struct Case {
        const char* line;
        int x, y, buttons;
    };
    const std::vector<Case> cases = {
        {"click 319 199", 319, 199, 1},
        {"click 0 0", 0, 0, 1},
        {"rclick 100 50", 100, 50, 2},
        {"bclick 7 8", 7, 8, 3},
    };
    for (const Case& c : cases) {
        // Each script's click is consumed before the next one is set, so the fields checked belong
        // to this case.
        script(std::string(c.line) + "\nwait 10\n");
        waitForClick(game());
        EXPECT_EQ(game().input.mouseX, c.x) << c.line;
        EXPECT_EQ(game().input.mouseY, c.y) << c.line;
        EXPECT_EQ(game().input.mouseButtonState, c.buttons) << c.line;
    }
}

// waitForClick works in two phases: it waits until the buttons are up, then until one goes down. A
// button still held from earlier therefore can't answer the next prompt.
TEST_F(InputTest, HeldButtonMustBeReleasedAndPressedAgain) {
    script("hold 10 20 30\nmove 200 100\nclick 150 60\nwait 10\n");
    // Uses up the one read in which the button is still up, so the wait starts with it already
    // down. Without this read the hold itself would count as the press and 10, 20 would be
    // reported.
    platform().readMouse();  // the hold's first read: up at its place
    waitForClick(game());
    EXPECT_EQ(game().input.mouseX, 150);
    EXPECT_EQ(game().input.mouseY, 60);
    EXPECT_EQ(game().input.mouseButtonState, 1);
}

TEST_F(InputTest, EachClickIsSeenOnce) {
    script("click 10 10\nclick 20 20\nwait 10\n");
    waitForClick(game());
    EXPECT_EQ(game().input.mouseX, 10);
    waitForClick(game());
    EXPECT_EQ(game().input.mouseX, 20);
    // With no click left the wait could never finish; the platform ends it by throwing once the
    // script runs out.
    EXPECT_THROW(waitForClick(game()), QuitRequested);  // the script's end
}

TEST_F(InputTest, CursorFlagsKeepTheDriverOneLevelDeep) {
    initMouse(game());
    EXPECT_FALSE(platform().cursorVisible());
    EXPECT_EQ(game().input.mouseCursorHidden, 1);
    EXPECT_EQ(game().input.mouseCursorShown, 0);

    showMouse(game());
    // The second show must not raise the driver's own counter, or the single hide below would not
    // be enough to make the cursor vanish.
    showMouse(game());
    EXPECT_TRUE(platform().cursorVisible());
    EXPECT_EQ(game().input.mouseCursorShown, 1);
    EXPECT_EQ(game().input.mouseCursorHidden, 0);

    hideMouse(game());
    EXPECT_FALSE(platform().cursorVisible());
    EXPECT_EQ(game().input.mouseCursorShown, 0);
    EXPECT_EQ(game().input.mouseCursorHidden, 1);

    // A hide while hidden must not leave the driver owing a show.
    hideMouse(game());
    showMouse(game());
    EXPECT_TRUE(platform().cursorVisible());
}

// Right clicks don't count, so the three clicks give two presses, and the position is that of the
// last left one.
TEST_F(InputTest, LeftPressesAreCountedSinceThePreviousRead) {
    script("click 40 60\nclick 41 61\nrclick 5 5\nwait 100\n");
    readLeftPress(game());
    // One read may catch both presses or none, depending on how the script advances, so the counts
    // of 13 reads are added up.
    int presses = game().input.pressCount;
    for (int read = 0; read < 12; ++read) {
        readLeftPress(game());
        presses += game().input.pressCount;
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(game().input.pressX, 41);
    EXPECT_EQ(game().input.pressY, 61);
    readLeftPress(game());
    EXPECT_EQ(game().input.pressCount, 0);
}

TEST_F(InputTest, KeysArriveInOrderAndFlushEmptiesTheBuffer) {
    script("type ab\nkey Enter\nwait 50\n");
    ASSERT_TRUE(keyWaiting(game()));
    EXPECT_EQ(readKey(game()), 'a');
    // The b and Enter are still unread here, so an empty buffer afterwards shows that the flush
    // dropped them.
    flushKeyboard(game());
    EXPECT_FALSE(keyWaiting(game()));
    script("key Delete\nwait 50\n");
    EXPECT_EQ(readKey(game()), 0);  // extended keys come as 0 and the scan code
    EXPECT_EQ(readKey(game()), 83);
}

// The driver counts columns twice over; the game halves them.
class FixedMousePlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    MouseReading mousePosition() override { return {driverX, 123, 0}; }
    // The two leading ones come back as mouseButtonState and pressCount; the row, unlike the
    // column, is passed on unchanged.
    LeftPressReading readLeftPress() override { return {1, 1, driverX, 45}; }
    int driverX = 0;
};

using DriverUnitsTest = BasicGameFixture<FixedMousePlatform>;

TEST_F(DriverUnitsTest, HalvesTheDriversColumn) {
    // Odd columns round down: 639 / 2 gives 319 and 1 / 2 gives 0, so 0 to 639 maps onto 0 to 319.
    const std::vector<std::pair<int, int>> cases = {{639, 319}, {638, 319}, {1, 0}, {0, 0}, {3, 1}, {320, 160}};
    for (const auto& [driverX, column] : cases) {
        platform().driverX = driverX;
        readMouse(game());
        EXPECT_EQ(game().input.mouseX, column) << driverX;
        EXPECT_EQ(game().input.mouseY, 123);
        readLeftPress(game());
        EXPECT_EQ(game().input.pressX, column) << driverX;
        EXPECT_EQ(game().input.pressY, 45);
        EXPECT_EQ(game().input.pressCount, 1);
        // readMouse was given 0 for the buttons, so this 1 comes from readLeftPress, which updates
        // the button state too.
        EXPECT_EQ(game().input.mouseButtonState, 1);
    }
}

// A driver that only notes when a song was started.
class SongStartSpy : public FmDriver {
public:
    explicit SongStartSpy(Platform& platform) : platform_(platform) {}
    void setStatusByte(std::atomic<uint8_t>*) override {}
    void setInstruments(const uint8_t*, size_t, int) override {}
    void setClockRate(uint16_t) override {}
    void transpose(int) override {}
    int play(const uint8_t*, size_t) override {
        startTimes.push_back(platform_.ticksMs());
        return 0;
    }
    void stop() override {}
    int reset() override { return 0; }
    std::vector<uint32_t> startTimes;

private:
    Platform& platform_;
};

class SpiedMusicPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    FmDriver* fmDriver() override { return &spy; }
    // The spy reads the clock of the platform that owns it, so the two share one lifetime.
    SongStartSpy spy{*this};
};

using ClickMusicTest = BasicGameFixture<SpiedMusicPlatform>;

TEST_F(ClickMusicTest, EndedSongStartsAgainOnlyWhileWaitingForThePress) {
    MusicState& music = game().music;
    // Together the flags describe a song that was playing and has run out, the state in which the
    // wait starts it again.
    music.fmDriverPresent = 1;
    music.musicOn = 1;
    music.songActive = 1;
    music.musicStatus = 0;  // the song has ended
    // The button is held for 40 reads of the release phase, one ms each.
    script("hold 10 10 40\nwait 30\nclick 50 50\nwait 10\n");
    platform().readMouse();  // the hold's first read: up at its place
    const uint32_t start = platform().now();

    waitForClick(game());

    const std::vector<uint32_t>& starts = platform().spy.startTimes;
    ASSERT_FALSE(starts.empty());
    // The release phase takes at least 40 ms, so an earlier start would mean that the song was
    // restarted while the button was still held.
    EXPECT_GE(starts.front() - start, 40u);
    EXPECT_EQ(game().input.mouseX, 50);
}

}  // namespace
