/*
 * Keeps three replaceable calls and runs them on request, so the panels need not know the owner's
 * type. Installing one overwrites the one before.
 */
#include "screens/save_actions.h"

#include <utility>

namespace SaveActions {

namespace {
// A static inside a function is made at its first use, so installing does not depend on the order
// of static initialisation.
Replace& Installed() {
    static Replace replace;
    return replace;
}
Reset& InstalledReset() {
    static Reset reset;
    return reset;
}
BringIn& InstalledBringIn() {
    static BringIn bringIn;
    return bringIn;
}
}  // namespace

void InstallReplace(Replace replace) { Installed() = std::move(replace); }

bool RequestReplace(const std::filesystem::path& file) {
    // Calling an empty std::function would throw, so it is tested first.
    if (!Installed()) return false;
    Installed()(file);
    return true;
}

void InstallReset(Reset reset) { InstalledReset() = std::move(reset); }

bool RequestReset() {
    if (!InstalledReset()) return false;
    InstalledReset()();
    return true;
}

void InstallBringIn(BringIn bringIn) { InstalledBringIn() = std::move(bringIn); }

void BringInThen(const std::filesystem::path& file, std::function<void()> then) {
    if (InstalledBringIn())
        InstalledBringIn()(file, std::move(then));
    else
        then();
}

}  // namespace SaveActions
