// Stamps a headless game wrote ahead of real time, opened again on the real clock.
#include "app/clock_ahead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../engine/temp_folder.h"
#include "app/game_session.h"
#include "core/constants.h"
#include "core/time_stamper.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "model/boost_clock.h"
#include "services/video_quota.h"

namespace {

namespace fs = std::filesystem;

TEST(ClockAhead, AClockThatWasAheadMovesEveryStampBackByItsLeadOnce) {
    enginetest::TempFolder temp;
    engine::Application::Configure({engine::Application::BuildVersion(), engine::Application::BuildIdentifier(),
                                    temp.Path(), DS_PACKAGED_DIR});  // the game's tuning is read from there
    engine::PreferenceStore store(temp.Path() / "preferences.json");
    engine::Prefs::Use(&store);
    const int now = 1800000000;
    engine::Prefs::SetInt(BoostClock::EndKey, now + 14400);
    engine::Prefs::SetInt(Constants::tagOfflineEarning, now);
    engine::Prefs::SetString(Tolvo::VideoQuota::StampsKey, std::to_string(now - 100) + "," + std::to_string(now));
    engine::Prefs::SetString("Cash Ad 2", "2027-01-15 08:00:00");  // the video offer's cooldown

    clock_ahead::Note(now + 30.4, now);
    EXPECT_EQ(clock_ahead::Reconcile(), 0) << "under a minute ahead is real time";
    clock_ahead::Note(now, now - 3600.2);
    EXPECT_EQ(clock_ahead::Reconcile(), 3600);
    EXPECT_EQ(engine::Prefs::GetInt(BoostClock::EndKey), now + 10800);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::tagOfflineEarning), now - 3600);
    EXPECT_EQ(engine::Prefs::GetString(Tolvo::VideoQuota::StampsKey),
              std::to_string(now - 3700) + "," + std::to_string(now - 3600));
    EXPECT_EQ(engine::Prefs::GetString("Cash Ad 2"), "2027-01-15 07:00:00");
    EXPECT_EQ(clock_ahead::Reconcile(), 0) << "moved once";
    EXPECT_EQ(engine::Prefs::GetInt(BoostClock::EndKey), now + 10800);
    engine::Prefs::Use(nullptr);
}

// An hour of headless play takes a moment; the next start on the real clock finds the boost
// with the hour gone, not given back.
TEST(ClockAhead, AnHourPlayedHeadlessIsAnHourOfTheBoostWhenTheRealClockOpensTheFolder) {
    const fs::path data = fs::path(DS_BINARY_DIR) / "tmp" / "clock_ahead" / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    const double real = std::floor(engine::RealDeviceClock().NowUnixSeconds());
    {
        SessionOptions options{data, DS_PACKAGED_DIR, 1, true};
        options.clockStart = real;
        GameSession played(options);
        played.Start();
        played.Advance(4);
        engine::Prefs::SetInt(BoostClock::EndKey, static_cast<int>(real) + 4 + 14400);
        played.Advance(3600);
        played.Quit();
    }
    GameSession opened({data, DS_PACKAGED_DIR, 1, true});  // its clock starts at the real time
    opened.Start();
    const double left = opened.State()["boostEnd"].get<double>() - engine::DeviceClock::Current().NowUnixSeconds();
    EXPECT_NEAR(left, 14400 - 3600, 5);
    EXPECT_LE(engine::Prefs::GetInt(Constants::tagOfflineEarning), engine::DeviceClock::Current().NowUnixSeconds())
        << "the offline stamp is not in the future, so time away is paid";
    opened.Quit();
}

}  // namespace
