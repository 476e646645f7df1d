#include "store/database_manager.h"

#include <stdexcept>
#include <string>

#include "core/app_delegate.h"
#include "core/constants.h"
#include "core/log.h"
#include "core/tuning.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/singletons.h"
#include "engine/ui.h"
#include "store/preference_journal.h"
#include "store/record_list.h"
#include "store/store_error.h"

// replaceDBFile matters only in the call that creates the instance; later calls ignore it.
DatabaseManager& DatabaseManager::sharedManager(bool replaceDBFile) {
    if (!Instance) {
        Instance = Create(replaceDBFile);
        engine::Singletons::Register("DatabaseManager", DestroySharedManager);
    }
    return *Instance;
}

std::unique_ptr<DatabaseManager> DatabaseManager::Create(bool replaceDBFile) {
    std::unique_ptr<DatabaseManager> manager(new DatabaseManager());
    manager->Init(replaceDBFile);
    return manager;
}

void DatabaseManager::DestroySharedManager() {
    // The file takes what the journal kept while the progress file can still drop it.
    if (auto* preferences = engine::Prefs::Installed()) {
        preferences->Flush();
        preferences->UseJournal(std::nullopt);
    }
    Instance.reset();
    RecordCaches::ClearAll();
}

bool DatabaseManager::Init(bool replaceDBFile) {
    // The singleton is set by sharedManager once Create has returned, so a failed opening
    // leaves no half-made manager behind.
    // The tuning table comes with the catalogue: a faulty one fails the start here, not
    // at the first reward.
    Tuning::Current();
    Log::L("Domin id -> " + std::to_string(engine::Prefs::GetInt(Constants::domainId, 0)));
    const char* catalogue = AppDelegate::GetDomainType() == DomainType::B ? CatalogueFileNameB : CatalogueFileNameA;
    // The catalogue copy is packaged data only: a damaged one is simply copied again.
    dataServiceLocal = std::make_unique<DataService>(catalogue, replaceDBFile, true);
    databaseBinary = dataServiceLocal->connection();
    // The progress file is only ever copied when it is missing.
    dataService = std::make_unique<DataService>(ProgressFileName, false);
    databaseDocument = dataService->connection();
    ForEachConnection([](Connection& connection) {
        if (!connection.UseWriteAheadLog())
            Log::L("No write-ahead log for " + connection.File().string() + "; it keeps its rollback journal");
        if (groupedWrites_ > 0) connection.GroupWrites(kGroupWindow);
    });
    if (auto* preferences = engine::Prefs::Installed()) {
        preference_journal::Replay(*databaseDocument, *preferences);
        // Changes a headless wait leaves go into its grouped commit, not a file rewrite each.
        std::weak_ptr<Connection> progress = databaseDocument;
        auto open = [progress] {
            auto file = progress.lock();
            if (!file || !file->IsOpen()) throw StoreError::For(ProgressFileName, "journal", "the file is closed");
            return file;
        };
        preferences->UseJournal(engine::PreferenceStore::Journal{
            [open](const engine::PreferenceStore::Entries& entries) { preference_journal::Write(*open(), entries); },
            [open] { preference_journal::Clear(*open()); }});
    }
    return true;
}

void DatabaseManager::ForEachConnection(void (*fn)(Connection&)) {
    for (const auto& connection : {databaseBinary, databaseDocument})
        if (connection && connection->IsOpen()) fn(*connection);
}

DatabaseManager::GroupedWrites::GroupedWrites() {
    if (groupedWrites_++ == 0 && Instance)
        Instance->ForEachConnection([](Connection& connection) { connection.GroupWrites(kGroupWindow); });
}

// Only the last of nested objects ends the grouping, which commits what is pending. An exception
// leaving a destructor would end the program, and catching it per connection lets the progress
// file commit even when the catalogue fails.
DatabaseManager::GroupedWrites::~GroupedWrites() {
    if (--groupedWrites_ > 0 || !Instance) return;
    Instance->ForEachConnection([](Connection& connection) {
        try {
            connection.GroupWrites(std::nullopt);
        } catch (const StoreError& e) {
            engine::Debug::LogError(e.what());
        }
    });
}

// Unlike the destructor, this lets a StoreError reach the caller, and the window stays set, so
// later writes are grouped again.
void DatabaseManager::GroupedWrites::Commit() {
    if (Instance) Instance->ForEachConnection([](Connection& connection) { connection.CommitGroupedWrites(); });
}

void DatabaseManager::ToConsole(const std::string& msg) {
    if (DebugText) DebugText->text += "\n" + msg;
    Log::L(msg);
}

void DatabaseManager::RequireOpened(std::string_view reader) {
    if (!Instance)
        throw std::logic_error(std::string(reader) + " reached the store before the player record was loaded");
}

DatabaseManager& DatabaseManager::Opened(std::string_view reader) {
    RequireOpened(reader);
    return *Instance;
}

Connection& DatabaseManager::Document() { return *Opened("a progress record").databaseDocument; }

Connection& DatabaseManager::Binary() { return *Opened("a catalogue record").databaseBinary; }
