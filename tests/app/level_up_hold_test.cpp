// Holding a level-up button buys again and again, through the same input as a tap, on the
// game clock: after a short pause, then at a steady pace, each a purchase of its own; letting
// go stops it, and a press that slides off buys nothing.
#include <fmt/format.h>

#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "played_game.h"
#include "scene/floor_template.h"

namespace playtest {
namespace {

constexpr const char* kFloor = "Playfield/Shaft/Floors/3/Container/BtnLevelUp";
constexpr const char* kStorage = "Playfield/MenuStrip/BtnStorageLevelUp";

class LevelUpHold : public PlayedGameAfterTheTutorial {
  protected:
    void SetUp() override {
        PlayedGameAfterTheTutorial::SetUp();
        IdleResources::getInstance().addResource(static_cast<int>(ResourceIndex::cashIndex),
                                                 ClickerCalculation::getNewVector("1000000000000"));
    }
    // Presses the button's middle, slides `up` layout pixels over `seconds` and lets go.
    void Hold(const std::string& path, double seconds, float up = 0) {
        const auto rect = Visible(path)["rect"];
        const float x = rect["x"].get<float>() + rect["width"].get<float>() / 2;
        const float y = rect["y"].get<float>() + rect["height"].get<float>() / 2;
        Do(fmt::format("drag {} {} {} {} {}", x, y, x, y + up, seconds));
    }
    nlohmann::json Station(const std::string& path) {
        const auto state = Do("state");
        return path == kFloor ? state["floors"][0] : state["stations"]["storage"];
    }
};

TEST_F(LevelUpHold, HeldItBuysAtItsPaceAfterItsPauseEachLevelAtItsPriceAndLettingGoStops) {
    const auto [delay, interval] = playfield::kLevelUpHold;
    ASSERT_GT(interval, 0);
    // Half an interval past each click, clear of the frame it falls in.
    const auto past = [&, delay = delay, interval = interval](int repeats) {
        return delay + (repeats + 0.5) * interval;
    };
    struct Case {
        const char* name;
        const char* button;
        double seconds;
        int levels;
        float up = 0;
    };
    const Case cases[] = {
        {"a tap", kFloor, delay / 2, 1},
        {"held through the pause", kFloor, past(0), 1},
        {"held three intervals more", kFloor, past(3), 4},
        {"held ten intervals more", kFloor, past(10), 11},
        {"the storage held", kStorage, past(3), 4},
        {"slid off at once", kStorage, past(3), 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleItemData& station = c.button == kFloor
                                    ? *IdleItemData::GetIdleItemForItem(Station(kFloor)["item"])
                                    : *IdleItemData::GetAllIdleItemForType(static_cast<int>(type::typeStorage)).front();
        const int level = Station(c.button)["level"];
        const BigNumber price = station.GetLevelUpPrice(c.levels);
        const BigNumber cash = ClickerCalculation::getNewVector(Do("state")["cash"].get<std::string>());
        Hold(c.button, c.seconds, c.up);
        EXPECT_EQ(Station(c.button)["level"], level + c.levels);
        const BigNumber spent = ClickerCalculation::subtraction(
            cash, ClickerCalculation::getNewVector(Do("state")["cash"].get<std::string>()));
        // Nothing delivers yet (the cart waits for a tap): the cash falls by the levels' prices.
        EXPECT_EQ(ClickerCalculation::getStringValueForData(spent), ClickerCalculation::getStringValueForData(price));
        Do("wait 3");
        EXPECT_EQ(Station(c.button)["level"], level + c.levels) << "let go, it stops";
    }
}

}  // namespace
}  // namespace playtest
