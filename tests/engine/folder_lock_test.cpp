/*
 * Checks that a folder lock has one holder at a time, both within a process and between processes,
 * and that it ends with its object. A folder that does not exist raises no error.
 */
#include "engine/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "temp_folder.h"

namespace {

TEST(FolderLock, OneHolderAtATimeInThisProcessOrAnother) {
    enginetest::TempFolder folder;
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
    // The child leaves through _exit in either case, so it runs neither the destructors of the
    // objects copied from the parent nor the rest of the test program.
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
    EXPECT_EQ(WEXITSTATUS(status), 7);

    // Destroying the holder frees the folder for the next one.
    held.reset();
    EXPECT_NO_THROW(engine::FolderLock again(folder.Path()));
}

TEST(FolderLock, AFolderThatCannotHoldTheLockIsNotRefused) {
    enginetest::TempFolder folder;
    EXPECT_NO_THROW(engine::FolderLock missing(folder.Path() / "not" / "there"));
}

}  // namespace
