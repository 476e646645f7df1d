/*
 * Checks that a dig adds the rate to the load, cuts it at the capacity of 40 and tells whether it
 * is full: 38 and 5 give 40, full.
 */
#include "model/mining.h"

#include <gtest/gtest.h>

namespace {

TEST(Mining, EachDigAddsTheRateUntilTheCapacityIsReached) {
    const struct {
        const char* name;
        BigNumber carried;
        BigNumber rate;
        BigNumber after;
        bool full;
    } cases[] = {
        {"below the capacity", {"10", "0"}, {"5", "0"}, {"15", "0"}, false},
        {"reaching it exactly", {"35", "0"}, {"5", "0"}, {"40", "0"}, true},
        {"past it, the capacity", {"38", "0"}, {"5", "0"}, {"40", "0"}, true},
        {"a rate of thousands", {"0", "0"}, {"5", "3"}, {"40", "0"}, true},
    };
    for (const auto& c : cases) {
        // A copy, since Dig changes the load it is given.
        BigNumber carried = c.carried;
        EXPECT_EQ(mining::Dig(carried, c.rate, {"40", "0"}), c.full) << c.name;
        EXPECT_EQ(carried, c.after) << c.name;
    }
}

}  // namespace
