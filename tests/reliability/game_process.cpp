#include "game_process.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace drill {

namespace {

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

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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

std::string IntegrityCheck(const fs::path& database) { return Query(database, "PRAGMA integrity_check"); }

std::string Query(const fs::path& database, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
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

bool StraceWorks() {
    static const bool works = std::system("strace -qq -o /dev/null true > /dev/null 2>&1") == 0;
    return works;
}

}  // namespace drill
