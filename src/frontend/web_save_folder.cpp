/*
 * Parks the caller's callback while the page's script mounts the folder, then runs it when the
 * script calls back.
 */
#include <emscripten.h>

#include <utility>

#include "frontend/web_page.h"

namespace {

std::function<void()>& Ready() {
    static std::function<void()> ready;
    return ready;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dragonshaft_save_folder_ready() {
    // Emptied before the call, so a repeated notification does nothing.
    if (auto ready = std::exchange(Ready(), {})) ready();
}

namespace frontend {

// The JavaScript half is web/save-folder.js.
void MountSaveFolder(const std::string& folder, std::function<void()> ready) {
    Ready() = std::move(ready);
    EM_ASM({ Module.dragonshaftMountSave(UTF8ToString($0), Module['_dragonshaft_save_folder_ready']); },
           folder.c_str());
}

}  // namespace frontend
