// Reading the scene trace in a test: the events of a scene (platform/
// SceneTrace.h) compared with the steps as a list, whole or as a
// subsequence, with a diff of the two on failure; filters by kind.
//
//     platform().startTrace();
//     playScene(platform(), clickOn(kLeave), [&] { showLookout(game()); });
//     EXPECT_TRUE(traceHas(platform().sceneTrace(), {
//         trace::picture("EISK99.MCP", kScenePage, true),
//         trace::dissolve(kScenePage),
//         waitOn({kLeave, kTower}),
//     }));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SceneTrace.h"
#include "screen/Layout.h"

// gtest prints an event as its line.
inline std::ostream& operator<<(std::ostream& out, const TraceEvent& ev) { return out << trace::describe(ev); }

// The events of these kinds only, or all but them.
inline SceneTrace only(const SceneTrace& events, std::initializer_list<TraceKind> kinds) {
    const std::set<TraceKind> keep(kinds);
    SceneTrace kept;
    for (const TraceEvent& ev : events)
        if (keep.count(ev.kind)) kept.push_back(ev);
    return kept;
}
inline SceneTrace without(const SceneTrace& events, std::initializer_list<TraceKind> kinds) {
    const std::set<TraceKind> drop(kinds);
    SceneTrace kept;
    for (const TraceEvent& ev : events)
        if (!drop.count(ev.kind)) kept.push_back(ev);
    return kept;
}
inline SceneTrace only(const SceneTrace& events, const std::function<bool(const TraceEvent&)>& keep) {
    SceneTrace kept;
    for (const TraceEvent& ev : events)
        if (keep(ev)) kept.push_back(ev);
    return kept;
}
// What the player is told and shown: pictures, texts (typed or drawn on the
// screen), boxes, messages, songs and pauses, without the drawing around them.
inline SceneTrace storyOf(const SceneTrace& events) {
    return only(events, {TraceKind::Picture, TraceKind::Text, TraceKind::Box, TraceKind::Message, TraceKind::Song,
                         TraceKind::Pause});
}
// The texts only, as the player reads them.
inline std::vector<std::string> textsOf(const SceneTrace& events) {
    std::vector<std::string> texts;
    for (const TraceEvent& ev : events)
        if (ev.kind == TraceKind::Text) texts.push_back(ev.text);
    return texts;
}

// A wait for a click on these areas, looked at in this order.
inline TraceEvent waitOn(std::initializer_list<std::reference_wrapper<const layout::Area>> areas) {
    std::string names;
    for (const layout::Area& area : areas) {
        if (!names.empty()) names += ", ";
        names += area.name;
        if (area.number >= 0) names += " " + std::to_string(area.number);
    }
    return trace::wait(names);
}

// Where typeText puts a text centred on the line: half of what is left of
// 320 pixels at 6 a byte, and 8 to the right.
inline int typedCentredX(const std::string& text) {
    return std::max(0, (320 - 6 * static_cast<int>(text.size())) / 2) + 8;
}

namespace trace_match_detail {

// A line diff of the two lists: "  " both, "- " expected only, "+ " the trace only.
inline std::string diff(const SceneTrace& expected, const SceneTrace& actual, bool showExtra) {
    const size_t n = expected.size(), m = actual.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    std::ostringstream out;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            out << "    " << trace::describe(expected[i]) << "\n";
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            if (showExtra) out << "  + " << trace::describe(actual[j]) << "\n";
            ++j;
        } else {
            out << "  - " << trace::describe(expected[i]) << "\n";
            ++i;
        }
    }
    return out.str();
}

}  // namespace trace_match_detail

// The whole trace, one event a line.
inline std::string listTrace(const SceneTrace& events) {
    std::ostringstream out;
    for (const TraceEvent& ev : events) out << "    " << trace::describe(ev) << "\n";
    return out.str();
}

// The trace is exactly these events.
inline ::testing::AssertionResult traceIs(const SceneTrace& actual, const SceneTrace& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the trace differs (- expected, + traced):\n"
                                         << trace_match_detail::diff(expected, actual, true);
}

// The events come in the trace in this order, with any others between them.
inline ::testing::AssertionResult traceHas(const SceneTrace& actual, const SceneTrace& expected) {
    size_t found = 0;
    for (size_t k = 0; k < actual.size() && found < expected.size(); ++k)
        if (actual[k] == expected[found]) ++found;
    if (found == expected.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the trace lacks a step (- expected, + traced):\n"
                                         << trace_match_detail::diff(expected, actual, true);
}

// The event is nowhere in the trace.
inline ::testing::AssertionResult traceLacks(const SceneTrace& actual, const TraceEvent& unwanted) {
    if (std::find(actual.begin(), actual.end(), unwanted) == actual.end()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the trace holds \"" << trace::describe(unwanted) << "\":\n"
                                         << listTrace(actual);
}
