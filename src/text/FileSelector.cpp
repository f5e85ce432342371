/*
 * Lets the player pick a file to load, a file to overwrite or a new name to save under. chooseFile
 * draws the fixed parts once, then alternates between drawing the panel and waiting for clicks
 * that scroll, select or finish. The result code says what was chosen, while the name itself
 * travels in the game's file name buffer, which the panel, the name editor and the final checks
 * all share.
 */
#include "text/FileSelector.h"

#include <algorithm>
#include <cstring>

#include "core/ClickArea.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "text/Font.h"

namespace {

// One character long, which is how chooseFile tells an empty row from a file: names count only
// from two characters on.
constexpr char kEmptySlot[] = ">";
constexpr int kNameRowsTop = 32;
constexpr int kRowStep = 11;
constexpr int kLastSelectable = kLastFirstShown + kFileRowsShown - 1;  // 17

constexpr ClickArea kList{18, 31, 194, 94};
constexpr ClickArea kOneUp{205, 20, 217, 28};
constexpr ClickArea kPageUp{205, 30, 217, 38};
constexpr ClickArea kFirstPage{205, 41, 217, 49};
constexpr ClickArea kLastPage{205, 75, 217, 83};
constexpr ClickArea kPageDown{205, 86, 217, 94};
constexpr ClickArea kOneDown{205, 97, 217, 104};
constexpr ClickArea kMainButton{7, 124, 59, 136};
constexpr ClickArea kNewName{63, 124, 115, 136};
constexpr ClickArea kCancel{188, 124, 241, 136};

constexpr int kEditorRightX = 220;
constexpr int kEditorRow = 166;
constexpr int kNameLength = 8;

constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEsc = 27;
constexpr int kScanDelete = 83;
constexpr int kMarkerColours = 200;

// The size test comes first because the subtraction would wrap for patterns shorter than four
// characters. The comparison is case-sensitive, so an ending in small letters counts as Any.
FileArea areaOf(const std::string& pattern) {
    // Saved games belong to the player; worlds also come with the game.
    const bool savedGames = pattern.size() >= 4 && pattern.compare(pattern.size() - 4, 4, ".EST") == 0;
    return savedGames ? FileArea::Saves : FileArea::Any;
}

// The slot has one character more than is ever copied and is zeroed first, so the text in it is
// always terminated.
void setSlot(std::array<char, kFileNameChars + 1>& slot, const std::string& text) {
    slot.fill('\0');
    std::copy_n(text.begin(), std::min<size_t>(text.size(), kFileNameChars), slot.begin());
}

// The name a file character becomes, or 0 for none.
char fileNameCharacter(int key) {
    // This test must run before the space is replaced: the underscore is 95 and would be refused
    // here. Small letters become capitals, so 'b' (98) gives 'B' (66).
    if (inRange(key, 58, 64) || inRange(key, 91, 95)) return 0;
    if (key == ' ') key = '_';
    if (!inRange(key, 48, 122)) return 0;
    if (inRange(key, 'a', 'z')) key -= 'a' - 'A';
    return static_cast<char>(key);
}

// Both are indexes into the whole list, not rows on the screen. Scrolling leaves the selection
// alone, so the selected entry can be out of view.
struct Panel {
    int selected = 0;
    int firstShown = 0;
};

void drawPanel(Game& game, const FileList& files, const Panel& panel) {
    copyPage(game, 4, 5);
    drawNumber(game, 5, panel.selected + 1, 10, 8, 42, -1);
    for (int row = 0; row < kFileRowsShown; ++row) {
        const int entry = panel.firstShown + row;
        const int colour = entry == panel.selected ? 31 : 0;
        drawText(game, 5, files.names[entry].data(), 30, kNameRowsTop + kRowStep * row, colour, -1);
    }
    // Every redraw puts the selected entry back into the buffer, which also replaces a new name
    // that was given up.
    setFileName(game, files.names[panel.selected].data());
    drawText(game, 5, game.fileNameBuffer(), 30, 113, 42, -1);
    outlineClickAreas(game, 5, {kList, kOneUp, kPageUp, kFirstPage, kLastPage, kPageDown, kOneDown, kMainButton,
                                kNewName, kCancel});
    hideMouse(game);
    showPage(game, 5);
}

// Scroll buttons; false when the click hit none of them.
bool scroll(Game& game, Panel& panel) {
    int& first = panel.firstShown;
    if (clickedIn(game, kOneUp)) {
        if (first > 0) --first;
    } else if (clickedIn(game, kPageUp)) {
        // Five entries up, stopping at the top: 7 becomes 2, and 3 becomes 0.
        first = first <= 4 ? 0 : first - 5;
    } else if (clickedIn(game, kFirstPage)) {
        first = 0;
    } else if (clickedIn(game, kLastPage)) {
        first = kLastFirstShown;
    } else if (clickedIn(game, kPageDown)) {
        first = std::min(first + kFileRowsShown, kLastFirstShown);
    } else if (clickedIn(game, kOneDown)) {
        if (first < kLastFirstShown) ++first;
    } else {
        return false;
    }
    return true;
}

// The typed name in fileNameBuffer; empty when the player gave it up.
bool askNewName(Game& game) {
    setFileName(game, "");
    hideMouse(game);
    drawText(game, 0, "Filename eingeben max. 8 Zeichen Abbruch mit ESC", -1, 153, 4, -1);
    editFileName(game, kEditorRightX, kEditorRow, kNameLength);
    // Enter with nothing typed counts as giving up, just like Esc.
    return game.fileNameBuffer()[0] != '\0';
}

}  // namespace

