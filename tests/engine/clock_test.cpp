/*
 * Checks the conversion of Unix seconds plus an offset into calendar fields, and a virtual clock
 * that tests can move by hand and install as the current one for the process.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

namespace {

using engine::LocalDateTime;

// One instant, the offset in seconds to add to it, and the calendar fields expected for the sum.
struct DateCase {
    double unix;
    int offset;
    LocalDateTime expected;
};

class ToDateTimeTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ToDateTimeTest, KnownInstants) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::ToDateTime(c.unix, c.offset), c.expected);
}

// The case before 1970 needs rounding down to the day: -3600 seconds is day -1 at 23:00, while
// rounding toward zero would leave day 0 with a negative hour.
INSTANTIATE_TEST_SUITE_P(Instants, ToDateTimeTest,
                         ::testing::Values(DateCase{0, 0, {1970, 1, 1, 0, 0, 0}},
                                           DateCase{951782400, 0, {2000, 2, 29, 0, 0, 0}},          // leap day
                                           DateCase{1709251199, 0, {2024, 2, 29, 23, 59, 59}},      // last second
                                           DateCase{1700000000.75, 0, {2023, 11, 14, 22, 13, 20}},  // fraction dropped
                                           DateCase{1700000000, 7200, {2023, 11, 15, 0, 13, 20}},   // next local day
                                           DateCase{0, -3600, {1969, 12, 31, 23, 0, 0}},            // before 1970
                                           DateCase{4102444800, 0, {2100, 1, 1, 0, 0, 0}}));

TEST(VirtualDeviceClockTest, AdvancesJumpsAndInstalls) {
    engine::VirtualDeviceClock clock(1700000000, 3600);
    clock.FollowGameTime(0, 10);
    clock.Jump(-20);
    // 1700000000 + 10 - 20. The offset of 3600 shows only in the local time, 22:13:10 becoming
    // 23:13:10.
    EXPECT_DOUBLE_EQ(clock.NowUnixSeconds(), 1699999990);
    EXPECT_EQ(clock.NowLocal(), (LocalDateTime{2023, 11, 14, 23, 13, 10}));

    engine::DeviceClock::Use(&clock);
    EXPECT_EQ(&engine::DeviceClock::Current(), &clock);
    // The clock is local to this test, so it must be uninstalled before it goes; null brings back
    // another clock.
    engine::DeviceClock::Use(nullptr);
    EXPECT_NE(&engine::DeviceClock::Current(), &clock);
    EXPECT_GT(engine::DeviceClock::Current().NowUnixSeconds(), 1.6e9);
}

}  // namespace
