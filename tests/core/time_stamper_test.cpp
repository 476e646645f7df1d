/*
 * Checks a stamp's life: written under its key as text, read back by a new TimeStamper, then
 * measured against the device clock to decide whether a cooldown is over. The store and the clock
 * are process-wide pointers, so the fixture installs its own pair before each test and detaches it
 * afterwards.
 */
#include "core/time_stamper.h"

#include <gtest/gtest.h>

#include "../engine/temp_folder.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {

// Stamps live in the preference store and read the device clock; nothing else of the game.
class TimeStamperTest : public ::testing::Test {
  protected:
    TimeStamperTest() {
        engine::Prefs::Use(&prefs);
        engine::DeviceClock::Use(&clock);
    }
    // The body runs before the members are destroyed, so neither global is left pointing at a dead
    // object.
    ~TimeStamperTest() override {
        engine::DeviceClock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    enginetest::TempFolder folder;
    // Must stay below folder, since members are built in declaration order and this one needs its
    // path.
    engine::PreferenceStore prefs{folder.Path() / "prefs.json"};
    engine::VirtualDeviceClock clock{1750000000.0};
};

TEST_F(TimeStamperTest, AbsentStampIsTheStartOf1970) {
    TimeStamper stamper("InstantCashFree");
    EXPECT_EQ(stamper.stampedDateTime, engine::LocalDateTime{});
    EXPECT_TRUE(stamper.CheckCooldownIsOver(3600));
}

TEST_F(TimeStamperTest, StampSurvivesReloadAndCountsTheCooldown) {
    engine::VirtualDeviceClock local(1750000000.0, 2 * 3600);
    engine::DeviceClock::Use(&local);
    {
        TimeStamper stamper("InstantCashAd");
        stamper.stampTime();
        EXPECT_EQ(stamper.stampedDateTime, local.NowLocal());
    }
    local.Jump(299);
    TimeStamper reloaded("InstantCashAd");
    // RemainingTime returns the seconds elapsed since the stamp, not those left to wait. At 299 a
    // cooldown of 300 still runs, and at exactly 300 it is over.
    EXPECT_EQ(reloaded.RemainingTime(), 299);
    EXPECT_FALSE(reloaded.CheckCooldownIsOver(300));
    local.Jump(1);
    EXPECT_TRUE(reloaded.CheckCooldownIsOver(300));
    local.Jump(-3600);  // the clock was set back
    // 300 seconds forward and 3600 back leave -3300, so a clock set back makes the cooldown run
    // again.
    EXPECT_EQ(reloaded.RemainingTime(), -3300);
    EXPECT_FALSE(reloaded.CheckCooldownIsOver(300));
    // The local clock dies with this test body, so the fixture's clock takes its place first.
    engine::DeviceClock::Use(&clock);
}

TEST_F(TimeStamperTest, StoredTextRoundTripsAndForeignTextIsToldAndReadsAsNoStamp) {
    const engine::LocalDateTime dt{2025, 12, 31, 23, 59, 58};
    engine::LocalDateTime back;
    ASSERT_TRUE(TimeStamper::TryParse(TimeStamper::Format(dt), back));
    EXPECT_EQ(back, dt);
    for (const char* text : {"", "yesterday", "2025-13-01 00:00:00", "2025-12-31 23:59:58 extra", "2025-12-31"})
        EXPECT_FALSE(TimeStamper::TryParse(text, back)) << text;

    engine::Prefs::SetString("BrokenStamp", "not a time");
    engine::Prefs::SetInt("IntStamp", 5);
    for (const char* key : {"BrokenStamp", "IntStamp"}) {
        engine::LogCapture log;
        TimeStamper stamper(key);
        EXPECT_EQ(stamper.stampedDateTime, engine::LocalDateTime{}) << key;
        EXPECT_TRUE(log.Contains(std::string("\"") + key + "\"")) << key;
    }
    // Reading an unusable stamp must not overwrite or delete the stored text.
    EXPECT_EQ(engine::Prefs::GetString("BrokenStamp"), "not a time") << "kept";
}

TEST_F(TimeStamperTest, DurationsShowHoursWithinTheDay) {
    const struct {
        int seconds;
        // Whole days drop out: 90000 s is 25 hours and shows as 01:00:00, while 3725 s is 1 h, 2
        // min and 5 s.
        const char* text;
    } cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {90000, "01:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(TimeStamper::GetTimeInHours(c.seconds), c.text) << c.seconds;
}

}  // namespace
