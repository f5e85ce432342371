// Scene steps as the scene trace records them, written as the scenes name
// them: a text centred between two columns, a number ending at a column,
// a scene's own picture and the way out of it.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "ground/Game.h"
#include "platform/SceneTrace.h"
#include "support/TraceMatch.h"

constexpr int kAdvance = 6;  // a character's width on the screen

// Typed with its shadow, centred between the columns left and right.
inline TraceEvent shadowedBetween(const std::string& text, int left, int right, int y, int colour) {
    const int half = std::max(0, (right - left - kAdvance * static_cast<int>(text.size())) / 2);
    return trace::typedShadowed(text, left + half, y, colour);
}
// Typed centred on the line.
inline TraceEvent typedCentred(const std::string& text, int y, int colour) {
    return trace::typed(text, typedCentredX(text), y, colour);
}
// A number drawn so that its digits end one blank column before `end`.
inline TraceEvent numberEndingAt(int value, int page, int end, int y, int colour) {
    const std::string digits = std::to_string(value);
    return trace::drawn(digits, page, std::max(0, end - kAdvance * static_cast<int>(digits.size())), y, colour);
}
// A number drawn twice: in black one pixel right and down, then in its colour.
inline SceneTrace shadowedNumberEndingAt(int value, int page, int end, int y, int colour) {
    return {numberEndingAt(value, page, end + 1, y + 1, 0), numberEndingAt(value, page, end, y, colour)};
}
// A scene's own picture: the palette saved, a black wipe, the picture into
// page 4 with its palette, applied; and the way out.
inline SceneTrace enteringPicture(const std::string& name) {
    return {trace::paletteSaved(), trace::wipe(0, 5), trace::picture(name, kScenePage, true), trace::paletteApplied()};
}
inline SceneTrace leaving() { return {trace::wipe(0, 5), trace::paletteRestored(), trace::paletteApplied()}; }

inline SceneTrace joined(std::initializer_list<SceneTrace> parts) {
    SceneTrace all;
    for (const SceneTrace& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
inline SceneTrace withoutCursor(const SceneTrace& events) {
    return without(events, {TraceKind::CursorShown, TraceKind::CursorHidden});
}
