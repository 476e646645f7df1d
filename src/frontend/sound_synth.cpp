/*
 * Makes sound clips from their names without any audio files. NotesFor turns a name into a list of
 * notes, Render mixes them into float samples at one peak level, and ToWav packs samples as a mono
 * 16-bit WAV in memory. A name it does not know still gets a sound, pitched from its hash.
 */
#include "frontend/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace frontend {

namespace {

enum class Wave { Sine, Triangle, Square, Noise };

// Times are in seconds and pitches in hertz; the pitch glides evenly from freq to endFreq. Volume
// counts only against the clip's other notes, since Render levels the whole.
struct Note {
    float start, length, freq, endFreq, volume;
    Wave wave = Wave::Sine;
};

// Phase counts whole cycles, not radians. The triangle runs from 1 at the start of a cycle to -1
// halfway and back; the square stays at 0.6, as it sounds louder than a sine of the same height.
// Noise ignores the phase and steps the caller's generator, whose 32-bit overflow is part of its
// working; the upper 24 bits become a value from -1 to just under 1.
float Oscillator(Wave wave, double phase, std::uint32_t& noise) {
    const double frac = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(phase * 6.283185307179586));
        case Wave::Triangle: return static_cast<float>(4 * std::fabs(frac - 0.5) - 1);
        case Wave::Square: return frac < 0.5 ? 0.6f : -0.6f;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
    }
    return 0;
}

std::vector<float> Render(const std::vector<Note>& notes, int rate) {
    float end = 0;
    for (const Note& n : notes) end = std::max(end, n.start + n.length);
    // Long enough for the note that ends last; the extra sample keeps the buffer from being empty.
    std::vector<float> out(static_cast<std::size_t>(end * static_cast<float>(rate)) + 1, 0.0f);
    std::uint32_t noise = 22222;
    for (const Note& n : notes) {
        const auto first = static_cast<std::size_t>(n.start * static_cast<float>(rate));
        const auto count = static_cast<std::size_t>(n.length * static_cast<float>(rate));
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            const float freq = n.freq + (n.endFreq - n.freq) * t;
            // The phase is summed step by step because the pitch moves. Multiplying the current
            // pitch by the time instead would make a glide from 1800 to 1400 end sounding like
            // 1000.
            phase += freq / static_cast<double>(rate);
            // Quick attack, exponential tail: plucked and friendly.
            const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * static_cast<float>(rate)));
            // The attack rises over 4 ms, about 176 samples at 44100 Hz, to avoid a click. The
            // last factor brings the tail to zero, where the exponential alone would break off at
            // about 0.018.
            const float envelope = attack * std::exp(-4.0f * t) * (1 - t);
            out[first + i] += n.volume * envelope * Oscillator(n.wave, phase, noise);
        }
    }
    // Every clip at the same loudness, however many notes it stacks.
    float peak = 1e-6f;
    // Starting above zero keeps silence from dividing by zero. A peak of 1.6 halves every sample,
    // so the loudest ends at 0.8.
    for (float v : out) peak = std::max(peak, std::fabs(v));
    for (float& s : out) s = std::clamp(s / peak * 0.8f, -1.0f, 1.0f);
    return out;
}

// Notes of a major arpeggio starting at base, one every gap seconds.
std::vector<Note> Arpeggio(float base, std::initializer_list<int> semitones, float gap, float length, Wave wave) {
    std::vector<Note> notes;
    float at = 0;
    for (int s : semitones) {
        // Twelve semitones double the pitch: from 523.25, 12 gives 1046.5 and 7 about 784. A
        // length greater than the gap makes neighbouring notes overlap.
        const float f = base * std::pow(2.0f, static_cast<float>(s) / 12.0f);
        notes.push_back({at, length, f, f, 0.5f, wave});
        at += gap;
    }
    return notes;
}

