#pragma once
// The two open database files of the process: the progress file and the catalogue file
// of the player's domain. Created by the first sharedManager call; that call alone decides
// whether the catalogue file is replaced from the package.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "store/connection.h"
#include "store/data_service.h"

namespace engine {
class Label;
}

class DatabaseManager {
  public:
    static constexpr const char* ProgressFileName = "scores.sqlite";
    static constexpr const char* CatalogueFileNameA = "scores-A.sqlite";
    static constexpr const char* CatalogueFileNameB = "scores-B.sqlite";

    static inline std::unique_ptr<DatabaseManager> Instance;

    // The manager, created on the first call with Create(replaceDBFile); later calls ignore
    // the argument.
    static DatabaseManager& sharedManager(bool replaceDBFile);
    static std::unique_ptr<DatabaseManager> Create(bool replaceDBFile);
    // Drops the manager and every catalogue cache, as the end of the process would (tests,
    // and a restart of the game inside one process).
    static void DestroySharedManager();

    bool Init(bool replaceDBFile);
    void ToConsole(const std::string& msg);

    std::shared_ptr<Connection> databaseDocument;  // "scores.sqlite"
    std::shared_ptr<Connection> databaseBinary;    // "scores-A.sqlite" or "scores-B.sqlite"
    std::unique_ptr<DataService> dataService;
    std::unique_ptr<DataService> dataServiceLocal;
    engine::Label* DebugText = nullptr;

    // The connections of the opened manager. They never open the store themselves: a
    // reader before LoadUserInfo gets std::logic_error (RequireOpened).
    static Connection& Document();
    static Connection& Binary();
    // Throws std::logic_error naming `reader` when the store is reached before it was
    // opened (in the game, by LoadUserInfo): an earlier opening would skip a catalogue
    // replacement.
    static void RequireOpened(std::string_view reader);

    // While one lives, the writes of both files are grouped into commits at most
    // kGroupWindow of wall time apart (Connection::GroupWrites), also on files opened
    // meanwhile: for running the game faster than real time. Ending commits them.
    class GroupedWrites {
      public:
        GroupedWrites();
        ~GroupedWrites();  // commits; a failure is logged
        GroupedWrites(const GroupedWrites&) = delete;
        GroupedWrites& operator=(const GroupedWrites&) = delete;
        void Commit();  // commits now; throws StoreError on failure
    };
    static constexpr std::chrono::milliseconds kGroupWindow{10};

  private:
    DatabaseManager() = default;
    static DatabaseManager& Opened(std::string_view reader);
    void ForEachConnection(void (*fn)(Connection&));
    static inline int groupedWrites_ = 0;  // GroupedWrites alive
};
