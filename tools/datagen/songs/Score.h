// A song score (data/songs/*.txt), read into notes on the driver's tick grid.
//
//   title NAME...           tempo Q        quarter notes a minute
//   meter N/D               ticks T        driver clock ticks a second (96)
//   rhythm on|off           OPL rhythm mode: channels 11..15 are drums
//   voice NAME CHANNEL INSTRUMENT
//   section NAME            then lines "VOICE: notes..." up to the next section;
//                           a line starting with '|' goes on with the voice above
//   form NAME NAME+5 ...    the sections in play order, each optionally
//                           transposed by half tones (drums stay)
//
// Notes: a pitch like c4, f#3, bb2 (c4 is middle C) or several joined by '+'
// for a chord, then a length w h q e s, optionally dotted ('.') or a triplet
// ('t'); "r" is a rest; a trailing '~' ties the note into the next one of the
// same pitch; '|' checks that a bar ends there. Every voice of a section must
// fill the same length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScoreNote {
    uint32_t start;  // ticks from the start of the song
    uint32_t end;
    int channel;
    int key;  // MIDI key, 60 = middle C
};

struct ScoreVoice {
    std::string name;
    int channel;
    std::string instrument;
};

struct Score {
    std::string title;
    int tempo = 120;
    int ticksPerSecond = 96;
    int ticksPerQuarter = 48;
    bool rhythm = false;
    std::vector<ScoreVoice> voices;
    std::vector<ScoreNote> notes;  // ordered by start
    uint32_t lengthTicks = 0;      // the whole form; the song ends here
};

// Throws std::runtime_error naming the line of a fault.
Score parseScore(const std::string& text);
