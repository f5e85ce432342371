/*
 * Turns script text into a list of commands and plays them to a game that polls its mouse and
 * keyboard. Parsing works line by line and throws ScriptError at the first bad line, so no partial
 * list comes back. The player turns commands into a queue of phases and a queue of key bytes; each
 * read either stays in the front phase or moves on, starting commands until one of them queues a
 * phase. Position, buttons and the press count change only within read, apart from the count being
 * cleared when it is taken. Seed, music and setting lines do nothing during play and are fetched
 * from the list by separate lookups.
 */
#include "platform/Script.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/CommandLine.h"
#include "platform/Cp437.h"

namespace {

constexpr uint32_t kLongestHold = 1000000;        // reads
constexpr uint8_t kDeleteScanCode = 83;
constexpr uint8_t kF1ScanCode = 59;
constexpr uint8_t kUpScanCode = 72, kLeftScanCode = 75, kRightScanCode = 77, kDownScanCode = 80;

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Takes the words after a command name one at a time, so the calls must follow the order of the
// arguments. Every failure throws ScriptError with the line number given at construction.
class LineParser {
public:
    LineParser(int line, const std::string& rest) : line_(line), words_(rest) {}

    [[noreturn]] void fail(const std::string& message) const { throw ScriptError{line_, message}; }

    std::string word(const char* what) {
        std::string text;
        if (!(words_ >> text)) fail(std::string("missing ") + what);
        return text;
    }

