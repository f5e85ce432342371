/*
 * Passes four notices on to JavaScript functions of the web page in an Emscripten build and does
 * nothing in other builds, so callers need no platform test.
 */
#include "platform/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page (web/index.html) mounts the storage and defines these.
EM_ASYNC_JS(void, storeFiles, (), { await window.frostmarkSync(); });
EM_JS(void, offerFile, (const char* path), { window.frostmarkOffer(UTF8ToString(path)); });
// Only the first call stores a time; later frames find it defined and leave it.
EM_JS(void, noteFrame, (), {
    if (window.frostmarkFirstFrame === undefined) window.frostmarkFirstFrame = performance.now();
});

EM_JS(void, noteEnd, (int code), { window.frostmarkEnded(code); });

void keepWrittenFiles() { storeFiles(); }
void offerDownload(const std::filesystem::path& file) { offerFile(file.c_str()); }
void noteFrameShown() { noteFrame(); }
void noteProgramEnded(int code) { noteEnd(code); }
#else
void keepWrittenFiles() {}
void offerDownload(const std::filesystem::path&) {}
void noteFrameShown() {}
void noteProgramEnded(int) {}
#endif
