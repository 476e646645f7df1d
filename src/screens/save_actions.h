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

// The same owner's reset of the shaft (model/shaft_reset.h), asked for by the reset panel.
using Reset = std::function<void()>;
void InstallReset(Reset reset);
// False when no owner listens.
bool RequestReset();

// Where the file to import comes from first: a browser page, which cannot read the disk,
// has the player pick one, puts it at `file` and then calls `then`; a player who picks
// none never gets `then`. An empty call removes it.
using BringIn = std::function<void(const std::filesystem::path& file, std::function<void()> then)>;
void InstallBringIn(BringIn bringIn);
// Runs `then` once `file` is there to read: at once, unless a call to bring it in is installed.
void BringInThen(const std::filesystem::path& file, std::function<void()> then);

}  // namespace SaveActions
