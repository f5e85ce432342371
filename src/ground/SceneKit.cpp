/*
 * Gives the scenes their picture loading, boxes, click waits and pauses. The load functions note
 * in game.pictures.pages which layout each page holds, and the waits on areas compare their
 * AreaList with those notes while checking is on. Most waits end in waitForClickOrNamedKey, which
 * turns a mouse click, a listed key or Esc into one SceneClick; waitForButtonDown polls the
 * buttons itself. Both hide the pointer before they return and leave the button in
 * game.input.mouseButtonState, where callers can still read it.
 */
#include "ground/SceneKit.h"

#include <algorithm>
#include <stdexcept>

#include "music/Music.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/DialogueLayout.h"
#include "text/Font.h"

// The palette is saved before a scene picture can bring its own; leaveScenePicture restores it, so
// the two calls belong together.
void enterScene(Game& game) {
    hideMouse(game);
    savePalette(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
}

void enterScenePicture(Game& game, const layout::PictureLayout& picture) {
    enterScene(game);
    loadScenePictureWithPalette(game, picture);
}

// The wipe comes first, so the scene's picture is gone before the earlier palette is applied. The
// caller then has to draw what should be seen next.
void leaveScenePicture(Game& game) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    restorePalette(game);
    applyPalette(game);
}

namespace {

// Keeps the picture's address, so the layout must outlive its stay on the page. A page number
// outside the table is ignored.
void nowHeld(Game& game, int page, const layout::PictureLayout& picture) {
    if (page >= 0 && page < static_cast<int>(game.pictures.pages.size())) game.pictures.pages[page] = &picture;
}

}  // namespace

void loadPictureInto(Game& game, int page, const layout::PictureLayout& picture, PictureLoad load) {
    loadPicture(game, kComposePage, page, picture.file, load == PictureLoad::WithPalette ? 1 : 0);
    // The compose page serves as the work page of the load and loses its old contents. Its note is
    // cleared before the target's is set, so that loading into the compose page itself still ends
    // with the picture noted.
    game.pictures.pages[kComposePage] = nullptr;  // read through
    nowHeld(game, page, picture);
}

void loadRawPictureInto(Game& game, int page, const layout::PictureLayout& picture) {
    loadRawPicture(game, page, picture.file);
    nowHeld(game, page, picture);
}

void loadBoxInto(Game& game, int page, const layout::PictureLayout& box) {
    loadBoxFile(game, page, box.file);
    nowHeld(game, page, box);
}

void loadScenePicture(Game& game, const layout::PictureLayout& picture) { loadPictureInto(game, kScenePage, picture); }

void loadScenePictureWithPalette(Game& game, const layout::PictureLayout& picture) {
    loadPictureInto(game, kScenePage, picture, PictureLoad::WithPalette);
    applyPalette(game);
}

// The old picture is faded out and cleared before the new palette is applied, so its pixels do not
// appear in the new colours. When the page is not the screen page, the caller still has to show
// it.
void fadeToPicture(Game& game, int page, const layout::PictureLayout& picture) {
    fadeOut(game, kFadeStepDelayMs);
    clearPage(game, 0, kScreenPage);
    loadPictureInto(game, page, picture, PictureLoad::WithPalette);
    applyPalette(game);
}

// The box is put onto a copy of the screen, which is then shown as a whole. This uses up two
// pages: the scene page ends up holding the box and the compose page the finished screen.
void showBox(Game& game, const layout::PictureLayout& box) {
    const layout::Point origin = box.origin;
    traceScene(game, trace::box, std::string(box.file), int{origin.x}, int{origin.y});
    loadBoxInto(game, kScenePage, box);
    saveScreenToPage(game, kComposePage);
    drawBox(game, kScenePage, kComposePage, game.screen.boxPixelCount, game.screen.boxWidth, origin.x, origin.y);
    showPage(game, kComposePage);
}

