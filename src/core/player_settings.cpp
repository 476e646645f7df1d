#include "core/player_settings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/prefs.h"

namespace PlayerSettings {

bool SoundOn() { return engine::Prefs::GetInt(SoundMutedKey, 0) == 0; }

void SetSoundOn(bool on) { engine::Prefs::SetInt(SoundMutedKey, on ? 0 : 1); }

NumberNotation Notation() {
    const int stored = engine::Prefs::GetInt(NotationKey, 0);
    if (stored == static_cast<int>(NumberNotation::Scientific)) return NumberNotation::Scientific;
    if (stored == static_cast<int>(NumberNotation::Engineering)) return NumberNotation::Engineering;
    return NumberNotation::Suffixes;
}

void SetNotation(NumberNotation notation) { engine::Prefs::SetInt(NotationKey, static_cast<int>(notation)); }

bool ReducedMotion() { return engine::Prefs::GetInt(ReducedMotionKey, 0) != 0; }

void SetReducedMotion(bool reduced) { engine::Prefs::SetInt(ReducedMotionKey, reduced ? 1 : 0); }

int TextSizePercent() {
    const int stored = engine::Prefs::GetInt(TextSizeKey, TextSizes.front());
    return std::find(TextSizes.begin(), TextSizes.end(), stored) != TextSizes.end() ? stored : TextSizes.front();
}

void SetTextSizePercent(int percent) {
    if (std::find(TextSizes.begin(), TextSizes.end(), percent) == TextSizes.end())
        throw std::invalid_argument("text size " + std::to_string(percent) + "% is not offered");
    engine::Prefs::SetInt(TextSizeKey, percent);
}

}  // namespace PlayerSettings
