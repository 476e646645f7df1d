#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace {

// Takes 40 numbers, integer and float draws in turn, so that comparing two lists covers both kinds
// of Range.
std::vector<float> Draw(engine::Random& r) {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(r.Range(0, 1000)));
        out.push_back(r.Range(-1.0f, 1.0f));
    }
    return out;
}

TEST(RandomTest, SameSeedReplaysSameSequence) {
    engine::Random a, b;
    a.Seed(42);
    b.Seed(42);
    EXPECT_EQ(Draw(a), Draw(b));
    b.Seed(43);
    EXPECT_NE(Draw(a), Draw(b));
}

TEST(RandomTest, RangesStayInBounds) {
    engine::Random r;
    r.Seed(1);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper end, giving 3, 4 or 5; the float range may reach
        // its own.
        const int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawMax |= v == 5;
        const float f = r.Range(2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

// The generator's output is fixed by the standard, its distributions are not: a range is the
// draw reduced modulo its width (a draw in the biased tail, under 1 in 2^32, is drawn again),
// so a seed gives the same game with every standard library.
TEST(RandomTest, IntegerRangesAreTheDrawModuloTheWidth) {
    struct Case {
        int min, maxExclusive;
    };
    const Case cases[] = {{0, 2}, {0, 1000}, {50, 60}, {-100, 100}, {1, 5}, {INT_MIN, INT_MAX}, {-7, -3}};
    engine::Random r;
    r.Seed(2027);
    std::mt19937_64 standard(2027);
    for (int round = 0; round < 50; ++round) {
        for (const Case& c : cases) {
            const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(c.maxExclusive) - c.min);
            const auto expected = static_cast<std::int64_t>(c.min) + static_cast<std::int64_t>(standard() % width);
            ASSERT_EQ(r.Range(c.min, c.maxExclusive), expected) << c.min << ".." << c.maxExclusive;
        }
    }
}

TEST(RandomTest, ColorHSVWithFixedRangesIsThatColour) {
    engine::Random r;
    // The arguments are pairs of lower and upper bounds, so equal pairs leave nothing to chance.
    // Hue 0 is red; a third is green.
    const auto red = r.ColorHSV(0, 0, 1, 1, 1, 1);
    EXPECT_EQ(red, (engine::Color{1, 0, 0, 1}));
    const auto c = r.ColorHSV(1.0f / 3, 1.0f / 3, 1, 1, 0.5f, 0.5f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5);
    EXPECT_NEAR(c.r, 0.0f, 1e-5);
    EXPECT_NEAR(c.b, 0.0f, 1e-5);
}

}  // namespace
