#include "store/data_service.h"

#include <algorithm>
#include <string>

#include "core/log.h"
#include "engine/application.h"
#include "store/statement.h"
#include "store/store_error.h"
#include "store/store_tables.h"

namespace {

const char* const kCopy = "copy from the package";

// Throws naming the packaged file unless its bytes are an intact SQLite database that holds
// every table with every declared column.
void CheckPackagedImage(const std::string& name, const std::vector<std::uint8_t>& image) {
    const std::string label = "packaged file " + name;
    if (image.empty()) throw StoreError::For(label, kCopy, "the file is empty");
    // SQLite's own complaints ("file is not a database") arrive under the same label.
    const Connection database(label, image);
    Statement check(database, "PRAGMA quick_check", label, kCopy);
    while (check.Step()) {
        const auto verdict = check.ColumnText(0);
        if (verdict != "ok") throw StoreError::For(label, kCopy, "the database is damaged: " + verdict.value_or(""));
    }
    for (const StoreTable& table : AllStoreTables()) {
        const std::string tableName(table.name);
        Statement info(database, "SELECT name FROM pragma_table_info(?)", label, kCopy);
        info.Bind(1, std::optional<std::string>(tableName));
        std::vector<std::string> present;
        while (info.Step()) present.push_back(info.ColumnText(0).value_or(""));
        if (present.empty()) throw StoreError::For(label, kCopy, "table " + tableName + " is missing");
        for (std::string_view column : table.columns)
            if (std::find(present.begin(), present.end(), column) == present.end())
                throw StoreError::For(label, kCopy, "table " + tableName + " lacks column " + std::string(column));
    }
}

}  // namespace

void DataService::CopyFromPackage(const std::string& name, const std::filesystem::path& target) {
    auto image = engine::files::ReadPackaged(name);
    if (!image) throw StoreError::For("packaged file " + name, kCopy, "the file is missing");
    CheckPackagedImage(name, *image);
    engine::files::WriteAllBytes(target, *image);
}

DataService::DataService(const std::string& DatabaseName, bool replaceDBFile)
    : filepath(engine::Application::DataPath() / DatabaseName) {
    if (!engine::files::Exists(filepath) || replaceDBFile) {
        Log::L("Database not in Persistent path: " + filepath.string());
        CopyFromPackage(DatabaseName, filepath);
    }
    dbPath = filepath;
    _connection = std::make_shared<Connection>(dbPath);
}
