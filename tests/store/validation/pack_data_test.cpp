// The build's packing tool: a database from SQL files, put in place only when all of it ran.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

const fs::path kPackData = fs::path(DS_BINARY_DIR) / "data" / "pack_data";

class PackDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        // A random suffix gives each test its own folder, so test processes running side by side
        // do not overwrite each other's SQL files or output.
        folder_ = fs::temp_directory_path() / ("ds_pack_" + std::to_string(seed()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path Write(const std::string& name, const std::string& text) const {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tool is started on it.
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }

    // Runs the tool on `output` and the SQL files; returns its exit status, `errors` its
    // standard error.
    int Pack(const fs::path& output, const std::vector<fs::path>& sql, std::string& errors) const {
        std::string command = "'" + kPackData.string() + "' '" + output.string() + "'";
        for (const fs::path& file : sql) command += " '" + file.string() + "'";
        const fs::path log = folder_ / "stderr.txt";
        // On POSIX the result is a wait status, in which exit code 1 reads as 256, so callers
        // compare it with 0 only.
        const int status = std::system((command + " 2> '" + log.string() + "'").c_str());
        std::ifstream in(log);
        errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return status;
    }

    // Gives -1 when the database cannot be opened or the table is missing, so neither passes for
    // an empty table. Without SQLITE_OPEN_CREATE a missing file is an error and is not created.
    static int Count(const fs::path& db, const std::string& table) {
        sqlite3* handle = nullptr;
        sqlite3_open_v2(db.string().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        int count = -1;
        if (sqlite3_prepare_v2(handle, ("SELECT count(*) FROM " + table).c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            count = sqlite3_column_int(stmt, 0);
        }
        // The statement goes first, as sqlite3_close refuses with SQLITE_BUSY while one is left.
        // Both calls accept null, so a failed prepare can come through here too.
        sqlite3_finalize(stmt);
        sqlite3_close(handle);
        return count;
    }

    fs::path folder_;
};

// rows.sql inserts into the table that schema.sql creates, so the other order would fail at its
// first INSERT.
TEST_F(PackDataTest, RunsTheFilesInOrder) {
    const fs::path schema = Write("schema.sql", "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT);\n");
    const fs::path rows = Write("rows.sql", "-- rows\nINSERT INTO t VALUES (1, 'x'), (2, 'y');\n");
    std::string errors;
    ASSERT_EQ(Pack(folder_ / "out.sqlite", {schema, rows}, errors), 0) << errors;
    EXPECT_EQ(Count(folder_ / "out.sqlite", "t"), 2);
}

struct BrokenSql {
    const char* name;
    const char* text;  // written as broken.sql, after a good schema file
    const char* error;
};

void PrintTo(const BrokenSql& c, std::ostream* out) { *out << c.name; }

class PackDataBroken : public PackDataTest, public ::testing::WithParamInterface<BrokenSql> {};

const BrokenSql kBrokenSql[] = {
    {"SyntaxError", "INSERT INTO t VALUES (1, 'x');\n\nINSERT INTO t VALUES (2 'y');\n",
     "broken.sql:3: near \"'y'\": syntax error"},
    {"ConstraintAfterComment",
     "INSERT INTO t VALUES (1, 'x');\n-- the same key again\n/* twice */\nINSERT INTO t\n  VALUES "
     "(1, 'z');\n",
     "broken.sql:4: UNIQUE constraint failed: t.a"},
    {"UnknownTable", "INSERT INTO t VALUES (1, 'x');\nINSERT INTO nowhere VALUES (1);\n",
     "broken.sql:2: no such table: nowhere"},
};

TEST_P(PackDataBroken, NamesFileAndLineAndKeepsTheOldOutput) {
    const fs::path schema = Write("schema.sql", "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT);\n");
    // Plain text in place of a database: the comparison below holds only if the failed run left
    // the old file's contents alone.
    const fs::path output = Write("out.sqlite", "previous build");
    std::string errors;
    EXPECT_NE(Pack(output, {schema, Write("broken.sql", GetParam().text)}, errors), 0);
    EXPECT_THAT(errors, HasSubstr(GetParam().error));
    std::ifstream in(output);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "previous build");
    EXPECT_FALSE(fs::exists(output.string() + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(Errors, PackDataBroken, ::testing::ValuesIn(kBrokenSql),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackDataTest, MissingSqlFileIsNamed) {
    std::string errors;
    EXPECT_NE(Pack(folder_ / "out.sqlite", {folder_ / "absent.sql"}, errors), 0);
    EXPECT_THAT(errors, HasSubstr("absent.sql: cannot be read"));
    EXPECT_FALSE(fs::exists(folder_ / "out.sqlite"));
}

}  // namespace
