#pragma once
// Moving a file to another folder, maybe on another file system, so that a kill at any
// moment loses nothing: a marker beside the destination records the move first, then the
// file is copied, flushed and put in place, then the original is removed, then the marker.
// The next call for the same file finishes a move that a kill interrupted.
#include <filesystem>
#include <functional>

// The points a move passes; a test throws at one to stand for a kill there.
enum class MoveStep { Marked, Copied, SourceRemoved };

enum class MoveOutcome {
    Nothing,   // no file to move, and no move under way
    Moved,     // moved now, or the move a kill interrupted is finished
    Conflict,  // both files are there and no move is under way: both are left alone
};

// The marker of a move to `to`.
std::filesystem::path MoveMarker(const std::filesystem::path& to);

// Throws std::system_error when a file cannot be read, written or removed; what was done
// up to there stays, and the next call goes on from it.
MoveOutcome MoveFileOnce(const std::filesystem::path& from, const std::filesystem::path& to,
                         const std::function<void(MoveStep)>& passed = {});
