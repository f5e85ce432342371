/*
 * Writes one page of help, from button names to the current task, and shows it until the player
 * responds. The text goes onto the hidden scene page first and appears with the dissolve, so all
 * writing must come before that call.
 */
#include "frame/HelpPage.h"

#include <string>

#include "frame/CommandBar.h"
#include "ground/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "scenes/story/TaskList.h"
#include "text/Font.h"

namespace {

using namespace layout::helpPage;

constexpr int kNamesARow = 4;
constexpr int kHeadingGap = 4;  // above each heading but the first

// Keeps the height of the next free row in y_, so the order of the calls is the order on the page.
class HelpWriter {
public:
    explicit HelpWriter(Game& game) : game_(game) {}

    void heading(const char* text) {
        if (y_ != kFirstRow) y_ += kHeadingGap;
        line(text, kHeadingColour);
    }
    void line(const char* text, int colour = kWhite) {
        drawText(game_, kScenePage, text, kLeft, y_, colour, kTransparent);
        y_ += kRowPitch;
    }
    // Names four a row, in the order given.
    template <typename Buttons>
    void names(const Buttons& buttons, size_t first, size_t count) {
        for (size_t k = 0; k < count; ++k) {
            const int column = static_cast<int>(k % kNamesARow);
            drawText(game_, kScenePage, buttons[first + k].name, kLeft + kColumnPitch * column, y_, kWhite,
                     kTransparent);
            // Moves down after a full row or the last name, so twelve names take three rows, and
            // six would take two.
            if (column == kNamesARow - 1 || k + 1 == count) y_ += kRowPitch;
        }
    }

private:
    Game& game_;
    int y_ = kFirstRow;
};

}  // namespace

void showHelpPage(Game& game) {
    enterScenePicture(game, layout::helpPage::kPicture);
    HelpWriter page(game);
    const auto& buttons = namedButtons();
    page.heading("BEFEHLE DER LEISTE UNTEN, VON LINKS");
    // Depends on the order of namedButtons: the panel's eight come first, so the icons start at
    // index 8.
    page.names(buttons, kPanelButtonCount, kCommandCount);
    page.heading("KNOEPFE RECHTS, VON LINKS OBEN");
    page.names(buttons, 0, kPanelButtonCount);
    page.heading("MAUS UND TASTEN");
    page.line("LINKE MAUSTASTE: WAEHLEN, MIT DEN PFEILEN GEHEN");
    page.line("RECHTE MAUSTASTE ODER ESC: ZURUECK");
    page.line(game.comforts.keys ? "PFEILTASTEN: GEHEN   ESC: MENUE   ENTER: OK" : "PFEILTASTEN: GEHEN");
    page.heading("DEINE AUFGABE");
    std::string task = currentTask(game.state);
    // If the text were all blanks, the search would give npos and erase would empty the string.
    task.erase(0, task.find_first_not_of(' '));
    page.line(task.c_str());

    dissolveToScreen(game, kScenePage);
    waitForSceneClick(game, {});
    leaveScenePicture(game);
}
