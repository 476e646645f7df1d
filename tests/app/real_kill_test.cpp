// The real binary killed from outside (SIGKILL) in the middle of a long wait, while the
// chain writes: the files stay intact and nothing committed before the wait is lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/clicker_calculation.h"

// POSIX leaves this declaration to the program; the child is started with the test's own
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using CC = ClickerCalculation;

// The game binary in headless mode, fed through its standard input.
class Binary {
  public:
    explicit Binary(const fs::path& dataDir) {
        int in[2], out[2];
        // With O_CLOEXEC the four original descriptors close when the child starts its program,
        // while the copies made by dup2 stay open as its standard input and output. Otherwise the
        // child would hold a write end of its own input and never see it end.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        const std::string exe = std::string(DS_BINARY_DIR) + "/dragonshaft";
        const std::string data = dataDir.string();
        // The array only points into exe and data, so both must live until posix_spawn returns;
        // the null entry ends the list.
        std::vector<const char*> argv{exe.c_str(),     "headless", "--data-dir", data.c_str(), "--packaged-dir",
                                      DS_PACKAGED_DIR, "--seed",   "1",          nullptr};
        const int spawned =
            posix_spawn(&pid_, exe.c_str(), &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
        // The parent gives up the child's two ends. While it held the write end of the output, a
        // read after the child's death would block instead of reporting the end.
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
        if (spawned != 0) throw std::runtime_error("cannot start " + exe);
    }
    ~Binary() {
        ::close(input_);
        ::close(output_);
        // Skipped once Kill has run: a pid of -1 would make kill signal every process this user
        // may signal.
        if (pid_ > 0) Kill();
    }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (::write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("the game stopped reading");
    }
    // The next answer line; empty when none comes within the timeout.
    std::string Answer(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        // A read may bring half a line or several, so complete lines are served from the buffer
        // first and the rest waits for the next call. The timeout starts anew with each poll, so
        // an answer arriving in pieces can take longer in total.
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd ready{output_, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return {};
            char chunk[4096];
            const ssize_t n = ::read(output_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // Sends a command and returns its answer.
    nlohmann::json Ask(const std::string& command) {
        Send(command);
        const std::string line = Answer();
        // A missing answer becomes a null value, for which contains("floors") is false.
        return line.empty() ? nlohmann::json{} : nlohmann::json::parse(line);
    }
    // SIGKILL cannot be caught, so the game gets no chance to save or close its files. waitpid
    // returns once the process is gone, so nothing it runs still writes to the folder afterwards.
    void Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffer_;
};

std::vector<std::string> ScriptUntil(const std::string& heading) {
    std::ifstream in(fs::path(DS_SOURCE_DIR) / "tests" / "e2e" / "new_game_to_floor_five.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line) && line.rfind("# " + heading, 0) != 0;) lines.push_back(line);
    return lines;
}

// Ask waits for an answer to whatever it sends, so blank lines and script comments are filtered
// out first.
bool IsCommand(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] != '#';
}

// Coins past the elevator only move on (storage, cart, cash); a delivery half stored
// would lose or double some.
std::vector<std::string> AboveTheShaft(const nlohmann::json& state) {
    // With 500 in cash, 200 in storage and 100 in the cart the sum is 800; once the cart delivers,
    // 600, 200 and 0 still make 800.
    auto sum = CC::getNewVector(state.at("cash").get<std::string>());
    for (const char* key : {"storage", "cart"})
        sum = CC::addition(sum, CC::getNewVector(state.at(key).get<std::string>()));
    return sum;
}

// Returns the first column of the first row, or the error text when the file cannot be opened.
// That is enough for integrity_check, which answers a sound database with the single row "ok".
std::string Pragma(const fs::path& file, const char* pragma) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    } else {
        result = sqlite3_errmsg(db);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths,
    // and only after the error text it owns has been copied.
    sqlite3_close(db);
    return result;
}

TEST(RealKill, AKilledFastForwardKeepsIntactFilesAndEverythingCommitted) {
    const fs::path dataDir = fs::path(DS_BINARY_DIR) / "tmp" / "real_kill";
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);

    nlohmann::json before;
    {
        Binary game(dataDir);
        for (const std::string& line : ScriptUntil("Five floors"))
            if (IsCommand(line)) {
                ASSERT_TRUE(game.Ask(line).value("ok", false)) << line;
            }
        ASSERT_TRUE(game.Ask("wait 10").value("ok", false));
        before = game.Ask("state");
        ASSERT_TRUE(before.contains("floors")) << before.dump();
        // A hundred game days: far longer than the kill lets it run.
        game.Send("wait 8640000");
        // Real time, not game time: the child gets half a second to work through 8,640,000 game
        // seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        game.Kill();
        // Output written before the kill would still be in the pipe, so an empty result without
        // waiting shows that the long wait never answered.
        EXPECT_EQ(game.Answer(std::chrono::milliseconds(0)), "") << "the wait ended before the kill";
    }

    // Checked before the second start, which opens the same folder and could change the files.
    for (const char* file : {"scores.sqlite", "scores-A.sqlite", "scores-B.sqlite"})
        if (fs::exists(dataDir / file)) {
            EXPECT_EQ(Pragma(dataDir / file, "PRAGMA integrity_check"), "ok") << file;
        }

    Binary game(dataDir);
    // Slightly more than one frame of 1/60 s, so the restarted game runs but has hardly any time
    // to earn.
    ASSERT_TRUE(game.Ask("wait 0.02").value("ok", false));
    const nlohmann::json after = game.Ask("state");
    ASSERT_TRUE(after.contains("floors")) << after.dump();
    EXPECT_EQ(after["panels"], nlohmann::json::array()) << "no time away is paid: the killed game's clock ran ahead";
    EXPECT_EQ(after["gems"], before["gems"]);
    EXPECT_EQ(after["tutorialIndex"], before["tutorialIndex"]);
    // Nothing is bought during the wait, so level and product must match exactly. The floors'
    // boxes are left out because mining changes them.
    for (std::size_t i = 0; i < before["floors"].size(); ++i) {
        EXPECT_EQ(after["floors"][i]["level"], before["floors"][i]["level"]) << i;
        EXPECT_EQ(after["floors"][i]["product"], before["floors"][i]["product"]) << i;
    }
    const auto was = AboveTheShaft(before), kept = AboveTheShaft(after);
    EXPECT_TRUE(CC::isSmaller(was, kept))
        << "what the wait earned before the kill is kept: " << CC::getAbbreviationForValue(was) << " then "
        << CC::getAbbreviationForValue(kept);
}

}  // namespace
