// The switch drill: the real game is killed by strace at each rename, unlink, sync and
// write of a replacement of the save: an import on the command line, the restore of a
// damaged save at the start, and the import of the settings panel. After every kill the
// next start finds the old save or the new one, whole, with its own preferences, and
// nothing of the switch is left in the folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "../missing_tool.h"
#include "game_process.h"

namespace drill {
namespace {

const std::string kOpenSettings = "click Playfield/ResourceBar/BtnSettings";
const std::string kImport = "click Playfield/UiCanvas/PanelSettings/Window/Save/BtnImport";
// Import asks first; Replace answers.
const std::string kReplace = "click Playfield/UiCanvas/PanelSettings/Window/Confirm/BtnReplace";
const std::vector<std::string> kInGameImport{"wait 3.5", kOpenSettings, "wait 0.02", kImport, kReplace, "wait 0.02"};
// The virtual clock of every run, so that no run finds time away.
const std::vector<std::string> kClock{"--clock-start", "1800000000"};

// The calls a switch is made of, in the groups a case kills at.
struct CallGroup {
    const char* name;
    std::vector<std::string> calls;
};
const CallGroup kGroups[] = {{"Moves", {"rename", "renameat", "renameat2", "unlink", "unlinkat"}},
                             {"Syncs", {"fsync", "fdatasync"}},
                             {"Writes", {"write", "pwrite64"}}};

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

std::string AllCalls() {
    std::vector<std::string> all;
    for (const CallGroup& group : kGroups) all.insert(all.end(), group.calls.begin(), group.calls.end());
    return Joined(all);
}

// A save as the player holds it: the progress (cash, gems, every station's level and
// creature) and the
// preferences, each read from its own file.
struct Held {
    std::string progress;
    nlohmann::json preferences;
};

Held Holdings(const fs::path& data) {
    const fs::path file = data / "scores.sqlite";
    Held held;
    held.progress = Query(file, "SELECT amount || 'e' || amount_exp FROM idle_resources WHERE resid = 1001") + " " +
                    Query(file, "SELECT amount FROM resources WHERE resid = 3") + " " +
                    Query(file,
                          "SELECT group_concat(idle_item_id || ':' || item_my_level || ':' || my_product_id, ',') FROM "
                          "(SELECT * FROM idle_my_item ORDER BY idle_item_id)");
    held.preferences = nlohmann::json::parse(ReadFile(data / "preferences.json"), nullptr, false);
    return held;
}

// The preferences that tell the two saves apart, as `held` has them.
nlohmann::json Telling(const nlohmann::json& held, const std::vector<std::string>& keys) {
    nlohmann::json told = nlohmann::json::object();
    for (const auto& key : keys) told[key] = held.is_object() && held.contains(key) ? held[key] : nlohmann::json();
    return told;
}

// The game binary on the command line (export, import), perhaps under a wrapper; the
// exit code, or 128 + the signal that ended it.
int RunCommand(const std::string& wrapper, const std::vector<std::string>& args, const fs::path& log) {
    std::string command = wrapper + " '" + GameBinary().string() + "'";
    for (const auto& arg : args) command += " '" + arg + "'";
    command += " > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Play(const fs::path& data, std::vector<std::string> lines) {
    lines.insert(lines.begin(), "wait 3.5");
    lines.push_back("quit");
    const Outcome made = RunGame({data, lines, kClock, ""});
    ASSERT_EQ(made.exitCode, 0) << made.err;
}

struct Call {
    std::string name;
    int ordinal;   // among its process's calls of that name, from 1 (strace counts so)
    int answered;  // answer lines the game had written before it
    std::string text;
};

// The calls of a trace made with -y, which names each descriptor's file ("write(1</path>, ...").
std::vector<Call> Trace(const fs::path& traceFile) {
    std::vector<Call> calls;
    std::map<std::pair<std::string, std::string>, int> seen;
    int answered = 0;
    for (const TracedCall& call : ReadTrace(traceFile)) {
        calls.push_back({call.name, ++seen[{call.pid, call.name}], answered, call.text});
        if (call.name == "write" && call.args.starts_with("1<")) ++answered;
    }
    return calls;
}

enum class Expect { OldOrNew, New };

struct Replacement {
    const char* name;
    Expect expect;
    // Runs the replacement on a fresh `data` under `wrapper`; whether a signal ended it.
    std::function<bool(const fs::path& data, const std::string& wrapper)> run;
    // Which traced calls are the replacement's.
    std::function<bool(const Call&)> drilled;
};

struct Case {
    const char* replacement;
    CallGroup group;
};

class SwitchDrill : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        DS_REQUIRE_TOOL(StraceWorks(), "strace cannot trace here (install it with scripts/install-deps.sh)");
        const fs::path work = TestFolder("saves");
        older_ = work / "older";
        newer_ = work / "newer";
        Play(older_, {"click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1"});
        CopyFolder(older_, newer_);
        Play(newer_, {"click Playfield/Shaft/Floors/3/Container/BtnBuy", "wait 1",
                      "click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy", "wait 1"});
        exported_ = work / "newer.dsave";
        ASSERT_EQ(RunCommand("", {"export", exported_.string(), "--data-dir", newer_.string()}, work / "export.log"), 0)
            << ReadFile(work / "export.log");
    }

