#pragma once
// The game's sounds, made at start from a few notes each: no sound files in the
// repository. Knows nothing of SDL, so it can be tested alone.
#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

inline constexpr int kSampleRate = 44100;

// Mono samples in -1..1 for a clip name. Names the game does not list get a sound of
// their kind from the name ("dragon...", "coin..."), so every clip is heard.
std::vector<float> SynthesizeClip(const std::string& name, int sampleRate = kSampleRate);
// A 16-bit mono WAV file of the samples.
std::vector<std::uint8_t> ToWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

}  // namespace frontend
