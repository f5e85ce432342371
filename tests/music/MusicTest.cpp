// The game's music calls: what they ask of the driver and when, and a short
// song's life on the headless backend's own driver.
#include "music/Music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HandWorld.h"
#include "frame/Overworld.h"
#include "frame/Program.h"
#include "ground/SceneKit.h"
#include "frame/StartMenu.h"
#include "music/FmFixtures.h"
#include "music/SongHeader.h"
#include "platform/FmDriver.h"
#include "screen/Input.h"
#include "support/GameFixture.h"

namespace {

// Notes every call; its status byte is set by the test.
class RecordingDriver : public FmDriver {
public:
    // The pointer is kept so that play, reset and the tests write the same byte the game reads. A
    // null pointer is noted as "release", which tells the two uses apart in the list.
    void setStatusByte(std::atomic<uint8_t>* s) override {
        status = s;
        calls.push_back(s ? "status" : "release");
    }
    // Keeps the bare pointer and length, so that a test can compare them with places in the song
    // buffer. Only the count goes into the call's text.
    void setInstruments(const uint8_t* data, size_t bytes, int count) override {
        instrumentData = data;
        instrumentBytes = bytes;
        calls.push_back("instruments " + std::to_string(count));
    }
    void setClockRate(uint16_t divisor) override { calls.push_back("clock " + std::to_string(divisor)); }
    void transpose(int halfTones) override { calls.push_back("transpose " + std::to_string(halfTones)); }
    // Raises the status byte to 1, as for a song that has begun. Nothing here counts time, so the
    // byte stays 1 until a successful reset or the test itself puts it back to 0.
    int play(const uint8_t* data, size_t bytes) override {
        music = data;
        musicBytes = bytes;
        calls.push_back("play");
        if (status) *status = 1;
        return 0;
    }
    void stop() override { calls.push_back("stop"); }
    // A failing reset, with resetResult other than 0, leaves the status byte alone, so to the game
    // the song still plays. stop does not touch the byte either.
    int reset() override {
        calls.push_back("reset");
        if (status && resetResult == 0) *status = 0;
        return resetResult;
    }

    std::vector<std::string> calls;
    std::atomic<uint8_t>* status = nullptr;
    int resetResult = 0;
    const uint8_t* instrumentData = nullptr;
    size_t instrumentBytes = 0;
    const uint8_t* music = nullptr;
    size_t musicBytes = 0;
};

// Hands the game the recording driver in place of the headless one. Waits go into the same list as
// the driver's calls, so one comparison checks both and their order.
class RecordingDriverPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    FmDriver* fmDriver() override { return &driver; }
    void delayMs(int ms) override {
        driver.calls.push_back("delay " + std::to_string(ms));
        HeadlessPlatform::delayMs(ms);
    }
    RecordingDriver driver;
};

class MusicCalls : public BasicGameFixture<RecordingDriverPlatform> {
protected:
    RecordingDriver& driver() { return platform().driver; }
    // Drops the "reset" and "status" that initMusic causes, so a test's list begins with its own
    // calls. The registered pointer stays, which lets tests write through driver().status.
    void startGame() {
        initMusic(game());
        driver().calls.clear();
    }
    void writeSong(int number, const std::vector<uint8_t>& bytes) { writeDataFile("EIS" + std::to_string(number) + ".CMF", bytes); }
    // The calls of one start in their fixed order, without the wait that playSong puts in front. A
    // count of 0 leaves out the instruments call; startCalls(1, 12428) gives transpose 0, clock
    // 12428, instruments 1, play.
    std::vector<std::string> startCalls(int count, int divisor) {
        std::vector<std::string> calls = {"transpose 0", "clock " + std::to_string(divisor)};
        if (count > 0) calls.push_back("instruments " + std::to_string(count));
        calls.push_back("play");
        return calls;
    }
};

// Key 69 goes down at tick 0; after a delta of 0x30 = 48 ticks the same key with velocity 0 ends
// the note, and the track ends there too. At 96 ticks a second that is half a second. The file has
// 0x28 bytes of header, 16 of instrument and 12 of music.
const std::vector<uint8_t> kShortSong = cmfFile({0x00, 0x90, 69, 127, 0x30, 0x90, 69, 0, 0x00, 0xFF, 0x2F, 0x00});

// The reset comes before the registration because its result decides whether the driver counts as
// present. The driver gets the address of musicStatus itself, so what it writes is seen by the
// game at once.
TEST_F(MusicCalls, FindingTheDriverRegistersTheStatusByte) {
    initMusic(game());
    EXPECT_EQ(game().music.fmDriverPresent, 1);
    EXPECT_EQ(driver().calls, (std::vector<std::string>{"reset", "status"}));
    EXPECT_EQ(driver().status, &game().music.musicStatus);

    releaseStatusByte(game());
    EXPECT_EQ(driver().calls.back(), "release");
    EXPECT_EQ(driver().status, nullptr);
}

