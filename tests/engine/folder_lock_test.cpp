/*
 * Tests that a folder has one lock holder at a time, within a process and between processes, and
 * that an unfit lock file is refused. A lock lasts as long as its object. Two exceptions keep the
 * cases apart: FolderInUse when another holder has it, FolderLockRefused when something else is in
 * the lock file's place.
 */
#include "engine/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "temp_folder.h"

namespace {

TEST(FolderLock, OneHolderAtATimeInThisProcessOrAnother) {
    enginetest::TempFolder folder;
    // An optional, so the lock can be released midway with reset().
    std::optional<engine::FolderLock> held;
    held.emplace(folder.Path());
    try {
        engine::FolderLock second(folder.Path());
        ADD_FAILURE() << "a second holder got the folder";
    } catch (const engine::FolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find(folder.Path().string()), std::string::npos) << e.what();
    }
    // Another process is refused alike (its exit code tells).
    const pid_t child = ::fork();
    // The child leaves through _exit in both branches, so it runs neither the destructors of its
    // copied lock and folder nor the test runner's exit work.
    if (child == 0) {
        try {
            engine::FolderLock other(folder.Path());
            ::_exit(0);
        } catch (const engine::FolderInUse&) {
            ::_exit(7);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // 7 comes only from the FolderInUse branch; 0 would mean the child got the lock.
    EXPECT_EQ(WEXITSTATUS(status), 7);

    held.reset();
    EXPECT_NO_THROW(engine::FolderLock again(folder.Path()));
}

TEST(FolderLock, AMissingFolderIsMadeAndLocked) {
    enginetest::TempFolder folder;
    const auto missing = folder.Path() / "not" / "there";
    const engine::FolderLock lock(missing);
    EXPECT_TRUE(std::filesystem::is_regular_file(missing / engine::FolderLock::FileName));
    EXPECT_THROW(engine::FolderLock second(missing), engine::FolderInUse);
}

// Anything in the lock file's place but a file: refused, naming the lock file, at once
// (a FIFO is not waited for), and left as it was.
TEST(FolderLock, SomethingElseInPlaceOfTheLockFileIsRefused) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        void (*plant)(const fs::path& lock);
    } cases[] = {
        {"a directory", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a dangling link", [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "gone", lock); }},
        {"a link to a file",
         [](const fs::path& lock) {
             // Makes an empty target, so that this link, unlike the dangling one, leads to a
             // regular file.
             std::ofstream(lock.parent_path() / "elsewhere") << "";
             fs::create_symlink(lock.parent_path() / "elsewhere", lock);
         }},
        {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TempFolder folder;
        const fs::path lock = folder.Path() / engine::FolderLock::FileName;
        c.plant(lock);
        try {
            engine::FolderLock taken(folder.Path());
            ADD_FAILURE() << "the folder was taken without a lock";
        } catch (const engine::FolderLockRefused& e) {
            EXPECT_NE(std::string(e.what()).find(lock.string()), std::string::npos) << e.what();
        }
        // Opening the dangling link with creation allowed would have made its target.
        EXPECT_FALSE(fs::exists(folder.Path() / "gone")) << "nothing made through the link";
    }
}

}  // namespace
