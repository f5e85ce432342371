/*
 * Reads a score in two passes. The first sorts the source lines into settings, voices, sections
 * and the form, keeping the notes as unread tokens. The second walks the form and has each
 * section's tokens turned into notes at the current end of the song, so a section named twice is
 * read twice, each time with its own offset and transposition. Because notes are read last, the
 * tempo, meter and form lines may stand anywhere in the text. At the end the notes are sorted by
 * start and checked against the number of voices the chip has.
 */
#include "datagen/songs/Score.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "datagen/songs/TextLines.h"

namespace {

constexpr int kFirstDrumChannel = 11;
constexpr int kHighestKey = 107;  // higher keys overflow the chip's block number

struct VoiceLine {
    int line;
    std::vector<std::string> tokens;
};

struct Section {
    int line = 0;
    // Ordered by voice name, so the voices are placed in that order and not in the order they were
    // declared.
    std::map<std::string, std::vector<VoiceLine>> voices;
};

struct Fraction {
    int num;
    int den;
};

// Reads a letter, an optional accidental and one octave digit, and leaves at behind them for the
// caller to go on. c4 gives 0 + 12 * 5 = 60; the highest pitch accepted is b7, 11 + 12 * 8 = 107.
int parsePitch(int line, const std::string& text, size_t& at) {
    static const int kPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};  // a..g
    if (at >= text.size() || text[at] < 'a' || text[at] > 'g') sourceError(line, "bad pitch in '" + text + "'");
    int key = kPitchClass[text[at++] - 'a'];
    // An accidental counts only with a digit behind it. In bb2 the first b is the pitch and the
    // second the flat: 11 - 1 + 36 = 46.
    if (at + 1 < text.size() && (text[at] == '#' || text[at] == 'b') && std::isdigit(static_cast<unsigned char>(text[at + 1])))
        key += text[at++] == '#' ? 1 : -1;
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
        sourceError(line, "pitch without octave in '" + text + "'");
    key += 12 * (text[at++] - '0' + 1);
    if (key < 0 || key > kHighestKey) sourceError(line, "pitch out of range in '" + text + "'");
    return key;
}

// The length is kept as a fraction of a quarter note until the end, so that no rounding creeps in.
// With 48 ticks a quarter, e. is 1/2 * 3/2 = 3/4 or 36 ticks, and et is 1/2 * 2/3 = 2/6 or 16
// ticks.
uint32_t parseLength(int line, const std::string& text, size_t& at, int ticksPerQuarter) {
    Fraction f{0, 1};
    switch (at < text.size() ? text[at] : '\0') {
    case 'w': f = {4, 1}; break;
    case 'h': f = {2, 1}; break;
    case 'q': f = {1, 1}; break;
    case 'e': f = {1, 2}; break;
    case 's': f = {1, 4}; break;
    default: sourceError(line, "missing length in '" + text + "'");
    }
    ++at;
    for (; at < text.size() && (text[at] == '.' || text[at] == 't'); ++at) {
        if (text[at] == '.') f = {f.num * 3, f.den * 2};
        else f = {f.num * 2, f.den * 3};
    }
    // The fraction need not be reduced for this test: 48 * 2 divides by 6 just as 48 * 1 does by
    // 3.
    if ((ticksPerQuarter * f.num) % f.den != 0)
        sourceError(line, "length of '" + text + "' is not a whole number of ticks");
    return static_cast<uint32_t>(ticksPerQuarter * f.num / f.den);
}

