// The pieces every scene is built from: entering and leaving a scene's
// picture, boxes over the screen, and the click wait over the areas of the
// layout table (screen/Layout.h). A scene reads like its steps:
//
//     enterScenePicture(game, townSquare::kPicture);
//     ...
//     const SceneClick click = waitForAreaClick(game, {townSquare::kLeave, townSquare::kShopDoor});
//     if (click.back || click.on(townSquare::kLeave)) ...
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ground/Game.h"
#include "screen/Layout.h"

// ---- Entering and leaving ----

// The delay of the black wipe between two scenes, per step.
constexpr uint8_t kSceneWipeDelayMs = 5;
// The pause between the steps of a fade to black.
constexpr int8_t kFadeStepDelayMs = 8;

// Hides the cursor, saves the palette and wipes the screen black: the start
// of a scene that loads its pictures itself.
void enterScene(Game& game);
// As enterScene, then loads the picture into page 4 with its palette, which
// is then applied. The caller shows page 4 the way its scene does (shown,
// dissolved, composed on page 5).
void enterScenePicture(Game& game, const layout::PictureLayout& picture);
// Wipes the screen black and brings back the palette saved on entering.
void leaveScenePicture(Game& game);

// A scene's picture into page 4: alone, keeping the colours in force, or
// with its own palette, which is then applied.
void loadScenePicture(Game& game, const layout::PictureLayout& picture);
void loadScenePictureWithPalette(Game& game, const layout::PictureLayout& picture);

// Fades the screen out to black, clears it and loads the picture into the
// page with its palette, applied: the endings show it from black.
void fadeToPicture(Game& game, int page, const layout::PictureLayout& picture);

// Loads a picture into the page through page 5, as every file is read; with
// its palette, which then replaces the current one (not yet applied). The
// page holds that picture then, for the check of the waits.
enum class PictureLoad { PictureOnly, WithPalette };
void loadPictureInto(Game& game, int page, const layout::PictureLayout& picture,
                     PictureLoad load = PictureLoad::PictureOnly);
// The raw page of a picture into the page, which holds it then.
void loadRawPictureInto(Game& game, int page, const layout::PictureLayout& picture);
// A box picture into the page, for drawBox; the page holds it then.
void loadBoxInto(Game& game, int page, const layout::PictureLayout& box);

// Draws the box over a copy of the screen with its top-left corner at the
// box's origin and shows it; the box stays loaded in page 4.
void showBox(Game& game, const layout::PictureLayout& box);

// ---- Clicks ----

// The areas one click wait looks at, in the order they are tested: single
// areas and whole groups (the keypad band, the five portraits...).
class AreaList {
public:
    AreaList(std::initializer_list<std::reference_wrapper<const layout::Area>> areas);
    template <size_t N>
    AreaList(const layout::Areas<N>& group) {
        add(group);
    }
    template <size_t N>
    AreaList& add(const layout::Areas<N>& group) {
        for (const layout::Area& area : group) areas_.push_back(&area);
        return *this;
    }
    AreaList& add(const layout::Area& area) {
        areas_.push_back(&area);
        return *this;
    }
    // A keypad counts by its band; pressKeypad tells the key. The digits,
    // Backspace and Enter stand for its keys (the keys comfort).
    AreaList& add(const layout::Keypad& keypad);
    // A typed key that stands for a click in the middle of the place
    // (the keys comfort); the first such key listed for a code counts.
    AreaList& key(int code, const layout::Rect& place);
    AreaList& key(int code, const layout::Area& area) { return key(code, area.rect); }
    const std::vector<const layout::Area*>& areas() const { return areas_; }
    const layout::Rect* placeOfKey(int code) const;

private:
    struct KeyPlace {
        int code;
        layout::Rect place;
    };
    std::vector<const layout::Area*> areas_;
    std::vector<KeyPlace> keys_;
};

// What one click hit: the first listed area that holds it, or none, with
// either button; back tells the right button alone, which a scene that
// offers a way back tests first. x and y are where the click was.
struct SceneClick {
    const layout::Area* area = nullptr;
    bool back = false;
    int x = 0, y = 0;
    int key = -1;  // the key typed instead: see waitForSceneKey

    bool on(const layout::Area& candidate) const { return area && layout::sameArea(*area, candidate); }
    // The area's index in the group, or -1 when the click is not on it.
    template <size_t N>
    int indexIn(const layout::Areas<N>& group) const {
        for (size_t k = 0; k < N; ++k)
            if (on(group[k])) return static_cast<int>(k);
        return -1;
    }
};

enum class BackButton { Ignored, Returns };

// One click: outlines the areas on the screen (--show-hotspots), shows the
// cursor, waits for a fresh press and hides the cursor again. A typed key
// the list names counts as a click in the middle of its place; Esc else as
// the right button alone on no area; other keys are dropped.
SceneClick waitForSceneClick(Game& game, const AreaList& areas);
// As waitForSceneClick, but a typed key the list does not name and `takes`
// also ends the wait, with click.key telling it (and no area).
SceneClick waitForSceneKey(Game& game, const AreaList& areas, const std::function<bool(int key)>& takes);

// One click anywhere, with the cursor shown for it and hidden again: the
// step "show the cursor, wait for a click". Where the steps only say "wait
// for a click" (the cursor stays as it is), call waitForClick of
// screen/Input.h.
SceneClick waitForAnyClick(Game& game);

// Clicks until one lands on an area, or (with BackButton::Returns) until the
// right button alone is clicked; clicks elsewhere are ignored.
SceneClick waitForAreaClick(Game& game, const AreaList& areas, BackButton back = BackButton::Ignored);

// For places that act while the button is held: waits until a button is
// down (one still held from before counts at once) and tells where; the
// cursor shows meanwhile. No fresh press is needed, so calling it again while
// the button stays down acts again.
SceneClick waitForButtonDown(Game& game, const AreaList& areas);
// Waits until every button is up.
void waitForButtonsUp(Game& game);

// Debug aid (--show-hotspots): outlines the areas on the page with a dashed
// black and white line that shows on any picture. Does nothing otherwise.
void outlineAreas(Game& game, int page, const AreaList& areas);

// Text and numbers at a place of the layout table, transparent (the picture
// shows between the letters): at an area's top-left corner or at a point.
int drawTextAt(Game& game, int page, const char* text, const layout::Area& place, int colour);
int drawTextAt(Game& game, int page, const char* text, layout::Point place, int colour);
void drawNumberAt(Game& game, int page, int32_t value, const layout::Area& place, int colour);
void drawNumberAt(Game& game, int page, int32_t value, layout::Point place, int colour);

// The answer bars of a question picture: clicks until one lands below row
// 134 and returns the answer 1..5 (row 199 counts for answer 5).
int waitForAnswerBar(Game& game);

// ---- Pauses and figures ----

// A pause of the title and the intro that a fresh click cuts short; a button
// held from before does not. True when the click was the right button alone
// (Esc in a window): the player skips the rest of the title and the intro.
bool pauseUnlessClicked(Game& game, int ms);

// A number in colour 255 over its shadow in colour 0 one pixel right and
// down; left-aligned from `at`, or right-aligned ending at rightX.
void drawShadowedNumber(Game& game, int page, int32_t value, layout::Point at);
void drawShadowedNumberRight(Game& game, int page, int32_t value, int rightX, int y);
