/*
 * Lists the world's objects, grouped by kind, in a scrolling panel over the current screen. The
 * list is built once when the panel opens; each redraw turns the visible stretch of it into text
 * rows on a copy of the clean panel. A click in the scroll column gives a new top entry and a
 * redraw, and a click on the close area ends the loop. Entries count from 1, and object 0 stands
 * for an empty row.
 */
#include "core/InspectionPanel.h"

#include <algorithm>

#include "core/ClickArea.h"
#include "core/SceneFrame.h"
#include "core/World.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "text/Font.h"

namespace {

constexpr int kPanelPage = 4;
constexpr int kComposePage = 5;
constexpr int kFirstRowY = 36;
constexpr int kRowStep = 11;
constexpr ClickArea kHiddenSpot{284, 164, 285, 165};
constexpr ClickArea kClose{192, 127, 243, 139};
constexpr int kScrollLeft = 208;
constexpr int kScrollRight = 220;
// Used for the outlines alone: scrollInspection repeats these y ranges for the clicks, so a change
// must go into both.
constexpr std::initializer_list<ClickArea> kScrollButtons = {
    {kScrollLeft, 23, kScrollRight, 31}, {kScrollLeft, 33, kScrollRight, 42}, {kScrollLeft, 44, kScrollRight, 52},
    {kScrollLeft, 80, kScrollRight, 88}, {kScrollLeft, 90, kScrollRight, 98}, {kScrollLeft, 101, kScrollRight, 108},
};
constexpr uint16_t kHiddenSpotMen = 20000;

bool isKnown(const WorldObject& object) { return object.known > 0; }

// The twelve passes, in the order the list shows them.
bool listedInPass(int pass, const WorldObject& object) {
    const int kind = object.kind;
    // Passes 5 to 10 leave an object out until it is known; the others list it regardless.
    switch (pass) {
    case 0: return kind == Kind::kPantraCastle;
    case 1: return kind == Kind::kPerson;
    case 2: return kind == Kind::kDigitPlace;
    case 3: return kind == Kind::kCastle;
    case 4: return kind == Kind::kSalanCastle || kind == Kind::kSalanOwnCastle;
    case 5: return kind == 30 && isKnown(object);
    case 6: return kind == Kind::kEnemyCamp && isKnown(object);
    case 7: return (kind == Kind::kTalkingGang || kind == Kind::kFightingGang) && isKnown(object);
    case 8: return kind == 70 && isKnown(object);
    case 9: return kind == Kind::kSalanUnit && isKnown(object);
    case 10: return inRange(kind, Kind::kGoodsDepot, 155) && isKnown(object);
    case 11: return inRange(kind, 1, 9);
    default: return false;
    }
}
constexpr int kPassCount = 12;

const char* kindLabel(const WorldObject& object) {
    switch (object.kind) {
    case Kind::kSalanUnit: return "SALAN-EINHEIT";
    case Kind::kCastle: return object.status > 4 ? "BURG NEUTRAL" : "BURG";
    case Kind::kDigitPlace: return "???";
    case Kind::kFightingGang:
    case Kind::kTalkingGang: return "BANDE";
    case Kind::kPantraCastle: return "PANTRA";
    case Kind::kPerson: return "PERSON";
    case Kind::kEnemyCamp: return "FEINDLAGER";
    default: return nullptr;
    }
}

void drawPanel(Game& game, const InspectionList& list, int top) {
    hideMouse(game);
    // Starting from the clean panel removes the rows and the number of the draw before.
    copyPage(game, kPanelPage, kComposePage);
    drawNumber(game, kComposePage, top, 24, 10, 32, -1);
    for (int row = 0; row < kInspectionRows; ++row) {
        const int entry = top + row;
        // An index outside the object range becomes object 0, which is drawn as a placeholder row.
        const int object = entry >= 0 && entry < kObjectCount ? list.entries[entry] : 0;
        const InspectionRow text = describeInspectionEntry(game.state, object);
        const int y = kFirstRowY + kRowStep * row;
        drawText(game, kComposePage, text.name.c_str(), 24, y, 255, -1);
        drawText(game, kComposePage, text.x.c_str(), 80, y, 40, -1);
        drawText(game, kComposePage, text.y.c_str(), 98, y, 40, -1);
        drawText(game, kComposePage, text.label.c_str(), 118, y, 255, -1);
    }
    outlineClickAreas(game, kComposePage, kScrollButtons);
    outlineClickAreas(game, kComposePage, {kHiddenSpot, kClose});
    showPage(game, kComposePage);
}

}  // namespace

