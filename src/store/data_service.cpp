#include "store/data_service.h"

#include <optional>
#include <string>

#include "core/log.h"
#include "engine/application.h"
#include "engine/log.h"
#include "store/database_check.h"
#include "store/progress_recovery.h"
#include "store/store_error.h"

namespace {

const char* const kCopy = "copy from the package";

// Throws naming the packaged file unless its bytes are an intact SQLite database that holds
// every table with every declared column.
void CheckPackagedImage(const std::string& name, const std::vector<std::uint8_t>& image) {
    const std::string label = "packaged file " + name;
    if (image.empty()) throw StoreError::For(label, kCopy, "the file is empty");
    CheckGameDatabase(Connection(label, image), label, kCopy);
}

// Why the stored file cannot be used, or nothing when it can. A file that cannot be read
// now (a full disk) is no damage: copying it again would fail the same way, or replace a
// sound copy. Throws SaveUnreadable then.
std::optional<std::string> StoredFault(const std::filesystem::path& file) {
    try {
        CheckGameDatabase(*Connection::Inspect(file), file.filename().string(), "check");
        return std::nullopt;
    } catch (const StoreError& e) {
        ThrowIfCannotReadNow(e, file.parent_path());
        return std::string(e.what());
    }
}

}  // namespace

void DataService::CopyFromPackage(const std::string& name, const std::filesystem::path& target) {
    auto image = engine::files::ReadPackaged(name);
    if (!image) throw StoreError::For("packaged file " + name, kCopy, "the file is missing");
    CheckPackagedImage(name, *image);
    // A log left by the file being replaced would be read into the new one and damage it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::remove(target.string() + suffix, ignored);
    }
    engine::files::WriteAllBytes(target, *image);
}

DataService::DataService(const std::string& DatabaseName, bool replaceDBFile, bool copyAgainWhenDamaged)
    : filepath(engine::Application::DataPath() / DatabaseName) {
    if (copyAgainWhenDamaged && !replaceDBFile && engine::files::Exists(filepath)) {
        if (const auto fault = StoredFault(filepath)) {
            engine::Debug::LogError("The catalogue copy is damaged (" + *fault +
                                    "); it is copied again from the package.");
            replaceDBFile = true;
        }
    }
    if (!engine::files::Exists(filepath) || replaceDBFile) {
        Log::L("Database not in Persistent path: " + filepath.string());
        CopyFromPackage(DatabaseName, filepath);
    }
    dbPath = filepath;
    _connection = std::make_shared<Connection>(dbPath);
}
