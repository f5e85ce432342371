// The scene trace: what the player would see and hear, one event a step
// (a picture loaded, a page shown, the screen cleared, a wipe, a text with its place, a message
// box, a song, a pause, the cursor, a wait for a click). The game's layers
// emit it through Platform::recordTrace only while the platform asks for it
// (Platform::tracing), so that an untraced run builds no event at all; the
// headless backend keeps it for the tests.
#pragma once

#include <string>
#include <vector>

enum class TraceKind {
    Picture,          // text: file name; a: page; b: 1 with its palette
    Show,             // a: the page copied to the screen
    Cleared,          // the screen filled with colour a
    PaletteApplied,
    PaletteSaved,
    PaletteRestored,
    Wipe,             // the closing rectangle; a: colour, or -1 for page 5 wiped in; b: ms a step
    Fade,             // to black; a: steps; b: ms a step
    Dissolve,         // a: the page dissolved to the screen
    Rise,             // text: the strip of page 1; a: x; b: first row; c: the row above the last; d: step;
                      // e: the page it rises over
    Text,             // text; a: x; b: y; c: colour; d: TraceText; e: page (drawn) or 0
    Box,              // text: the box picture; b, c: origin
    Message,          // a: message number; b: box number
    Song,             // a: song number
    SongStopped,
    Pause,            // a: ms (a pause a click may cut short: b = 1)
    CursorShown,
    CursorHidden,
    Wait,             // text: the areas looked at, "" for any click; a: TraceWait
};

// How a text reaches the screen.
enum TraceText { kTextDrawn = 0, kTextTyped = 1, kTextTypedShadowed = 2 };
// What a wait waits for.
enum TraceWait { kWaitClick = 0, kWaitButtonDown = 1 };

struct TraceEvent {
    TraceKind kind = TraceKind::Show;
    std::string text;
    int a = 0, b = 0, c = 0, d = 0, e = 0;

    bool operator==(const TraceEvent& other) const {
        return kind == other.kind && text == other.text && a == other.a && b == other.b && c == other.c &&
               d == other.d && e == other.e;
    }
    bool operator!=(const TraceEvent& other) const { return !(*this == other); }
};

using SceneTrace = std::vector<TraceEvent>;

