// The game in a browser page: the same session as the desktop window's, started once the
// save folder has been read back from IndexedDB. The page's automation hook answers the
// automation's read-only commands, and says where a layout point lies on the page.
#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "app/log_routing.h"
#include "engine/application.h"
#include "engine/log.h"
#include "frontend/web_page.h"
#include "screens/panel_settings.h"
#include "screens/save_actions.h"

namespace {

constexpr const char* kSaveFolder = "/save";
constexpr const char* kPackagedFolder = "/packaged";

struct Page {
    std::unique_ptr<GameSession> session;
    std::unique_ptr<AutomationRunner> automation;
    std::string answer;            // what the last hook call returned, kept for JavaScript to read
    std::function<void()> picked;  // the settings panel's import, once the player picked a file
};

Page& ThePage() {
    static Page page;
    return page;
}

void Tell(const std::string& message) {
    engine::Debug::LogError(message);
    EM_ASM({ Module.dragonshaftFailed&& Module.dragonshaftFailed(UTF8ToString($0)); }, message.c_str());
}

// The page address's ?renderer=software|accelerated|auto. Unset, the choice is the desktop's:
// with no graphics device to see, SDL's software renderer, which in headless Chromium costs
// a tenth of the CPU a frame that WebGL does (bench/web_page_bench.py).
std::optional<frontend::RendererKind> PageRenderer() {
    char* asked = reinterpret_cast<char*>(EM_ASM_INT({
        const word = new URLSearchParams(location.search).get("renderer") || "";
        const size = lengthBytesUTF8(word) + 1;
        const text = _malloc(size);
        stringToUTF8(word, text, size);
        return text;
    }));
    const auto kind = frontend::ParseRendererKind(asked);
    std::free(asked);
    return kind;
}

void StartGame() {
    Page& page = ThePage();
    SessionOptions options;
    options.dataDir = kSaveFolder;
    options.packagedDir = kPackagedFolder;
    options.seed = std::random_device{}();
    options.headless = false;
    page.session = std::make_unique<GameSession>(options);
    page.session->OnNotice([](const std::string& notice) { engine::Debug::Log("dragonshaft: " + notice); });
    try {
        page.session->Start();
    } catch (const std::exception& e) {
        Tell(e.what());
        return;
    }
    page.automation = std::make_unique<AutomationRunner>(*page.session);
    // The settings panel's save file: its export is offered as a download, and its import
    // first has the player pick a file, which is put where the import reads it.
    const std::string saveFile = (engine::Application::DataPath() / PanelSettings::SaveFileName).string();
    EM_ASM({ Module.dragonshaftOfferDownloads(UTF8ToString($0)); }, saveFile.c_str());
    SaveActions::InstallBringIn([](const std::filesystem::path& file, std::function<void()> then) {
        ThePage().picked = std::move(then);
        EM_ASM({ Module.dragonshaftPickSave(UTF8ToString($0), Module['_dragonshaft_save_picked']); }, file.c_str());
    });
    frontend::WindowOptions window;
    window.width = EM_ASM_INT({ return window.innerWidth; });
    window.height = EM_ASM_INT({ return window.innerHeight; });
    window.screenshotDir = kSaveFolder;
    window.renderer = PageRenderer();
    window.onPresent = [](int frames) {
        EM_ASM({ Module.dragonshaftPresented&& Module.dragonshaftPresented($0); }, frames);
    };
    if (!frontend::StartPageWindow(page.session->World(), window)) Tell("the page could not open its canvas");
}

bool ReadOnly(std::string_view line) {
    const std::string_view command = line.substr(0, line.find(' '));
    return command == "visible" || command == "state" || command == "text" || command == "shown";
}

}  // namespace

// One read-only automation command (visible, state, text, shown), answered as the
// headless game answers it: one JSON text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dragonshaft_automation(const char* line) {
    Page& page = ThePage();
    if (!page.automation)
        page.answer = R"({"ok":false,"error":"the game is not running"})";
    else if (!ReadOnly(line))
        page.answer = R"({"ok":false,"error":"the page answers only visible, state, text and shown"})";
    else
        page.answer = page.automation->Execute(line).dump();
    return page.answer.c_str();
}

// The player picked the file to import and the page put it in place.
extern "C" EMSCRIPTEN_KEEPALIVE void dragonshaft_save_picked() {
    Page& page = ThePage();
    if (page.session && page.session->Running() && page.picked) page.session->World().Post(std::move(page.picked));
}

// A layout point (1080 x 1920, y up) in the canvas's CSS pixels: {"x":..,"y":..}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dragonshaft_page_point(double x, double y) {
    const engine::Vec2 at = frontend::PagePoint({static_cast<float>(x), static_cast<float>(y)});
    Page& page = ThePage();
    page.answer = nlohmann::json{{"x", at.x}, {"y", at.y}}.dump();
    return page.answer.c_str();
}

int main() {
    // The page's console shows warnings and errors, as a terminal does; a page keeps no log file.
    static LogRouting log({}, Verbosity::Normal, std::cerr);
    frontend::MountSaveFolder(kSaveFolder, StartGame);
    return 0;
}
