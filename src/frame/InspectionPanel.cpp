/*
 * Lists the world's objects in a fixed order of kinds and lets the player scroll through them in a
 * box. The list is built once from the object table when the box opens, so it stays the same while
 * the box is up. Each scroll click yields a new top row, and the panel is then composed afresh off
 * the screen. Entries are object numbers; slot 0 of the list is unused, so scrolling starts at
 * entry 1.
 */
#include "frame/InspectionPanel.h"

#include <algorithm>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "screen/layout/CoreLayout.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "text/Font.h"

namespace {

using namespace layout::inspectionBox;

// Holds the empty box as it was first shown. Each redraw starts from it, so old rows do not show
// through the new ones.
constexpr int kPanelPage = kScenePage;
constexpr uint16_t kHiddenSpotMen = 20000;

// The scroll buttons share one column; a click is placed by its row alone.
bool inRowsOf(const layout::Area& button, int y) { return inRange(y, button.rect.top, button.rect.bottom); }

// The overworld sets known when the party settles on the object's cell.
bool isKnown(const WorldObject& object) { return object.known > 0; }

// The twelve passes, in the order the list shows them.
bool listedInPass(int pass, const WorldObject& object) {
    // The passes must not overlap in kind: a kind matched by two of them would list its objects
    // twice and could overrun the entries array, which has one slot per object number.
    const int kind = object.kind;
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

// A null result does more than leave the label blank: describeInspectionEntry then hides the
// object's position until it is known.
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
    copyPage(game, kPanelPage, kComposePage);
    drawNumber(game, kComposePage, top, kFirstRowNumber.rect.left, kFirstRowNumber.rect.top, kFirstRowNumberColour,
               kTransparent);
    for (int row = 0; row < kInspectionRows; ++row) {
        const int entry = top + row;
        // Rows past the listed objects read the zeros the array starts with, and rows past the
        // array become object 0 here; both come out as blank rows.
        const int object = entry >= 0 && entry < kObjectCount ? list.entries[entry] : 0;
        const InspectionRow text = describeInspectionEntry(game.state, object);
        const int y = kRows.rect.top + kRowStep * row;
        drawText(game, kComposePage, text.name.c_str(), kNameLeft, y, kNameColour, kTransparent);
        drawText(game, kComposePage, text.x.c_str(), kColumnLeft, y, kPositionColour, kTransparent);
        drawText(game, kComposePage, text.y.c_str(), kRowLeft, y, kPositionColour, kTransparent);
        drawText(game, kComposePage, text.label.c_str(), kLabelLeft, y, kLabelColour, kTransparent);
    }
    showPage(game, kComposePage);
}

}  // namespace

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
    list.count = std::min(appended + 1, kInspectionCountLimit);
    return list;
}

InspectionRow describeInspectionEntry(const GameState& state, int object) {
    if (object <= 0 || object >= kObjectCount) return {"???", "--", "--", " "};
    const WorldObject& record = state.objectTable[object];
    // The key is taken apart as row times stride plus column: 3 * kMapStride + 12 gives y 3 and x
    // 12.
    const int y = record.cellKey / kMapStride;
    const int x = std::max(0, record.cellKey - kMapStride * y);
    InspectionRow row{objectName(record), std::to_string(x), std::to_string(y), " "};
    if (const char* label = kindLabel(record)) {
        row.label = label;
    } else if (!isKnown(record)) {
        row.x = row.y = "--";
    }
    return row;
}

std::optional<int> scrollInspection(int top, int count, int clickY) {
    // The top that puts the final object in the sixth row: 20 listed objects make count 21 and
    // last 15, so the rows show entries 15 to 20. With fewer than six objects it falls below 1.
    const int last = count - kInspectionRows;
    int next = top;
    if (inRowsOf(kUpOne, clickY)) {
        if (top > 1) next = top - 1;
    } else if (inRowsOf(kPageUp, clickY)) {
        // A page is five entries although six are shown, so one old row stays in view: top 7 goes
        // to 2, and top 6 or less goes to 1.
        next = top > 6 ? top - 5 : 1;
    } else if (inRowsOf(kFirst, clickY)) {
        next = 1;
    } else if (inRowsOf(kLast, clickY)) {
        next = last;
    } else if (inRowsOf(kPageDown, clickY)) {
        next = last > top ? top + 5 : last;
    } else if (inRowsOf(kDownOne, clickY)) {
        if (last > top) next = top + 1;
    } else {
        return std::nullopt;
    }
    // Short lists would otherwise scroll above the first entry.
    return std::max(next, 1);
}

void showInspectionPanel(Game& game) {
    const InspectionList list = buildInspectionList(game.state);
    int top = 1;
    showBox(game, kPicture);
    // Must come after the box is shown and before any row is drawn, as drawPanel copies this page
    // each time.
    saveScreenToPage(game, kPanelPage);
    // The spot and the button first; the scroll buttons are placed by row.
    const AreaList areas{kHiddenSpot, kClose, kUpOne, kPageUp, kFirst, kLast, kPageDown, kDownOne};
    for (;;) {
        drawPanel(game, list, top);
        for (;;) {
            const SceneClick click = waitForSceneClick(game, areas);
            if (click.on(kHiddenSpot)) std::fill_n(game.state.partyTroops.begin(), 7, kHiddenSpotMen);
            if (click.on(kClose)) return;
            // The edges of kUpOne stand for the whole column, since scrollInspection looks at the
            // row alone.
            if (!inRange(click.x, kUpOne.rect.left, kUpOne.rect.right)) continue;
            const std::optional<int> next = scrollInspection(top, list.count, click.y);
            if (!next) continue;
            top = *next;
            break;
        }
    }
}
