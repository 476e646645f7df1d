/*
 * Turns a game played in the window into a script that can be replayed. BeginRecording fixes the
 * clock and captures the configuration and the save before the session starts, since playing
 * changes them. RunRecordedPlay writes that header, builds the session from the same adjusted
 * options, and lets a recorder follow it through the window's callbacks.
 */
#include "app/recorded_play.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/game_recorder.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "platform/local_remote_config.h"
#include "platform/settings.h"
#include "store/progress_recovery.h"
#include "store/save_folder.h"

namespace fs = std::filesystem;

namespace {

// The files besides the save that change how the game plays. The settings are the config
// folder's, or the data folder's until the start moves them there.
std::map<std::string, std::string> ConfigurationFiles(const SessionOptions& options) {
    std::map<std::string, std::string> files;
    const fs::path config = options.configDir.empty() ? options.dataDir : options.configDir;
    // The order decides: the first readable file of a name wins, so settings in the config folder
    // hide those in the data folder. With no config folder the first two paths are the same, and
    // the second is skipped.
    for (const auto& file : {config / platform::Settings::FileName, options.dataDir / platform::Settings::FileName,
                             options.dataDir / platform::LocalRemoteConfig::ServerFileName,
                             options.dataDir / platform::LocalRemoteConfig::ActiveFileName}) {
        const std::string name = file.filename().string();
        std::ifstream in(file, std::ios::binary);
        if (files.count(name) > 0 || !in) continue;
        std::ostringstream content;
        content << in.rdbuf();
        files[name] = content.str();
    }
    return files;
}

}  // namespace

RecordingHeader BeginRecording(SessionOptions& options, const fs::path& file, std::ostream& err) {
    const engine::RealDeviceClock real;
    options.virtualClock = true;
    // The header stores the clock without decimals, so the game has to start on a whole second
    // too: 1000.75 becomes 1000 in both.
    options.clockStart = std::floor(real.NowUnixSeconds());
    options.utcOffsetSeconds = real.UtcOffsetSeconds();
    fs::create_directories(options.dataDir);
    // Must come before the capture below, so that the recording starts from the mended save.
    if (const std::string notice = RecoverProgress(options.dataDir).Notice(); !notice.empty())
        err << "dragonshaft: " << notice << '\n';
    RecordingHeader header{
        engine::Application::BuildVersion(), options.seed, *options.clockStart, options.utcOffsetSeconds, {},
        ConfigurationFiles(options)};
    // Without a stored save header.start stays empty, which the header writes as a new game.
    if (const auto save = save_folder::CaptureStored(options.dataDir)) {
        save_file::Write(*save, StartSaveFile(file));
        header.start = StartSaveFile(file).filename().string();
    }
    return header;
}

int RunRecordedPlay(SessionOptions options, const fs::path& file, std::optional<frontend::RendererKind> renderer,
                    bool fullscreen, std::ostream& err) {
    RecordingHeader header;
    try {
        header = BeginRecording(options, file, err);
    } catch (const std::exception& e) {
        err << "dragonshaft: record: the starting save: " << e.what() << '\n';
        return 1;
    }
    // Truncates an existing recording, so it waits until the starting save has been captured; a
    // failure there leaves the old script as it was.
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        err << "dragonshaft: record: cannot write " << file.string() << '\n';
        return 1;
    }
    WriteHeader(out, header);
    // Flushed now, so the header is handed to the file before play begins.
    out << "# replay: dragonshaft headless --replay " << file.filename().string() << '\n' << std::flush;

    GameSession session(options);
    session.OnNotice([](const std::string& notice) { engine::Debug::LogWarning(notice); });
    // Outside the try above: a StartFailure goes on to the caller, with the header already
    // written.
    session.Start();
    // Declared after the session and the stream it refers to, so it is destroyed before them.
    GameRecorder recorder(session, out);
    const engine::RealDeviceClock real;
    frontend::WindowOptions window;
    window.screenshotDir = options.dataDir;
    window.renderer = renderer;
    window.fullscreen = fullscreen;
    window.observer = &recorder;
    window.onPresent = [&recorder, &real](int) { recorder.FrameDone(real.NowUnixSeconds()); };
    // The state as the player left it, before the quit save puts the loads on their way away.
    window.beforeQuit = [&recorder] { recorder.Finish(); };
    const int code = frontend::RunWindow(session.World(), window);
    // Follows the call in beforeQuit, so Finish must tolerate being called twice.
    recorder.Finish();
    err << "dragonshaft: the game is recorded in " << file.string() << "; dragonshaft headless --replay "
        << file.string() << " plays it again\n";
    return code;
}
