// Driving one scene in a test: script lines that click the named areas of
// the layout table, and a run that fails when the scene returns before its
// script is used up.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/HeadlessPlatform.h"
#include "screen/Layout.h"

// A left click on the area's centre, with the right button alone, or with both.
inline std::string clickOn(const layout::Area& area) {
    return "click " + std::to_string(area.rect.centreX()) + " " + std::to_string(area.rect.centreY()) + "\n";
}
inline std::string rightClickOn(const layout::Area& area) {
    return "rclick " + std::to_string(area.rect.centreX()) + " " + std::to_string(area.rect.centreY()) + "\n";
}
// A right click where no area of any scene asks for it to matter.
inline std::string rightClick() { return "rclick 160 100\n"; }
// A click at a point of the layout table (a keypad key's centre and so on).
inline std::string clickAt(const layout::Rect& rect) {
    return "click " + std::to_string(rect.centreX()) + " " + std::to_string(rect.centreY()) + "\n";
}
// The keys of one keypad amount, typed key by key ("650" clicks 6, 5, 0).
inline std::string typeOnKeypad(const layout::Keypad& keypad, const std::string& digits) {
    std::string lines;
    for (char digit : digits) {
        const int d = digit - '0';
        const int key = d <= 4 ? d : d + 1;  // digits 5..9 lie on keys 6..10
        lines += clickAt(layout::keypadKey(keypad, key));
    }
    return lines;
}
inline std::string keypadAll(const layout::Keypad& keypad) { return clickAt(layout::keypadKey(keypad, 21)); }
inline std::string keypadOk(const layout::Keypad& keypad) { return clickAt(layout::keypadKey(keypad, 17)); }
inline std::string keypadClear(const layout::Keypad& keypad) { return clickAt(layout::keypadKey(keypad, 5)); }
inline std::string keypadPage(const layout::Keypad& keypad) { return clickAt(layout::keypadKey(keypad, 18)); }

// Runs the scene with the script and checks that it used every line: a scene
// that returns early, or waits for more than the script gives, fails.
inline void playScene(HeadlessPlatform& platform, const std::string& lines, const std::function<void()>& scene) {
    platform.loadScript(lines);
    ASSERT_NO_THROW(scene()) << "the scene wanted more input than the script gives";
    EXPECT_TRUE(platform.scriptUsedUp()) << "the scene returned before its script was used up";
}
