/*
 * Runs the real game as a child process and reads back what it left behind. A prepared script goes
 * through the shell in one blocking call, with script, output and errors kept in files, and comes
 * back as an Outcome. LiveGame instead holds the child on two pipes, so a test can send lines,
 * await answers and signal it in between. The other helpers prepare folders, question SQLite files
 * and split strace output into calls.
 */
#include "game_process.h"

#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace drill {

namespace {

// A single quote cannot stand inside single quotes, so each one closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

fs::path GameBinary() { return fs::path(DS_BINARY_DIR) / "dragonshaft"; }

// Works only inside a running test, whose name makes the path; the slashes of parameterised names
// become underscores to keep it one folder. Asking again for the same name in the same test
// empties the folder.
fs::path TestFolder(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : test)
        if (c == '/') c = '_';
    const fs::path folder = fs::path(DS_BINARY_DIR) / "tmp" / "reliability" / test / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive);
}

// A missing file reads as an empty string, the same as an empty one.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The counter gives each run its own folder beside the data folder, such as data-run3, so earlier
// output is not overwritten. A caller whose data folder sits on a mount the test process cannot
// see passes workDir.
Outcome RunGame(const GameRun& run) {
    static int runs = 0;
    const fs::path work = (run.workDir.empty() ? run.dataDir.parent_path() : run.workDir) /
                          (run.dataDir.filename().string() + "-run" + std::to_string(++runs));
    fs::create_directories(work);
    {
        std::ofstream script(work / "script.txt");
        for (const auto& line : run.script) script << line << '\n';
    }
    // Built word by word: GCC 12 misreads a chain of literal + string concatenations (-Wrestrict).
    std::vector<std::string> words;
    // Left unquoted so that the shell splits it into a command and its options; the game's words
    // then follow as its arguments.
    if (!run.wrapper.empty()) words.push_back(run.wrapper);
    for (const std::string& word :
         {Quoted(GameBinary().string()), std::string("headless"), std::string("--data-dir"),
          Quoted(run.dataDir.string()), std::string("--packaged-dir"), Quoted(DS_PACKAGED_DIR), std::string("--seed"),
          std::string("1"), std::string("--script"), Quoted((work / "script.txt").string())})
        words.push_back(word);
    for (const auto& option : run.options) words.push_back(Quoted(option));
    words.push_back(">");
    words.push_back(Quoted((work / "out.txt").string()));
    words.push_back("2>");
    words.push_back(Quoted((work / "err.txt").string()));
    std::string command;
    for (const auto& word : words) command.append(command.empty() ? "" : " ").append(word);
    const int status = std::system(command.c_str());
    Outcome outcome;
    if (WIFEXITED(status)) {
        // Under a wrapper, 137 gives signal 9, and exitCode stays 137.
        outcome.exitCode = WEXITSTATUS(status);
        // strace ends with the tracee's signal as 128 + the signal, or by the signal itself.
        if (!run.wrapper.empty() && outcome.exitCode > 128) outcome.signal = outcome.exitCode - 128;
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
    outcome.answers = Lines(ReadFile(work / "out.txt"));
    outcome.err = ReadFile(work / "err.txt");
    return outcome;
}

LiveGame::LiveGame(const fs::path& dataDir, const fs::path& errFile) : errFile_(errFile) {
    int toGame[2], fromGame[2];
    if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) throw std::runtime_error("no pipe");
    const std::vector<std::string> args = {GameBinary().string(), "headless",      "--data-dir", dataDir.string(),
                                           "--packaged-dir",      DS_PACKAGED_DIR, "--seed",     "1"};
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(toGame[0], 0);
        ::dup2(fromGame[1], 1);
        if (FILE* err = std::fopen(errFile.c_str(), "w")) ::dup2(fileno(err), 2);
        // The game must not keep the write end of its own input, or it would never see the end of
        // it when the parent closes its side.
        for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) ::close(fd);
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    in_ = toGame[1];
    out_ = fromGame[0];
}

// Kills a game that Wait has not reaped. Once reaped, pid_ is -1, which kill would take as every
// process it may signal.
LiveGame::~LiveGame() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {in_, out_})
        if (fd >= 0) ::close(fd);
}

void LiveGame::Send(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        ADD_FAILURE() << "not sent: " << line;
}

// Bytes after the newline stay in pending_ for the next call, since one read can bring several
// answers or part of one. The 30 seconds cover the whole call, not each read; timeout, end of
// output and errors all give nullopt.
std::optional<std::string> LiveGame::Answer() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd wait{out_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

void LiveGame::Signal(int signal) { ::kill(pid_, signal); }

// On timeout pid_ is kept, so the destructor still kills the game. After a normal end, answers
// holds only the lines not already taken through Answer.
Outcome LiveGame::Wait() {
    Outcome outcome;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) return outcome;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    while (const auto line = Answer()) outcome.answers.push_back(*line);
    outcome.err = ReadFile(errFile_);
    return outcome;
}

std::string IntegrityCheck(const fs::path& database) { return Query(database, "PRAGMA integrity_check"); }

// Joins the first column of all rows with semicolons: 10 and NULL give 10;NULL, no rows an empty
// string. Errors come back in angle brackets, after any rows already read.
std::string Query(const fs::path& database, const std::string& sql) {
    sqlite3* db = nullptr;
    // Without the create flag a missing database is an error instead of a new empty file.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed after
        // it is copied.
        const std::string error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return "<" + error + ">";
    }
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        result = std::string("<") + sqlite3_errmsg(db) + ">";
    } else {
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (!result.empty()) result += ";";
            const auto* text = sqlite3_column_text(stmt, 0);
            result += text ? reinterpret_cast<const char*>(text) : "NULL";
        }
        if (code != SQLITE_DONE) result += std::string("<") + sqlite3_errmsg(db) + ">";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// Traces a real command, because strace can be installed where tracing is forbidden; the result is
// kept for later calls.
bool StraceWorks() {
    static const bool works = std::system("strace -qq -o /dev/null true > /dev/null 2>&1") == 0;
    return works;
}

// Expects the process id first on each line, as strace -f -o writes it: 123 write(1, "x", 1) = 1
// gives pid 123, name write and args from the 1 to the end of the line. Lines whose second word
// has no parenthesis, such as resumed calls, are skipped, so a call split in two counts once.
std::vector<TracedCall> ReadTrace(const fs::path& traceFile) {
    std::vector<TracedCall> calls;
    std::istringstream in(ReadFile(traceFile));
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string pid, call;
        line >> pid >> call;
        const auto open = call.find('(');
        if (open == std::string::npos) continue;
        const std::size_t args = text.find('(');
        calls.push_back({pid, call.substr(0, open), text.substr(args + 1), text});
    }
    return calls;
}

}  // namespace drill
