// The settings panel's Import in a real window: the save is replaced in place and the
// same window goes on drawing the new scene.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/automation_runner.h"
#include "app/game_session.h"
#include "engine/world.h"
#include "frontend/frontend.h"
#include "frontend/node_sight.h"
#include "store/save_transfer.h"

namespace {

namespace fs = std::filesystem;

// A left click at the centre of the node as drawn, in the 270 x 480 window (a quarter of
// the layout).
void ClickAt(engine::World& world, const char* path) {
    const engine::Node* node = world.Find(path);
    ASSERT_NE(node, nullptr) << path;
    const engine::Vec2 centre = frontend::Look(world, *node).rect.Centre();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(centre.x / 4);
        e.button.y = static_cast<int>((1920 - centre.y) / 4);
        SDL_PushEvent(&e);
    }
}

TEST(WindowImport, TheSaveIsReplacedInPlaceAndTheWindowGoesOn) {
    const fs::path root = fs::path(DS_BINARY_DIR) / "tmp" / "window_import";
    fs::remove_all(root);
    {
        GameSession played({root / "played", DS_PACKAGED_DIR, 5, true});
        played.Start();
        AutomationRunner runner(played);
        for (const char* line : {"wait 3.5", "click Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock", "quit"})
            ASSERT_TRUE(runner.Execute(line).value("ok", false)) << line;
    }
    fs::create_directories(root / "new");
    ExportSave(root / "played", root / "new" / "dragonshaft-save.dsave");

    GameSession session({root / "new", DS_PACKAGED_DIR, 5, true});
    session.Start();
    // The software renderer straight into the window, as the other window tests draw.
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    frontend::WindowOptions options;
    options.width = 270;
    options.height = 480;
    options.frameLimit = 40;
    nlohmann::json before, after;
    options.onPresent = [&](int frame) {
        if (frame == 1) session.Advance(3.5);  // past the loading panel
        if (frame == 2) ClickAt(session.World(), "Playfield/ResourceBar/BtnSettings");
        if (frame == 6) {
            before = session.State();
            ClickAt(session.World(), "Playfield/UiCanvas/PanelSettings/Window/Save/BtnImport");
        }
        if (frame == 8) ClickAt(session.World(), "Playfield/UiCanvas/PanelSettings/Window/Confirm/BtnReplace");
        if (frame == 30) after = session.State();
    };
    EXPECT_EQ(frontend::RunWindow(session.World(), options), 0);

    EXPECT_EQ(before["floors"][0]["level"], 0) << "a new game";
    EXPECT_EQ(after["floors"][0]["level"], 1) << "the imported save's floor";
    EXPECT_EQ(after["panels"], nlohmann::json::array({"PanelAlert"})) << "with the notice";
}

}  // namespace
