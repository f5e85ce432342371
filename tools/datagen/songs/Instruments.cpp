/*
 * Turns the text of the instrument list into named register records, one for each source line. The
 * parser cuts a line into groups of words at the bars, works out the voice byte itself, has each
 * operator group packed into five register bytes, and interleaves the two operators in the record.
 * Faults go through sourceError, which throws, so the caller gets either the whole bank or an
 * exception.
 */
#include "datagen/songs/Instruments.h"

#include "datagen/songs/TextLines.h"

namespace {

struct OperatorBytes {
    uint8_t characteristic = 0;  // am vib eg ksr mult
    uint8_t level = 0;           // ksl tl
    uint8_t attackDecay = 0;
    uint8_t sustainRelease = 0;
    uint8_t wave = 0;
};

// parseNumber checks a value's range before the shift, so it cannot spill into the neighbouring
// bits. Each field is ORed into its own place, which lets the fields come in any order: eg=1
// mult=2 gives a characteristic of 0x22, ar=15 dr=2 an attackDecay of 0xF2.
OperatorBytes parseOperator(int line, const std::vector<std::string>& fields) {
    OperatorBytes op;
    for (const std::string& field : fields) {
        const size_t equals = field.find('=');
        if (equals == std::string::npos) sourceError(line, "expected key=value, got '" + field + "'");
        const std::string key = field.substr(0, equals);
        const std::string value = field.substr(equals + 1);
        if (key == "mult") op.characteristic |= parseNumber(line, value, 0, 15);
        else if (key == "ksr") op.characteristic |= parseNumber(line, value, 0, 1) << 4;
        else if (key == "eg") op.characteristic |= parseNumber(line, value, 0, 1) << 5;
        else if (key == "vib") op.characteristic |= parseNumber(line, value, 0, 1) << 6;
        else if (key == "am") op.characteristic |= parseNumber(line, value, 0, 1) << 7;
        else if (key == "tl") op.level |= parseNumber(line, value, 0, 63);
        else if (key == "ksl") op.level |= parseNumber(line, value, 0, 3) << 6;
        else if (key == "ar") op.attackDecay |= parseNumber(line, value, 0, 15) << 4;
        else if (key == "dr") op.attackDecay |= parseNumber(line, value, 0, 15);
        else if (key == "sl") op.sustainRelease |= parseNumber(line, value, 0, 15) << 4;
        else if (key == "rr") op.sustainRelease |= parseNumber(line, value, 0, 15);
        else if (key == "ws") op.wave = static_cast<uint8_t>(parseNumber(line, value, 0, 3));
        else sourceError(line, "unknown operator field '" + key + "'");
    }
    return op;
}

}  // namespace

InstrumentBank parseInstruments(const std::string& text) {
    InstrumentBank bank;
    for (const SourceLine& line : splitSourceLines(text)) {
        // name, the voice fields, then the two operators after '|'
        std::vector<std::vector<std::string>> parts(1);
        for (size_t i = 1; i < line.words.size(); ++i) {
            if (line.words[i] == "|") parts.emplace_back();
            else parts.back().push_back(line.words[i]);
        }
        // Two bars make three groups. An empty group counts too, so an operator without fields is
        // accepted and stays all zero.
        if (parts.size() != 3) sourceError(line.number, "expected: name voice-fields | modulator | carrier");
        uint8_t feedbackConnection = 0;
        for (const std::string& field : parts[0]) {
            // Feedback takes bits 1 to 3 and the connection bit 0, so fb=3 conn=add gives 7.
            // conn=fm is accepted but sets nothing.
            if (field.rfind("fb=", 0) == 0) feedbackConnection |= parseNumber(line.number, field.substr(3), 0, 7) << 1;
            else if (field == "conn=add") feedbackConnection |= 1;
            else if (field != "conn=fm") sourceError(line.number, "unknown voice field '" + field + "'");
        }
        const OperatorBytes modulator = parseOperator(line.number, parts[1]);
        const OperatorBytes carrier = parseOperator(line.number, parts[2]);
        // Zeroed here because only bytes 0 to 10 are filled below.
        Instrument record{};
        record[0] = modulator.characteristic;
        record[1] = carrier.characteristic;
        record[2] = modulator.level;
        record[3] = carrier.level;
        record[4] = modulator.attackDecay;
        record[5] = carrier.attackDecay;
        record[6] = modulator.sustainRelease;
        record[7] = carrier.sustainRelease;
        record[8] = modulator.wave;
        record[9] = carrier.wave;
        record[10] = feedbackConnection;
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated name is noticed.
        if (!bank.emplace(line.words[0], record).second)
            sourceError(line.number, "instrument '" + line.words[0] + "' defined twice");
    }
    return bank;
}