std::vector<Note> NotesFor(const std::string& name) {
    if (name == "tapButton") return {{0, 0.05f, 1800, 1400, 0.5f, Wave::Sine}};
    if (name == "crossButton") return {{0, 0.08f, 520, 260, 0.6f, Wave::Triangle}};
    if (name == "landUnlock") {
        auto notes = Arpeggio(523.25f, {0, 4, 7, 12, 16}, 0.07f, 0.3f, Wave::Triangle);
        // Starts while the last arpeggio note, from 0.28 to 0.58, still sounds, and stretches the
        // clip to 0.7 seconds.
        notes.push_back({0.3f, 0.4f, 2093, 2093, 0.2f, Wave::Sine});
        return notes;
    }
    if (name == "landLevelUp") return Arpeggio(659.25f, {0, 5, 9}, 0.06f, 0.22f, Wave::Triangle);
    if (name == "castleLevelUp") return Arpeggio(392.0f, {0, 7, 12}, 0.09f, 0.25f, Wave::Square);
    if (name == "glassStandLevelUp") {
        auto notes = Arpeggio(880.0f, {0, 4, 7}, 0.05f, 0.35f, Wave::Sine);
        notes.push_back({0.1f, 0.4f, 2640, 2640, 0.15f, Wave::Sine});
        return notes;
    }
    if (name == "cashCollect")
        return {{0, 0.08f, 987.8f, 987.8f, 0.5f, Wave::Square}, {0.07f, 0.3f, 1318.5f, 1318.5f, 0.5f, Wave::Square}};
    if (name == "freeReward") return Arpeggio(523.25f, {0, 4, 7, 12, 7, 12}, 0.08f, 0.25f, Wave::Triangle);
    if (name == "tapReward") return {{0, 0.12f, 1200, 1800, 0.5f, Wave::Triangle}};
    if (name == "rewardBoxOpen") {
        auto notes = Arpeggio(587.33f, {0, 4, 7, 12}, 0.06f, 0.4f, Wave::Sine);
        notes.insert(notes.begin(), {0, 0.15f, 400, 1200, 0.25f, Wave::Noise});
        return notes;
    }
    if (name == "boost")
        return {{0, 0.45f, 220, 880, 0.5f, Wave::Square}, {0.05f, 0.45f, 330, 1320, 0.25f, Wave::Triangle}};
    if (name == "castleDoor")
        return {{0, 0.25f, 110, 60, 0.6f, Wave::Triangle}, {0, 0.12f, 300, 100, 0.3f, Wave::Noise}};
    // Names of the creature and coin lists: a voice or a chink, pitched from the name.
    const std::size_t h = std::hash<std::string>{}(name);
    const float pitch = 1.0f + static_cast<float>(h % 7) / 10.0f;
    // Leaving out the first letter matches both "Coin" and "coin".
    if (name.find("oin") != std::string::npos)
        return {{0, 0.06f, 1568 * pitch, 1568 * pitch, 0.4f, Wave::Sine},
                {0.05f, 0.18f, 2093 * pitch, 2093 * pitch, 0.35f, Wave::Sine}};
    return {{0, 0.22f, 300 * pitch, 520 * pitch, 0.5f, Wave::Triangle},
            {0.12f, 0.2f, 520 * pitch, 380 * pitch, 0.35f, Wave::Square}};
}

// Lowest byte first, as WAV requires: 236 in four bytes is EC 00 00 00. At most four bytes, the
// width of value.
void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<float> SynthesizeClip(const std::string& name, int sampleRate) {
    return Render(NotesFor(name), sampleRate);
}

std::vector<std::uint8_t> ToWav(const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
    // Counts what follows this field, so the 44-byte header less its first 8. For 100 samples: 200
    // data bytes, 236 here and 244 in all.
    PutLE(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // mono 16-bit and must change with it.
    PutLE(out, static_cast<std::uint32_t>(sampleRate * 2), 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
    PutLE(out, dataBytes, 4);
    for (float s : samples) {
        // The clamp keeps louder input from wrapping round. 0.8 becomes 26214; -1 becomes -32767,
        // whose bits the unsigned cast keeps, written as 01 80.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        PutLE(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

}  // namespace frontend
