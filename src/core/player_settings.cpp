#include "core/player_settings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/prefs.h"

namespace PlayerSettings {

namespace {

// A bare world with no preference store (a tool, a drawing test) reads the defaults, and a
// change made there is not kept.
int Read(const char* key, int fallback) {
    return engine::Prefs::Installed() ? engine::Prefs::GetInt(key, fallback) : fallback;
}

void Write(const char* key, int value) {
    if (engine::Prefs::Installed()) engine::Prefs::SetInt(key, value);
}

}  // namespace

// The key stores muting, the opposite of what is asked, so an absent key reads as 0 and means
// sound on.
bool SoundOn() { return Read(SoundMutedKey, 0) == 0; }

void SetSoundOn(bool on) { Write(SoundMutedKey, on ? 0 : 1); }

NumberNotation Notation() {
    const int stored = Read(NotationKey, 0);
    if (stored == static_cast<int>(NumberNotation::Scientific)) return NumberNotation::Scientific;
    if (stored == static_cast<int>(NumberNotation::Engineering)) return NumberNotation::Engineering;
    // Any other stored number, such as 7, ends up here instead of being cast to an enumerator that
    // does not exist.
    return NumberNotation::Suffixes;
}

void SetNotation(NumberNotation notation) { Write(NotationKey, static_cast<int>(notation)); }

bool ReducedMotion() { return Read(ReducedMotionKey, 0) != 0; }

void SetReducedMotion(bool reduced) { Write(ReducedMotionKey, reduced ? 1 : 0); }

int TextSizePercent() {
    const int stored = Read(TextSizeKey, TextSizes.front());
    return std::find(TextSizes.begin(), TextSizes.end(), stored) != TextSizes.end() ? stored : TextSizes.front();
}

void SetTextSizePercent(int percent) {
    // Checked before the write, so a refused size leaves the stored one as it was.
    if (std::find(TextSizes.begin(), TextSizes.end(), percent) == TextSizes.end())
        throw std::invalid_argument("text size " + std::to_string(percent) + "% is not offered");
    Write(TextSizeKey, percent);
}

bool Fullscreen() { return Read(FullscreenKey, 0) != 0; }

void SetFullscreen(bool on) { Write(FullscreenKey, on ? 1 : 0); }

int SoundVolumePercent() { return std::clamp(Read(SoundVolumeKey, 100), 0, 100); }

void SetSoundVolumePercent(int percent) { Write(SoundVolumeKey, std::clamp(percent, 0, 100)); }

}  // namespace PlayerSettings
