// The tutorial played to its end with nothing but keys, and again with nothing but a
// gamepad: synthetic SDL events through the window's own key handling.
#include <SDL.h>

#include <string>

#include "engine/node.h"
#include "engine/world.h"
#include "frontend/key_input.h"
#include "kit/key_router.h"
#include "played_game.h"

namespace {

enum class Device { Keyboard, Gamepad };

// Completed with a floor id and the rest of the path; the first floor has id 3, the second id 4.
const std::string kFloor = "Playfield/Shaft/Floors/";
const std::string kCabin = "Playfield/Shaft/Elevator/Cabin", kCart = "Playfield/TopCell/Cart";
const std::string kShopFirstRow = "Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy";

// WithParamInterface adds only the parameter, since PlayedGame already brings the test fixture
// base.
class KeyPlay : public playtest::PlayedGame, public ::testing::WithParamInterface<Device> {
  protected:
    // An event the game does not take fails here, but the ASSERT leaves only this helper: the test
    // itself plays on.
    void Send(const SDL_Event& event) { ASSERT_TRUE(frontend::HandleKeyEvent(session->World(), event)); }
    void Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        Send(e);
    }
    void Pad(SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        Send(e);
    }
    // Empty while nothing has the focus, which Press takes as the sign to make a first move.
    std::string Focused() {
        const engine::Node* node = keys::Router::Focused();
        return node ? node->Path() : "";
    }
    engine::Vec2 Centre(const std::string& path) {
        const nlohmann::json rect = Do("visible " + path)["rect"];
        return {rect["x"].get<float>() + rect["width"].get<float>() / 2,
                rect["y"].get<float>() + rect["height"].get<float>() / 2};
    }

    // Moves the focus onto the target as a player watching the ring would, then presses.
    void Press(const std::string& target) {
        SCOPED_TRACE(target);
        // Ends at once if the target already has the focus. The limit of 80 moves turns a target
        // that cannot be reached into a failure instead of an endless loop.
        for (int moves = 0; Focused() != target; ++moves) {
            ASSERT_LT(moves, 80) << "the focus never reached it; it is on " << Focused();
            // Tab walks the focus order without regard to position; only the gamepad has to steer
            // by where things are drawn.
            if (GetParam() == Device::Keyboard) {
                Key(SDLK_TAB);
                continue;
            }
            if (Focused().empty()) {
                Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first move shows where the focus is
                continue;
            }
            const engine::Vec2 from = Centre(Focused()), to = Centre(target);
            const float dx = to.x - from.x, dy = to.y - from.y;
            const std::string before = Focused();
            const auto horizontal = dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT;
            // The y axis points up here: a target with a larger y needs the up button.
            const auto vertical = dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
            // The longer distance goes first. With dx 30 and dy -200 the pad presses down, and
            // right only if down left the focus where it was; equal distances count as vertical.
            const bool sideways = std::abs(dx) > std::abs(dy);
            Pad(sideways ? horizontal : vertical);
            if (Focused() == before) Pad(sideways ? vertical : horizontal);  // nothing that way: the other way
        }
        if (GetParam() == Device::Keyboard)
            Key(SDLK_RETURN);
        else
            Pad(SDL_CONTROLLER_BUTTON_A);
    }
    // Cash and price arrive as strings, so they are turned into numbers first: as text, "90" would
    // sort above "100".
    bool Pays(const nlohmann::json& price) {
        return std::stod(Do("state")["cash"].get<std::string>()) >= std::stod(price.get<std::string>());
    }
    // Asks for a new state at each call, so the figures are current. An unknown id gives a null
    // value, on which the callers' get throws.
    nlohmann::json Floor(int id) {
        const nlohmann::json state = Do("state");
        for (const nlohmann::json& floor : state["floors"])
            if (floor["id"] == id) return floor;
        return {};
    }
};

TEST_P(KeyPlay, TheTutorialPlaysToItsEnd) {
    Do("wait 3.5");  // the loading panel
    Press(kFloor + "3/UnlockButtons/BtnUnlock");
    Do("wait 1");
    Press(kFloor + "3/Container/BtnBuy");
    Do("wait 1");
    Press(kShopFirstRow);
    Do("wait 1");
    Press(kFloor + "3/Container/DragonHolder/Dragon");
    Do("wait 10");
    Press(kCabin);
    Do("wait 8");
    Press(kCart);
    Do("wait 5");
    // The loops below run only while the index is 6 and then 7, so a tutorial stuck earlier has to
    // stop the test here.
    ASSERT_EQ(TutorialIndex(), 6);
    // Trips by hand until the first floor's level-ups are paid.
    for (int round = 0; TutorialIndex() == 6; ++round) {
        ASSERT_LT(round, 40);
        // A level-up uses up a round but no waiting time; the price is looked at again straight
        // after it.
        if (Floor(3)["affordable"].get<bool>()) {
            Press(kFloor + "3/Container/BtnLevelUp");
            continue;
        }
        // The presses follow the coins: mined on the floor, brought up by the elevator, taken away
        // by the cart. The wait lets the trips finish before the next round.
        Press(kFloor + "3/Container/DragonHolder/Dragon");
        Press(kCabin);
        Press(kCart);
        Do("wait 11");
    }
    // The first floor mines alone: the elevator and the cart until the second floor's unlock is paid.
    for (int round = 0; TutorialIndex() == 7; ++round) {
        ASSERT_LT(round, 80);
        // Once the unlock is pressed, the loop condition decides: if the tutorial has not moved
        // on, the next round tries again, up to 80 in all.
        if (Pays(Floor(4)["price"])) {
            Press(kFloor + "4/UnlockButtons/BtnUnlock");
            Do("wait 1");
            continue;
        }
        Press(kCabin);
        Press(kCart);
        Do("wait 4");
    }
    Press(kFloor + "4/Container/BtnBuy");
    Do("wait 1");
    Press(kShopFirstRow);
    Do("wait 1");
    EXPECT_GT(TutorialIndex(), 8) << "the tutorial is over";
}

// Without this generator the two runs would be named 0 and 1.
INSTANTIATE_TEST_SUITE_P(Devices, KeyPlay, ::testing::Values(Device::Keyboard, Device::Gamepad),
                         [](const auto& info) { return info.param == Device::Keyboard ? "Keyboard" : "Gamepad"; });

}  // namespace
