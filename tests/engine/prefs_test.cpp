/*
 * Tests the preference store, which changes its values in memory and writes them to a JSON file. A
 * write happens at once unless a window groups it or a hold keeps it back; a journal can take what
 * a closing window has not written. The tests therefore look at the file through a second store on
 * the same path, since the first would answer from memory. Other tests cover damaged files,
 * entries of the wrong type and failed writes.
 */
#include "engine/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/write_trouble.h"
#include "temp_folder.h"

namespace {

using engine::PreferenceStore;

class PrefsTest : public ::testing::Test {
  protected:
    enginetest::TempFolder folder;
    // Must stay below the folder member, as members are initialized in order of declaration.
    std::filesystem::path file = folder.Path() / "prefs.json";

    // Bypasses the store to plant text it would not write itself.
    void WriteRaw(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
};

// What another process (or the next start) finds in the file.
int StoredInt(const std::filesystem::path& file, const std::string& key) {
    // Opens a new store each time, so it sees only what is on disk; -1 stands for a missing key.
    return PreferenceStore(file).GetInt(key, -1);
}

TEST_F(PrefsTest, GroupedChangesReachTheFileOncePerWindowAndAllOnFlush) {
    using namespace std::chrono_literals;
    PreferenceStore store(file);
    store.SetInt("Stamp", 1);
    // An hour, so that the window cannot run out during the test.
    store.GroupWrites(1h);
    store.SetInt("Stamp", 2);
    EXPECT_EQ(StoredInt(file, "Stamp"), 1) << "the window began with a write";
    store.SetInt("Stamp", 3);
    store.Flush();
    EXPECT_EQ(StoredInt(file, "Stamp"), 3);

    store.GroupWrites(0ms);
    store.SetInt("Stamp", 4);
    EXPECT_EQ(StoredInt(file, "Stamp"), 4) << "a window of no time writes every change";
    store.GroupWrites(1h);
    store.SetInt("Counter", 9);
    store.GroupWrites(std::nullopt);
    EXPECT_EQ(StoredInt(file, "Counter"), 9) << "ending the window writes what waits";

    // Nothing changes, nothing is written: a file removed behind the store stays away.
    std::filesystem::remove(file);
    // The same value again is no change, so no write brings the file back.
    store.SetInt("Counter", 9);
    EXPECT_FALSE(std::filesystem::exists(file));
    store.SetInt("Counter", 10);
    // A write carries the whole store, so Stamp returns to the new file along with Counter.
    EXPECT_EQ(StoredInt(file, "Stamp"), 4);
}

TEST_F(PrefsTest, AWindowEndingSoonAfterAWriteLeavesWhatTheFileLacksToTheJournal) {
    using namespace std::chrono_literals;
    PreferenceStore store(file);
    // Maps a key to the JSON text of its entry, or to nullopt for a deleted key.
    PreferenceStore::Entries journal;
    int forgets = 0;
    bool journalWorks = true;
    // The first callback merges entries into the journal by key and can be made to fail; the
    // second empties it and counts the calls.
    store.UseJournal(PreferenceStore::Journal{[&](const PreferenceStore::Entries& entries) {
                                                  if (!journalWorks) throw std::runtime_error("closed");
                                                  for (const auto& [key, entry] : entries) journal[key] = entry;
                                              },
                                              [&] {
                                                  journal.clear();
                                                  ++forgets;
                                              }});
    store.SetInt("Stamp", 1);
    store.SetString("Gone", "x");
    store.GroupWrites(1h);
    store.SetInt("Stamp", 2);
    store.DeleteKey("Gone");
    // Hands the waiting changes to the journal instead of the file, which still holds Stamp 1 and
    // Gone.
    store.EndGroupedWrites();
    const PreferenceStore::Entries kept{{"Gone", std::nullopt}, {"Stamp", R"({"int":2})"}};
    EXPECT_EQ(journal, kept);
    EXPECT_EQ(StoredInt(file, "Stamp"), 1);
    EXPECT_EQ(forgets, 0);

    store.GroupWrites(1h);
    store.SetInt("Counter", 3);
    store.EndGroupedWrites();
    // Gone, Stamp and Counter: the second window added to the journal and replaced nothing.
    EXPECT_EQ(journal.size(), 3u) << "what an earlier window kept stays until the file holds it";

    store.SetInt("Counter", 4);  // outside a window: written at once, and the journal dropped
    // Stamp 2 was only in memory and the journal until this write, which is why the journal may be
    // dropped with it.
    EXPECT_EQ(StoredInt(file, "Stamp"), 2);
    EXPECT_EQ(StoredInt(file, "Counter"), 4);
    EXPECT_FALSE(PreferenceStore(file).HasKey("Gone"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(forgets, 1);

    store.GroupWrites(1h);
    store.SetInt("Counter", 5);
    // From here the keeping callback throws, and the store has to fall back to writing the file.
    journalWorks = false;
    store.EndGroupedWrites();
    EXPECT_EQ(StoredInt(file, "Counter"), 5) << "a journal that cannot keep them leaves them to the file";

    // The callbacks refer to locals that are destroyed before the store, which is declared first,
    // so they are taken out before the test ends.
    store.UseJournal(std::nullopt);
    store.GroupWrites(1h);
    store.SetInt("Counter", 6);
    store.EndGroupedWrites();
    EXPECT_EQ(StoredInt(file, "Counter"), 6) << "without a journal the file takes them";
}

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossReopen) {
    {
        PreferenceStore store(file);
        store.SetInt("Count", 3);
        // 0.1f has no exact binary form; the text in the file must still give back the very same
        // float, hence the exact comparison below.
        store.SetFloat("Ratio", 0.1f);
        // A whole number that must stay a float on disk, or the integer read below would find it.
        store.SetFloat("Whole", 2.0f);
        store.SetString("Name", "Dragon \"shaft\"");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Count"), 3);
    EXPECT_EQ(reopened.GetFloat("Ratio"), 0.1f);
    EXPECT_EQ(reopened.GetFloat("Whole"), 2.0f);
    EXPECT_EQ(reopened.GetInt("Whole", -1), -1) << "a float is not read as an integer";
    EXPECT_EQ(reopened.GetString("Name"), "Dragon \"shaft\"");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_TRUE(reopened.HasKey("Count"));
    EXPECT_EQ(reopened.GetInt("Missing", 7), 7);
}

TEST_F(PrefsTest, DeleteAllEmptiesTheFile) {
    {
        PreferenceStore store(file);
        store.SetInt("A", 1);
        store.DeleteAll();
    }
    EXPECT_FALSE(PreferenceStore(file).HasKey("A"));
}

TEST_F(PrefsTest, CrashBeforeRenameLeavesOldContentReadable) {
    {
        PreferenceStore store(file);
        store.SetInt("Level", 4);
    }
    // A crash mid-write leaves a half-written temporary file beside the store.
    auto temp = file;
    temp += ".tmp";
    // Cut off in mid-object and holding 5: a store that read this file would fail or give the
    // wrong level.
    WriteRaw(temp, "{\"Level\": {\"int\": 5");
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Level"), 4);
    reopened.SetInt("Level", 6);  // the leftover does not block the next write
    EXPECT_EQ(PreferenceStore(file).GetInt("Level"), 6);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(PrefsTest, DamagedFileRaisesErrorNamingItAndIsLeftAlone) {
    const std::string damaged = "{\"Level\": {\"int\": 5";
    WriteRaw(file, damaged);
    try {
        PreferenceStore store(file);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    // Compares the bytes, since a store that began empty and wrote over the file would destroy
    // what can still be recovered by hand.
    auto left = engine::files::ReadAll(file);
    ASSERT_TRUE(left);
    EXPECT_EQ(std::string(left->begin(), left->end()), damaged);
}

// Files no game wrote: nested without end, holding a long junk value, or no file at all.
// Each is refused with a short message that does not repeat the file's content.
TEST_F(PrefsTest, AHostileFileIsRefusedWithoutCrashingOrEchoingIt) {
    const std::string junk(100000, 'x');
    // The first two nest 100000 levels, at the root and under a key. The third has a raw line
    // break inside a string, which JSON forbids, after 100000 characters that a parser's message
    // might quote.
    const struct {
        const char* name;
        std::string text;
        const char* told;
    } cases[] = {
        {"deep", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
        {"deep object", "{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than"},
        {"junk", "{\"k\": \"" + junk + "\n\"}", "syntax error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(file, c.text);
        try {
            PreferenceStore store(file);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.told), std::string::npos) << e.what();
            // The message includes the path, so the limit leaves room for it while staying far
            // below the junk's length.
            EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
        }
    }
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_THROW(PreferenceStore store(file), std::runtime_error) << "a folder in its place";
}

// One kind of fault, one answer: an entry of the wrong type is told with its key, reads
// as the fallback and stays in the file, whether the store cannot read it or the game
// reads it as another type.
TEST_F(PrefsTest, AnEntryOfTheWrongTypeIsToldReadsAsTheFallbackAndIsKept) {
    struct Case {
        const char* entry;
    };
    // In turn: no object, another type than the one asked for, text under "int", a number beyond
    // 32 bits, two types at once, and null.
    for (const Case& c : {Case{"5"}, Case{R"({"float":9})"}, Case{R"({"int":"five"})"}, Case{R"({"int":1e12})"},
                          Case{R"({"int":1,"float":2})"}, Case{"null"}}) {
        WriteRaw(file, std::string(R"({"Other":{"int":1},"tutorialIndex":)") + c.entry + "}");
        // Starts before the store is built, so that a fault told while loading is caught as well.
        engine::LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("tutorialIndex", -1), -1) << c.entry;
        EXPECT_TRUE(store.HasKey("tutorialIndex")) << "a write unless it exists leaves it";
        EXPECT_TRUE(log.Contains("\"tutorialIndex\"")) << c.entry;
        // A second read, to show below that the fault is not told again.
        store.GetInt("tutorialIndex", -1);
        // Changing another key rewrites the file, which must carry the faulty entry along.
        store.SetInt("Other", 2);
        // Parsed directly, because the store would only give the fallback for this entry.
        const auto json = nlohmann::json::parse(*engine::files::ReadAll(file));
        EXPECT_EQ(json["tutorialIndex"], nlohmann::json::parse(c.entry)) << "kept as it was";
        EXPECT_EQ(json["Other"]["int"], 2);
        EXPECT_EQ(
            std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& line) { return line.find("tutorialIndex") != std::string::npos; }),
            1)
            << "told once";
    }
}

TEST_F(PrefsTest, TheGamesOwnWriteReplacesAnEntryOfTheWrongType) {
    WriteRaw(file, R"({"tutorialIndex":{"float":9}})");
    {
        PreferenceStore store(file);
        store.SetInt("tutorialIndex", 4);
    }
    EXPECT_EQ(PreferenceStore(file).GetInt("tutorialIndex"), 4);
}

TEST_F(PrefsTest, HeldChangesReachTheFileOnlyWhenReleased) {
    PreferenceStore store(file);
    store.SetInt("Keys", 2);
    store.SetString("Stamp", "old");
    store.Hold();
    store.SetInt("Keys", 1);
    store.DeleteKey("Stamp");
    store.SetFloat("New", 0.5f);
    EXPECT_EQ(store.GetInt("Keys"), 1) << "memory changes at once";
    EXPECT_EQ(PreferenceStore(file).GetInt("Keys"), 2) << "the file waits";
    // Only the net result per key is listed: the JSON text of a set value, or nullopt for a
    // deleted one.
    const std::map<std::string, std::optional<std::string>> changes{
        {"Keys", R"({"int":1})"}, {"New", R"({"float":0.5})"}, {"Stamp", std::nullopt}};
    EXPECT_EQ(store.HeldChanges(), changes);
    EXPECT_TRUE(store.Release());
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Keys"), 1);
    EXPECT_FALSE(reopened.HasKey("Stamp"));

    // The same entries restore a store that never saw the change.
    PreferenceStore other(folder.Path() / "other.json");
    // Gives the restored deletion something to remove.
    other.SetString("Stamp", "old");
    EXPECT_TRUE(other.Restore(changes));
    EXPECT_EQ(PreferenceStore(folder.Path() / "other.json").GetFloat("New"), 0.5f);
    EXPECT_FALSE(other.HasKey("Stamp"));
}

TEST_F(PrefsTest, DiscardedChangesLeaveMemoryAndFileAsBefore) {
    PreferenceStore store(file);
    store.SetInt("Keys", 2);
    store.Hold();
    store.SetInt("Keys", 1);
    // Changed twice while held, so going back one step would give 1; Discard must return to the 2
    // from before the hold.
    store.SetInt("Keys", 0);
    store.SetString("Added", "x");
    store.Discard();
    EXPECT_EQ(store.GetInt("Keys"), 2);
    EXPECT_FALSE(store.HasKey("Added"));
    EXPECT_FALSE(PreferenceStore(file).HasKey("Added"));
    store.SetInt("Keys", 5);  // no longer held
    EXPECT_EQ(PreferenceStore(file).GetInt("Keys"), 5);
}

TEST_F(PrefsTest, AFailedWriteIsToldOnceAndMadeAgainWithTheNextChange) {
    std::vector<std::string> told;
    // The trouble state is shared by the process; clearing it lets the first failure here be told
    // even if an earlier test had one.
    engine::WriteTrouble::Reset();
    engine::WriteTrouble::Listen([&](const std::string& message) { told.push_back(message); });
    PreferenceStore store(file);
    store.SetInt("Before", 1);
    // A folder where the file should be: every replacement of it fails.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    engine::LogCapture log;
    store.SetInt("A", 1);
    store.SetInt("B", 2);
    EXPECT_EQ(store.GetInt("B"), 2) << "memory keeps the change";
    // Two writes failed, yet only the first was told.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(folder.Path().string()), std::string::npos) << told[0];
    std::filesystem::remove(file);
    // The folder is out of the way, so this write succeeds, and it also makes the next failure a
    // new one.
    store.SetInt("C", 3);
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("A"), 1) << "the next write carries the earlier changes";
    EXPECT_EQ(reopened.GetInt("B"), 2);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    store.SetInt("D", 4);
    EXPECT_EQ(told.size(), 2u) << "a new failure after a success is told again";
    // The listener refers to a local vector and must be gone before that is destroyed.
    engine::WriteTrouble::Listen(nullptr);
    engine::WriteTrouble::Reset();
}

TEST_F(PrefsTest, FacadeNeedsAnInstalledStore) {
    engine::Prefs::Use(nullptr);
    EXPECT_THROW(engine::Prefs::GetInt("A"), std::logic_error);
    PreferenceStore store(file);
    engine::Prefs::Use(&store);
    engine::Prefs::SetInt("A", 9);
    EXPECT_EQ(store.GetInt("A"), 9);
    // The facade was given a pointer to a local store, so it is cleared before the store's
    // lifetime ends.
    engine::Prefs::Use(nullptr);
}

}  // namespace
