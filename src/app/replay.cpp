/*
 * Replays a recording against a game set up as the recorded one was. The header is read first and
 * turned into a data folder and session options; only then is the game built and started. The
 * stream is then rewound, so that each line, header included, goes through the runner. The answers
 * are written to `out`, while the verdict and its messages go to `err`.
 */
#include "app/replay.h"

#include <fstream>
#include <optional>
#include <ostream>

#include "app/automation_runner.h"
#include "app/quit_on_signal.h"
#include "app/recording.h"
#include "app/scratch_folder.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/quit_signal.h"
#include "store/save_file.h"
#include "store/save_folder.h"
#include "store/save_transfer.h"

namespace fs = std::filesystem;

namespace {

// The data folder as the recording's game found it.
void Restore(const RecordingHeader& header, const fs::path& recording, const fs::path& dataDir) {
    fs::create_directories(dataDir);
    if (header.start.empty()) {
        if (fs::exists(save_folder::ProgressFile(dataDir)))
            throw RecordingError("the recording starts a new game, but " + dataDir.string() + " holds a save");
    } else {
        ImportSave(dataDir, recording.parent_path() / header.start);
    }
    for (const auto& [name, content] : header.files) {
        std::ofstream file(dataDir / name, std::ios::binary | std::ios::trunc);
        file << content;
        // A failed open also ends here, since it leaves the stream failed and the write does
        // nothing.
        if (!file) throw RecordingError("cannot write " + (dataDir / name).string());
    }
}

struct Verdict {
    int failures = 0;
    int firstFailedLine = 0;
    std::string firstError;
    bool stateChecked = false;
};

Verdict Play(std::istream& in, AutomationRunner& runner, std::ostream& out) {
    Verdict verdict;
    std::string line;
    // The signal is looked at before a line is taken. Counting from 1 at the top of the file,
    // header included, makes `number` the line an editor shows.
    for (int number = 1; engine::quit_signal::Received() == 0 && std::getline(in, line); ++number) {
        const nlohmann::json answer = runner.Execute(line);
        if (answer.is_null()) continue;
        // Without `replace`, text that is not valid UTF-8 would make dump throw and end the
        // replay.
        out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
        if (line.rfind("state ", 0) == 0) verdict.stateChecked = true;
        if (answer.value("ok", false)) continue;
        if (verdict.failures++ > 0) continue;
        verdict.firstFailedLine = number;
        verdict.firstError = answer.value("error", "");
    }
    return verdict;
}

}  // namespace

int RunReplay(const fs::path& file, SessionOptions options, bool freshFolder, std::ostream& out, std::ostream& err) {
    std::ifstream in(file);
    if (!in) {
        err << "dragonshaft: replay: cannot read " << file.string() << '\n';
        return 1;
    }
    // Declared before the session, so the folder is removed only after the game that uses it is
    // gone.
    std::optional<ScratchFolder> scratch;
    try {
        const RecordingHeader header = ReadHeader(in);
        if (header.version != engine::Application::BuildVersion())
            err << "dragonshaft: replay: recorded by version " << header.version << ", replayed by "
                << engine::Application::BuildVersion() << "; the game may have changed since\n";
        if (freshFolder) {
            scratch.emplace("replay");
            options.dataDir = scratch->Path();
        }
        // The recorded configuration is restored beside the save, and read from there.
        options.configDir = options.stateDir = options.dataDir;
        Restore(header, file, options.dataDir);
        options.seed = header.seed;
        options.clockStart = header.clockStart;
        options.utcOffsetSeconds = header.utcOffsetSeconds;
        options.playerServices = true;
    } catch (const std::exception& e) {
        err << "dragonshaft: replay: " << e.what() << '\n';
        return 1;
    }

    // Outside the try: a StartFailure passes on to RunCommand, which returns kExitStartFailed for
    // it instead of 1.
    GameSession session(options);
    session.OnNotice([](const std::string& notice) { engine::Debug::LogWarning(notice); });
    session.Start();
    AutomationRunner runner(session);
    // Reading the header may have run into the end of the file, and seekg does nothing on a failed
    // stream.
    in.clear();
    in.seekg(0);
    const Verdict verdict = Play(in, runner, out);
    // Asked before the verdict, as a replay cut short may have no failed line and would pass for a
    // match.
    if (QuitOnSignal(session, err)) {
        err << "dragonshaft: replay: stopped before the end of the recording\n";
        return 1;
    }
    if (verdict.failures == 0) {
        err << "dragonshaft: replay: "
            << (verdict.stateChecked ? "the game ended in the recorded state"
                                     : "every line went as recorded; the recording holds no state to compare")
            << '\n';
        return 0;
    }
    err << "dragonshaft: replay: line " << verdict.firstFailedLine
        << " went otherwise than recorded: " << verdict.firstError << '\n';
    if (verdict.failures > 1) err << "dragonshaft: replay: " << verdict.failures - 1 << " more lines failed after it\n";
    if (scratch) {
        scratch->Keep();
        err << "dragonshaft: replay: the replayed game's data folder is kept in " << options.dataDir.string() << '\n';
    }
    return 1;
}