    Replacement For(const std::string& name) const {
        if (name == "CommandLineImport")
            return {"CommandLineImport", Expect::OldOrNew,
                    [this](const fs::path& data, const std::string& wrapper) {
                        CopyFolder(older_, data);
                        return RunCommand(wrapper, {"import", exported_.string(), "--data-dir", data.string()},
                                          data.parent_path() / "import.log") > 128;
                    },
                    [](const Call&) { return true; }};
        if (name == "StartUpRestore")
            return {"StartUpRestore", Expect::New,
                    [this](const fs::path& data, const std::string& wrapper) {
                        // The newer save's quit backup is restored over its damaged progress file.
                        CopyFolder(newer_, data);
                        std::ofstream(data / "scores.sqlite", std::ios::binary | std::ios::trunc) << kDamaged;
                        return RunGame({data, {"state"}, kClock, wrapper}).signal.has_value();
                    },
                    // The whole start, up to its first answer.
                    [](const Call& call) { return call.answered == 0; }};
        return {"InGameImport", Expect::OldOrNew,
                [this](const fs::path& data, const std::string& wrapper) {
                    CopyFolder(older_, data);
                    fs::copy_file(exported_, data / "dragonshaft-save.dsave");
                    return RunGame({data, kInGameImport, kClock, wrapper}).signal.has_value();
                },
                // From the tap on Import, through its question and Replace, to the frame that
                // replaces the save and starts the game again.
                [](const Call& call) { return call.answered >= 3 && call.answered <= 5; }};
    }

    // What a restart finds in a folder a replacement was killed in.
    void CheckRestart(const fs::path& data) {
        const Outcome restart = RunGame({data, {"state"}, kClock, ""});
        ASSERT_EQ(restart.exitCode, 0) << restart.err;
        EXPECT_EQ(IntegrityCheck(data / "scores.sqlite"), "ok");
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string file = entry.path().filename().string();
            EXPECT_TRUE(file.find(".incoming") == std::string::npos && file.find(".old") == std::string::npos &&
                        file.find("save-switch") == std::string::npos)
                << "left by the switch: " << file;
        }
    }

    static constexpr const char* kDamaged = "not a database";
    fs::path older_, newer_, exported_;
};

