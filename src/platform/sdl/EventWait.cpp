#include "platform/sdl/EventWait.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// SDL's own wait looks for events every millisecond in the browser. This one
// sleeps until the page sees input or the timer runs out; it wakes a moment
// after the event, once SDL's handlers have queued it. The listeners stay:
// adding and removing them at every wait would make the page redraw.
EM_ASYNC_JS(void, sleepUntilInput, (int timeoutMs), {
    if (!Module.inputWaker) {
        const waker = Module.inputWaker = { wake: null };
        const kinds = ['mousedown', 'mouseup', 'mousemove', 'wheel', 'keydown', 'keyup', 'resize', 'blur',
                       'focus', 'visibilitychange', 'fullscreenchange'];
        const onInput = () => {
            const wake = waker.wake;
            waker.wake = null;
            if (wake) setTimeout(wake, 0);
        };
        for (const kind of kinds) window.addEventListener(kind, onInput, { capture: true, passive: true });
    }
    await new Promise((resolve) => {
        const timer = setTimeout(() => { Module.inputWaker.wake = null; resolve(); }, timeoutMs);
        Module.inputWaker.wake = () => { clearTimeout(timer); resolve(); };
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
