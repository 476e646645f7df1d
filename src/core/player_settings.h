#pragma once
// The player's own settings, kept in the preference store and read at each use, so a
// change takes effect at the next thing drawn or played.
#include <array>

enum class NumberNotation { Suffixes = 0, Scientific = 1, Engineering = 2 };

namespace PlayerSettings {

inline constexpr const char* SoundMutedKey = "SoundMuted";  // also what the M key switches
inline constexpr const char* NotationKey = "NumberNotation";
inline constexpr const char* ReducedMotionKey = "ReducedMotion";
inline constexpr const char* TextSizeKey = "TextSizePercent";
inline constexpr const char* FullscreenKey = "Fullscreen";  // the window's, as F11 last left it
inline constexpr const char* SoundVolumeKey = "SoundVolumePercent";

inline constexpr std::array<int, 3> TextSizes = {100, 125, 150};

bool SoundOn();
void SetSoundOn(bool on);
// Suffixes, the game's own notation, unless the player chose another.
NumberNotation Notation();
void SetNotation(NumberNotation notation);
// No coin flights, bursts or bouncing arrows; state changes still show.
bool ReducedMotion();
void SetReducedMotion(bool reduced);
// One of TextSizes; anything else stored reads as 100.
int TextSizePercent();
void SetTextSizePercent(int percent);
bool Fullscreen();
void SetFullscreen(bool on);
// 0..100, 100 unless the player chose less; stored values outside are clamped.
int SoundVolumePercent();
void SetSoundVolumePercent(int percent);

}  // namespace PlayerSettings
