/*
 * Holds preference entries in a table of the progress file until the preference store has them.
 * Write adds them, Clear empties the table, and Replay passes what is left to the store and clears
 * only when Restore reports success. Write creates the table on demand, while Clear expects it to
 * exist.
 */
#include "store/preference_journal.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "store/statement.h"

namespace {

const char* const kTable = "preference_journal";

void Run(const Connection& progress, const std::string& sql, const char* operation) {
    Statement(progress, sql, kTable, operation).Run();
}

bool TableExists(const Connection& progress) {
    Statement find(progress, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", kTable, "find");
    find.Bind(1, std::optional<std::string>(kTable));
    return find.Step();
}

}  // namespace

void preference_journal::Write(const Connection& progress, const Entries& entries) {
    if (entries.empty()) return;
    Run(progress, std::string("CREATE TABLE IF NOT EXISTS ") + kTable + " (key TEXT PRIMARY KEY, entry TEXT)",
        "create");
    // A deleted preference gets a row too, so Replay can repeat the deletion. REPLACE lets a later
    // entry overwrite one still waiting under the same key.
    for (const auto& [key, entry] : entries) {
        Statement insert(progress, std::string("INSERT OR REPLACE INTO ") + kTable + " (key, entry) VALUES (?, ?)",
                         kTable, "insert");
        insert.Bind(1, std::optional<std::string>(key));
        insert.Bind(2, entry);
        insert.Run();
    }
}

void preference_journal::Clear(const Connection& progress) {
    Run(progress, std::string("DELETE FROM ") + kTable, "clear");
}

void preference_journal::Replay(const Connection& progress, engine::PreferenceStore& preferences) {
    // Without this test the SELECT below would fail on a progress file that has no journal table
    // yet.
    if (!TableExists(progress)) return;
    Entries entries;
    Statement select(progress, std::string("SELECT key, entry FROM ") + kTable, kTable, "select");
    while (select.Step()) entries[select.ColumnText(0).value_or("")] = select.ColumnText(1);
    if (entries.empty()) return;
    engine::Debug::LogInfo("Preferences of the last change restored: " + std::to_string(entries.size()));
    // Left for the next start when the preference file cannot take them now.
    if (preferences.Restore(entries)) Clear(progress);
}