    uint32_t number(const char* what, uint32_t highest) {
        const std::string text = word(what);
        // Ten digits are enough for 4294967295, the largest uint32_t, and keep std::stoull from
        // overflowing. The limit counts leading zeros too, and a sign is rejected as a non-digit.
        if (text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            fail(std::string("bad ") + what + " '" + text + "'");
        const unsigned long long value = std::stoull(text);
        if (value > highest) fail(std::string(what) + " " + text + " is above " + std::to_string(highest));
        return static_cast<uint32_t>(value);
    }

    void point(ScriptCommand& command) {
        command.x = static_cast<int>(number("x", kScreenWidth - 1));
        command.y = static_cast<int>(number("y", kScreenHeight - 1));
    }

    // Catches surplus words, so "click 10 20 30" is an error rather than a click that ignores the
    // 30.
    void end() {
        std::string extra;
        if (words_ >> extra) fail("unexpected '" + extra + "'");
    }

private:
    int line_;
    std::istringstream words_;
};

// Returns one byte for a plain key, or 0 followed by a scan code for an extended one. Names are
// compared in lower case, but a single character is converted from the original name, so "a" and
// "A" stay different keys.
std::vector<uint8_t> namedKey(LineParser& parser, const std::string& name) {
    const std::string key = lower(name);
    if (key == "enter") return {13};
    if (key == "esc") return {27};
    if (key == "backspace") return {8};
    if (key == "delete") return {0, kDeleteScanCode};
    if (key == "space") return {32};
    if (key == "f1") return {0, kF1ScanCode};
    if (key == "up") return {0, kUpScanCode};
    if (key == "down") return {0, kDownScanCode};
    if (key == "left") return {0, kLeftScanCode};
    if (key == "right") return {0, kRightScanCode};
    // A lone "#" falls through and is the character itself, while "#65" gives the byte 65.
    if (name.size() > 1 && name[0] == '#') {
        // The inner parser has no real line number, so its error is caught and thrown again
        // through the outer parser, which knows the line.
        LineParser number(0, name.substr(1));
        try {
            return {static_cast<uint8_t>(number.number("byte", 255))};
        } catch (const ScriptError& error) {
            parser.fail(error.message);
        }
    }
    const auto text = utf8ToCp437(name);
    // Control bytes below 32 are reached only by a name or by the #N form.
    if (!text || text->size() != 1 || static_cast<uint8_t>((*text)[0]) < 32)
        parser.fail("unknown key '" + name + "'");
    return {static_cast<uint8_t>((*text)[0])};
}

// The line must hold at least one character that is neither space nor tab, which parseScript
// ensures; name[0] below relies on it.
ScriptCommand parseLine(int line, const std::string& text) {
    const size_t start = text.find_first_not_of(" \t");
    // With no blank after the name the search gives npos, and the minimum turns that into the end
    // of the line.
    const size_t wordEnd = std::min(text.find_first_of(" \t", start), text.size());
    const std::string name = lower(text.substr(start, wordEnd - start));
    // Just one separator is dropped, so "type  hi" with two spaces types a space, then "hi".
    const std::string rest = wordEnd < text.size() ? text.substr(wordEnd + 1) : std::string();
    LineParser parser(line, rest);
    ScriptCommand command;
    command.line = line;
    // rclick and rhold press the right button alone, bclick and bhold both.
    const int buttons = name[0] == 'r' ? 2 : name[0] == 'b' ? 3 : 1;
    if (name == "click" || name == "rclick" || name == "bclick" || name == "move") {
        command.op = name == "click"    ? ScriptOp::Click
                     : name == "rclick" ? ScriptOp::RightClick
                     : name == "bclick" ? ScriptOp::BothClick
                                        : ScriptOp::Move;
        if (command.op != ScriptOp::Move) command.buttons = buttons;
        parser.point(command);
    } else if (name == "hold" || name == "rhold" || name == "bhold") {
        command.op = name == "hold" ? ScriptOp::Hold : name == "rhold" ? ScriptOp::RightHold : ScriptOp::BothHold;
        command.buttons = buttons;
        parser.point(command);
        command.amount = parser.number("count of reads", kLongestHold);
        if (command.amount == 0) parser.fail("a hold lasts at least one read");
    } else if (name == "key") {
        command.op = ScriptOp::Keys;
        command.keys = namedKey(parser, parser.word("key"));
    } else if (name == "type") {
        command.op = ScriptOp::Keys;
        const auto keys = utf8ToCp437(rest);
        if (rest.empty()) parser.fail("missing text");
        if (!keys) parser.fail("a character of the text has no cp437 form");
        command.keys.assign(keys->begin(), keys->end());
        // Returns before parser.end(), since the parser has consumed none of the text and would
        // report its words as unexpected. The shot branch does the same, which lets file names
        // contain spaces.
        return command;
    } else if (name == "wait") {
        command.op = ScriptOp::Wait;
        command.amount = parser.number("milliseconds", kLongestScriptWaitMs);
    } else if (name == "shot") {
        command.op = ScriptOp::Shot;
        const size_t first = rest.find_first_not_of(" \t");
        if (first == std::string::npos) parser.fail("missing file name");
        command.file = rest.substr(first, rest.find_last_not_of(" \t") + 1 - first);
        return command;
    } else if (name == "quit") {
        command.op = ScriptOp::Quit;
    } else if (name == "close") {
        command.op = ScriptOp::Close;
    } else if (name == "seed") {
        command.op = ScriptOp::Seed;
        command.amount = parser.number("seed", UINT32_MAX);
    } else if (name == "music") {
        command.op = ScriptOp::Music;
        const std::string value = lower(parser.word("on or off"));
        if (value != "on" && value != "off") parser.fail("music wants on or off, not '" + value + "'");
        command.amount = value == "on" ? 1 : 0;
    } else if (name == "setting") {
        command.op = ScriptOp::Setting;
        command.file = lower(parser.word("key"));
        const std::string value = lower(parser.word("yes or no"));
        if (value != "yes" && value != "no") parser.fail("setting wants yes or no, not '" + value + "'");
        command.amount = value == "yes" ? 1 : 0;
        // A scratch object: setting the key on it only shows whether the name is known, so a
        // misspelt key fails at parse time.
        Comforts known;
        if (!setComfort(known, command.file, true)) parser.fail("unknown setting '" + command.file + "'");
    } else {
        parser.fail("unknown command '" + name + "'");
    }
    parser.end();
    return command;
}

}  // namespace

std::vector<ScriptCommand> parseScript(const std::string& text) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string line;
    // Skipped lines are counted as well, so an error names the line as an editor shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline leaves the carriage return of a CRLF file, which would otherwise end up in typed
        // text and file names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        commands.push_back(parseLine(number, line));
    }
    return commands;
}

// The first seed line counts; later ones are ignored.
std::optional<uint32_t> scriptSeed(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands)
        if (command.op == ScriptOp::Seed) return command.amount;
    return std::nullopt;
}

std::optional<bool> scriptMusic(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands)
        if (command.op == ScriptOp::Music) return command.amount != 0;
    return std::nullopt;
}

// Repeated keys are kept in script order, leaving it to the caller which one wins.
std::vector<std::pair<std::string, bool>> scriptSettings(const std::vector<ScriptCommand>& commands) {
    std::vector<std::pair<std::string, bool>> settings;
    for (const ScriptCommand& command : commands)
        if (command.op == ScriptOp::Setting) settings.emplace_back(command.file, command.amount != 0);
    return settings;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, ShotWriter writeShot)
    : commands_(std::move(commands)), writeShot_(std::move(writeShot)) {}

// A phase needs both its reads and its time, so even "wait 0" lasts one read.
bool ScriptPlayer::phaseOver(uint32_t nowMs) const {
    if (phases_.empty()) return true;
    const Phase& phase = phases_.front();
    if (readsInPhase_ < phase.reads) return false;
    // The signed difference stays right when the 32-bit clock wraps: with until at 4294967290 and
    // nowMs at 4, it is 10, so the wait is over. This holds because waits are far shorter than
    // 2^31 ms.
    return !phase.timed || static_cast<int32_t>(nowMs - phase.until) >= 0;
}