// Scans the whole table once per pass, so entries are ordered by pass and, within a pass, by
// object number.
InspectionList buildInspectionList(const GameState& state) {
    InspectionList list;
    int appended = 0;
    for (int pass = 0; pass < kPassCount; ++pass) {
        for (int n = 1; n < kObjectCount; ++n) {
            if (!listedInPass(pass, state.objectTable[n])) continue;
            // Each object has one kind, so no pass lists it twice.
            list.entries[++appended] = static_cast<int16_t>(n);
        }
    }
    // One more than the last index used: three listed objects fill entries 1 to 3 and give 4, as
    // long as the limit is not lower.
    list.count = std::min(appended + 1, kInspectionCountLimit);
    return list;
}

InspectionRow describeInspectionEntry(const GameState& state, int object) {
    if (object <= 0 || object >= kObjectCount) return {"???", "--", "--", " "};
    const WorldObject& record = state.objectTable[object];
    const int y = record.cellKey / kMapStride;
    // The column is what is left after the whole rows: a key of 2 * kMapStride + 5 gives y 2 and x
    // 5.
    const int x = std::max(0, record.cellKey - kMapStride * y);
    InspectionRow row{objectName(record), std::to_string(x), std::to_string(y), " "};
    // A labelled kind shows its coordinates even while unknown; only an unlabelled one, such as
    // Salan's castles, hides them behind dashes.
    if (const char* label = kindLabel(record)) {
        row.label = label;
    } else if (!isKnown(record)) {
        row.x = row.y = "--";
    }
    return row;
}

std::optional<int> scrollInspection(int top, int count, int clickY) {
    // Because count is one past the last entry, this top puts that entry on the bottom row.
    const int last = count - kInspectionRows;
    int next = top;
    if (inRange(clickY, 23, 31)) {
        if (top > 1) next = top - 1;
    } else if (inRange(clickY, 33, 42)) {
        // Five entries up, stopping at the first: 7 goes to 2, and 6 or less goes to 1.
        next = top > 6 ? top - 5 : 1;
    } else if (inRange(clickY, 44, 52)) {
        next = 1;
    } else if (inRange(clickY, 80, 88)) {
        next = last;
    } else if (inRange(clickY, 90, 98)) {
        next = last > top ? top + 5 : last;
    } else if (inRange(clickY, 101, 108)) {
        if (last > top) next = top + 1;
    } else {
        // The gaps between the buttons, such as y 32, give no value, so the caller does not
        // redraw.
        return std::nullopt;
    }
    // Short lists would otherwise scroll above the first entry.
    return std::max(next, 1);
}

void showInspectionPanel(Game& game) {
    const InspectionList list = buildInspectionList(game.state);
    int top = 1;
    showBox(game, 4, 5, 5);
    // Taken before any row is drawn, since every later redraw copies this page.
    saveScreenToPage(game, kPanelPage);
    for (;;) {
        drawPanel(game, list, top);
        for (;;) {
            showMouse(game);
            waitForClick(game);
            if (clickedIn(game, kHiddenSpot))
                std::fill_n(game.state.partyTroops.begin(), 7, kHiddenSpotMen);
            if (clickedIn(game, kClose)) {
                hideMouse(game);
                return;
            }
            if (!inRange(game.input.mouseX, kScrollLeft, kScrollRight)) continue;
            const std::optional<int> next = scrollInspection(top, list.count, game.input.mouseY);
            if (!next) continue;
            top = *next;
            break;
        }
    }
}