// One voice of one section: its notes from offset on, returns the length.
uint32_t placeVoice(const std::vector<VoiceLine>& lines, int channel, uint32_t offset, int transpose, int barTicks,
                    int ticksPerQuarter, std::vector<ScoreNote>& notes) {
    uint32_t at = 0;
    // Indexes and not pointers, since notes may reallocate as it grows.
    std::vector<size_t> tied;  // notes the previous token tied over
    int lastLine = 0;
    for (const VoiceLine& voiceLine : lines) {
        lastLine = voiceLine.line;
        for (const std::string& token : voiceLine.tokens) {
            if (token == "|") {
                // at counts from the start of the section, so each section begins a new bar. The
                // continue leaves tied as it is, which lets a tie cross the bar line.
                if (at % barTicks != 0)
                    sourceError(voiceLine.line, "bar line at tick " + std::to_string(at) + " is not at a bar's end");
                continue;
            }
            size_t pos = 0;
            std::vector<int> keys;
            if (token[0] == 'r') {
                pos = 1;
            } else {
                keys.push_back(parsePitch(voiceLine.line, token, pos) + transpose);
                while (pos < token.size() && token[pos] == '+') keys.push_back(parsePitch(voiceLine.line, token, ++pos) + transpose);
            }
            const uint32_t length = parseLength(voiceLine.line, token, pos, ticksPerQuarter);
            const bool tie = pos < token.size() && token[pos] == '~';
            if (pos + (tie ? 1 : 0) != token.size()) sourceError(voiceLine.line, "cannot read '" + token + "'");
            std::vector<size_t> nowTied;
            // A tied token adds no notes but lengthens the ones before it: c4q~ c4e at 48 ticks a
            // quarter is one note of 72 ticks. The keys must match in number and order, so a rest
            // or a chord written in another order is refused.
            if (!tied.empty()) {
                std::vector<int> tiedKeys;
                for (size_t n : tied) tiedKeys.push_back(notes[n].key);
                if (tiedKeys != keys) sourceError(voiceLine.line, "tie into a different pitch at '" + token + "'");
                for (size_t n : tied) notes[n].end += length;
                nowTied = tied;
            } else {
                for (int key : keys) {
                    // parsePitch checked the written key; the transposition can still push it out
                    // of range, as b7 with +1 gives 108.
                    if (key < 0 || key > kHighestKey) sourceError(voiceLine.line, "transposed out of range: " + token);
                    notes.push_back({offset + at, offset + at + length, channel, key});
                    nowTied.push_back(notes.size() - 1);
                }
            }
            // Without a '~' the list is emptied, so that the next token starts notes of its own.
            tied = tie ? nowTied : std::vector<size_t>{};
            at += length;
        }
    }
    if (!tied.empty()) sourceError(lastLine, "tie at the end of a section");
    return at;
}

// Counts the notes sounding together by walking all starts and ends in time order. Rhythm mode
// leaves 6 voices for melody instead of 9, and the drum channels are not counted then.
void checkPolyphony(const Score& score) {
    const int voices = score.rhythm ? 6 : 9;
    std::vector<std::pair<uint32_t, int>> changes;  // offs sort before ons
    for (const ScoreNote& note : score.notes) {
        if (score.rhythm && note.channel >= kFirstDrumChannel) continue;
        changes.push_back({note.start, 1});
        changes.push_back({note.end, -1});
    }
    // At the same tick -1 sorts before 1, so a note that ends where another starts gives up its
    // voice first.
    std::sort(changes.begin(), changes.end());
    int sounding = 0;
    for (const auto& change : changes) {
        sounding += change.second;
        if (sounding > voices)
            throw std::runtime_error("more than " + std::to_string(voices) + " notes at tick " +
                                     std::to_string(change.first));
    }
}

}  // namespace

