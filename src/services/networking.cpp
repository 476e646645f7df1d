/*
 * Builds the web service address from the settings and creates the one Networking object on first
 * use.
 */
#include "services/networking.h"

#include "engine/singletons.h"
#include "platform/settings.h"

namespace Tolvo {

Networking& Networking::getInstance() { return sharedInstance ? *sharedInstance : *create(); }

// Replaces an object that already exists, which ends references obtained from getInstance()
// earlier.
Networking* Networking::create() {
    const auto& settings = platform::Settings::Current();
    serverFolderName = settings.serverFolderName;
    // Nothing is put between base address and folder, so any separator must already be in the
    // settings.
    serverLink = settings.serverBaseAddress + serverFolderName + "/";
    sharedInstance.reset(new Networking());
    engine::Singletons::Register("Networking", [] { sharedInstance.reset(); });
    return sharedInstance.get();
}

void Networking::sendUserAdStatus(bool, bool, bool, bool, bool, bool, bool, const std::string&) {}

}  // namespace Tolvo
