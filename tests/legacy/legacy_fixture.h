#pragma once
// A fresh game per test (model fixture) whose packaged files hold the small legacy
// catalogue of legacy_catalogue.h in every file, as the game ships it, with the store open
// and no player loaded: the legacy services need nothing else.
#include <string>

#include "../model/game_fixture.h"

namespace legacytest {

class LegacyTest : public modeltest::GameFixture {
  protected:
    static constexpr double kNow = 1750000000.0;  // the fixture's device clock

    // Packages the catalogue with `progressRows` in the progress file and opens the store.
    void PackageAndOpen(const std::string& progressRows = "");
    // The store of a new process over the data folder as it is.
    static void OpenStore();

    // SQL on the player's progress file, or on the domain catalogue the store reads,
    // behind the store's back.
    void Exec(const std::string& sql) const;
    void ExecCatalogue(const std::string& sql) const;
    // The first column of the first row as text; "<none>" when there is no row, "NULL".
    std::string Query(const std::string& sql) const;
    long long Count(const std::string& table) const;
};

}  // namespace legacytest