// A driver that refuses its reset must not be given the status byte, so the pointer stays null.
TEST_F(MusicCalls, DriverWhoseResetFailsIsNotFound) {
    driver().resetResult = 1;
    initMusic(game());
    EXPECT_EQ(game().music.fmDriverPresent, 0);
    EXPECT_EQ(driver().status, nullptr);
}

TEST_F(MusicCalls, PlaySongWaitsThenStartsTheWholeSong) {
    startGame();
    writeSong(3, kShortSong);
    playSong(game(), 3);
    // The 400 ms wait comes before the first driver call. No stop or reset goes ahead of it,
    // because nothing was playing.
    std::vector<std::string> expected = {"delay 400"};
    for (const std::string& call : startCalls(1, 12428)) expected.push_back(call);
    EXPECT_EQ(driver().calls, expected);
    // The driver is given places inside songBuffer itself. The records follow the 0x28 bytes of
    // header, one record of 16 bytes puts the music at 0x38, and its length runs to the end of the
    // file: 68 - 56 = 12 bytes.
    EXPECT_EQ(driver().instrumentData, game().music.songBuffer.data() + 0x28);
    EXPECT_EQ(driver().music, game().music.songBuffer.data() + 0x38);
    EXPECT_EQ(driver().musicBytes, kShortSong.size() - 0x38);
    EXPECT_EQ(game().music.currentSong, 3);
    EXPECT_EQ(game().music.songActive, 1);
}

TEST_F(MusicCalls, SongNumbersOutsideTheTwelveStopAndPlayNothing) {
    startGame();
    writeSong(2, kShortSong);
    playSong(game(), 2);
    driver().calls.clear();
    // 12 is one past the last song and -1 one before the first. The status byte is set to 1 in
    // each round because the reset of the round before cleared it; with no song playing there
    // would be no stop and no reset to see.
    for (int song : {12, -1, 255}) {
        *driver().status = 1;
        playSong(game(), song);
        EXPECT_EQ(driver().calls, (std::vector<std::string>{"stop", "reset", "delay 40", "delay 400"}));
        EXPECT_EQ(game().music.songActive, 0);
        EXPECT_EQ(game().music.songLoadFailed, 1);
        // A failed request leaves the number of the song played before, although that song has
        // been stopped.
        EXPECT_EQ(game().music.currentSong, 2);
        driver().calls.clear();
    }
}

TEST_F(MusicCalls, SongFilesUpToTwentyThousandBytesLoad) {
    startGame();
    struct Case {
        size_t size;
        bool plays;
    };
    // 20,000 bytes is the largest file that loads; one byte more counts as a failed load and is
    // not played. The status byte goes back to 0 after each case, so the next playSong finds
    // nothing to stop.
    for (const Case& c : {Case{20000, true}, Case{20001, false}}) {
        std::vector<uint8_t> song = kShortSong;
        song.resize(c.size, 0x00);  // zero deltas after the end of the track
        writeSong(5, song);
        driver().calls.clear();
        playSong(game(), 5);
        const bool played = !driver().calls.empty() && driver().calls.back() == "play";
        EXPECT_EQ(played, c.plays) << c.size << " bytes";
        EXPECT_EQ(game().music.songLoadFailed, c.plays ? 0 : 1);
        EXPECT_EQ(game().music.songActive, c.plays ? 1 : 0);
        if (c.plays) {
            // The music's length takes in the padding: 20,000 - 56 = 19,944 bytes.
            EXPECT_EQ(driver().musicBytes, c.size - 0x38);
        }
        *driver().status = 0;
    }
    driver().calls.clear();
    playSong(game(), 9);  // no such file
    // With the status byte at 0 there is nothing to stop, so the wait is the one call made: a
    // missing file ends the matter before the driver is asked for anything.
    EXPECT_EQ(driver().calls, (std::vector<std::string>{"delay 400"}));
    EXPECT_EQ(game().music.songActive, 0);
    writeSong(6, {});
    playSong(game(), 6);
    EXPECT_EQ(driver().calls.back(), "play") << "an empty file loads; the driver gets nothing to read";
    EXPECT_EQ(driver().musicBytes, 0u);
}