// The events by what they say; the game emits them and the tests expect them.
namespace trace {
inline TraceEvent event(TraceKind kind, std::string text = {}, int a = 0, int b = 0, int c = 0, int d = 0,
                        int e = 0) {
    return TraceEvent{kind, std::move(text), a, b, c, d, e};
}
inline TraceEvent picture(const std::string& name, int page, bool withPalette) {
    return event(TraceKind::Picture, name, page, withPalette ? 1 : 0);
}
inline TraceEvent show(int page) { return event(TraceKind::Show, {}, page); }
inline TraceEvent cleared(int colour) { return event(TraceKind::Cleared, {}, colour); }
inline TraceEvent paletteApplied() { return event(TraceKind::PaletteApplied); }
inline TraceEvent paletteSaved() { return event(TraceKind::PaletteSaved); }
inline TraceEvent paletteRestored() { return event(TraceKind::PaletteRestored); }
inline TraceEvent wipe(int colour, int stepMs) { return event(TraceKind::Wipe, {}, colour, stepMs); }
inline TraceEvent wipeIn(int stepMs) { return event(TraceKind::Wipe, {}, -1, stepMs); }
inline TraceEvent fade(int steps, int stepMs) { return event(TraceKind::Fade, {}, steps, stepMs); }
inline TraceEvent dissolve(int page) { return event(TraceKind::Dissolve, {}, page); }
// A strip of page 1 (its corner, width and full height) rising over a page
// at column x from fromRow until its top is one below aboveRow, step rows a frame.
inline TraceEvent rise(int left, int top, int width, int height, int overPage, int x, int fromRow, int aboveRow,
                       int step) {
    const std::string strip = "(" + std::to_string(left) + ", " + std::to_string(top) + ") " + std::to_string(width) +
                              " x " + std::to_string(height);
    return event(TraceKind::Rise, strip, x, fromRow, aboveRow, step, overPage);
}
// Texts written at once into a page, typed onto the screen, or typed with a shadow.
inline TraceEvent drawn(const std::string& text, int page, int x, int y, int colour) {
    return event(TraceKind::Text, text, x, y, colour, kTextDrawn, page);
}
inline TraceEvent typed(const std::string& text, int x, int y, int colour) {
    return event(TraceKind::Text, text, x, y, colour, kTextTyped);
}
inline TraceEvent typedShadowed(const std::string& text, int x, int y, int colour) {
    return event(TraceKind::Text, text, x, y, colour, kTextTypedShadowed);
}
inline TraceEvent box(const std::string& picture, int x, int y) { return event(TraceKind::Box, picture, 0, x, y); }
inline TraceEvent message(int number, int box) { return event(TraceKind::Message, {}, number, box); }
inline TraceEvent song(int number) { return event(TraceKind::Song, {}, number); }
inline TraceEvent songStopped() { return event(TraceKind::SongStopped); }
inline TraceEvent pause(int ms) { return event(TraceKind::Pause, {}, ms); }
inline TraceEvent pauseOrClick(int ms) { return event(TraceKind::Pause, {}, ms, 1); }
inline TraceEvent cursorShown() { return event(TraceKind::CursorShown); }
inline TraceEvent cursorHidden() { return event(TraceKind::CursorHidden); }
// areas: the names of the areas looked at, in order, separated by ", " (a
// numbered one with its number: "troop 2"); "" for any click.
inline TraceEvent wait(const std::string& areas = {}) { return event(TraceKind::Wait, areas, kWaitClick); }
inline TraceEvent waitForButtonDown(const std::string& areas) {
    return event(TraceKind::Wait, areas, kWaitButtonDown);
}

// One line a event: "picture EISK6.MCP page 4 palette", "typed "JA" at 20,30 colour 255".
inline std::string describe(const TraceEvent& ev) {
    const auto n = [](int v) { return std::to_string(v); };
    switch (ev.kind) {
    case TraceKind::Picture: return "picture " + ev.text + " page " + n(ev.a) + (ev.b ? " palette" : "");
    case TraceKind::Show: return "show page " + n(ev.a);
    case TraceKind::Cleared: return "screen cleared to colour " + n(ev.a);
    case TraceKind::PaletteApplied: return "palette applied";
    case TraceKind::PaletteSaved: return "palette saved";
    case TraceKind::PaletteRestored: return "palette restored";
    case TraceKind::Wipe:
        return (ev.a < 0 ? std::string("wipe in page 5") : "wipe to colour " + n(ev.a)) + ", " + n(ev.b) +
               " ms a step";
    case TraceKind::Fade: return "fade " + n(ev.a) + " steps, " + n(ev.b) + " ms a step";
    case TraceKind::Dissolve: return "dissolve page " + n(ev.a);
    case TraceKind::Rise:
        return "rise of " + ev.text + " over page " + n(ev.e) + " at x " + n(ev.a) + " from row " + n(ev.b) + " until above " + n(ev.c) +
               ", " + n(ev.d) + " a frame";
    case TraceKind::Text: {
        const char* how = ev.d == kTextTyped ? "typed" : ev.d == kTextTypedShadowed ? "typed shadowed" : "drawn";
        return std::string(how) + " \"" + ev.text + "\" at " + n(ev.a) + "," + n(ev.b) + " colour " + n(ev.c) +
               (ev.d == kTextDrawn ? " page " + n(ev.e) : "");
    }
    case TraceKind::Box: return "box " + ev.text + " at " + n(ev.b) + "," + n(ev.c);
    case TraceKind::Message: return "message " + n(ev.a) + " box " + n(ev.b);
    case TraceKind::Song: return "song " + n(ev.a);
    case TraceKind::SongStopped: return "song stopped";
    case TraceKind::Pause: return "pause " + n(ev.a) + " ms" + (ev.b ? " or a click" : "");
    case TraceKind::CursorShown: return "cursor shown";
    case TraceKind::CursorHidden: return "cursor hidden";
    case TraceKind::Wait:
        return std::string(ev.a == kWaitButtonDown ? "wait for a button down" : "wait for a click") +
               (ev.text.empty() ? "" : " on " + ev.text);
    }
    return "?";
}

}  // namespace trace
