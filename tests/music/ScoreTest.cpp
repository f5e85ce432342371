// The song scores and instruments, read into notes and written as CMF.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "datagen/songs/CmfWriter.h"
#include "datagen/songs/Instruments.h"
#include "datagen/songs/Score.h"

namespace {

// 96 ticks a second at 120 quarters a minute: 48 ticks a quarter.
const std::string kHead = "tempo 120\nmeter 4/4\nvoice a 0 sine\nvoice b 1 sine\n";

using Note = std::tuple<uint32_t, uint32_t, int, int>;  // start, end, channel, key

// Sorting by start, then end, channel and key makes the expected lists independent of the order in
// which the parser stores its notes. Tests that use this must list their notes in that same order,
// for example the short drum note {0, 24, 11, 36} before {0, 96, 0, 60}.
std::vector<Note> notesOf(const Score& score) {
    std::vector<Note> notes;
    for (const ScoreNote& n : score.notes) notes.emplace_back(n.start, n.end, n.channel, n.key);
    std::sort(notes.begin(), notes.end());
    return notes;
}

// An empty result means the text parsed without a fault. A search for a non-empty message in it
// finds nothing, so a fault that goes unnoticed fails the test. Exceptions that are not runtime
// errors are not caught here and fail the test by themselves.
std::string errorOf(const std::string& text) {
    try {
        parseScore(text);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// Every length derives from the quarter of 48 ticks. A dot adds half, so q. is 48 + 24 = 72, and
// the t of a triplet takes two thirds, so et is 24 * 2 / 3 = 16.
TEST(Score, LengthsAreTicksOfTheTempo) {
    struct Case {
        const char* length;
        uint32_t ticks;
    };
    for (const Case& c : {Case{"w", 192}, Case{"h", 96}, Case{"q", 48}, Case{"e", 24}, Case{"s", 12},
                          Case{"q.", 72}, Case{"h.", 144}, Case{"et", 16}, Case{"qt", 32}, Case{"st", 8}}) {
        // The section holds one note, so the note's end and the length of the whole score must be
        // the same number. There are no bar lines here, so lengths shorter than the 4/4 measure
        // are accepted.
        const Score score = parseScore(kHead + "section x\na: c4" + c.length + "\nform x\n");
        EXPECT_EQ(notesOf(score), (std::vector<Note>{{0, c.ticks, 0, 60}})) << c.length;
        EXPECT_EQ(score.lengthTicks, c.ticks) << c.length;
    }
}

TEST(Score, PitchesChordsTiesRestsAndContinuedLines) {
    // A 4/4 bar is 192 ticks. Voice a's second bar ties a half to a quarter, 96 + 48 = 144, so
    // both chord notes run from 192 to 336 as single notes. The rests produce no notes but still
    // move the time on, which is why nothing starts at 144. The indented line without a voice name
    // carries on voice b, whose c5 therefore starts at 192.
    const Score score = parseScore(kHead +
                                   "section x   # a comment\n"
                                   "a: | c4q f#3q bb2q rq | a4+c#5h~ a4+c#5q b4q |\n"
                                   "b: | rw\n"
                                   "   | c5w |\n"
                                   "form x\n");
    EXPECT_EQ(notesOf(score), (std::vector<Note>{{0, 48, 0, 60},
                                                 {48, 96, 0, 54},
                                                 {96, 144, 0, 46},
                                                 {192, 336, 0, 69},
                                                 {192, 336, 0, 73},
                                                 {192, 384, 1, 72},
                                                 {336, 384, 0, 71}}));
    EXPECT_EQ(score.lengthTicks, 384u);
}

TEST(Score, FormRepeatsAndTransposesSectionsButNotDrums) {
    // In 2/4 each section lasts two quarters, 96 ticks, so the four entries of the form start at
    // 0, 96, 192 and 288. The number after a section's name shifts it in semitones for that entry
    // alone: c4 is 60, then 62 for x+2 and 48 for x-12. The kick on channel 11 keeps key 36 each
    // time.
    const Score score = parseScore(
        "tempo 120\nmeter 2/4\nrhythm on\nvoice a 0 sine\nvoice kick 11 kick\n"
        "section x\na: c4h\nkick: c2e re re re\n"
        "section y\na: e4h\n"
        "form x y x+2 x-12\n");
    EXPECT_EQ(notesOf(score), (std::vector<Note>{{0, 24, 11, 36},
                                                 {0, 96, 0, 60},
                                                 {96, 192, 0, 64},
                                                 {192, 216, 11, 36},
                                                 {192, 288, 0, 62},
                                                 {288, 312, 11, 36},
                                                 {288, 384, 0, 48}}));
    EXPECT_TRUE(score.rhythm);
}

TEST(Score, FaultsNameTheirLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {kHead + "section x\na: | c4q c4q c4q |\nform x\n", "line 6"},
        {kHead + "section x\na: c4w\nb: c4h\nform x\n", "voice 'b' has 96 ticks"},
        {kHead + "section x\nz: c4q\nform x\n", "line 6: unknown voice"},
        {kHead + "a: c4q\n", "line 5: notes outside a section"},
        {kHead + "section x\na: c4+d4+e4+f4+g4+a4+b4+c5+d5+e5q\nform x\n", "more than 9 notes"},
        {kHead + "section x\na: c9q\nform x\n", "line 6: pitch out of range"},
        {kHead + "section x\na: c4x\nform x\n", "line 6: missing length"},
        {kHead + "section x\na: c4q~ d4q\nform x\n", "line 6: tie into a different pitch"},
        {kHead + "section x\na: c4q~\nform x\n", "tie at the end of a section"},
        {kHead + "section x\na: c4q\nform y\n", "line 7: unknown section"},
        {kHead + "section x\na: c4q\n", "no form"},
        {"tempo 100\nvoice a 0 sine\nsection x\na: c4q\nform x\n", "whole ticks"},
        {"tempo 90\nvoice a 0 sine\nsection x\na: c4et\nform x\n", "not a whole number of ticks"},
        {kHead + "section x\na: c4q\nform x+30\n", "line 7: expected a number"},
        {kHead + "section x\na: c4q\nform x+12\nsection x\n", "defined twice"},
    };
    for (const Case& c : cases) {
        const std::string message = errorOf(c.text);
        // The song text is printed along with the error because several cases share one loop and
        // would otherwise be hard to tell apart.
        EXPECT_NE(message.find(c.message), std::string::npos) << "got '" << message << "' for\n" << c.text;
    }
}

TEST(Instruments, FieldsBecomeTheRecordsBytes) {
    const InstrumentBank bank = parseInstruments(
        "# the operator fields in register order\n"
        "x fb=3 conn=add | mult=2 tl=10 ar=15 dr=4 sl=5 rr=6 ws=1 eg=1 vib=1 am=1 ksr=1 ksl=2 | mult=1 ws=3\n"
        "y fb=0 conn=fm | | tl=63\n");
    // The bytes alternate between the first and the second operator. For the first, am, vib, eg
    // and ksr fill the high four bits above mult=2, giving 0xF2; ksl=2 and tl=10 give 2 * 64 + 10
    // = 0x8A; ar and dr give 0xF4, sl and rr 0x56. Byte 10 belongs to both operators: fb=3 shifted
    // left by one plus 1 for conn=add is 7.
    const Instrument x = {0xF2, 0x01, 0x8A, 0x00, 0xF4, 0x00, 0x56, 0x00, 0x01, 0x03, 0x07, 0, 0, 0, 0, 0};
    // Fields left out are zero, even for an operator with nothing between its bars. The tl=63
    // belongs to the second operator and so lands in byte 3, not byte 2.
    const Instrument y = {0x00, 0x00, 0x00, 0x3F, 0, 0, 0, 0, 0, 0, 0x00, 0, 0, 0, 0, 0};
    EXPECT_EQ(bank.at("x"), x);
    EXPECT_EQ(bank.at("y"), y);

    // In order: a mult that does not fit four bits, an unknown field, an fb that does not fit
    // three bits, a missing second operator, and one name defined twice.
    for (const char* bad : {"x | mult=16 | \n", "x | tone=1 | \n", "x fb=8 | | \n", "x | mult=1\n",
                            "x | | \nx | | \n"}) {
        EXPECT_THROW(parseInstruments(bad), std::runtime_error) << bad;
    }
}

TEST(CmfWriter, WritesTheHeaderAndAMusicBlockEveryPlayerReadsAlike) {
    InstrumentBank bank;
    // Eleven different values make a swapped or shifted byte show up when the record is compared
    // with the file.
    bank["sine"] = Instrument{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0, 0};
    const Score score = parseScore("title T\ntempo 120\nvoice a 2 sine\nsection x\na: c4q rq\nform x\n");
    const std::vector<uint8_t> file = writeCmf(score, bank);

    ASSERT_GE(file.size(), 0x2Cu);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "CTMF");
    // CMF header words are stored with the low byte first.
    auto word = [&](size_t at) { return file[at] | (file[at + 1] << 8); };
    EXPECT_EQ(word(4), 0x0101);
    EXPECT_EQ(word(6), 0x2A);  // after the title "T" and its NUL
    // The music follows the single 16-byte instrument, 0x2A + 0x10 = 0x3A. The instrument offset
    // in turn follows the title at 0x28, which takes two bytes with its NUL.
    EXPECT_EQ(word(8), 0x3A);
    EXPECT_EQ(word(10), 48);
    EXPECT_EQ(word(12), 96);
    EXPECT_EQ(word(14), 0x28);
    // The table at 0x14 has one byte per channel. Voice a plays on channel 2, so entry 2 is set
    // and entry 0 stays clear.
    EXPECT_EQ(file[0x14 + 2], 1);
    EXPECT_EQ(file[0x14 + 0], 0);
    EXPECT_EQ(word(0x24), 1);
    EXPECT_EQ(word(0x26), 120);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 0x2A, file.begin() + 0x3A),
              std::vector<uint8_t>(bank["sine"].begin(), bank["sine"].end()));
    // Rhythm mode off and the program at tick 0, the note, its note-off as a
    // note-on of velocity 0 under running status, the end after the rest.
    const std::vector<uint8_t> music = {0x00, 0xB0, 0x67, 0x00, 0x00, 0xC2, 0x00, 0x00, 0x92, 60,   127,
                                        0x30, 60,   0x00, 0x30, 0xFF, 0x2F, 0x00};
    // Comparing up to the end of the file also shows that nothing follows the end event. Both 0x30
    // bytes are delays of 48 ticks, one for the note and one for the rest, so the trailing rest
    // counts towards the song's length.
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 0x3A, file.end()), music);
}

TEST(CmfWriter, RefusesWhatTheGameCouldNotPlay) {
    InstrumentBank bank;
    bank["sine"] = Instrument{};
    // The score itself parses; the fault is only found on writing, because the bank has no organ.
    EXPECT_THROW(writeCmf(parseScore("voice a 0 organ\nsection x\na: c4q\nform x\n"), bank), std::runtime_error);
    EXPECT_THROW(writeCmf(parseScore("voice a 0 sine\nvoice b 0 organ\nsection x\na: c4q\nform x\n"),
                          InstrumentBank{{"sine", Instrument{}}, {"organ", Instrument{}}}),
                 std::runtime_error)
        << "two instruments on one channel";
    std::string longSong = "voice a 0 sine\nsection x\na:";
    // Each note needs at least a delay, a key and a velocity for its start and the same for its
    // end. That is 6 bytes even under running status, so 4000 notes take at least 24,000 bytes.
    for (int i = 0; i < 4000; ++i) longSong += i % 2 ? " c4s" : " d4s";
    longSong += "\nform x\n";
    EXPECT_THROW(writeCmf(parseScore(longSong), bank), std::runtime_error) << "over 20,000 bytes";
}

}  // namespace