// The PC timer runs at about 1,193,182 counts a second, and the quotient is rounded down:
// 1,193,182 / 96 = 12,428.98 gives 12,428. At 18 ticks it would be 66,287, above the 65,535 that
// 16 bits hold, so the divisor becomes 0.
TEST_F(MusicCalls, ClockRateIsTheTimerDividedByTheTicks) {
    startGame();
    struct Case {
        int ticksPerSecond;
        int divisor;
    };
    // 0 and rates below 19 a second are beyond the 16-bit divisor: the
    // slowest clock (0, which the timer counts as 65,536).
    for (const Case& c : {Case{96, 12428}, Case{1000, 1193}, Case{19, 62798}, Case{18, 0}, Case{0, 0}}) {
        writeSong(1, cmfFile({0x00, 0xFF, 0x2F, 0x00}, c.ticksPerSecond));
        *driver().status = 0;  // the last song has ended
        driver().calls.clear();
        playSong(game(), 1);
        // Index 2 follows "delay 400" and "transpose 0". If the last song still counted as
        // playing, "stop", "reset" and "delay 40" would come first and shift the clock call.
        EXPECT_EQ(driver().calls[2], "clock " + std::to_string(c.divisor)) << c.ticksPerSecond;
    }
}

TEST_F(MusicCalls, InstrumentCountDecidesTheTableAndTheStart) {
    startGame();
    struct Case {
        int count;
        std::vector<std::string> calls;
    };
    // A count of 0 sends no table but still starts the song. With 129 and 255 neither the table
    // nor play is sent, though transpose and clock already have been. The file holds one record in
    // each case; only the header's claim changes.
    const std::vector<Case> cases = {
        {0, {"transpose 0", "clock 12428", "play"}},
        {1, {"transpose 0", "clock 12428", "instruments 1", "play"}},
        {128, {"transpose 0", "clock 12428", "instruments 128", "play"}},
        {129, {"transpose 0", "clock 12428"}},
        {255, {"transpose 0", "clock 12428"}},
    };
    for (const Case& c : cases) {
        writeSong(4, cmfFile({0x00, 0xFF, 0x2F, 0x00}, 96, {sineInstrument()}, c.count));
        *driver().status = 0;
        driver().calls.clear();
        playSong(game(), 4);
        std::vector<std::string> expected = {"delay 400"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(driver().calls, expected) << c.count << " instruments";
        EXPECT_EQ(game().music.songActive, 1) << "an unplayable song still counts as the active one";
    }
}

TEST_F(MusicCalls, OffsetsOutsideTheFileGiveTheDriverNothing) {
    startGame();
    std::vector<uint8_t> song = kShortSong;
    song[6] = song[8] = 0x30;  // 0x7530 = 30,000: past any song
    song[7] = song[9] = 0x75;
    writeSong(7, song);
    playSong(game(), 7);
    // An offset past the end gives a length of 0, not a difference wrapped round to a huge size,
    // and play is still called with it.
    EXPECT_EQ(driver().instrumentBytes, 0u);
    EXPECT_EQ(driver().musicBytes, 0u);
    EXPECT_EQ(driver().calls.back(), "play");
}

TEST_F(MusicCalls, RestartOfAPlayingSongStopsAndResetsFirst) {
    startGame();
    writeSong(1, kShortSong);
    playSong(game(), 1);
    // The song ends; the next service starts it again without a reset.
    *driver().status = 0;
    driver().calls.clear();
    // The service sees the byte at 0 while the song is still the active one, and makes the calls
    // of a plain start. The 400 ms wait of playSong is not repeated.
    serviceMusic(game());
    EXPECT_EQ(driver().calls, startCalls(1, 12428));
    // Playing: nothing to do.
    driver().calls.clear();
    // play has put the byte back to 1, so this second service finds the song playing.
    serviceMusic(game());
    EXPECT_TRUE(driver().calls.empty());
}

TEST_F(MusicCalls, FailedResetLeavesTheSongForTheNextService) {
    startGame();
    writeSong(1, kShortSong);
    writeSong(2, kShortSong);
    playSong(game(), 1);
    driver().resetResult = 1;  // the song plays on, the driver refuses to reset
    driver().calls.clear();
    playSong(game(), 2);
    // The first stop and reset fail to quiet song 1, yet the waits of 40 and 400 ms follow as
    // usual. The start then finds the byte still at 1, tries stop and reset once more, waits 20 ms
    // and gives up before transpose.
    EXPECT_EQ(driver().calls, (std::vector<std::string>{"stop", "reset", "delay 40", "delay 400", "stop", "reset",
                                                        "delay 20"}));
    // Song 2 is already the current and active one although it has not started; that is what lets
    // a later service start it.
    EXPECT_EQ(game().music.songActive, 1);
    EXPECT_EQ(game().music.currentSong, 2);
    // Once the driver has gone quiet the next service starts the song.
    driver().resetResult = 0;
    *driver().status = 0;
    driver().calls.clear();
    serviceMusic(game());
    EXPECT_EQ(driver().calls, startCalls(1, 12428));
}

TEST_F(MusicCalls, MusicOffLoadsButStartsNothingUntilSwitchedOn) {
    startGame();
    writeSong(0, kShortSong);
    writeSong(3, kShortSong);
    playSong(game(), 0);
    switchMusic(game());
    EXPECT_EQ(game().music.musicOn, 0);
    EXPECT_EQ(game().music.songActive, 0);
    // Only the last three calls are compared, since the list still holds the start of song 0
    // before them.
    EXPECT_EQ(std::vector<std::string>(driver().calls.end() - 3, driver().calls.end()),
              (std::vector<std::string>{"stop", "reset", "delay 40"}));

    driver().calls.clear();
    playSong(game(), 3);
    EXPECT_TRUE(driver().calls.empty()) << "no driver call and no wait with the music off";
    // Song 3 is not noted while the music is off: the current song stays 0, and it is still 0 when
    // the second switch ends in a play.
    EXPECT_EQ(game().music.currentSong, 0);
    EXPECT_EQ(game().music.songLoadFailed, 0);

    switchMusic(game());
    EXPECT_EQ(game().music.musicOn, 1);
    EXPECT_EQ(game().music.currentSong, 0);
    EXPECT_EQ(driver().calls.back(), "play");
}

TEST_F(MusicCalls, PauseWaitsThePlainTimeWhetherOrNotASongPlays) {
    startGame();
    // The byte is set straight in the game's state. Whether it says playing or not, a pause is one
    // delay of the full length, with no driver call beside it.
    for (uint8_t status : {0, 1}) {
        game().music.musicStatus = status;
        driver().calls.clear();
        pauseMs(game(), 100);
        EXPECT_EQ(driver().calls, (std::vector<std::string>{"delay 100"}));
    }
}

TEST_F(MusicCalls, WithoutADriverTheSwitchDoesNothing) {
    writeSong(0, kShortSong);
    // The failing reset makes initMusic find no driver. After that the switch leaves musicOn at 0,
    // and playSong does not even make its 400 ms wait.
    driver().resetResult = 1;
    initMusic(game());
    game().music.musicOn = 0;
    driver().calls.clear();
    switchMusic(game());
    playSong(game(), 0);
    serviceMusic(game());
    EXPECT_EQ(game().music.musicOn, 0);
    EXPECT_TRUE(driver().calls.empty());
}

// Every song is told apart by its clock rate; the song started last is the
// one whose clock was set last.
TEST_F(MusicCalls, StartUpPlayAndTheEndOfTheGameEachStartTheirSong) {
    // The rates 100, 101 and so on give each song a divisor of its own: song 0 has 11,931 and song
    // 1 has 11,813.
    for (int song = 0; song < kSongCount; ++song) writeSong(song, cmfFile({0x00, 0xFF, 0x2F, 0x00}, 100 + song));
    // Walks the calls from the newest back and returns the song whose divisor the first matching
    // clock call carries, or -1 when no song's clock was set.
    const auto lastStarted = [&]() {
        for (auto call = driver().calls.rbegin(); call != driver().calls.rend(); ++call)
            for (int song = 0; song < kSongCount; ++song)
                if (*call == "clock " + std::to_string(clockRateDivisor(static_cast<uint16_t>(100 + song))))
                    return song;
        return -1;
    };
    GameState& state = game().state;
    fillLand(state, 1, 1, 99, 99);
    state.viewX = 47;
    state.viewY = 48;

    EXPECT_THROW(runProgram(game()), QuitRequested);  // the script ends in the title scene
    EXPECT_EQ(lastStarted(), 0) << "start-up";
    struct Case {
        GameOver gameOver;
        const char* what;
    };
    for (const Case& c : {Case{GameOver::kDefeat, "defeat"}, Case{GameOver::kVictory, "victory"}}) {
        // Song 1 has to be the last one started before the game ends; otherwise a 0 left from the
        // round before would pass for a new start.
        startPlay(game());
        EXPECT_EQ(lastStarted(), 1) << "the start of play";
        state.gameOver = c.gameOver;
        // The overworld may return or be left by the script's end; either way the check below
        // looks just at the song started last.
        try {
            runOverworld(game());
        } catch (const QuitRequested&) {
        }
        EXPECT_EQ(lastStarted(), 0) << c.what;
    }
}

// The headless backend's own driver plays into silence on the virtual clock.
class HeadlessMusic : public GameFixture {
protected:
    HeadlessMusic() {
        // Half a second: 48 ticks at 96 a second.
        writeDataFile("EIS0.CMF", kShortSong);
        // The true asks for a platform with a driver; with false, as in NoMusicMeansNoDriver,
        // initMusic finds none. initMusic runs after the rebuild so that it looks at the new
        // platform.
        rebuild(dataDir(), true);
        initMusic(game());
    }
};

TEST_F(HeadlessMusic, StatusByteLivesOverAShortSong) {
    MusicState& music = game().music;
    playSong(game(), 0);
    EXPECT_NE(music.musicStatus, 0);
    // 48 ticks of 12,428 counts last 499.96 ms, so the song still plays at 490 ms and is over at
    // 500. The platform's own delay does not service the music, so no restart gets in between.
    game().platform.delayMs(490);
    EXPECT_NE(music.musicStatus, 0);
    game().platform.delayMs(10);
    EXPECT_EQ(music.musicStatus, 0) << "the song ends after its 48 ticks";
    serviceMusic(game());
    EXPECT_NE(music.musicStatus, 0) << "and starts again";
    stopMusic(game());
    EXPECT_EQ(music.musicStatus, 0);
    game().platform.delayMs(1000);
    serviceMusic(game());
    EXPECT_EQ(music.musicStatus, 0) << "a stopped song is not repeated";
}

TEST_F(HeadlessMusic, EndedSongStartsAgainAtTheNextClickWait) {
    playSong(game(), 0);
    script("wait 2000\n" + clickAnywhere());
    const uint32_t start = platform().now();
    waitForClick(game());
    EXPECT_GE(platform().now() - start, 2000u);
    EXPECT_NE(game().music.musicStatus, 0) << "the song was restarted while the wait went on";
    // A song lasts 500 ms, so one that still plays 200 ms later was less than 300 ms old when the
    // wait ended.
    game().platform.delayMs(200);
    EXPECT_NE(game().music.musicStatus, 0);
}

// The title's and the intro's pauses keep the song going as the waits do.
TEST_F(HeadlessMusic, EndedSongStartsAgainWithinAPauseAClickMayCutShort) {
    playSong(game(), 0);
    // The script's wait outlasts the pause, so no click cuts it short and the result is false.
    // 1,700 ms falls between two ends of the half-second song, at about 1,500 and 2,000.
    script("wait 3000\n");
    EXPECT_FALSE(pauseUnlessClicked(game(), 1700));
    EXPECT_NE(game().music.musicStatus, 0) << "the song was restarted while the pause went on";
}

// So does the wait for a button held down (the cockpit's loading areas).
TEST_F(HeadlessMusic, EndedSongStartsAgainWhileWaitingForAButtonDown) {
    playSong(game(), 0);
    script("wait 1700\n" + clickAnywhere());
    waitForButtonDown(game(), AreaList{});
    EXPECT_NE(game().music.musicStatus, 0) << "the song was restarted while the wait went on";
}

TEST_F(HeadlessMusic, EndedSongStartsAgainAtTheNextOverworldPass) {
    GameState& state = game().state;
    fillLand(state, 1, 1, 99, 99);
    state.viewX = 47;
    state.viewY = 48;
    state.truceState = Truce::kHolds;  // the clock stands still: nothing but the passes
    playSong(game(), 0);
    // The half-second song ends three times within the wait; each time a
    // pass starts it again, so it still plays when the script ends.
    script("wait 1700\n");
    // The end of the script throws out of the overworld loop, which would otherwise go on.
    EXPECT_THROW(runOverworld(game()), QuitRequested);
    EXPECT_NE(game().music.musicStatus, 0);
    EXPECT_EQ(game().music.songActive, 1);
}

TEST_F(HeadlessMusic, MenuSwitchStopsAndRestartsTheSong) {
    playSong(game(), 0);
    switchMusic(game());
    EXPECT_EQ(game().music.musicStatus, 0);
    game().platform.delayMs(1000);
    EXPECT_EQ(game().music.musicStatus, 0);
    // Switching on starts the song by itself; no serviceMusic call is needed in between.
    switchMusic(game());
    EXPECT_NE(game().music.musicStatus, 0);
    EXPECT_EQ(game().music.songActive, 1);
}

TEST_F(HeadlessMusic, NoMusicMeansNoDriver) {
    rebuild(dataDir(), false);
    initMusic(game());
    EXPECT_EQ(game().music.fmDriverPresent, 0);
    playSong(game(), 0);
    EXPECT_EQ(game().music.musicStatus, 0);
}

}  // namespace
