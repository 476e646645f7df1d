/*
 * Tests a log file that is limited in size and moves full files to numbered names. The constructor
 * takes the path, the byte limit and how many old files to keep.
 */
#include "engine/log_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../test_files.h"

namespace {

namespace fs = std::filesystem;

using testfiles::Read;

// Named after the running test, so it can only be called from within one.
fs::path Folder() {
    return testfiles::FreshFolder("log_file", ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Nine-byte lines into files of at most 30 bytes.
TEST(LogFile, PastItsLimitTheFileMovesToDotOneAndTheOldestBeyondKeepIsDropped) {
    const fs::path log = Folder() / "game.log";
    {
        engine::LogFile file(log, 30, 2);
        ASSERT_TRUE(file.Open());
        for (int i = 0; i < 10; ++i) file.Write("line " + std::to_string(100 + i));  // 9 bytes each
    }
    // Three lines fit in 30 bytes: 0-2, 3-5, 6-8 and 9; keep two old files.
    EXPECT_EQ(Read(log), "line 109\n");
    EXPECT_EQ(Read(log.string() + ".1"), "line 106\nline 107\nline 108\n");
    EXPECT_EQ(Read(log.string() + ".2"), "line 103\nline 104\nline 105\n");
    EXPECT_FALSE(fs::exists(log.string() + ".3"));
}

TEST(LogFile, ALaterRunAppendsBelowTheLimitAndRotatesFirstAtIt) {
    const fs::path log = Folder() / "game.log";
    { engine::LogFile(log, 30, 1).Write("first run"); }
    { engine::LogFile(log, 30, 1).Write("second run"); }
    // 10 and 11 bytes make 21, still below 30; the 41 added next bring it to 62.
    EXPECT_EQ(Read(log), "first run\nsecond run\n");
    std::ofstream(log, std::ios::app) << std::string(40, 'x') << '\n';
    { engine::LogFile(log, 30, 1).Write("third run"); }
    EXPECT_EQ(Read(log), "third run\n") << "a file past the limit is set aside before writing";
    EXPECT_EQ(Read(log.string() + ".1").substr(0, 20), "first run\nsecond run");
}

TEST(LogFile, AnUnwritableFolderGivesNoFileAndWritesDoNothing) {
    // A regular file as the parent makes opening fail whatever the user's permissions are.
    const fs::path blocker = Folder() / "not-a-folder";
    std::ofstream(blocker) << "a file";
    engine::LogFile file(blocker / "game.log", 30, 1);
    EXPECT_FALSE(file.Open());
    file.Write("nowhere");
}

}  // namespace
