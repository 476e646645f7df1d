/*
 * Joins the save file format to the data folder. Both calls run FinishSwitch before reading the
 * folder, so an interrupted switch is settled first.
 */
#include "store/save_transfer.h"

#include "store/progress_recovery.h"
#include "store/save_backups.h"
#include "store/save_folder.h"

namespace fs = std::filesystem;

void ExportSave(const fs::path& dataDir, const fs::path& file) {
    save_folder::FinishSwitch(dataDir);
    const auto save = save_folder::CaptureStored(dataDir);
    if (!save) throw SaveFileError(dataDir.string() + ": there is no save to export");
    save_file::Write(*save, file);
}

ImportResult ImportSave(const fs::path& dataDir, const fs::path& file) {
    // Read before anything touches the folder, so a bad file changes nothing there.
    const SaveContent incoming = save_file::Read(file);
    save_folder::FinishSwitch(dataDir);
    ImportResult result;
    save_folder::Replacement replacement;
    if (!ProgressFault(dataDir).empty()) {
        replacement.progressTag = "damaged";
    } else if (const auto current = save_folder::CaptureStored(dataDir)) {
        // Written before Install, so a failed backup stops the import.
        result.backup = SaveBackups(dataDir).Write(*current);
    }
    result.keptAs = save_folder::Install(incoming, dataDir, replacement).progress;
    return result;
}