// Only addresses are kept, so the areas must outlive the list. Their order matters: where areas
// overlap, clickAt takes the one listed first.
AreaList::AreaList(std::initializer_list<std::reference_wrapper<const layout::Area>> areas) {
    for (const layout::Area& area : areas) areas_.push_back(&area);
}

// The mouse sees the keypad as one band, and the caller works out the key from the click's
// position. Typed digits, Backspace and Enter are tied to the places of their keys, so they arrive
// as clicks inside the same band.
AreaList& AreaList::add(const layout::Keypad& keypad) {
    add(keypad.band);
    for (int digit = 0; digit < 10; ++digit) key('0' + digit, layout::keypadKey(keypad, layout::kKeypadDigitKeys[digit]));
    key(kKeyBackspace, layout::keypadKey(keypad, layout::kKeypadClearKey));
    return key(kKeyEnter, layout::keypadKey(keypad, layout::kKeypadOkKey));
}

AreaList& AreaList::key(int code, const layout::Rect& place) {
    keys_.push_back({code, place});
    return *this;
}

// Null when the list gives the code no place; a code listed twice answers with its first place.
const layout::Rect* AreaList::placeOfKey(int code) const {
    for (const KeyPlace& key : keys_)
        if (key.code == code) return &key.place;
    return nullptr;
}

namespace {

// Two pixels of one value alternate with two of the other: in row 0, x 0 and 1 get 0, x 2 and 3
// get 255. Points off the page are skipped, so an area reaching past the edge writes nothing
// outside the buffer.
void plotDash(uint8_t* page, int x, int y) {
    if (!insidePage(x, y)) return;
    page[y * kScreenWidth + x] = ((x + y) / 2) % 2 ? 255 : 0;
}

}  // namespace

// The dashes are written into the page itself and stay there until it is drawn over.
void outlineAreas(Game& game, int page, const AreaList& areas) {
    if (!game.showHotspots) return;
    uint8_t* pixels = game.page(page);
    for (const layout::Area* area : areas.areas()) {
        const layout::Rect& r = area->rect;
        for (int x = r.left; x <= r.right; ++x) {
            plotDash(pixels, x, r.top);
            plotDash(pixels, x, r.bottom);
        }
        for (int y = r.top; y <= r.bottom; ++y) {
            plotDash(pixels, r.left, y);
            plotDash(pixels, r.right, y);
        }
    }
}

