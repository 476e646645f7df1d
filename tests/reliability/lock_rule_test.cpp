// The folder lock as the real binary applies it: where no lock can be had because the file
// system is read-only or keeps no locks the game goes on and warns; anything else in the
// lock file's place refuses the start, naming the lock file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "../missing_tool.h"
#include "game_process.h"

namespace drill {
namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

enum class Tool { None, Strace, MountNamespace };

struct LockCase {
    const char* name;
    Tool tool;
    // A shell command run with D set to the data folder and G to the game binary; its
    // standard error is what is checked.
    const char* command;
    int exitCode;
    const char* told;
};

class LockRule : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockRule, ReadOnlyOrLocklessWarnsAndAnythingElseInPlaceRefuses) {
    const LockCase& c = GetParam();
    if (c.tool == Tool::Strace)
        DS_REQUIRE_TOOL(StraceWorks(), "strace cannot trace here (install it with scripts/install-deps.sh)");
    if (c.tool == Tool::MountNamespace)
        DS_REQUIRE_TOOL(std::system("unshare -m sh -c 'mount -t tmpfs tmpfs /mnt' > /dev/null 2>&1") == 0,
                        "no mount namespace here to make a read-only file system in");
    // Characters a path must not lose on its way into SQLite's URIs.
    const fs::path work = TestFolder("lock ?#%41");
    const fs::path data = work / "data";
    const Outcome made = RunGame({data, {"wait 3.5", "quit"}, {}, ""});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    fs::remove(data / "dragonshaft.lock");
    // Under strace LeakSanitizer cannot work (see kStrace).
    const std::string leaks = c.tool == Tool::Strace ? "export ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"; " : "";
    const std::string command = leaks + "export D=" + Quoted(data.string()) + "; export W=" + Quoted(work.string()) +
                                "; export G=" + Quoted(GameBinary().string()) +
                                "; export P=" + Quoted(DS_PACKAGED_DIR) + "; " + c.command;
    std::string quoted;
    for (char ch : command) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    const int status = std::system(("sh -c '" + quoted + "' > " + Quoted((work / "err").string()) + " 2>&1").c_str());
    const std::string err = ReadFile(work / "err");
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << err;
    EXPECT_NE(err.find((data / "dragonshaft.lock").string() + " cannot be taken"), std::string::npos) << err;
    EXPECT_NE(err.find(c.told), std::string::npos) << err;
    if (c.exitCode != 3) {
        EXPECT_EQ(err.find("cannot be taken:"), std::string::npos) << "refused: " << err;
    }
    if (c.exitCode == 0) {
        EXPECT_TRUE(fs::exists(work / "out.dsave")) << "the command went on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileSystem, LockRule,
    ::testing::Values(
        LockCase{"ReadOnly", Tool::MountNamespace,
                 R"(exec unshare -m sh -c 'mount --bind "$D" "$D" && mount -o remount,bind,ro "$D" && )"
                 R"(exec "$G" export "$W/out.dsave" --data-dir "$D"')",
                 0, "(Read-only file system); a second game on this folder would not be noticed"},
        LockCase{"NoLocks", Tool::Strace,
                 R"(exec strace -f -qq -o /dev/null -e trace=flock -e inject=flock:error=ENOLCK )"
                 R"("$G" export "$W/out.dsave" --data-dir "$D")",
                 0, "(No locks available); a second game on this folder would not be noticed"},
        LockCase{"LocksNotSupported", Tool::Strace,
                 R"(exec strace -f -qq -o /dev/null -e trace=flock -e inject=flock:error=EOPNOTSUPP )"
                 R"("$G" export "$W/out.dsave" --data-dir "$D")",
                 0, "(Operation not supported); a second game on this folder would not be noticed"},
        LockCase{"ADirectory", Tool::None,
                 R"(mkdir "$D/dragonshaft.lock" && echo state | "$G" headless --data-dir "$D" --packaged-dir "$P")", 3,
                 "cannot be taken: Is a directory"},
        LockCase{"ADanglingLink", Tool::None,
                 R"(ln -s "$D/gone" "$D/dragonshaft.lock" && )"
                 R"(echo state | "$G" headless --data-dir "$D" --packaged-dir "$P")",
                 3, "Too many levels of symbolic links"}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drill
