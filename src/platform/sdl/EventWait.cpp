#include "platform/sdl/EventWait.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// SDL's own wait looks for events every millisecond in the browser. This one
// sleeps until the page sees input or the timer runs out; it wakes a moment
// after the event, once SDL's handlers have queued it.
EM_ASYNC_JS(void, sleepUntilInput, (int timeoutMs), {
    await new Promise((resolve) => {
        const kinds = ['mousedown', 'mouseup', 'mousemove', 'wheel', 'keydown', 'keyup', 'resize', 'blur',
                       'focus', 'visibilitychange', 'fullscreenchange'];
        let timer = 0;
        const wake = () => {
            clearTimeout(timer);
            for (const kind of kinds) window.removeEventListener(kind, wake, true);
            setTimeout(resolve, 0);
        };
        for (const kind of kinds) window.addEventListener(kind, wake, true);
        timer = setTimeout(wake, timeoutMs);
    });
});

bool waitForEvent(SDL_Event& event, int timeoutMs) {
    if (SDL_PollEvent(&event)) return true;
    sleepUntilInput(timeoutMs);
    return SDL_PollEvent(&event);
}
#else
bool waitForEvent(SDL_Event& event, int timeoutMs) { return SDL_WaitEventTimeout(&event, timeoutMs); }
#endif
