// The real binary asked to end by a signal, as a session's end or a service manager asks:
// it quits as a player does, with its quit save, backup and closing checkpoint, exit 0.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "game_process.h"

namespace drill {
namespace {

struct Asked {
    const char* name;
    int signal;
    std::vector<std::string> before;  // sent after the first purchase, the signal right behind them
};

class QuitSignal : public ::testing::TestWithParam<Asked> {};

std::size_t Backups(const fs::path& data) {
    std::size_t count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data / "backups", ec))
        count += entry.path().extension() == ".dsave" ? 1 : 0;
    return count;
}

TEST_P(QuitSignal, TheGameQuitsWithItsQuitSaveBackupAndCheckpoint) {
    const fs::path work = TestFolder("game");
    const fs::path data = work / "data";
    Outcome ended;
    {
        LiveGame game(data, work / "err.txt");
        game.Send("wait 4");
        game.Send("click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock");
        ASSERT_TRUE(game.Answer());
        ASSERT_EQ(game.Answer(), R"({"ok":true})");
        for (const auto& line : GetParam().before) game.Send(line);
        game.Signal(GetParam().signal);
        ended = game.Wait();
    }
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    EXPECT_FALSE(ended.signal) << "it did not die of the signal";
    EXPECT_NE(ended.err.find(std::string(GetParam().name) + ": the game quit with its quit save"), std::string::npos)
        << ended.err;
    EXPECT_EQ(Backups(data), 1u) << "the quit's backup";
    EXPECT_FALSE(fs::exists(data / "scores.sqlite-wal")) << "closed, its log checkpointed";
    EXPECT_EQ(IntegrityCheck(data / "scores.sqlite"), "ok");
    EXPECT_EQ(Query(data / "scores.sqlite", "SELECT amount FROM idle_resources WHERE resid = 1001"), "500");
}

INSTANTIATE_TEST_SUITE_P(EachSignal, QuitSignal,
                         ::testing::Values(Asked{"SIGTERM", SIGTERM, {}}, Asked{"SIGINT", SIGINT, {}},
                                           Asked{"SIGHUP", SIGHUP, {}},
                                           Asked{"SIGTERM", SIGTERM, {"wait 600", "state"}}),
                         [](const auto& info) {
                             return std::string(info.param.name) + (info.param.before.empty() ? "" : "DuringAWait");
                         });

}  // namespace
}  // namespace drill
