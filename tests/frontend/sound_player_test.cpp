// The sound layer on SDL's dummy audio device: the player's volume on every clip.
#include "frontend/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/player_settings.h"
#include "engine/prefs.h"

namespace {

// The dummy driver is set before Open, so no sound hardware is needed. Each volume is set before
// its Play, and passing -1 as the volume makes Mix_Volume report without changing anything. With a
// maximum of 128, 40 percent is 51 after integer division. The inner block destroys the player
// while the preferences are still in place.
TEST(SoundPlayer, EveryClipPlaysAtThePlayersVolume) {
    const auto file = std::filesystem::temp_directory_path() / ("ds_sound_prefs_" + std::to_string(::getpid()));
    engine::PreferenceStore prefs(file);
    engine::Prefs::Use(&prefs);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        frontend::SoundPlayer player(frontend::SoundPlayer::GameClips());
        ASSERT_TRUE(player.Open());
        const std::string clip = frontend::SoundPlayer::GameClips().front();
        for (const int percent : {40, 0, 100, 75}) {
            SCOPED_TRACE(percent);
            PlayerSettings::SetSoundVolumePercent(percent);
            player.Play(clip);
            EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME * percent / 100);  // every channel's
        }
    }
    engine::Prefs::Use(nullptr);
    std::filesystem::remove(file);
}

}  // namespace
