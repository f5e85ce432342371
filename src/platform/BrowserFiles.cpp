#include "platform/BrowserFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page (web/index.html) mounts the storage and defines these two.
EM_ASYNC_JS(void, storeFiles, (), { await window.frostmarkSync(); });
EM_JS(void, offerFile, (const char* path), { window.frostmarkOffer(UTF8ToString(path)); });

void keepWrittenFiles() { storeFiles(); }
void offerDownload(const std::filesystem::path& file) { offerFile(file.c_str()); }
#else
void keepWrittenFiles() {}
void offerDownload(const std::filesystem::path&) {}
#endif