Score parseScore(const std::string& text) {
    Score score;
    std::map<std::string, Section> sections;
    std::vector<std::pair<int, std::string>> form;
    // Both pointers lead into maps, whose elements stay where they are when others are added.
    Section* current = nullptr;
    std::vector<VoiceLine>* lastVoice = nullptr;  // a line starting with '|' goes on with it
    int barSixteenths = 16;
    for (const SourceLine& line : splitSourceLines(text)) {
        const std::vector<std::string>& w = line.words;
        const std::string& head = w[0];
        if (head == "|" && lastVoice) {
            // The leading '|' is stored with the rest, so placeVoice checks the bar there as well.
            lastVoice->push_back({line.number, w});
            continue;
        }
        lastVoice = nullptr;
        if (head.back() == ':') {
            if (!current) sourceError(line.number, "notes outside a section");
            const std::string voice = head.substr(0, head.size() - 1);
            // A voice must be declared above the first line that uses it. The second pass relies
            // on this check when it looks the voice up.
            const bool known = std::any_of(score.voices.begin(), score.voices.end(),
                                           [&](const ScoreVoice& v) { return v.name == voice; });
            if (!known) sourceError(line.number, "unknown voice '" + voice + "'");
            lastVoice = &current->voices[voice];
            lastVoice->push_back({line.number, {w.begin() + 1, w.end()}});
        } else if (head == "title") {
            for (size_t i = 1; i < w.size(); ++i) score.title += (i > 1 ? " " : "") + w[i];
        } else if (head == "tempo" && w.size() == 2) {
            score.tempo = parseNumber(line.number, w[1], 20, 400);
        } else if (head == "ticks" && w.size() == 2) {
            score.ticksPerSecond = parseNumber(line.number, w[1], 19, 1000);
        } else if (head == "meter" && w.size() == 2) {
            const size_t slash = w[1].find('/');
            if (slash == std::string::npos) sourceError(line.number, "meter is N/D");
            const int beats = parseNumber(line.number, w[1].substr(0, slash), 1, 16);
            const int unit = parseNumber(line.number, w[1].substr(slash + 1), 1, 16);
            if (16 % unit != 0) sourceError(line.number, "meter unit must divide 16");
            // The bar is counted in sixteenths so that each allowed unit comes out whole: 6/8
            // gives 6 * 16 / 8 = 12.
            barSixteenths = beats * 16 / unit;
        } else if (head == "rhythm" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
            score.rhythm = w[1] == "on";
        } else if (head == "voice" && w.size() == 4) {
            score.voices.push_back({w[1], parseNumber(line.number, w[2], 0, 15), w[3]});
        } else if (head == "section" && w.size() == 2) {
            if (sections.count(w[1])) sourceError(line.number, "section '" + w[1] + "' defined twice");
            current = &sections[w[1]];
            current->line = line.number;
        } else if (head == "form" && w.size() >= 2) {
            for (size_t i = 1; i < w.size(); ++i) form.push_back({line.number, w[i]});
        } else {
            sourceError(line.number, "cannot read '" + head + "' here");
        }
    }
    if (form.empty()) throw std::runtime_error("the score has no form");
    // 96 ticks a second at tempo 120 give 5760 / 120 = 48 ticks a quarter. Tempo 125 would give
    // 46.08 and is refused, as the song would drift from its tempo.
    if ((score.ticksPerSecond * 60) % score.tempo != 0)
        throw std::runtime_error("tempo does not give whole ticks per quarter note");
    score.ticksPerQuarter = score.ticksPerSecond * 60 / score.tempo;
    if ((score.ticksPerQuarter * barSixteenths) % 4 != 0) throw std::runtime_error("bar is not a whole number of ticks");
    // At least 1, because the product is positive and a multiple of 4; placeVoice divides by it.
    const int barTicks = score.ticksPerQuarter * barSixteenths / 4;

    for (const auto& [line, entry] : form) {
        // The first sign ends the name, so a section whose name holds '+' or '-' cannot be reached
        // from the form. The sign goes to parseNumber with the digits: A+5 is section A, five half
        // tones up.
        const size_t sign = entry.find_first_of("+-");
        const std::string name = entry.substr(0, sign);
        const int transpose = sign == std::string::npos ? 0 : parseNumber(line, entry.substr(sign), -24, 24);
        const auto found = sections.find(name);
        if (found == sections.end()) sourceError(line, "unknown section '" + name + "'");
        uint32_t length = 0;
        bool first = true;
        for (const auto& [voiceName, lines] : found->second.voices) {
            // The result is used unchecked, since the first pass let in only declared voices.
            const auto voice = std::find_if(score.voices.begin(), score.voices.end(),
                                            [&wanted = voiceName](const ScoreVoice& v) { return v.name == wanted; });
            // On a drum channel the key is not moved with the melody.
            const bool drum = score.rhythm && voice->channel >= kFirstDrumChannel;
            const uint32_t voiceLength = placeVoice(lines, voice->channel, score.lengthTicks, drum ? 0 : transpose,
                                                    barTicks, score.ticksPerQuarter, score.notes);
            // The first voice sets the length and the others must match it, or the next section
            // would start at different times for them.
            if (!first && voiceLength != length)
                sourceError(found->second.line, "section '" + name + "': voice '" + voiceName + "' has " +
                                                    std::to_string(voiceLength) + " ticks, others " +
                                                    std::to_string(length));
            length = voiceLength;
            first = false;
        }
        score.lengthTicks += length;
    }
    // Notes were added voice by voice, so their starts are out of order. Notes with the same start
    // keep the order in which they were placed.
    std::stable_sort(score.notes.begin(), score.notes.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.start < b.start; });
    checkPolyphony(score);
    return score;
}
