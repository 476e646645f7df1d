#pragma once
// How the settings panel's Import reaches the owner of the running game, which alone can
// end the game, replace its save and start it again. The owner installs the call for as
// long as its game runs.
#include <filesystem>
#include <functional>

namespace SaveActions {

using Replace = std::function<void(const std::filesystem::path& file)>;

// An empty call removes it.
void InstallReplace(Replace replace);
// Asks for `file`, already checked, to become the save. False when no owner listens.
bool RequestReplace(const std::filesystem::path& file);

}  // namespace SaveActions
