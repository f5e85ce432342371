// Our OPL instrument definitions (data/songs/instruments.txt), one line per
// instrument in the register terms of the chip:
//
//   name  fb=N conn=fm|add | modulator fields | carrier fields
//
// with operator fields mult, tl (0 = loudest), ksl, ar, dr, sl, rr, ws, and
// the flags eg (sustaining), ksr, vib, am, each as key=value; missing ones
// are 0. They become the 16-byte CMF instrument records.
#pragma once

#include <map>
#include <string>

#include "platform/fm/OplVoices.h"

using InstrumentBank = std::map<std::string, Instrument>;

// Throws std::runtime_error naming the line of a fault.
InstrumentBank parseInstruments(const std::string& text);
