#pragma once
// What a group of checks needs from the run over the packaged files: the rows of a table
// that passed the table check (none for one that did not, which is already reported) and
// a place for the fault lines.
#include <string>
#include <vector>

#include "store/validation/read_only_database.h"

class CheckContext {
  public:
    virtual ~CheckContext() = default;

    virtual bool Usable(const std::string& file, const std::string& table) const = 0;
    virtual std::vector<ReadOnlyDatabase::Row> Rows(const std::string& file, const ReadOnlyDatabase& db,
                                                    const std::string& table, const std::string& sql,
                                                    const std::vector<std::string>& params = {}) = 0;
    // "<file>: <text>"
    virtual void Fault(const std::string& file, const std::string& text) = 0;
};

// One opened packaged file.
struct PackagedFile {
    std::string name;
    const ReadOnlyDatabase* db = nullptr;
};
