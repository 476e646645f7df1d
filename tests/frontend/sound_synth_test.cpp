/*
 * Synthesizes the clips the game plays and checks their length, peak and difference from each
 * other, then packs four known samples as a WAV and reads the header back by byte offset. Samples
 * are floats from -1 to 1 on the way in and 16-bit integers in the file.
 */
#include "frontend/sound_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "frontend/sound_player.h"

namespace {

TEST(SoundSynth, EveryGameClipIsAShortDistinctAudibleSound) {
    // Whole sample vectors are the keys, so an insert fails only when two clips are identical
    // sample for sample.
    std::set<std::vector<float>> seen;
    for (const std::string& clip : frontend::SoundPlayer::GameClips()) {
        SCOPED_TRACE(clip);
        const std::vector<float> samples = frontend::SynthesizeClip(clip);
        const double seconds = static_cast<double>(samples.size()) / frontend::kSampleRate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 1.5);
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_TRUE(seen.insert(samples).second) << "sounds like another clip";
    }
    EXPECT_NE(frontend::SynthesizeClip("dragonRoar1"), frontend::SynthesizeClip("coinDrop1"));
}

TEST(SoundSynth, WavHeaderDescribesSixteenBitMono) {
    const std::vector<float> samples{0, 1, -1, 0.5f};
    const auto wav = frontend::ToWav(samples, 22050);
    // A 44-byte header, then four samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    // WAV numbers are little-endian. The top byte is made unsigned before the shift so that it
    // cannot run into the sign bit of an int.
    auto u32 = [&](std::size_t at) {
        return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | static_cast<unsigned>(wav[at + 3]) << 24;
    };
    EXPECT_EQ(u32(4), 44u);                    // file size - 8
    EXPECT_EQ(u32(24), 22050u);                // sample rate
    EXPECT_EQ(wav[22], 1);                     // channels
    EXPECT_EQ(wav[34], 16);                    // bits
    EXPECT_EQ(u32(40), 8u);                    // data bytes
    // The second sample starts at 44 + 2 = 46.
    EXPECT_EQ(wav[46] | wav[47] << 8, 32767);  // 1.0
}

}  // namespace
