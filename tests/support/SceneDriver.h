// Driving one scene in a test: script lines that click the named areas of
// the layout table, and a run that fails when the scene returns before its
// script is used up. Tests click the table's centres (never pixel literals),
// so a scene that tests a rectangle of its own instead of the table's, and
// a picture drawn elsewhere than the table says, both fail a test. (The
// walkthrough's one spot on every way out is a point it checks against the
// areas it stands for.)
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ground/Game.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/Layout.h"
#include "screen/layout/CoreLayout.h"

namespace scene_driver_detail {
inline std::string line(const char* verb, int x, int y) {
    return std::string(verb) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
}  // namespace scene_driver_detail

// A left click on the area's centre, with the right button alone, or with both.
inline std::string clickOn(const layout::Area& area) {
    return scene_driver_detail::line("click", area.rect.centreX(), area.rect.centreY());
}
inline std::string rightClickOn(const layout::Area& area) {
    return scene_driver_detail::line("rclick", area.rect.centreX(), area.rect.centreY());
}
inline std::string bothClickOn(const layout::Area& area) {
    return scene_driver_detail::line("bclick", area.rect.centreX(), area.rect.centreY());
}
// The mouse held down on the area's centre for that many reads of the buttons.
inline std::string holdOn(const layout::Area& area, int reads) {
    return "hold " + std::to_string(area.rect.centreX()) + " " + std::to_string(area.rect.centreY()) + " " +
           std::to_string(reads) + "\n";
}
inline std::string moveTo(const layout::Area& area) {
    return scene_driver_detail::line("move", area.rect.centreX(), area.rect.centreY());
}
// The OK button of every message box.
inline std::string clickOk() { return clickOn(layout::messageBox::kOk); }
// A right click where no area of any scene asks for it to matter.
inline std::string rightClick() { return scene_driver_detail::line("rclick", kScreenWidth / 2, kScreenHeight / 2); }
// A left click in the middle of the screen, for waits that take any click,
// and the button held there for that many reads of the buttons.
inline std::string clickAnywhere() { return scene_driver_detail::line("click", kScreenWidth / 2, kScreenHeight / 2); }
inline std::string holdAnywhere(int reads) {
    return "hold " + std::to_string(kScreenWidth / 2) + " " + std::to_string(kScreenHeight / 2) + " " +
           std::to_string(reads) + "\n";
}
// A left click on a point of the screen that no Click area of the picture
// (as registered in the layout table) holds: a click "beside the buttons".
inline std::string clickOnNoAreaOf(const char* picture) {
    const layout::PictureLayout* entry = layout::findPictureLayout(picture);
    const auto onNoArea = [&](int x, int y) {
        if (!entry) return true;
        for (const layout::Area& area : *entry)
            if (area.use == layout::Use::Click && area.contains(x, y)) return false;
        return true;
    };
    for (int y = kScreenHeight / 2; y < kScreenHeight; y += 3)
        for (int x = kScreenWidth / 2; x < kScreenWidth; x += 3)
            if (onNoArea(x, y)) return scene_driver_detail::line("click", x, y);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (onNoArea(x, y)) return scene_driver_detail::line("click", x, y);
    ADD_FAILURE() << picture << " has no point outside its click areas";
    return "";
}
// A left click on a point that no Click area of any picture in the table
// holds, looked for from the top left corner: it only ends a wait for any
// click, whichever of the scene's pictures is showing.
inline std::string clickOnNoArea() {
    const auto onNoArea = [](int x, int y) {
        for (const layout::PictureLayout& entry : layout::pictureLayouts())
            for (const layout::Area& area : entry)
                if (area.use == layout::Use::Click && area.contains(x, y)) return false;
        return true;
    };
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (onNoArea(x, y)) return scene_driver_detail::line("click", x, y);
    ADD_FAILURE() << "every point of the screen lies in a click area";
    return "";
}
// A click at a point of the layout table (a keypad key's centre and so on).
inline std::string clickAt(const layout::Rect& rect) {
    return scene_driver_detail::line("click", rect.centreX(), rect.centreY());
}
inline std::string clickAt(const layout::Point& point) { return scene_driver_detail::line("click", point.x, point.y); }

// A click on row `row` (from 0) of a band of rows `pitch` pixels apart, at
// the middle of the row: a topic of a conversation, a row of a transfer page.
inline std::string clickOnRowOf(const layout::Area& band, int pitch, int row) {
    return scene_driver_detail::line("click", band.rect.centreX(), band.rect.top + pitch * row + pitch / 2);
}

// Clicks at the bounds: on the area's first or last row or column (inside,
// halfway along), or one pixel beyond it (outside).
enum class AreaSide { Left, Right, Top, Bottom };
inline layout::Point pointOnEdge(const layout::Area& area, AreaSide side) {
    const layout::Rect& r = area.rect;
    switch (side) {
    case AreaSide::Left: return {r.left, static_cast<int16_t>(r.centreY())};
    case AreaSide::Right: return {r.right, static_cast<int16_t>(r.centreY())};
    case AreaSide::Top: return {static_cast<int16_t>(r.centreX()), r.top};
    default: return {static_cast<int16_t>(r.centreX()), r.bottom};
    }
}
inline layout::Point pointBeside(const layout::Area& area, AreaSide side) {
    layout::Point p = pointOnEdge(area, side);
    switch (side) {
    case AreaSide::Left: --p.x; break;
    case AreaSide::Right: ++p.x; break;
    case AreaSide::Top: --p.y; break;
    default: ++p.y; break;
    }
    return p;
}
// The four corner pixels of the area, inside it.
inline std::array<layout::Point, 4> cornersOf(const layout::Area& area) {
    const layout::Rect& r = area.rect;
    return {{{r.left, r.top}, {r.right, r.top}, {r.left, r.bottom}, {r.right, r.bottom}}};
}
inline std::string clickOnEdge(const layout::Area& area, AreaSide side) { return clickAt(pointOnEdge(area, side)); }
inline std::string clickBeside(const layout::Area& area, AreaSide side) { return clickAt(pointBeside(area, side)); }
inline std::string rightClickAt(const layout::Point& point) {
    return scene_driver_detail::line("rclick", point.x, point.y);
}
// A click in the gap between two areas, halfway across it (halfway between
// their centres along the other axis).
inline std::string clickBetween(const layout::Area& a, const layout::Area& b) {
    const layout::Rect &ra = a.rect, &rb = b.rect;
    const auto mid = [](int low, int high) { return (low + high) / 2; };
    int x = mid(ra.centreX(), rb.centreX()), y = mid(ra.centreY(), rb.centreY());
    if (ra.right < rb.left) x = mid(ra.right, rb.left);
    if (rb.right < ra.left) x = mid(rb.right, ra.left);
    if (ra.bottom < rb.top) y = mid(ra.bottom, rb.top);
    if (rb.bottom < ra.top) y = mid(rb.bottom, ra.top);
    return scene_driver_detail::line("click", x, y);
}

// The keys of one keypad amount, typed key by key ("650" clicks 6, 5, 0).
inline std::string typeOnKeypad(const layout::Keypad& keypad, const std::string& digits) {
    std::string lines;
    for (char digit : digits) lines += clickAt(layout::keypadKey(keypad, layout::kKeypadDigitKeys[digit - '0']));
    return lines;
}
inline std::string keypadAll(const layout::Keypad& keypad) {
    return clickAt(layout::keypadKey(keypad, layout::kKeypadAllKey));
}
inline std::string keypadOk(const layout::Keypad& keypad) {
    return clickAt(layout::keypadKey(keypad, layout::kKeypadOkKey));
}
inline std::string keypadClear(const layout::Keypad& keypad) {
    return clickAt(layout::keypadKey(keypad, layout::kKeypadClearKey));
}
inline std::string keypadPage(const layout::Keypad& keypad) {
    return clickAt(layout::keypadKey(keypad, layout::kKeypadPageKey));
}

// Runs the scene with the script and checks that it used every line: a scene
// that returns early, or waits for more than the script gives, fails.
inline void playScene(HeadlessPlatform& platform, const std::string& lines, const std::function<void()>& scene) {
    platform.loadScript(lines);
    ASSERT_NO_THROW(scene()) << "the scene wanted more input than the script gives";
    EXPECT_TRUE(platform.scriptUsedUp()) << "the scene returned before its script was used up";
}

// ---- Looking at what the scene left ----

// The palette indices the area shows on the screen (or on a page).
inline std::set<uint8_t> coloursIn(const uint8_t* page, const layout::Rect& rect) {
    std::set<uint8_t> colours;
    for (int y = std::max<int>(rect.top, 0); y <= std::min<int>(rect.bottom, kScreenHeight - 1); ++y)
        for (int x = std::max<int>(rect.left, 0); x <= std::min<int>(rect.right, kScreenWidth - 1); ++x)
            colours.insert(page[y * kScreenWidth + x]);
    return colours;
}
inline bool areaShows(const uint8_t* page, const layout::Area& area, uint8_t colour) {
    return coloursIn(page, area.rect).count(colour) != 0;
}
inline uint8_t pixelAt(const uint8_t* page, const layout::Point& point) {
    return page[point.y * kScreenWidth + point.x];
}

// The headless backend that also notes the names of the files the game
// reads, in order, so that a test can tell which picture a scene loaded.
class FileWatchingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    std::optional<FileContents> readFile(FileArea area, const std::string& name, size_t maxBytes) override {
        filesRead.push_back(name);
        return HeadlessPlatform::readFile(area, name, maxBytes);
    }
    bool read(const std::string& name) const {
        return std::find(filesRead.begin(), filesRead.end(), name) != filesRead.end();
    }
    std::vector<std::string> filesRead;
};