namespace {

// The trace's line of a wait: the names of the areas looked at.
std::string areaNames(const AreaList& areas) {
    std::string names;
    for (const layout::Area* area : areas.areas()) {
        if (!names.empty()) names += ", ";
        names += area->name;
        // A negative number means the area has none: areas "a" with -1 and "b" with 3 read "a, b
        // 3".
        if (area->number >= 0) names += " " + std::to_string(area->number);
    }
    return names;
}

TraceEvent waitOn(const AreaList& areas) { return trace::wait(areaNames(areas)); }
TraceEvent buttonDownOn(const AreaList& areas) { return trace::waitForButtonDown(areaNames(areas)); }

// Compares by content through sameArea, not by address, and looks at both the picture's areas and
// its separate list of places.
bool holds(const layout::PictureLayout* picture, const layout::Area& area) {
    if (!picture) return false;
    const auto same = [&](const layout::Area& own) { return layout::sameArea(own, area); };
    return std::any_of(picture->begin(), picture->end(), same) ||
           std::any_of(picture->places, picture->places + picture->placeCount, same);
}

// While checked, a wait on an area of no picture the pages hold stops the
// game: the scene waits on the places of a picture it has not loaded.
void checkHeld(const Game& game, const AreaList& areas) {
    if (!game.pictures.checked) return;
    const auto& pages = game.pictures.pages;
    for (const layout::Area* area : areas.areas()) {
        // One page holding the area is enough, whichever page it is.
        if (std::any_of(pages.begin(), pages.end(),
                        [&](const layout::PictureLayout* held) { return holds(held, *area); }))
            continue;
        // The error lists the file noted for each page in page order, with "-" for a page without
        // one.
        std::string held;
        for (const layout::PictureLayout* picture : pages) held += std::string(" ") + (picture ? picture->file : "-");
        throw std::logic_error(std::string("a wait on '") + area->name + "', which no page holds:" + held);
    }
}

// A click at (x, y) on the first listed area that holds it.
SceneClick clickAt(const AreaList& areas, int x, int y, bool back) {
    SceneClick click;
    click.x = x;
    click.y = y;
    click.back = back;
    // A click that hits nothing keeps its position but gets no area, which is how waitForAreaClick
    // tells a miss.
    for (const layout::Area* area : areas.areas())
        if (area->contains(click.x, click.y)) {
            click.area = area;
            break;
        }
    return click;
}

// The click at the mouse's position with the buttons last read.
SceneClick clickHere(const Game& game, const AreaList& areas) {
    return clickAt(areas, game.input.mouseX, game.input.mouseY, game.input.mouseButtonState == kRightButtonAlone);
}

// One click, or the first key the list names or `takes` (Esc always).
SceneClick waitForClickOrNamedKey(Game& game, const AreaList& areas, const std::function<bool(int key)>& takes) {
    checkHeld(game, areas);
    outlineAreas(game, kScreenPage, areas);
    showMouse(game);
    traceScene(game, waitOn, areas);
    // With the keys comfort off the listed keys do nothing, while Esc and the keys that takes
    // accepts still end the wait.
    const bool keys = game.comforts.keys;
    const auto named = [&](int typed) { return keys ? areas.placeOfKey(typed) : nullptr; };
    const int key = waitForClickOrKey(game, [&](int typed) {
        return named(typed) || (takes && takes(typed)) || typed == kKeyEscape;
    });
    hideMouse(game);
    if (key == kNoKey) return clickHere(game, areas);
    // A listed key is looked at before takes and before Esc. A list that gives Esc a place, as the
    // message box does for OK, therefore gets a click on that place and not a step back.
    if (const layout::Rect* place = named(key)) {
        // The key passes for a left click at the centre of its place, so callers that work from
        // the position or the button need no case for keys. The centre has to lie in a listed
        // area, or the click counts as a miss.
        game.input.mouseButtonState = 1;
        return clickAt(areas, place->centreX(), place->centreY(), false);
    }
    readMouse(game);
    SceneClick click;
    click.x = game.input.mouseX;
    click.y = game.input.mouseY;
    // The predicate is asked a second time about the same key, so it must give the same answer
    // both times.
    if (takes && takes(key)) {
        click.key = key;
    } else {
        // Esc: the right button alone, on no area.
        game.input.mouseButtonState = kRightButtonAlone;
        click.back = true;
    }
    return click;
}

}  // namespace

SceneClick waitForSceneClick(Game& game, const AreaList& areas) { return waitForClickOrNamedKey(game, areas, nullptr); }

SceneClick waitForSceneKey(Game& game, const AreaList& areas, const std::function<bool(int key)>& takes) {
    return waitForClickOrNamedKey(game, areas, takes);
}

SceneClick waitForButtonDown(Game& game, const AreaList& areas) {
    checkHeld(game, areas);
    outlineAreas(game, kScreenPage, areas);
    traceScene(game, buttonDownOn, areas);
    InputState& input = game.input;
    // The buttons are read before the first test, so one that is already held ends the wait at
    // once; waitForButtonsUp beforehand makes it wait for a new press. The music is served on
    // every pass because nothing else runs meanwhile.
    do {
        showMouse(game);
        serviceMusic(game);
        readMouse(game);
        input.mouseButtonState = static_cast<int16_t>(mouseButtons(game));
    } while (input.mouseButtonState == 0);
    hideMouse(game);
    return clickHere(game, areas);
}

void waitForButtonsUp(Game& game) {
    while (mouseButtons(game) != 0) serviceMusic(game);
}

