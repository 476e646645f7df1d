/*
 * Runs MoveFileOnce on real files in scratch folders: a move stopped by an exception from its step
 * hook, the leftovers of a half-done move laid out by hand, and a move between two file systems. A
 * move under way shows in two side files at the destination, the one MoveMarker names and a .part
 * copy. Both have to be gone once it is finished, which ExpectMoved checks along with the content
 * and the removed source.
 */
#include "app/file_move.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../missing_tool.h"

namespace {

namespace fs = std::filesystem;

// Thrown from the step hook to break off MoveFileOnce at that step. A type of its own lets
// EXPECT_THROW tell it from a file system error.
struct Kill : std::runtime_error {
    Kill() : std::runtime_error("killed") {}
};

// The process id keeps tests running side by side apart; the wipe matters because the kill test
// asks for the same name in each round.
fs::path Folder(const fs::path& root, const std::string& name) {
    const fs::path dir = root / ("ds_file_move_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A missing file reads as an empty string, so comparing it with some content is false instead of
// an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// After a finished move: the content at the destination, nothing else left behind.
void ExpectMoved(const fs::path& from, const fs::path& to, const std::string& content) {
    EXPECT_EQ(Read(to), content);
    EXPECT_FALSE(fs::exists(from));
    EXPECT_FALSE(fs::exists(MoveMarker(to)));
    EXPECT_FALSE(fs::exists(fs::path(to.string() + ".part")));
}

// A kill at each point of a move loses nothing, and the next call finishes the move.
TEST(FileMove, AMoveKilledAtAnyPointIsFinishedByTheNextCall) {
    const std::string content = "{\"adFillRate\": 0.5}\n";
    for (const MoveStep step : {MoveStep::Marked, MoveStep::Copied, MoveStep::SourceRemoved}) {
        SCOPED_TRACE(static_cast<int>(step));
        const fs::path root = Folder(fs::temp_directory_path(), "kill");
        const fs::path from = root / "data" / "settings.json", to = root / "config" / "nested" / "settings.json";
        fs::create_directories(from.parent_path());
        Write(from, content);
        EXPECT_THROW(MoveFileOnce(from, to,
                                  [&](MoveStep at) {
                                      if (at == step) throw Kill();
                                  }),
                     Kill);
        // Whole in one place or the other, whatever the point.
        EXPECT_TRUE(Read(from) == content || Read(to) == content);
        EXPECT_TRUE(fs::exists(MoveMarker(to)));
        // With the kill at SourceRemoved the source is already gone, yet the outcome is Moved;
        // once the marker is cleared too, the same call gives Nothing.
        EXPECT_EQ(MoveFileOnce(from, to), MoveOutcome::Moved);
        ExpectMoved(from, to, content);
        EXPECT_EQ(MoveFileOnce(from, to), MoveOutcome::Nothing);  // once
        fs::remove_all(root);
    }
}

// The states no hook reaches: a kill inside the copy, files the player changed.
TEST(FileMove, APartialCopyIsRedoneAndAFileInTheWayIsLeftAlone) {
    const fs::path root = Folder(fs::temp_directory_path(), "states");
    const fs::path from = root / "from", to = root / "to";
    Write(from, "whole");
    Write(MoveMarker(to), "");
    // Only "wh" of "whole" was copied: the result must come from the source, not from this piece.
    Write(fs::path(to.string() + ".part"), "wh");
    EXPECT_EQ(MoveFileOnce(from, to), MoveOutcome::Moved);
    ExpectMoved(from, to, "whole");

    // Now both places hold a file and no marker says a move is under way, so neither may be
    // overwritten.
    Write(from, "older");
    EXPECT_EQ(MoveFileOnce(from, to), MoveOutcome::Conflict);
    EXPECT_EQ(Read(from), "older");
    EXPECT_EQ(Read(to), "whole");
    EXPECT_FALSE(fs::exists(MoveMarker(to)));

    fs::remove(from);
    Write(MoveMarker(to), "");  // a move under way whose file someone removed
    fs::remove(to);
    EXPECT_EQ(MoveFileOnce(from, to), MoveOutcome::Nothing);
    EXPECT_FALSE(fs::exists(MoveMarker(to)));
    fs::remove_all(root);
}

TEST(FileMove, MovesToAnotherFileSystem) {
    struct stat shm {
    }, tmp{};
    // A rename cannot cross file systems, so differing device numbers are needed to make the move
    // copy.
    const bool apart = ::stat("/dev/shm", &shm) == 0 && ::stat(fs::temp_directory_path().c_str(), &tmp) == 0 &&
                       shm.st_dev != tmp.st_dev;
    DS_REQUIRE_TOOL(apart, "/dev/shm is not a file system apart from the temporary folder");
    const fs::path here = Folder(fs::temp_directory_path(), "here"), there = Folder("/dev/shm", "there");
    std::string big(3 << 20, 'x');  // more than one read
    big.back() = '\n';
    Write(here / "analytics.jsonl", big);
    EXPECT_EQ(MoveFileOnce(here / "analytics.jsonl", there / "analytics.jsonl"), MoveOutcome::Moved);
    ExpectMoved(here / "analytics.jsonl", there / "analytics.jsonl", big);
    fs::remove_all(here);
    fs::remove_all(there);
}

}  // namespace
