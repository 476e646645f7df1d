#pragma once
// Playing a recording of play --record again headless (headless --replay) and checking
// that the game ends in the state it ended with in the window.
#include <filesystem>
#include <iosfwd>

#include "app/game_session.h"

// Restores the recording's starting save and configuration into `options.dataDir`, or
// into a fresh folder when `freshFolder` (kept there when the replay goes otherwise),
// starts the game as the recording did and answers every line as headless does. Returns 0
// when every line answered ok, the state line included; else 1, with the first line that
// failed (the state's first differing field) on `err`.
int RunReplay(const std::filesystem::path& file, SessionOptions options, bool freshFolder, std::ostream& out,
              std::ostream& err);
