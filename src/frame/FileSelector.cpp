/*
 * Lets the player pick a listed file or type a new name, and edits that name key by key.
 * chooseFile lists the files once, then alternates between drawing the panel and waiting for input
 * that changes it. The result travels in the game's file name buffer: drawPanel fills it with the
 * selected entry on every redraw, editFileName with the typed text, and the returned FileChoice
 * says which of the two the caller is getting. The background stays in kScenePage, and each redraw
 * is composed on a copy of it.
 */
#include "frame/FileSelector.h"

#include <algorithm>
#include <cstring>

#include "ground/SceneKit.h"
#include "screen/layout/CoreLayout.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "text/Font.h"

namespace {

// One character long on purpose of the length tests in chooseFile, which take a name of fewer than
// two characters for an empty slot.
constexpr char kEmptySlot[] = ">";
constexpr int kLastSelectable = kLastFirstShown + kFileRowsShown - 1;  // 17

using namespace layout::fileSelector;

constexpr int kNameLength = 8;

constexpr int kScanDelete = 83;

FileArea areaOf(const std::string& pattern) {
    // Saved games belong to the player; worlds also come with the game.
    const bool savedGames = pattern.size() >= 4 && pattern.compare(pattern.size() - 4, 4, ".EST") == 0;
    return savedGames ? FileArea::Saves : FileArea::Any;
}

void setSlot(std::array<char, kFileNameChars + 1>& slot, const std::string& text) {
    // The slot has one char more than can be copied, so after the fill the text is zero-terminated
    // even when it is cut at 20.
    slot.fill('\0');
    std::copy_n(text.begin(), std::min<size_t>(text.size(), kFileNameChars), slot.begin());
}

// The name a file character becomes, or 0 for none.
char fileNameCharacter(int key) {
    // This must come before the space is turned into an underscore: '_' is 95 and would be refused
    // here. So a space yields '_', while a typed underscore is dropped.
    if (inRange(key, 58, 64) || inRange(key, 91, 95)) return 0;
    if (key == ' ') key = '_';
    if (!inRange(key, 48, 122)) return 0;
    if (inRange(key, 'a', 'z')) key -= 'a' - 'A';
    return static_cast<char>(key);
}

// Both are indices into the file list, not rows on the screen. Scrolling moves firstShown alone,
// so the selected entry may be out of sight.
struct Panel {
    int selected = 0;
    int firstShown = 0;
};

void drawPanel(Game& game, const FileList& files, const Panel& panel) {
    copyPage(game, kScenePage, kComposePage);
    drawNumber(game, kComposePage, panel.selected + 1, kChosenNumber.rect.left, kChosenNumber.rect.top, kChosenColour,
               kTransparent);
    for (int row = 0; row < kFileRowsShown; ++row) {
        // With firstShown at most 12, the last row reads entry 17, well inside the 20 slots.
        const int entry = panel.firstShown + row;
        const int colour = entry == panel.selected ? kChosenNameColour : kNameColour;
        drawText(game, kComposePage, files.names[entry].data(), kFirstName.x, kFirstName.y + kListRowStep * row,
                 colour, kTransparent);
    }
    // More than display: this is what chooseFile measures and what the caller reads as the chosen
    // name, so a changed selection counts only after a redraw.
    setFileName(game, files.names[panel.selected].data());
    drawText(game, kComposePage, game.fileNameBuffer(), kChosenName.rect.left, kChosenName.rect.top, kChosenColour,
             kTransparent);
    hideMouse(game);
    showPage(game, kComposePage);
}

// Scroll buttons; false when the click hit none of them.
bool scroll(const SceneClick& click, Panel& panel) {
    int& first = panel.firstShown;
    if (click.on(kOneUp)) {
        if (first > 0) --first;
    } else if (click.on(kPageUp)) {
        // Page up moves five rows and keeps one in view, so 7 becomes 2 and anything up to 5
        // becomes 0. Page down moves six, stopping at 12.
        first = first <= 4 ? 0 : first - 5;
    } else if (click.on(kFirstPage)) {
        first = 0;
    } else if (click.on(kLastPage)) {
        first = kLastFirstShown;
    } else if (click.on(kPageDown)) {
        first = std::min(first + kFileRowsShown, kLastFirstShown);
    } else if (click.on(kOneDown)) {
        if (first < kLastFirstShown) ++first;
    } else {
        return false;
    }
    return true;
}

// The arrow keys move the selection one entry, the list following it.
void moveSelection(Panel& panel, int step) {
    // From entry 5 with the list at 0, a step down selects 6 and moves the list to 1. A selection
    // scrolled out of sight is brought back into view by the same two tests.
    panel.selected = std::clamp(panel.selected + step, 0, kLastSelectable);
    if (panel.selected < panel.firstShown) panel.firstShown = panel.selected;
    if (panel.selected >= panel.firstShown + kFileRowsShown)
        panel.firstShown = std::min(panel.selected - kFileRowsShown + 1, kLastFirstShown);
}

// The typed name in fileNameBuffer; empty when the player gave it up.
bool askNewName(Game& game) {
    setFileName(game, "");
    hideMouse(game);
    drawText(game, kScreenPage, "Filename eingeben max. 8 Zeichen Abbruch mit ESC", kCentred, kPrompt.rect.top,
             kPromptColour, kTransparent);
    editFileName(game, kEditorEnd.x, kEditorEnd.y, kNameLength);
    // Enter on an empty line leaves the buffer empty just as Esc does, so both count as giving up.
    return game.fileNameBuffer()[0] != '\0';
}

}  // namespace

