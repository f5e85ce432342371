// Figures and scene steps as the scene trace shows them (platform/SceneTrace.h):
// a number drawn right-aligned ends where the font's advance says, a number
// with a shadow is drawn twice, and a scene's steps are written in pieces.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/SceneTrace.h"
#include "text/Font.h"

// A text drawn so that it ends at rightX: its letters start one advance a
// byte to the left of it.
inline TraceEvent drawnRight(const std::string& text, int page, int rightX, int y, int colour) {
    return trace::drawn(text, page, std::max(0, rightX - kGlyphAdvance * static_cast<int>(text.size())), y, colour);
}
// A number in white over its shadow in colour 0 one pixel right and down.
inline SceneTrace drawnShadowed(const std::string& text, int page, int x, int y) {
    return {trace::drawn(text, page, x + 1, y + 1, 0), trace::drawn(text, page, x, y, 255)};
}
inline SceneTrace drawnShadowedRight(const std::string& text, int page, int rightX, int y) {
    return {drawnRight(text, page, rightX + 1, y + 1, 0), drawnRight(text, page, rightX, y, 255)};
}

// The steps one after the other.
inline SceneTrace joined(std::initializer_list<SceneTrace> pieces) {
    SceneTrace all;
    for (const SceneTrace& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

