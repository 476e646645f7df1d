// The crash drill: the real game is killed by strace at each write (pwrite64) and each
// sync (fdatasync) of each kind of purchase, of a delivery, of the offline earnings and of
// a first start, and at the answer written once it is over. After every kill the restarted
// game finds a file that passes SQLite's integrity check, and what the player holds is the
// state before the purchase or the one after it, never a mix; after the answer, the one
// after it.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "../missing_tool.h"
#include "game_process.h"

namespace drill {
namespace {

// The virtual clock of every run: replays are exact, and a start finds no time away.
constexpr double kClock = 1800000000;

struct Step {
    std::string command;
    bool drilled;  // killed at each of its writes and syncs
};

struct Act {
    const char* name;
    // The new-game script up to (not with) the `occurrence`-th line `until` makes the save it
    // starts from; an empty `until` takes the whole script, no `occurrence` none of it.
    const char* until;
    int occurrence;
    std::vector<std::string> extra;  // then these, before the quit
    std::vector<Step> steps;         // none: the start itself is drilled
    bool hourAway = false;           // the drilled runs start an hour after the save's last stamp
};

std::vector<std::string> NewGameScript() {
    std::ifstream in(std::filesystem::path(DS_SOURCE_DIR) / "tests" / "e2e" / "new_game_to_floor_five.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of the new-game script before its `occurrence`-th line `until`; all of them
// when `until` is empty, none when `occurrence` is 0.
std::vector<std::string> ScriptBefore(const std::string& until, int occurrence) {
    const auto lines = NewGameScript();
    if (occurrence == 0) return {};
    if (until.empty()) return lines;
    int seen = 0;
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (*it == until && ++seen == occurrence) return {lines.begin(), it};
    ADD_FAILURE() << "the new-game script has no line \"" << until << "\" " << occurrence << " times";
    return lines;
}

// What the player holds, read from the files: the wallets, every station's level and
// creature, the stations' boxes, the creature rows, and the preferences a purchase writes.
nlohmann::json Holdings(const fs::path& data) {
    const fs::path progress = data / "scores.sqlite";
    nlohmann::json held;
    held["cash"] = Query(progress, "SELECT amount || 'e' || amount_exp FROM idle_resources WHERE resid = 1001");
    held["gems"] = Query(progress, "SELECT amount FROM resources WHERE resid = 3");
    held["stations"] = Query(progress,
                             "SELECT idle_item_id || ':' || item_my_level || ':' || my_product_id FROM idle_my_item "
                             "ORDER BY idle_item_id");
    held["storageAndCart"] =
        Query(progress, "SELECT box_cash FROM idle_my_item WHERE idle_item_id IN (1001, 2001) ORDER BY idle_item_id");
    held["creatures"] =
        Query(progress, "SELECT COUNT(*) FROM my_product") + "/" + Query(progress, "SELECT COUNT(*) FROM my_fighter");
    const auto prefs = nlohmann::json::parse(ReadFile(data / "preferences.json"), nullptr, false);
    for (const auto& [key, entry] : prefs.items())
        if (key == "tutorialIndex" || key == "puzzleGameUnlockedKeysAmount" || key == "TagOfflineEarning" ||
            key.rfind("Cash ", 0) == 0 || key.rfind("habitat", 0) == 0)
            held["prefs"][key] = entry;
    return held;
}

class CrashDrill : public ::testing::TestWithParam<Act> {
  protected:
    void SetUp() override {
        DS_REQUIRE_TOOL(StraceWorks(), "strace cannot trace here (install it with scripts/install-deps.sh)");
    }

    std::vector<std::string> Options(double clock) const { return {"--clock-start", std::to_string(clock)}; }

    // Runs `script` on a copy of the base, then starts the game again on what is left:
    // the restart a player makes. Returns the restarted folder.
    fs::path PlayThenRestart(const std::vector<std::string>& script, const std::string& wrapper, Outcome* played) {
        const fs::path data = TestFolder("run") / "data";
        CopyFolder(base_, data);
        const Outcome outcome = RunGame({data, script, Options(clock_), wrapper});
        if (played) *played = outcome;
        restartCheck_ = IntegrityCheck(data / "scores.sqlite");
        const Outcome restart = RunGame({data, {"state"}, Options(clock_), ""});
        EXPECT_EQ(restart.exitCode, 0) << restart.err;
        EXPECT_EQ(restart.err.find("damaged"), std::string::npos) << restart.err;
        return data;
    }

    fs::path base_;
    double clock_ = kClock;
    std::string restartCheck_;
};

struct Syscall {
    std::string name;
    int ordinal;   // among the process's calls of that name, from 1
    int answered;  // answers written before it: the script line it belongs to, from 0
};

std::vector<Syscall> Trace(const fs::path& traceFile) {
    std::vector<Syscall> calls;
    int pwrites = 0, syncs = 0, writes = 0, answered = 0;
    for (const TracedCall& call : ReadTrace(traceFile)) {
        if (call.name == "write") {
            ++writes;
            // One write an answer line: a kill there comes just after the command's changes.
            if (call.args.substr(0, call.args.find(',')) == "1") calls.push_back({call.name, writes, answered++});
        } else if (call.name == "pwrite64") {
            calls.push_back({call.name, ++pwrites, answered});
        } else if (call.name == "fdatasync") {
            calls.push_back({call.name, ++syncs, answered});
        }
    }
    return calls;
}

TEST_P(CrashDrill, EveryKillLeavesAnIntactFileAndTheWholePurchaseOrNone) {
    const Act& act = GetParam();
    base_ = TestFolder("base") / "data";
    fs::create_directories(base_);
    if (act.occurrence > 0 || !act.extra.empty()) {
        std::vector<std::string> prefix = ScriptBefore(act.until, act.occurrence);
        prefix.insert(prefix.end(), act.extra.begin(), act.extra.end());
        prefix.push_back("quit");
        const Outcome made = RunGame({base_, prefix, Options(kClock), ""});
        ASSERT_EQ(made.exitCode, 0) << "the save to start from could not be made: " << made.err;
    }
    if (act.hourAway) {
        const auto prefs = nlohmann::json::parse(ReadFile(base_ / "preferences.json"));
        clock_ = prefs["TagOfflineEarning"]["int"].get<double>() + 3600;
    }

    // The states between the steps, from runs of the first steps only. Every start shows
    // the loading panel for three seconds first.
    std::vector<std::string> script{"state"};
    if (!act.steps.empty()) script.push_back("wait 3.5");
    std::vector<nlohmann::json> states{Holdings(PlayThenRestart(script, "", nullptr))};
    for (const Step& step : act.steps) {
        script.push_back(step.command);
        Outcome played;
        states.push_back(Holdings(PlayThenRestart(script, "", &played)));
        ASSERT_EQ(played.exitCode, 0) << step.command << ": " << played.err;
    }
    for (std::size_t i = 0; i < act.steps.size(); ++i) {
        if (act.steps[i].drilled) {
            ASSERT_NE(states[i], states[i + 1]) << act.steps[i].command << " changed nothing";
        }
    }

    const fs::path traced = TestFolder("trace") / "trace.txt";
    PlayThenRestart(script,
                    std::string(kStrace) + " -f -qq -o '" + traced.string() + "' -e trace=pwrite64,fdatasync,write",
                    nullptr);
    int kills = 0, whole = 0, absent = 0, missed = 0;
    // Line 0 is the start (and "state"), line 1 the loader's wait, line n + 2 step n.
    const auto drilledAt = [&](int answered) {
        const int step = answered - 2;
        return act.steps.empty() ? answered == 0
                                 : step >= 0 && step < static_cast<int>(act.steps.size()) &&
                                       act.steps[static_cast<std::size_t>(step)].drilled;
    };
    for (const Syscall& call : Trace(traced)) {
        if (!drilledAt(call.answered)) continue;
        SCOPED_TRACE(call.name + " #" + std::to_string(call.ordinal));
        Outcome killed;
        const std::string inject = call.name + ":signal=KILL:when=" + std::to_string(call.ordinal);
        const fs::path data = PlayThenRestart(
            script, std::string(kStrace) + " -f -qq -o /dev/null -e trace=" + call.name + " -e inject=" + inject,
            &killed);
        // On a busy machine (or a slow build) the loader can take other frames than traced, so the
        // nth call may come a step earlier, later or not at all: the step is the one the kill met.
        if (killed.signal != 9 && killed.exitCode == 0) {
            ++missed;
            continue;
        }
        ASSERT_EQ(killed.signal, 9) << "ended neither killed nor well: " << killed.err;
        const int answered = static_cast<int>(killed.answers.size());
        if (!drilledAt(answered)) continue;
        ++kills;
        const int step = answered - 2;
        // The answer is written once the step is over: what it stored must all be there.
        const bool answer = call.name == "write" && answered == call.answered;
        EXPECT_EQ(restartCheck_, "ok") << "the file a kill left";
        EXPECT_EQ(IntegrityCheck(data / "scores.sqlite"), "ok") << "after the restart";
        const std::string journal = Query(data / "scores.sqlite", "SELECT COUNT(*) FROM preference_journal");
        EXPECT_TRUE(journal == "0" || journal.find("no such table") != std::string::npos) << journal;
        const nlohmann::json held = Holdings(data);
        const std::size_t before = act.steps.empty() ? 0 : static_cast<std::size_t>(step);
        const std::size_t after = act.steps.empty() ? 0 : before + 1;
        if (held == states[after]) {
            ++whole;
        } else if (held == states[before] && !answer) {
            ++absent;
        } else {
            ADD_FAILURE() << "a torn purchase:\n"
                          << held.dump(1) << "\nnot\n"
                          << states[after].dump(1) << "\nnor\n"
                          << states[before].dump(1);
        }
    }
    EXPECT_GT(kills, 0) << "nothing was written to kill at";
    EXPECT_LE(missed, kills) << "most traced calls must come again in a killed run";
    std::cout << "[ drill    ] " << act.name << ": " << kills << " kills injected, " << whole << " purchases whole, "
              << absent << " absent, " << missed << " calls that did not come again\n";
    RecordProperty("kills", kills);
    RecordProperty("whole", whole);
    RecordProperty("absent", absent);
}

const Act kActs[] = {
    {"FirstStart", "", 0, {}, {}},
    {"FloorUnlock", "", 0, {"wait 3.5"}, {{"click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", true}}},
    {"Creature",
     "",
     0,
     {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "wait 1"},
     {{"click Playfield/Shaft/Floors/3/Container/BtnBuy", false},
      {"wait 1", false},
      {"click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy", true}}},
    {"FloorLevelUp",
     "click Playfield/Shaft/Floors/3/Container/BtnLevelUp",
     4,
     {},
     {{"click Playfield/Shaft/Floors/3/Container/BtnLevelUp", true}}},
    {"Delivery",
     "# Storage and warehouse to level 2, tapping the second floor, elevator and cart.",
     1,
     {"click Playfield/Shaft/Elevator/Cabin", "wait 8"},
     {{"click Playfield/TopCell/Cart", false}, {"wait 2.5", true}, {"wait 2.5", true}}},
    {"StorageLevelUp",
     "click Playfield/MenuStrip/BtnStorageLevelUp",
     1,
     {},
     {{"click Playfield/MenuStrip/BtnStorageLevelUp", true}}},
    {"WarehouseLevelUp",
     "click Playfield/MenuStrip/BtnWareHouseLevelUp",
     1,
     {},
     {{"click Playfield/MenuStrip/BtnWareHouseLevelUp", true}}},
    {"InstantCashPaid",
     "",
     1,
     {},
     {{"click Playfield/ResourceBar/BtnInstantCash", false},
      {"wait 0.1", false},
      {"click Playfield/UiCanvas/PanelInstantCash/Window/container/Offer1/btnBuyBtn", true}}},
    {"InstantCashFree",
     "",
     1,
     {},
     {{"click Playfield/ResourceBar/BtnInstantCash", false},
      {"wait 0.1", false},
      {"click Playfield/UiCanvas/PanelInstantCash/Window/container/Offer0/btnBuyBtn", true}}},
    {"Chest",
     "",
     1,
     {},
     {{"click Playfield/ResourceBar/BtnPgBoard", false},
      {"wait 1", false},
      {"click Playfield/UiCanvas/PanelPgBoard/4", true}}},
    {"OfflineEarnings", "", 1, {}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, CrashDrill, ::testing::ValuesIn(kActs),
                         [](const ::testing::TestParamInfo<Act>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drill