TEST_P(SwitchDrill, EveryKillLeavesTheOldSaveOrTheNewOneWithItsOwnPreferences) {
    const Case& drilledCase = GetParam();
    const Replacement replacement = For(drilledCase.replacement);
    const fs::path scratch = TestFolder("run");

    // Both saves as a start reads them; the preferences that differ tell them apart.
    Held older, newer;
    for (const auto& [from, held] : {std::pair{older_, &older}, std::pair{newer_, &newer}}) {
        const fs::path copy = scratch / ("held-" + from.filename().string());
        CopyFolder(from, copy);
        ASSERT_EQ(RunGame({copy, {"state"}, kClock, ""}).exitCode, 0);
        *held = Holdings(copy);
    }
    // Not what the number of starts (the rating request comes at the second and the
    // fourth), the seconds played and the clock change, whichever save is played.
    const std::set<std::string> counters{"gameOpenCounter", "StatTimePlayed", "deviceClockAhead", "isAppRated",
                                         "remindRating"};
    std::vector<std::string> telling;
    for (const auto& [key, value] : newer.preferences.items())
        if (!counters.contains(key) && (!older.preferences.contains(key) || older.preferences[key] != value))
            telling.push_back(key);
    ASSERT_NE(older.progress, newer.progress);
    ASSERT_TRUE(newer.preferences.contains("tutorialIndex") &&
                older.preferences["tutorialIndex"] != newer.preferences["tutorialIndex"])
        << "the saves should differ in their tutorial step";

    // Each call of the replacement, counted from a run without a kill.
    const fs::path traced = scratch / "trace.txt";
    ASSERT_FALSE(replacement.run(
        scratch / "traced", std::string(kStrace) + " -f -qq -y -o '" + traced.string() + "' -e trace=" + AllCalls()))
        << "ended by a signal without a kill";
    std::vector<Call> calls;
    std::map<std::string, int> counted;
    for (const Call& call : Trace(traced)) {
        const auto& group = drilledCase.group.calls;
        if (!replacement.drilled(call) || std::find(group.begin(), group.end(), call.name) == group.end()) continue;
        calls.push_back(call);
        ++counted[call.name];
    }
    ASSERT_FALSE(calls.empty()) << "no " << Joined(drilledCase.group.calls) << " to kill at";

    int oldWhole = 0, newWhole = 0;
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name + " #" + std::to_string(call.ordinal) + ": " + call.text.substr(0, 160));
        const fs::path data = scratch / "killed";
        const std::string inject = call.name + ":signal=KILL:when=" + std::to_string(call.ordinal);
        ASSERT_TRUE(replacement.run(
            data, std::string(kStrace) + " -f -qq -o /dev/null -e trace=" + call.name + " -e inject=" + inject))
            << "not killed";
        CheckRestart(data);
        const Held held = Holdings(data);
        const nlohmann::json prefs = Telling(held.preferences, telling);
        if (held.progress == newer.progress && prefs == Telling(newer.preferences, telling)) {
            ++newWhole;
        } else if (replacement.expect == Expect::OldOrNew && held.progress == older.progress &&
                   prefs == Telling(older.preferences, telling)) {
            ++oldWhole;
        } else {
            ADD_FAILURE() << "a torn save: " << held.progress << " " << prefs.dump() << "\nnot the new "
                          << newer.progress << " " << Telling(newer.preferences, telling).dump() << "\nnor the old "
                          << older.progress << " " << Telling(older.preferences, telling).dump();
        }
        if (replacement.expect == Expect::New) {
            // The damaged file is never deleted: kept aside once, as it was.
            int kept = 0;
            for (const auto& entry : fs::directory_iterator(data)) {
                const std::string file = entry.path().filename().string();
                if (file.starts_with("scores.sqlite.damaged-") && !file.ends_with("-wal") && !file.ends_with("-shm")) {
                    ++kept;
                    EXPECT_EQ(ReadFile(entry.path()), kDamaged) << file;
                }
            }
            EXPECT_EQ(kept, 1) << "the damaged file kept aside once";
        }
    }
    std::string figures;
    for (const auto& [name, n] : counted) figures += " " + name + " " + std::to_string(n);
    std::cout << "[ drill    ] " << replacement.name << "/" << drilledCase.group.name << ": " << calls.size()
              << " kills injected (" << figures.substr(1) << "), " << oldWhole << " old saves whole, " << newWhole
              << " new saves whole\n";
    RecordProperty("kills", static_cast<int>(calls.size()));
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const char* replacement : {"CommandLineImport", "StartUpRestore", "InGameImport"})
        for (const CallGroup& group : kGroups) cases.push_back({replacement, group});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryReplacement, SwitchDrill, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.replacement) + info.param.group.name;
                         });

}  // namespace
}  // namespace drill
