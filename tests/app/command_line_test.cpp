/*
 * Feeds argument lists to ParseCommandLine and checks what comes back: a filled commandLine whose
 * fields match the words given, or an empty one with an exit code. The code is 0 when help or a
 * version was asked for and 2 when the words make no sense. The tests go through Parse, which
 * supplies the program name and collects what was printed. No mode is started, so a folder such as
 * /tmp/x is only compared as text, while the script and replay cases also depend on whether a file
 * exists.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/application.h"

namespace {

// With an empty list the parser still sees one argument, the program name. The argument strings
// die when this returns, so the result has to own its text. argv has no closing null pointer, so
// the parser must go by the count.
ParsedCommandLine Parse(std::vector<std::string> args, std::string* out = nullptr) {
    // The name goes in before the pointers are taken: a later insertion could move the strings and
    // leave argv dangling.
    args.insert(args.begin(), "dragonshaft");
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    std::ostringstream o, e;
    auto parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, e);
    // Normal output comes first, then errors, in one string, so an exact comparison also catches
    // stray words on either stream.
    if (out) *out = o.str() + e.str();
    return parsed;
}

// Each result is asserted before its first ->, because an empty commandLine must end the test
// rather than be dereferenced.
TEST(CommandLine, ModesAndCommonOptions) {
    auto headless = Parse({"headless", "--data-dir", "/tmp/x", "--seed", "42"});
    ASSERT_TRUE(headless.commandLine);
    EXPECT_EQ(headless.commandLine->mode, Mode::Headless);
    EXPECT_EQ(headless.commandLine->dataDir, "/tmp/x");
    EXPECT_EQ(headless.commandLine->seed, 42u);
    EXPECT_FALSE(headless.commandLine->script);

    auto plain = Parse({});
    ASSERT_TRUE(plain.commandLine);
    EXPECT_EQ(plain.commandLine->mode, Mode::Play);
    EXPECT_FALSE(plain.commandLine->seed);
    EXPECT_FALSE(plain.commandLine->renderer) << "unset, so the environment or the machine chooses";

    auto software = Parse({"play", "--renderer", "software"});
    ASSERT_TRUE(software.commandLine);
    EXPECT_EQ(software.commandLine->renderer, frontend::RendererKind::Software);
}

TEST(CommandLine, VerbosityAndFullScreenOnTheGameAndItsSubcommands) {
    struct Case {
        std::vector<std::string> args;
        Verbosity verbosity;
        bool fullscreen;
    };
    // Options with no mode word belong to the game itself, the others to a subcommand; both must
    // end in the same two fields.
    for (const Case& c :
         {Case{{}, Verbosity::Normal, false}, Case{{"--quiet"}, Verbosity::Quiet, false},
          Case{{"headless", "--verbose"}, Verbosity::Verbose, false},
          Case{{"export", "f", "--quiet"}, Verbosity::Quiet, false}, Case{{"--fullscreen"}, Verbosity::Normal, true},
          Case{{"play", "--fullscreen", "--verbose"}, Verbosity::Verbose, true}}) {
        auto parsed = Parse(c.args);
        // The count labels the case, since the first list has no word to print.
        ASSERT_TRUE(parsed.commandLine) << c.args.size();
        EXPECT_EQ(parsed.commandLine->verbosity, c.verbosity);
        EXPECT_EQ(parsed.commandLine->fullscreen, c.fullscreen);
    }
    EXPECT_EQ(Parse({"play", "--quiet", "--verbose"}).exitCode, 2) << "one or the other";
    EXPECT_EQ(Parse({"headless", "--fullscreen"}).exitCode, 2) << "only a window has a full screen";
}

TEST(CommandLine, ExportAndImportTakeTheirFileAndTheDataFolder) {
    for (const auto& [word, mode] : {std::pair{"export", Mode::Export}, std::pair{"import", Mode::Import}}) {
        auto parsed = Parse({word, "/tmp/save.dsave", "--data-dir", "/tmp/x"});
        ASSERT_TRUE(parsed.commandLine) << word;
        EXPECT_EQ(parsed.commandLine->mode, mode);
        EXPECT_EQ(parsed.commandLine->saveFile, "/tmp/save.dsave");
        EXPECT_EQ(parsed.commandLine->dataDir, "/tmp/x");
    }
}

TEST(CommandLine, HelpAndVersionEndTheRunSuccessfully) {
    std::string text;
    auto version = Parse({"--version"}, &text);
    // An empty commandLine alone is not a failure: a caller has to read exitCode to tell an
    // answered question from a mistake.
    EXPECT_FALSE(version.commandLine);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(text.find("dragonshaft 1.0"), std::string::npos);

    // Every subcommand answers --version too, with the commit built.
    for (const char* sub : {"play", "headless", "validate-data", "export", "import", "simulate"}) {
        auto asked = Parse({sub, "--version"}, &text);
        EXPECT_FALSE(asked.commandLine) << sub;
        EXPECT_EQ(asked.exitCode, 0) << sub;
        EXPECT_EQ(text, engine::Application::VersionText() + "\n") << sub;
    }
    // The loop only proves that the two texts agree; this proves that the shared text names a
    // commit.
    EXPECT_NE(engine::Application::VersionText().find("(commit "), std::string::npos);

    auto help = Parse({"--help"}, &text);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(text.find("validate-data"), std::string::npos);
}

TEST(CommandLine, PlayRecordsToAFileAndHeadlessReplaysAnExistingOne) {
    auto record = Parse({"play", "--record", "/tmp/game.txt", "--seed", "3"});
    ASSERT_TRUE(record.commandLine);
    EXPECT_EQ(record.commandLine->record, "/tmp/game.txt");
    EXPECT_FALSE(record.commandLine->replay);

    const std::string recording = ::testing::TempDir() + "/recording.txt";
    // The unnamed stream closes at the end of the statement, so the recording is on disk before
    // the parser looks for it.
    std::ofstream(recording) << "# dragonshaft recording 1\n";
    auto replay = Parse({"headless", "--replay", recording, "--data-dir", "/tmp/x"});
    ASSERT_TRUE(replay.commandLine);
    EXPECT_EQ(replay.commandLine->mode, Mode::Headless);
    EXPECT_EQ(replay.commandLine->replay, recording);
    EXPECT_EQ(replay.commandLine->dataDir, "/tmp/x");

    // The recording holds its seed and is the script.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"headless", "--replay", recording, "--seed", "4"},
                                               {"headless", "--replay", recording, "--script", recording},
                                               {"headless", "--replay", "/no/such/file"},
                                               {"headless", "--record", recording}}) {
        // Besides a second seed or script, a recording that does not exist and --record on
        // headless are refused.
        auto parsed = Parse(args);
        EXPECT_FALSE(parsed.commandLine) << args[3];
        EXPECT_EQ(parsed.exitCode, 2) << args[3];
    }
}

// Covers an unknown option, mode and renderer, a seed that is no number, a script that is not
// there, and a missing or surplus save file.
TEST(CommandLine, MistakesExitWithTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--bogus"},
                                                                  {"headless", "--seed", "many"},
                                                                  {"fly"},
                                                                  {"headless", "--script", "/no/such/file"},
                                                                  {"play", "--renderer", "fast"},
                                                                  {"export"},
                                                                  {"import", "a.dsave", "b.dsave"}}) {
        auto parsed = Parse(args);
        EXPECT_FALSE(parsed.commandLine) << args.back();
        EXPECT_EQ(parsed.exitCode, 2) << args.back();
    }
}

}  // namespace

// Parse can still be called here, after the unnamed namespace has closed, because its names stay
// visible to the rest of the file.
TEST(CommandLine, SimulateIsOneRunUnlessItNamesSeveralStrategiesSeedsOrCatalogues) {
    auto one = Parse({"simulate", "--strategy", "idle", "--packaged-dir", "/tmp/p", "--seed", "3"});
    ASSERT_TRUE(one.commandLine);
    EXPECT_FALSE(one.commandLine->IsSweep());
    EXPECT_EQ(one.commandLine->strategy, Strategy::Idle);
    EXPECT_EQ(one.commandLine->packagedDir, "/tmp/p");

    auto sweep = Parse({"simulate", "--strategy", "all", "--seeds", "1-3", "--jobs", "2", "--packaged-dir", "/tmp/a",
                        "--packaged-dir", "/tmp/b", "--out", "/tmp/s"});
    ASSERT_TRUE(sweep.commandLine);
    EXPECT_TRUE(sweep.commandLine->IsSweep());
    EXPECT_EQ(sweep.commandLine->strategies.size(), 3u);
    // A range includes both ends, so 1-3 gives three seeds; written backwards, as 3-1 below, it is
    // refused and not taken as empty.
    EXPECT_EQ(sweep.commandLine->seeds, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(sweep.commandLine->variants.size(), 2u);
    EXPECT_EQ(sweep.commandLine->jobs, 2u);
    EXPECT_EQ(sweep.commandLine->sweepOut, "/tmp/s");

    // No jobs at all is a mistake too, and a repeated --packaged-dir, which makes variants for
    // simulate, is refused by headless.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"simulate", "--strategy", "active,fast"},
                                               {"simulate", "--seeds", "3-1"},
                                               {"simulate", "--jobs", "0"},
                                               {"headless", "--packaged-dir", "a", "--packaged-dir", "b"}})
        EXPECT_EQ(Parse(args).exitCode, 2) << args[1];
}
