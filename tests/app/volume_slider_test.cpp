// The sound volume beside the mute: slid or pressed through the pointer, as a player does,
// kept in the preferences and shown again after a restart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/player_settings.h"
#include "played_game.h"

namespace {

const std::string kSettings = "Playfield/UiCanvas/PanelSettings/Window/";

class VolumeSlider : public playtest::PlayedGame {
  protected:
    // The second wait gives the panel a moment to open before a test reads its label or the
    // slider's place.
    void OpenSettings() { Play({"wait 3.5", "click Playfield/ResourceBar/BtnSettings", "wait 0.02"}); }
    std::string Shown() { return Do("text " + kSettings + "Sound/LblVolume")["text"].get<std::string>(); }
};

TEST_F(VolumeSlider, APressOrASlideSetsTheVolumeWhichARestartKeeps) {
    struct Case {
        const char* name;
        // Fractions of the slider's width, so 0.5 to 1.5 releases half a width beyond the right
        // end; equal values make a press without movement.
        double from, to;  // along the slider, 0 its left end and 1 its right
        int percent;
    };
    // The cases run in one session, each starting from the volume the last one left. 0.62 must
    // give 60 while 0.75 stays 75, so the steps are finer than ten percent. The last case leaves
    // 60, the value the restart is checked against.
    const Case cases[] = {
        {"slid left", 0.9, 0.4, 40},
        {"pressed", 0.75, 0.75, 75},
        {"slid past the right end", 0.5, 1.5, 100},
        {"slid past the left end", 0.5, -0.5, 0},
        {"to the nearest step", 0.2, 0.62, 60},
    };
    OpenSettings();
    EXPECT_EQ(Shown(), "100%");
    const nlohmann::json rect = Visible(kSettings + "Sound/SldVolume")["rect"];
    const double left = rect["x"].get<double>(), width = rect["width"].get<double>();
    const double y = rect["y"].get<double>() + rect["height"].get<double>() / 2;
    ASSERT_GT(width, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream drag;
        // The fractions become positions in the units of the rect: with left 100 and width 200,
        // 0.4 gives x = 180.
        drag << "drag " << left + c.from * width << ' ' << y << ' ' << left + c.to * width << ' ' << y << " 0.1";
        Play({drag.str(), "wait 0.02"});
        EXPECT_EQ(PlayerSettings::SoundVolumePercent(), c.percent);
        EXPECT_EQ(Shown(), std::to_string(c.percent) + "%");
        EXPECT_TRUE(PlayerSettings::SoundOn()) << "the mute beside it is left alone";
    }
    Play({"quit", "restart"});
    OpenSettings();
    EXPECT_EQ(PlayerSettings::SoundVolumePercent(), 60);
    EXPECT_EQ(Shown(), "60%");
}

}  // namespace