// Clicks, holds, waits and the end queue phases. The other commands take effect at once and leave
// the queue empty, so beginNextPhase goes straight on to the next command within the same read.
void ScriptPlayer::startCommand(const ScriptCommand& command) {
    switch (command.op) {
        case ScriptOp::Click:
        case ScriptOp::RightClick:
        case ScriptOp::BothClick:
        case ScriptOp::Hold:
        case ScriptOp::RightHold:
        case ScriptOp::BothHold: {
            const bool held = command.op == ScriptOp::Hold || command.op == ScriptOp::RightHold ||
                              command.op == ScriptOp::BothHold;
            // Up at the place first: a game that reads the position just
            // before the buttons sees the press there.
            x_ = command.x;
            y_ = command.y;
            phases_.push_back(Phase{});
            // Bit 0 is the left button, so buttons 1 and 3 count as a left press and 2 does not.
            phases_.push_back(Phase{command.buttons, held ? command.amount : 1, (command.buttons & 1) != 0});
            phases_.push_back(Phase{});
            break;
        }
        case ScriptOp::Move:
            x_ = command.x;
            y_ = command.y;
            break;
        case ScriptOp::Keys:
            keys_.insert(keys_.end(), command.keys.begin(), command.keys.end());
            break;
        case ScriptOp::Wait: {
            Phase wait;
            wait.timed = true;
            wait.waitMs = command.amount;
            phases_.push_back(wait);
            break;
        }
        case ScriptOp::Shot:
            if (writeShot_) writeShot_(command.file);
            break;
        case ScriptOp::Quit:
            endAfterOneRead();
            break;
        case ScriptOp::Close:
            // With a closer no phase is queued, and the lines after "close" go on in the same
            // read.
            if (closer_) {
                closer_();
            } else {
                endAfterOneRead();
            }
            break;
        case ScriptOp::Seed:
        case ScriptOp::Music:
        case ScriptOp::Setting:
            break;  // read before the game starts
    }
}

// One last read lets the game take the keys and moves of the last lines.
void ScriptPlayer::endAfterOneRead() {
    // The flag is looked at only once the queue is empty, so the phase added here is still read
    // before QuitRequested is thrown. Commands after this one never start.
    ended_ = true;
    phases_.push_back(Phase{});
}

void ScriptPlayer::beginNextPhase(uint32_t nowMs) {
    if (!phases_.empty()) phases_.pop_front();
    while (phases_.empty()) {
        if (ended_) throw QuitRequested{};
        // More lines are asked for only when the last command has begun and its phases are over,
        // so the new ones begin in this very read. An answer without commands, even one of
        // comments alone, drops the refill for good.
        if (next_ == commands_.size() && refill_) {
            std::vector<ScriptCommand> more = parseScript(refill_());
            if (more.empty()) refill_ = nullptr;
            commands_.insert(commands_.end(), more.begin(), more.end());
        }
        if (next_ < commands_.size()) {
            startCommand(commands_[next_++]);
        } else {
            endAfterOneRead();
        }
    }
    Phase& phase = phases_.front();
    buttons_ = phase.buttons;
    // The deadline is set when the phase comes into force, not when it was queued, so a wait runs
    // from the read that begins it.
    phase.until = nowMs + phase.waitMs;
    if (phase.leftPress) {
        ++presses_;
        pressX_ = x_;
        pressY_ = y_;
    }
    readsInPhase_ = 0;
}

// The read that begins a phase counts as its first. For "click 10 20" begun at read 5, the buttons
// are up at 5, down at 6 and up at 7, and the next command starts at 8.
void ScriptPlayer::read(uint32_t nowMs) {
    if (phaseOver(nowMs)) beginNextPhase(nowMs);
    ++readsInPhase_;
}

// Driver units are twice as fine across as screen pixels and equal down: pixel (100, 50) reads as
// (200, 50).
MouseReading ScriptPlayer::mouse() const { return MouseReading{x_ * 2, y_, buttons_}; }

LeftPressReading ScriptPlayer::takeLeftPresses() {
    LeftPressReading reading{buttons_, presses_, pressX_ * 2, pressY_};
    // Only the count is cleared; the position of the last press stays for later calls.
    presses_ = 0;
    return reading;
}

bool ScriptPlayer::usedUp() const {
    if (next_ < commands_.size() || !keys_.empty()) return false;
    // Starts at 1 because the front phase is already in force and its press has been shown. Right
    // after a click begins, the down phase is still at index 1, so the answer is false.
    for (size_t k = 1; k < phases_.size(); ++k)
        if (phases_[k].buttons != 0) return false;
    return true;
}

// Returns an int so that -1 differs from every byte, including the 0 that opens an extended key;
// such a key takes two calls.
int ScriptPlayer::takeKey() {
    if (keys_.empty()) return -1;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
}