FileList listFiles(Game& game, const std::string& pattern) {
    FileList files;
    // Slots left unfilled keep the marker, so the panel can draw and select any of them without
    // looking at count.
    for (auto& slot : files.names) setSlot(slot, kEmptySlot);
    for (const std::string& name : game.platform.listFiles(areaOf(pattern), pattern)) {
        if (files.count == kFilesListedMax) break;
        // A name too long for its slot could not be opened again.
        if (name.empty() || name.size() > kFileNameChars) continue;
        setSlot(files.names[files.count++], name);
    }
    return files;
}

FileChoice chooseFile(Game& game, FileMode mode, const std::string& pattern) {
    loadScenePictureWithPalette(game, layout::fileSelector::kPicture);
    if (mode == FileMode::Load) {
        drawText(game, kScenePage, "LADEN", kLoadWord.x, kLoadWord.y, kModeWordColour, kTransparent);
    } else {
        drawText(game, kScenePage, "SPEICHERN", kModeWord.rect.left, kModeWord.rect.top, kModeWordColour, kTransparent);
        drawText(game, kScenePage, "NEU", kNewWord.x, kNewWord.y, kNewWordColour, kTransparent);
    }
    const FileList files = listFiles(game, pattern);
    const std::string countLine = std::to_string(files.count) + "   " + pattern + " Files gefunden";
    drawText(game, kScenePage, countLine.c_str(), kCentred, kCountLine.rect.top, kCountLineColour, kTransparent);

    setFileName(game, kEmptySlot);
    Panel panel;
    for (;;) {
        drawPanel(game, files, panel);
        // In this inner loop a break leads to a redraw, while continue or falling through waits
        // again with the panel untouched.
        for (;;) {
            // Enter is the main button and Esc cancel; the arrows choose (the keys comfort).
            const SceneClick click = waitForSceneKey(
                game, AreaList(kListRows).add(kOneUp).add(kPageUp).add(kFirstPage).add(kLastPage).add(kPageDown)
                          .add(kOneDown).add(kMainButton).add(kNewName).add(kCancel)
                          .key(kKeyEnter, kMainButton).key(kKeyEscape, kCancel),
                [&](int key) { return game.comforts.keys && (key == kKeyUp || key == kKeyDown); });
            if (click.key == kKeyUp || click.key == kKeyDown) {
                moveSelection(panel, click.key == kKeyUp ? -1 : 1);
                break;
            }
            if (const int row = click.indexIn(kListRows); row >= 0) {
                // The click gives a row on the screen; adding firstShown turns it into an entry,
                // so row 2 of a list starting at 12 is entry 14.
                panel.selected = std::min(panel.firstShown + row, kLastSelectable);
                break;
            }
            if (scroll(click, panel)) break;
            if (click.on(kCancel)) return FileChoice::Cancelled;
            const size_t length = std::strlen(game.fileNameBuffer());
            if (click.on(kMainButton)) {
                if (mode == FileMode::Load) {
                    if (length >= 2) return FileChoice::Chosen;
                    continue;
                }
                // A real entry is returned as Overwrite, which tells the caller that the name
                // already has its extension. An empty slot asks for a new name instead, and giving
                // that up redraws the panel, which refills the buffer.
                if (length > 1) return FileChoice::Overwrite;
                if (askNewName(game)) return FileChoice::Chosen;
                break;
            }
            if (mode == FileMode::Save && click.on(kNewName)) {
                if (askNewName(game)) return FileChoice::Chosen;
                break;
            }
        }
    }
}

void editFileName(Game& game, int rightX, int y, int maxLength) {
    using namespace layout::fileSelector;
    // The overlay sheet's page keeps the screen under the editor; whoever
    // edits a name loads the sheet again afterwards.
    constexpr int kUnderEditorPage = kOverlayPage;
    // Keys typed on earlier screens are not part of the name.
    dropTypedKeys(game);
    hideMouse(game);
    saveScreenToPage(game, kUnderEditorPage);
    std::string input;
    int markerColour = 0;
    const int markerX = rightX + kEditorMarkerGap;
    for (;;) {
        copyPage(game, kUnderEditorPage, kComposePage);
        // The name grows to the left of the marker.
        drawText(game, kComposePage, input.c_str(), rightX - kGlyphAdvance * static_cast<int>(input.size()), y,
                 kEditorTextColour, kTransparent);
        drawText(game, kComposePage, "<", markerX, y, kEditorMarkerColour, kTransparent);
        showPage(game, kComposePage);

        bool redraw = false;
        while (!redraw) {
            // The marker cycles through the palette while the editor waits.
            markerColour = markerColour >= kEditorMarkerLastColour ? 0 : markerColour + 1;
            // Drawn straight onto the screen page, so the waiting loop repaints one character and
            // leaves the composed page alone.
            drawText(game, kScreenPage, "<", markerX, y, markerColour, kTransparent);
            if (!keyWaiting(game)) {
                game.platform.delayMs(5);
                continue;
            }
            const int key = readKey(game);
            // A 0 announces a special key whose scan code follows. The second read is needed even
            // for keys that are ignored, or the code would pass for a letter: 83, Delete, is also
            // 'S'.
            if (key == 0) {
                if (readKey(game) == kScanDelete) {
                    input.clear();
                    redraw = true;
                }
            } else if (key == kKeyBackspace) {
                // pop_back on an empty string is undefined, hence the test.
                if (!input.empty()) input.pop_back();
                redraw = true;
            } else if (key == kKeyEnter) {
                setFileName(game, input);
                return;
            } else if (key == kKeyEscape) {
                setFileName(game, "");
                return;
            } else if (const char character = fileNameCharacter(key)) {
                // At full length further characters are dropped, but Backspace, Delete, Enter and
                // Esc still work.
                if (static_cast<int>(input.size()) < maxLength) {
                    input += character;
                    redraw = true;
                }
            }
        }
    }
}
