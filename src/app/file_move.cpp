/*
 * Moves a file in steps that are each flushed to disk before the next begins. Nothing is
 * remembered in memory between calls: MoveFileOnce looks at which of the marker, source and
 * destination exist and skips the steps already done. The helpers report failures by throwing,
 * which leaves the files as they are for the next call.
 */
#include "app/file_move.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The default reads errno at the call, so nothing that may change it can come between the failure
// and Fail.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

void Sync(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) Fail("cannot open", path);
    const int synced = ::fsync(fd);
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (synced != 0) Fail("cannot flush", path, error);
}

// Flushing the folder makes a created, renamed or removed name last. The path needs a folder part:
// a bare file name has an empty parent, which cannot be opened.
void SyncFolderOf(const fs::path& file) { Sync(file.parent_path(), O_RDONLY | O_DIRECTORY); }

void Remove(const fs::path& file) {
    std::error_code ec;
    // A file already gone is not an error here.
    fs::remove(file, ec);
    if (ec) Fail("cannot remove", file, ec.value());
    SyncFolderOf(file);
}

// A copy that is whole once it has its name: written under another, flushed, renamed.
void CopyFlushed(const fs::path& from, const fs::path& to) {
    fs::path part = to;
    part += ".part";
    std::error_code ec;
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (ec) Fail("cannot copy " + from.string() + " to", part, ec.value());
    Sync(part, O_RDONLY);
    fs::rename(part, to, ec);
    if (ec) Fail("cannot rename", part, ec.value());
    SyncFolderOf(to);
}

void Pass(const std::function<void(MoveStep)>& passed, MoveStep step) {
    if (passed) passed(step);
}

}  // namespace

fs::path MoveMarker(const fs::path& to) {
    fs::path marker = to;
    marker += ".moving";
    return marker;
}

MoveOutcome MoveFileOnce(const fs::path& from, const fs::path& to, const std::function<void(MoveStep)>& passed) {
    const fs::path marker = MoveMarker(to);
    std::error_code ec;
    const bool underWay = fs::exists(marker, ec);
    if (!underWay) {
        if (!fs::exists(from, ec)) return MoveOutcome::Nothing;
        // Not ours to choose between: the destination may be newer.
        if (fs::exists(to, ec)) return MoveOutcome::Conflict;
        fs::create_directories(to.parent_path(), ec);
        if (ec) Fail("cannot make", to.parent_path(), ec.value());
        const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) Fail("cannot create", marker);
        ::close(fd);
        // The marker must be on disk before the copy appears; otherwise a crash could leave both
        // files without it, which reads as a Conflict.
        SyncFolderOf(marker);
    }
    Pass(passed, MoveStep::Marked);
    // With the marker there, a destination can only be this move's whole copy.
    if (!fs::exists(to, ec)) {
        if (!fs::exists(from, ec)) {
            Remove(marker);  // someone removed the file meanwhile: nothing is left to move
            return MoveOutcome::Nothing;
        }
        CopyFlushed(from, to);
    }
    Pass(passed, MoveStep::Copied);
    if (fs::exists(from, ec)) Remove(from);
    Pass(passed, MoveStep::SourceRemoved);
    Remove(marker);
    return MoveOutcome::Moved;
}
