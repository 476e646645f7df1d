/*
 * Keeps in one preference how many seconds the clock that last wrote was ahead, and moves stored
 * time stamps back by that much. Note sets or clears the preference; Reconcile takes it out and
 * applies the shift that fits each stamp's form: a whole number, a list or a formatted date.
 */
#include "app/clock_ahead.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/app_delegate.h"
#include "core/constants.h"
#include "core/time_stamper.h"
#include "engine/prefs.h"
#include "model/boost_clock.h"
#include "scene/templates/side_activity_panels.h"
#include "screens/instant_cash_item.h"
#include "screens/instant_cash_item_data.h"
#include "services/video_quota.h"

namespace clock_ahead {
namespace {

constexpr const char* kLeadKey = "deviceClockAhead";
constexpr double kLeast = 60;

void ShiftInt(const std::string& key, int seconds) {
    if (engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, engine::Prefs::GetInt(key) - seconds);
}

// The video quota: stamps joined by ",".
void ShiftList(const std::string& key, int seconds) {
    if (!engine::Prefs::HasKey(key)) return;
    const std::string text = engine::Prefs::GetString(key);
    std::string shifted;
    const char* p = text.data();
    const char* end = p + text.size();
    // With seconds at 100, "1000,2000" becomes "900,1900". The result is stored only after the
    // whole text has been read, so an early return leaves the list as it was.
    while (p < end) {
        std::int64_t stamp = 0;
        const auto [next, ec] = std::from_chars(p, end, stamp);
        if (ec != std::errc()) return;  // a damaged list is left to its reader
        if (!shifted.empty()) shifted += ',';
        shifted += std::to_string(stamp - seconds);
        p = next < end && *next == ',' ? next + 1 : next;
        // Parsing stopped at something other than a comma, so the list counts as damaged.
        if (next == p && next < end) return;
    }
    engine::Prefs::SetString(key, shifted);
}

// An offer's cooldown: a local date and time as text.
void ShiftText(const std::string& key, int seconds) {
    if (!engine::Prefs::HasKey(key)) return;
    engine::LocalDateTime stamp;
    if (!TimeStamper::TryParse(engine::Prefs::GetString(key), stamp)) return;
    const std::int64_t at = AppDelegate::GetUnixTimstamp(stamp) - seconds;
    engine::Prefs::SetString(key, TimeStamper::Format(engine::ToDateTime(static_cast<double>(at), 0)));
}

}  // namespace

void Note(double deviceNow, double realNow) {
    if (!engine::Prefs::Installed()) return;
    const double lead = std::round(deviceNow - realNow);
    // A lead below 60 clears an earlier note, which would otherwise shift stamps later. The cap of
    // 2e9 keeps the value within a 32-bit int.
    if (lead >= kLeast)
        engine::Prefs::SetInt(kLeadKey, static_cast<int>(std::fmin(lead, 2e9)));
    else if (engine::Prefs::HasKey(kLeadKey))
        engine::Prefs::DeleteKey(kLeadKey);
}

int Reconcile() {
    if (!engine::Prefs::Installed() || !engine::Prefs::HasKey(kLeadKey)) return 0;
    const int lead = engine::Prefs::GetInt(kLeadKey);
    // Removed before the shifts, so another call cannot move the same stamps twice.
    engine::Prefs::DeleteKey(kLeadKey);
    if (lead <= 0) return 0;
    ShiftInt(BoostClock::EndKey, lead);
    ShiftInt(Constants::tagOfflineEarning, lead);
    ShiftList(Tolvo::VideoQuota::StampsKey, lead);
    const auto offers = side_activity_panels::InstantCashOffers();
    for (std::size_t i = 0; i < offers.size(); ++i)
        ShiftText(InstantCashItem::CooldownKey(offers[i], static_cast<int>(i)), lead);
    return lead;
}

}  // namespace clock_ahead
