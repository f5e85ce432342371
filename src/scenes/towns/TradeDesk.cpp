/*
 * Supplies the bounded arithmetic and the click wait of the trading screens. Sums and limits are
 * worked out in 64 bits and narrowed once they are bounded. A click is sorted into leave, choice
 * or keypad.
 */
#include "scenes/towns/TradeDesk.h"

#include <algorithm>
#include <limits>

#include "screen/Input.h"
#include "screen/Pages.h"
#include "ground/AmountKeypad.h"

int32_t roomUnderCeiling(int64_t count) { return static_cast<int32_t>(std::max<int64_t>(0, kAmountLimit - count)); }

// A request of 50 against limits of 30 and 20 gives 20; a negative limit gives 0.
int32_t cutToLimits(int64_t request, std::initializer_list<int64_t> limits) {
    int64_t amount = request;
    for (int64_t limit : limits) amount = std::min(amount, limit);
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, kAmountLimit));
}

void gainChips(GameState& state, int64_t gain) {
    const int64_t sum = int64_t{state.chips} + gain;
    state.chips = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

DeskClick waitForDeskClick(Game& game, const layout::Area& leave, const AreaList& choices, const layout::Keypad& keypad) {
    AreaList areas{leave};
    for (const layout::Area* choice : choices.areas()) areas.add(*choice);
    areas.add(keypad);
    hideMouse(game);
    showPage(game, kComposePage);
    DeskClick desk;
    desk.click = waitForSceneClick(game, areas);
    desk.leave = desk.click.back || desk.click.on(leave);
    if (!desk.leave && desk.click.on(keypad.band)) {
        const KeypadKey key = pressKeypad(game, keypad, desk.click.x, desk.click.y);
        // Other keys leave trade false, so the scene merely redraws with the amount as it now
        // stands.
        desk.trade = key == KeypadKey::Ok || key == KeypadKey::All;
    }
    return desk;
}
