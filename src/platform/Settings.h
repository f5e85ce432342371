// What the player sets for the game itself, on the command line or in the
// settings file: the newcomer's helps and the overworld's pace.
#pragma once

// The desktop's helps for a newcomer, none of which changes a rule; each
// can be switched off for the screens exactly as they were.
struct Comforts {
    bool commandNames = true;   // the name of the panel button or command icon under the mouse
    bool helpPage = true;       // F1: the commands, the controls and the task at hand
    bool introSkip = true;      // the right button skips the talking face too
    bool keys = true;           // Esc for the menu, Enter for OK, digits on the keypad, arrows in the file list
    bool saveNotice = true;     // the panel says when the game was saved
    bool closeQuestion = true;  // closing the window during a game asks first
};

// Overworld passes per second when none is set: the Salan march one cell per
// pass while their roamer's clock window is open.
constexpr int kDefaultPassRate = 20;
constexpr int kFastestPassRate = 1000;
