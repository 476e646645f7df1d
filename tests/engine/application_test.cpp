/*
 * Checks where the application keeps its data, what configuring it does on disk, how whole files
 * are written, read and deleted, and how nested log captures hand over. Tests that write files do
 * so inside a TempFolder. The environment variable, the Application settings and the log capture
 * belong to the whole process, so what one test changes there can be seen by the next.
 */
#include "engine/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log.h"
#include "temp_folder.h"

namespace {

namespace files = engine::files;

TEST(ApplicationTest, DefaultDataPathFollowsXdg) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv and unsetenv may invalidate the text getenv returned; afterwards the
    // pointer only tells whether the variable was set.
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(engine::Application::DefaultDataPath(), std::filesystem::path("/tmp/xdg/dragonshaft"));
    ::unsetenv("XDG_DATA_HOME");
    const auto home = std::filesystem::path(std::getenv("HOME"));
    EXPECT_EQ(engine::Application::DefaultDataPath(), home / ".local/share/dragonshaft");
    if (saved) ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
}

TEST(ApplicationTest, ConfigureCreatesDataFolderAndServesPackagedFiles) {
    enginetest::TempFolder folder;
    // Neither "data" nor "nested" exists yet, so Configure has to create the parent as well. The
    // last field is the folder ReadPackaged looks in, which is why a.bin is written there below.
    engine::ApplicationInfo info{engine::Application::BuildVersion(), engine::Application::BuildIdentifier(),
                                 folder.Path() / "data" / "nested", folder.Path()};
    engine::Application::Configure(info);
    EXPECT_TRUE(std::filesystem::is_directory(engine::Application::DataPath()));
    EXPECT_EQ(engine::Application::Identifier(), "com.tolvo.dragonshaft");
    EXPECT_FALSE(engine::Application::Version().empty());

    files::WriteAllText(folder.Path() / "a.bin", "abc");
    auto bytes = files::ReadPackaged("a.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
    EXPECT_FALSE(files::ReadPackaged("missing.bin"));
}

TEST(FilesTest, WriteReplacesAtomicallyAndDeleteRemoves) {
    enginetest::TempFolder folder;
    const auto path = folder.Path() / "save.bin";
    files::WriteAllBytes(path, {1, 2, 3});
    files::WriteAllBytes(path, {4, 5});
    EXPECT_EQ(files::ReadAll(path), (std::vector<std::uint8_t>{4, 5}));
    auto temp = path;
    // Appends without a separator, giving save.bin.tmp beside the target.
    temp += ".tmp";
    EXPECT_FALSE(files::Exists(temp));
    files::Delete(path);
    EXPECT_FALSE(files::Exists(path));
    // Deleting a file that is already gone is not an error.
    EXPECT_NO_THROW(files::Delete(path));
}

TEST(FilesTest, WriteIntoMissingFolderThrows) {
    enginetest::TempFolder folder;
    EXPECT_THROW(files::WriteAllText(folder.Path() / "no" / "such.txt", "x"), std::exception);
}

TEST(LogTest, CaptureCollectsAndRestores) {
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::Debug::LogError("boom");
        EXPECT_TRUE(inner.Contains("Error: boom"));
    }
    engine::Debug::Log("after");
    // The error went to the inner capture alone; when that one ended, lines reached outer again.
    EXPECT_EQ(outer.Lines(), std::vector<std::string>{"after"});
}

}  // namespace
