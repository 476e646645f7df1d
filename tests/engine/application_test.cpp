/*
 * Tests the folders the application hands out, the file helpers and the capture of log lines.
 * Configure sets the paths for the whole process, so the path getters are read after it, and a
 * second call replaces what the first one set. The XDG test changes environment variables and puts
 * each one back before the next case.
 */
#include "engine/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log.h"
#include "temp_folder.h"

namespace {

namespace files = engine::files;

TEST(ApplicationTest, EachXdgFolderFollowsItsVariableElseTheHomeFolder) {
    struct Case {
        engine::XdgBase base;
        const char* variable;
        const char* underHome;
    };
    // The fallback folders are expected below HOME, which must be set for this test.
    const auto home = std::filesystem::path(std::getenv("HOME"));
    for (const Case& c : {Case{engine::XdgBase::Data, "XDG_DATA_HOME", ".local/share"},
                          Case{engine::XdgBase::Config, "XDG_CONFIG_HOME", ".config"},
                          Case{engine::XdgBase::State, "XDG_STATE_HOME", ".local/state"},
                          Case{engine::XdgBase::Cache, "XDG_CACHE_HOME", ".cache"}}) {
        SCOPED_TRACE(c.variable);
        const char* saved = std::getenv(c.variable);
        // Copied before setenv runs, since a later change to the environment may invalidate the
        // pointer from getenv. Afterwards the pointer only tells whether the variable was set.
        const std::string savedValue = saved ? saved : "";
        ::setenv(c.variable, "/tmp/xdg", 1);
        EXPECT_EQ(engine::Application::XdgFolder(c.base), std::filesystem::path("/tmp/xdg/dragonshaft"));
        // An empty value counts as unset, and a relative path is ignored, as the XDG rules ask.
        for (const char* unusable : {"", "relative/path"}) {
            ::setenv(c.variable, unusable, 1);
            EXPECT_EQ(engine::Application::XdgFolder(c.base), home / c.underHome / "dragonshaft") << unusable;
        }
        ::unsetenv(c.variable);
        EXPECT_EQ(engine::Application::XdgFolder(c.base), home / c.underHome / "dragonshaft");
        if (saved) ::setenv(c.variable, savedValue.c_str(), 1);
    }
    EXPECT_EQ(engine::Application::DefaultDataPath(), engine::Application::XdgFolder(engine::XdgBase::Data));
}

TEST(ApplicationTest, ConfigureCreatesDataFolderAndServesPackagedFiles) {
    enginetest::TempFolder folder;
    // Two folder levels are missing here, so Configure has to create the parents too. The config
    // and state paths stay empty for now.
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

    // The settings and the analytics stay with the data unless given folders of their own.
    EXPECT_EQ(engine::Application::ConfigPath(), engine::Application::DataPath());
    EXPECT_EQ(engine::Application::StatePath(), engine::Application::DataPath());
    info.configPath = folder.Path() / "config";
    info.statePath = folder.Path() / "state";
    engine::Application::Configure(info);
    EXPECT_EQ(engine::Application::ConfigPath(), folder.Path() / "config");
    EXPECT_EQ(engine::Application::StatePath(), folder.Path() / "state");
}

TEST(FilesTest, WriteReplacesAtomicallyAndDeleteRemoves) {
    enginetest::TempFolder folder;
    const auto path = folder.Path() / "save.bin";
    files::WriteAllBytes(path, {1, 2, 3});
    // Shorter than the first write, so a byte left over from {1, 2, 3} would show.
    files::WriteAllBytes(path, {4, 5});
    EXPECT_EQ(files::ReadAll(path), (std::vector<std::uint8_t>{4, 5}));
    auto temp = path;
    temp += ".tmp";
    EXPECT_FALSE(files::Exists(temp));
    files::Delete(path);
    EXPECT_FALSE(files::Exists(path));
    // Deleting a file that is already gone is no error.
    EXPECT_NO_THROW(files::Delete(path));
}

TEST(FilesTest, WriteIntoMissingFolderThrows) {
    enginetest::TempFolder folder;
    // The write creates no parent folders; the failure reaches the caller as an exception.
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
    // Only "after" is here, so "boom" went to the inner capture alone, and its end gave the lines
    // back to the outer one. A plain log line has no prefix, unlike the error's "Error: ".
    EXPECT_EQ(outer.Lines(), std::vector<std::string>{"after"});
}

}  // namespace
