#include "app/run_modes.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string_view>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "engine/application.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "store/validation/data_validator.h"

namespace {

std::filesystem::path PackagedFolder(const CommandLine& commandLine) {
    if (!commandLine.packagedDir.empty()) return commandLine.packagedDir;
    if (const char* env = std::getenv("DRAGONSHAFT_PACKAGED_DIR"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("packaged") : exe.parent_path() / "packaged";
}

SessionOptions OptionsFor(const CommandLine& commandLine, bool headless) {
    SessionOptions options;
    options.dataDir = commandLine.dataDir.empty() ? engine::Application::DefaultDataPath() : commandLine.dataDir;
    options.packagedDir = PackagedFolder(commandLine);
    options.seed = commandLine.seed ? *commandLine.seed : std::random_device{}();
    options.headless = headless;
    if (!std::filesystem::exists(options.packagedDir / "scores.sqlite"))
        throw std::runtime_error("no packaged game data in " + options.packagedDir.string() +
                                 " (build the packaged_data target or pass --packaged-dir)");
    return options;
}

int RunHeadless(const CommandLine& commandLine, std::ostream& out) {
    GameSession session(OptionsFor(commandLine, true));
    session.Start();
    AutomationRunner runner(session);
    int failures = 0;
    if (commandLine.script) {
        std::ifstream script(*commandLine.script);
        failures = runner.Run(script, out);
    } else {
        failures = runner.Run(std::cin, out);
    }
    return failures == 0 ? 0 : 1;
}

int RunValidate(const CommandLine& commandLine, std::ostream& out) {
    const auto folder = commandLine.validateDir ? *commandLine.validateDir : PackagedFolder(commandLine);
    const auto faults = ValidatePackagedData(folder);
    for (const auto& fault : faults) out << fault << '\n';
    if (faults.empty()) out << "data in " << folder.string() << " is valid\n";
    return faults.empty() ? 0 : 1;
}

}  // namespace

int RunCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    engine::Debug::EchoToStderr();
    const char* verbose = std::getenv("DRAGONSHAFT_VERBOSE");
    engine::Debug::SetVerbose(verbose && *verbose && std::string_view(verbose) != "0");
    try {
        switch (commandLine.mode) {
            case Mode::ValidateData: return RunValidate(commandLine, out);
            case Mode::Headless: return RunHeadless(commandLine, out);
            case Mode::Play:
                if (!frontend::HasDisplay()) {
                    err << "dragonshaft: no display; running headless, reading commands from standard input\n";
                    return RunHeadless(commandLine, out);
                }
                const SessionOptions options = OptionsFor(commandLine, false);
                GameSession session(options);
                session.Start();
                frontend::WindowOptions window;
                window.screenshotDir = options.dataDir;
                window.renderer = commandLine.renderer;
                return frontend::RunWindow(session.World(), window);
        }
    } catch (const std::exception& e) {
        err << "dragonshaft: error: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