SceneClick waitForAnyClick(Game& game) { return waitForSceneClick(game, AreaList{}); }

// Clicks beside the areas are dropped and the wait starts again. The right button on a listed area
// returns whatever back says; elsewhere it returns only with BackButton::Returns.
SceneClick waitForAreaClick(Game& game, const AreaList& areas, BackButton back) {
    for (;;) {
        const SceneClick click = waitForSceneClick(game, areas);
        if ((click.back && back == BackButton::Returns) || click.area) return click;
    }
}

int drawTextAt(Game& game, int page, const char* text, const layout::Area& place, int colour) {
    return drawText(game, page, text, place.rect.left, place.rect.top, colour, kTransparent);
}
int drawTextAt(Game& game, int page, const char* text, layout::Point place, int colour) {
    return drawText(game, page, text, place.x, place.y, colour, kTransparent);
}
void drawNumberAt(Game& game, int page, int32_t value, const layout::Area& place, int colour) {
    drawNumber(game, page, value, place.rect.left, place.rect.top, colour, kTransparent);
}
void drawNumberAt(Game& game, int page, int32_t value, layout::Point place, int colour) {
    drawNumber(game, page, value, place.x, place.y, colour, kTransparent);
}

// Returns the bar's number from 1, worked out from the height of the click alone. This relies on
// the bars following one another without gaps, each as high as the first: with top 100 and height
// 20, y 119 gives 1 and y 120 gives 2.
int waitForAnswerBar(Game& game) {
    const AreaList bars(layout::question::kAnswers);
    for (;;) {
        const SceneClick click = waitForSceneClick(game, bars);
        if (click.y < layout::question::kAnswers[0].rect.top) continue;  // either button
        return (click.y - layout::question::kAnswers[0].rect.top) / layout::question::kAnswers[0].rect.height() + 1;
    }
}

// True only for Esc or the right button alone. Another button also cuts the pause short but
// returns false, just like a pause that ran its full time.
bool pauseUnlessClicked(Game& game, int ms) {
    // Looked at often enough to see a quick click.
    constexpr uint32_t kLookEveryMs = 5;
    traceScene(game, trace::pauseOrClick, ms);
    const uint32_t start = game.platform.ticksMs();
    // A button still down from an earlier click must be let go first; only a press after that ends
    // the pause.
    bool released = false;
    for (;;) {
        serviceMusic(game);
        // Esc is the right button here as in every click wait.
        if (takeTypedKey(game) == kKeyEscape) {
            game.input.mouseButtonState = kRightButtonAlone;
            return true;
        }
        const int buttons = mouseButtons(game);
        if (buttons == 0) {
            released = true;
        } else if (released) {
            game.input.mouseButtonState = static_cast<int16_t>(buttons);
            return buttons == kRightButtonAlone;
        }
        // The unsigned difference stays right when the tick counter wraps around.
        const uint32_t spent = game.platform.ticksMs() - start;
        // Tested after the key and the buttons, so even a pause of 0 looks at them once. The last
        // delay is cut to the time left: 12 ms are waited as 5, 5 and 2.
        if (ms <= 0 || spent >= static_cast<uint32_t>(ms)) return false;
        // Traced once above as the whole pause.
        game.platform.delayMs(static_cast<int>(std::min<uint32_t>(kLookEveryMs, static_cast<uint32_t>(ms) - spent)));
    }
}

// The shadow, one pixel right and down, is drawn first so that the white digits lie on top of it.
void drawShadowedNumber(Game& game, int page, int32_t value, layout::Point at) {
    drawNumber(game, page, value, at.x + 1, at.y + 1, 0, kTransparent);
    drawNumber(game, page, value, at.x, at.y, kWhite, kTransparent);
}

void drawShadowedNumberRight(Game& game, int page, int32_t value, int rightX, int y) {
    drawNumberRight(game, page, value, rightX + 1, y + 1, 0, kTransparent);
    drawNumberRight(game, page, value, rightX, y, kWhite, kTransparent);
}
