#pragma once
// Playing in the window while the game is written down as a script (play --record).
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "app/game_session.h"
#include "app/recording.h"
#include "frontend/renderer_choice.h"

// The header of a recording about to begin on `options`, whose clock start it sets: the
// game's version, seed and clock, the data folder's configuration, and the save the game
// will load, written beside `file` (a damaged one mended first, as a start would, with
// the notice on `err`). Throws when that save cannot be read or written.
RecordingHeader BeginRecording(SessionOptions& options, const std::filesystem::path& file, std::ostream& err);

// Writes the header (with the starting save beside `file`), plays in the window and
// writes every input as it comes; the window's exit code, or 1 when the recording could
// not be begun (the reason on `err`).
int RunRecordedPlay(SessionOptions options, const std::filesystem::path& file,
                    std::optional<frontend::RendererKind> renderer, bool fullscreen, std::ostream& err);
