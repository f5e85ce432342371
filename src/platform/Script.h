// Script input: mouse and keyboard from a text file instead of the user.
// Shared by both backends. One command per line:
//
//   click X Y | rclick X Y | bclick X Y   a click at screen pixel (X, Y)
//   hold X Y N | rhold X Y N | bhold X Y N
//                                         as a click, the buttons down for N reads
//   move X Y                              the mouse goes to (X, Y)
//   key K                                 a character, Enter, Esc, Backspace,
//                                         Delete, Space, F1, Up, Down, Left,
//                                         Right or #N for the byte N
//   type TEXT                             each character of TEXT as a key
//   wait MS                               MS milliseconds pass, buttons up
//   shot FILE                             the screen as a PNG
//   quit                                  the end (closing the window while the
//                                         game does not ask first)
//   close                                 the window's close button: the game
//                                         asks first during play
//   seed N                                the random seed of a recorded game
//                                         (--seed wins over it)
//   music on | music off                  whether a recorded game had its music
//                                         (--music and --no-music win over it)
//   setting KEY yes | setting KEY no      a help of the settings file a recorded
//                                         game was played with (its switch on
//                                         the command line wins over it)
//
// Blank lines and lines starting with '#' are skipped; command and key names
// are case-insensitive. Texts may be UTF-8 or cp437.
//
// Every read of the input moves the script on; the read after "quit" or the
// end of the script ends the program. A click has three phases,
// buttons up, buttons down, buttons up, each lasting until the game has read
// once; the left-press count goes up as the down phase begins. A position
// read alone is not a read. Looking at an empty keyboard buffer counts too:
// when the game looks only at the keyboard, clicks go by unseen, just as
// they would for a user.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

// The longest wait a line may ask for: an hour.
constexpr uint32_t kLongestScriptWaitMs = 3600 * 1000;

struct ScriptError {
    int line;  // counted from 1
    std::string message;
};

enum class ScriptOp { Click, RightClick, BothClick, Hold, RightHold, BothHold, Move, Keys, Wait, Shot, Quit, Close, Seed, Music, Setting };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    int x = 0;       // screen pixels
    int y = 0;
    int buttons = 0;      // click, hold: 1 left, 2 right, 3 both
    uint32_t amount = 0;  // hold: reads; wait: milliseconds; music: 1 on, 0 off
    std::vector<uint8_t> keys;  // key, type: bytes in cp437 (Delete is 0, 83)
    std::string file;           // shot
};

// Throws ScriptError on the first bad line.
std::vector<ScriptCommand> parseScript(const std::string& text);

// The seed a recorded script names ("seed N"), if any.
std::optional<uint32_t> scriptSeed(const std::vector<ScriptCommand>& commands);
// Whether a recorded script says its game had music ("music on"), if it says.
std::optional<bool> scriptMusic(const std::vector<ScriptCommand>& commands);
// The helps a recorded script names, in order: key and yes (true) or no.
std::vector<std::pair<std::string, bool>> scriptSettings(const std::vector<ScriptCommand>& commands);

// Plays the commands to a game that polls. The backend calls read at every
// read of the buttons or the keyboard with its current time.
class ScriptPlayer {
public:
    using ShotWriter = std::function<void(const std::string& file)>;
    using Closer = std::function<void()>;
    // Asked for more lines when the script has run dry; an empty answer ends it.
    using Refill = std::function<std::string()>;

    ScriptPlayer(std::vector<ScriptCommand> commands, ShotWriter writeShot);

    // One read: moves the script on (throws QuitRequested after "quit" and
    // the end of the script).
    void read(uint32_t nowMs);

    MouseReading mouse() const;   // driver units
    // The left presses since the previous call, with the last press position.
    LeftPressReading takeLeftPresses();
    bool keyWaiting() const { return !keys_.empty(); }
    int takeKey();  // -1 when none waits
    void discardKeys() { keys_.clear(); }

    // Every line has begun, every press has been seen and every key taken:
    // what is left is at most buttons up and time passing.
    bool usedUp() const;

    // A player that decides as it goes: its lines begin just where lines of
    // the same text written out at once would have begun.
    void setRefill(Refill refill) { refill_ = std::move(refill); }
    // What a "close" line does (without one it quits as "quit" does).
    void setCloser(Closer closer) { closer_ = std::move(closer); }

private:
    struct Phase {
        int buttons = 0;
        uint32_t reads = 1;     // reads the phase lasts at least
        bool leftPress = false;
        bool timed = false;     // a wait: lasts until `until` has come
        uint32_t waitMs = 0;
        uint32_t until = 0;
    };

    bool phaseOver(uint32_t nowMs) const;
    void beginNextPhase(uint32_t nowMs);
    void startCommand(const ScriptCommand& command);
    void endAfterOneRead();

    std::vector<ScriptCommand> commands_;
    ShotWriter writeShot_;
    Refill refill_;
    Closer closer_;
    size_t next_ = 0;
    bool ended_ = false;
    std::deque<Phase> phases_;  // front: the phase in force
    uint32_t readsInPhase_ = 0;
    int x_ = kScreenWidth / 2;
    int y_ = kScreenHeight / 2;
    int buttons_ = 0;
    int presses_ = 0;
    int pressX_ = 0;
    int pressY_ = 0;
    std::deque<uint8_t> keys_;
};
