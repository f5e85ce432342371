// Where the scenes click, copy, write and paste on each picture: the one
// table that the game tests its clicks against, the art generator draws its
// pictures by, --show-hotspots outlines and the tests click. One namespace a
// picture (in the headers of layout/), which declares its picture file; one
// that shares another's layout is declared with its areas. Rectangles are in screen pixels with inclusive
// bounds, those of boxes too (the box is drawn at its origin).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace layout {

struct Rect {
    int16_t left, top, right, bottom;
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr int centreX() const { return (left + right) / 2; }
    constexpr int centreY() const { return (top + bottom) / 2; }
};

// (x, y, width, height) as the scenes give their copied blocks.
constexpr Rect block(int x, int y, int width, int height) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + width - 1),
            static_cast<int16_t>(y + height - 1)};
}

enum class Use : uint8_t {
    Click,  // a control the player clicks: drawn as a visible button or door
    Copy,   // a block the game cuts out of the picture: tile, sprite, frame
    Text,   // where the game writes: kept calm so the words read
    Stage,  // where the game pastes tiles or pictures over the picture
};

struct Point {
    int16_t x, y;
};

// A named area; numbered ones ("troop 2") carry their number apart.
struct Area {
    const char* name;
    Use use;
    Rect rect;
    int8_t number = -1;
    constexpr bool contains(int x, int y) const { return rect.contains(x, y); }
};

// The same area of the table. Each source file holds its own copy of the
// table's constants, so a list built in one file and tested in another
// compares what the areas are, not where they lie.
constexpr bool sameArea(const Area& a, const Area& b) {
    return a.use == b.use && a.number == b.number && a.rect.left == b.rect.left && a.rect.top == b.rect.top &&
           a.rect.right == b.rect.right && a.rect.bottom == b.rect.bottom &&
           std::string_view(a.name) == std::string_view(b.name);
}

template <size_t N>
using Areas = std::array<Area, N>;

// N numbered areas: number k at (x + dx * k, y + dy * k) of size width x height.
template <size_t N>
constexpr Areas<N> numbered(const char* name, Use use, int x, int y, int width, int height, int dx, int dy) {
    Areas<N> areas{};
    for (size_t k = 0; k < N; ++k)
        areas[k] = {name, use, block(x + dx * static_cast<int>(k), y + dy * static_cast<int>(k), width, height),
                    static_cast<int8_t>(k)};
    return areas;
}

// Joins single areas and arrays of areas into one array, in order.
namespace detail {
template <typename T>
struct CountOf {
    static constexpr size_t value = 1;
};
template <size_t N>
struct CountOf<Areas<N>> {
    static constexpr size_t value = N;
};
template <size_t N>
constexpr void put(Areas<N>& out, size_t& at, const Area& area) { out[at++] = area; }
template <size_t N, size_t M>
constexpr void put(Areas<N>& out, size_t& at, const Areas<M>& areas) {
    for (const Area& area : areas) out[at++] = area;
}
}  // namespace detail

template <typename... Parts>
constexpr auto collect(const Parts&... parts) {
    Areas<(detail::CountOf<Parts>::value + ... + 0)> out{};
    size_t at = 0;
    (detail::put(out, at, parts), ...);
    return out;
}

// The amount keypad (its face is part of each picture): 6 x 5 keys of
// 15 x 15 pixels from x 225 and the scene's top row; a click counts inside
// the band; the amount is drawn right-aligned ending at amountEnd.
struct Keypad {
    Area band;
    int16_t top;
    Point amountEnd;
};
constexpr int kKeypadLeft = 225;
constexpr int kKeypadKeySize = 15;
constexpr int kKeypadColumns = 6;
// The keys a typed digit 0..9 stands for, the two clear keys, OK, and the
// page and all keys, each as wide as three from the one named.
constexpr int kKeypadDigitKeys[10] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10};
constexpr int kKeypadClearKey = 5;
constexpr int kKeypadSecondClearKey = 11;
constexpr int kKeypadOkKey = 17;
constexpr int kKeypadPageKey = 18;
constexpr int kKeypadAllKey = 21;
constexpr int kKeypadWideKeySpan = 3;
constexpr Rect keypadKey(const Keypad& keypad, int key) {
    return block(kKeypadLeft + kKeypadKeySize * (key % kKeypadColumns),
                 keypad.top + kKeypadKeySize * (key / kKeypadColumns), kKeypadKeySize, kKeypadKeySize);
}

// A strip that rises out of a row of the picture below it: each frame it
// grows by `step` rows (up to the strip's height) and moves up by as many,
// while its top is below `aboveRow`. The strip is cut from page 1.
struct Rise {
    const Area* strip;
    int16_t x;         // its left edge on the screen
    int16_t fromRow;   // the row of its first frame
    int16_t aboveRow;  // its last frame has its top one row below this
    int8_t step = 1;
    int8_t background = 2;  // the page it rises over
};

// A picture file and its layout, declared in the picture's namespace
// (`layout::shop::kPicture`): the scenes load it and wait on its areas, the
// registry and the art generator read it. Pictures without areas (story
// pages, title frames) are declared all the same, so the file name is
// written only here.
struct PictureLayout {
    const char* file;
    const Area* areas = nullptr;
    size_t count = 0;
    Point origin{0, 0};  // where a box is drawn; (0, 0) for full pictures
    // Places the scenes click that the picture does not draw as controls of
    // their own (the rows of a drawn list, a hidden spot): only waits look at them.
    const Area* places = nullptr;
    size_t placeCount = 0;
    const Area* begin() const { return areas; }
    const Area* end() const { return areas + count; }
};

template <size_t N>
constexpr PictureLayout picture(const char* file, const Areas<N>& areas, Point origin = {0, 0}) {
    return {file, areas.data(), N, origin};
}
template <size_t N, size_t M>
constexpr PictureLayout picture(const char* file, const Areas<N>& areas, const Areas<M>& places,
                                Point origin = {0, 0}) {
    return {file, areas.data(), N, origin, places.data(), M};
}
constexpr PictureLayout picture(const char* file) { return {file}; }

// The declared picture each page holds, as the scene kit loaded them (page
// 0 the screen, 5 the page files are read through). A wait on areas of no
// picture held is a scene's mistake; `checked` (the tests switch it on)
// makes every wait look.
struct PicturesHeld {
    std::array<const PictureLayout*, 6> pages{};
    bool checked = false;
};

// The pictures with areas, for the art generator, the outlines and the tests.
const std::vector<PictureLayout>& pictureLayouts();

// The layout of that picture (names matched exactly); nullptr when it has none.
const PictureLayout* findPictureLayout(const char* picture);

}  // namespace layout
