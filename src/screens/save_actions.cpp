/*
 * Holds one replaceable callback in a function-local static, created on first use, and forwards
 * import requests to it synchronously.
 */
#include "screens/save_actions.h"

namespace SaveActions {

namespace {
Replace& Installed() {
    static Replace replace;
    return replace;
}
}  // namespace

void InstallReplace(Replace replace) { Installed() = std::move(replace); }

bool RequestReplace(const std::filesystem::path& file) {
    if (!Installed()) return false;
    Installed()(file);
    return true;
}

}  // namespace SaveActions
