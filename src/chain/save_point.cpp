#include "chain/save_point.h"

#include "store/database_manager.h"
#include "store/statement.h"

namespace {
void Run(const char* sql) { Statement(DatabaseManager::Document(), sql, "savepoint", sql).Run(); }
}  // namespace

SavePoint::SavePoint() { Run("SAVEPOINT chain_move"); }

SavePoint::~SavePoint() {
    if (!open_) return;
    try {
        Run("ROLLBACK TO chain_move");
        Run("RELEASE chain_move");
    } catch (...) {
        // Already unwinding from the failed write; its error is the one that matters.
    }
}

void SavePoint::Commit() {
    Run("RELEASE chain_move");
    open_ = false;
}