FileList listFiles(Game& game, const std::string& pattern) {
    FileList files;
    // Filling every slot first lets drawPanel draw rows beyond the last file found without
    // checking the count.
    for (auto& slot : files.names) setSlot(slot, kEmptySlot);
    for (const std::string& name : game.platform.listFiles(areaOf(pattern), pattern)) {
        if (files.count == kFilesListedMax) break;
        // A name too long for its slot could not be opened again.
        if (name.empty() || name.size() > kFileNameChars) continue;
        setSlot(files.names[files.count++], name);
    }
    return files;
}

int chooseFile(Game& game, int mode, const std::string& pattern) {
    // Title, button text and count line are drawn on page 4 only once; drawPanel copies that page
    // under each new panel.
    loadPicture(game, 5, 4, "FILE.MCP", 1);
    applyPalette(game);
    if (mode == kLoadFile) {
        drawText(game, 4, "LADEN", 265, 23, 0, -1);
    } else {
        drawText(game, 4, "SPEICHERN", 253, 23, 0, -1);
        drawText(game, 4, "NEU", 81, 128, 31, -1);
    }
    const FileList files = listFiles(game, pattern);
    const std::string countLine = std::to_string(files.count) + "   " + pattern + " Files gefunden";
    drawText(game, 4, countLine.c_str(), -1, 185, 0, -1);

    setFileName(game, kEmptySlot);
    Panel panel;
    for (;;) {
        drawPanel(game, files, panel);
        // In this inner loop, break leads to a redraw, while continue or a click on nothing waits
        // again with the panel unchanged.
        for (;;) {
            showMouse(game);
            waitForClick(game);
            if (clickedIn(game, kList)) {
                // A click at y 60 gives 30 / 11 = 2, the third row; with firstShown at 3 that
                // selects entry 5. The clamp keeps the list's edge pixels on a real row.
                const int row = std::clamp((game.input.mouseY - 30) / kRowStep, 0, kFileRowsShown - 1);
                panel.selected = std::min(panel.firstShown + row, kLastSelectable);
                break;
            }
            if (scroll(game, panel)) break;
            if (clickedIn(game, kCancel)) return kFileCancelled;
            const size_t length = std::strlen(game.fileNameBuffer());
            if (clickedIn(game, kMainButton)) {
                if (mode == kLoadFile) {
                    if (length >= 2) return kFileChosen;
                    continue;
                }
                // A row that holds a file is overwritten; an empty row has length 1 and asks for a
                // new name instead.
                if (length > 1) return kFileOverwrite;
                if (askNewName(game)) return kFileChosen;
                break;
            }
            if (mode == kSaveFile && clickedIn(game, kNewName)) {
                if (askNewName(game)) return kFileChosen;
                break;
            }
        }
    }
}

// Takes a copy of the screen in page 3 and composes each state of the input over it in page 5, so
// deleted letters disappear; earlier contents of both pages are lost. It returns only on Enter or
// Esc, with the result in the file name buffer.
void editFileName(Game& game, int rightX, int y, int maxLength) {
    hideMouse(game);
    saveScreenToPage(game, 3);
    std::string input;
    int markerColour = 0;
    for (;;) {
        copyPage(game, 3, 5);
        // The name grows to the left of the marker.
        drawText(game, 5, input.c_str(), rightX - 6 * static_cast<int>(input.size()), y, 255, -1);
        drawText(game, 5, "<", rightX + 2, y, 0, -1);
        showPage(game, 5);

        bool redraw = false;
        while (!redraw) {
            // The marker cycles through the palette while the editor waits.
            markerColour = markerColour >= kMarkerColours ? 0 : markerColour + 1;
            drawText(game, 0, "<", rightX + 2, y, markerColour, -1);
            if (!keyWaiting(game)) {
                game.platform.delayMs(5);
                continue;
            }
            const int key = readKey(game);
            if (key == 0) {
                // A zero announces a second code, which has to be read even if it is not Delete;
                // left waiting, it would pass for a typed character, as 83 is also 'S'.
                if (readKey(game) == kScanDelete) {
                    input.clear();
                    redraw = true;
                }
            } else if (key == kKeyBackspace) {
                if (!input.empty()) input.pop_back();
                redraw = true;
            } else if (key == kKeyEnter) {
                setFileName(game, input);
                return;
            } else if (key == kKeyEsc) {
                setFileName(game, "");
                return;
            } else if (const char character = fileNameCharacter(key)) {
                if (static_cast<int>(input.size()) < maxLength) {
                    input += character;
                    redraw = true;
                }
            }
        }
    }
}
