// Figures a player reads are drawn in colours that stand out from what lies under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/tuning.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frontend/palette.h"
#include "scene/playfield.h"
#include "screens/panel_template_registry.h"

namespace {

// The relative luminance of a colour, as the contrast guidelines for text define it.
double Luminance(engine::Color c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The playfield as built, before its first frame reads any save.
class Readability : public ::testing::Test {
  protected:
    Readability() {
        engine::Prefs::Use(&prefs);
        Tuning::Use(Tuning::Load(DS_PACKAGED_DIR));  // the offers' texts come from it
        playfield::Build(world, panels, {false});
    }
    ~Readability() override {
        Tuning::Reset();
        engine::Prefs::Use(nullptr);
    }

    engine::PreferenceStore prefs{std::filesystem::path(DS_BINARY_DIR) / "tmp" / "readability" / "prefs.json"};
    PanelTemplateRegistry panels;
    engine::World world;
};

TEST_F(Readability, TheElevatorsLoadStandsOutFromTheCabinsGoldBand) {
    const auto* load = world.Find("Playfield/Shaft/Elevator/Cabin/Amount")->GetComponent<engine::Label>();
    ASSERT_NE(load, nullptr);
    EXPECT_GE(Contrast(load->color, frontend::palette::Gold), 4.5);
}

}  // namespace
