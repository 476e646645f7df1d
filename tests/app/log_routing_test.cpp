/*
 * Checks which log lines reach the log file and which reach standard error, at three verbosities.
 * The first test builds the routing in process with a string stream in place of standard error;
 * the second starts the built binary through the shell and reads back what it wrote. Both pass a
 * folder name of its own for each case, so no case reads another's log.
 */
#include "app/log_routing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../test_files.h"

namespace {

namespace fs = std::filesystem;

using testfiles::Read;

fs::path Folder(const std::string& name) { return testfiles::FreshFolder("log_routing", name); }

TEST(LogRouting, EveryLineGoesToTheFileAndStandardErrorShowsWhatTheVerbosityLetsThrough) {
    struct Case {
        const char* name;
        Verbosity verbosity;
        const char* shown;  // the levels on standard error
    };
    for (const Case& c : {Case{"normal", Verbosity::Normal, "WE"}, Case{"quiet", Verbosity::Quiet, "E"},
                          Case{"verbose", Verbosity::Verbose, "DIWE"}}) {
        SCOPED_TRACE(c.name);
        const fs::path folder = Folder(c.name);
        std::ostringstream err;
        {
            // The routing lives only inside this block. Its end comes before the stream and the
            // file are read, and lets the next log call show that nothing is routed any longer.
            const LogRouting routing(folder, c.verbosity, err);
            engine::Debug::Log("chatter D");
            engine::Debug::LogInfo("fact I");
            engine::Debug::LogWarning("notice W");
            engine::Debug::LogError("broken E");
        }
        engine::Debug::Log("after the run");  // the routing is gone: nowhere
        std::string expected;
        // The last letter of a message is its level, looked up in `shown`: with "WE", "notice W"
        // is expected and "fact I" is not.
        for (const char* line : {"chatter D", "fact I", "notice W", "Error: broken E"})
            if (std::string(c.shown).find(std::string(line).back()) != std::string::npos)
                expected += std::string("dragonshaft: ") + line + "\n";
        EXPECT_EQ(err.str(), expected);
        const std::string file = Read(folder / "dragonshaft.log");
        // The file must hold all four levels whatever the verbosity, so `shown` plays no part
        // here.
        for (const char* line : {" D chatter D\n", " I fact I\n", " W notice W\n", " E Error: broken E\n"})
            EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
        EXPECT_EQ(file.find("after the run"), std::string::npos);
    }
}

// The real binary: the debug chatter of every start stays in the log file, the notices
// and nothing else reach standard error, --quiet silences them, --verbose shows it all.
TEST(LogRouting, TheBinaryKeepsItsChatterInTheLogFile) {
    struct Case {
        const char* flag;
        bool notice, chatter;  // on standard error
    };
    for (const Case& c : {Case{"", true, false}, Case{"--quiet", false, false}, Case{"--verbose", true, true}}) {
        SCOPED_TRACE(c.flag);
        const fs::path folder = Folder(std::string("binary") + c.flag);
        // No display: play says so (a warning) and runs headless on the commands.
        const std::string command = "printf 'wait 1\\nquit\\n' | SDL_VIDEODRIVER=offscreen " +
                                    std::string(DS_BINARY_DIR) + "/dragonshaft play " + c.flag + " --data-dir " +
                                    folder.string() + " > " + (folder / "out").string() + " 2> " +
                                    (folder / "err").string();
        // A pipeline's status is that of its last command, so this is the game's exit status and
        // not printf's.
        ASSERT_EQ(std::system(command.c_str()), 0) << Read(folder / "err");
        const std::string err = Read(folder / "err"), log = Read(folder / "dragonshaft.log");
        EXPECT_EQ(err.find("no display") != std::string::npos, c.notice) << err;
        EXPECT_EQ(err.find("Phone") != std::string::npos, c.chatter) << err;
        EXPECT_EQ(err.empty(), !c.notice && !c.chatter) << err;
        EXPECT_NE(log.find(" D Phone\n"), std::string::npos) << log;
        EXPECT_NE(log.find(" W no display"), std::string::npos) << log;
    }
}

}  // namespace
