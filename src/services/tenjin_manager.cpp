/*
 * Keeps a score of advertising and purchase activity and reports its growth to analytics for a
 * limited time after a first stamp. Both Increment methods raise conversionValue and hand over to
 * StoreAndUpdateConversionValue, which caps and saves it and goes on only if its whole part
 * exceeds the last one sent. CheckAndUpdateConversionTracking then stamps the start time or,
 * inside the window, sends the value. Apart from this, the class connects to the attribution
 * service at Init and on each later resume, with the key that Awake loads.
 */
#include "services/tenjin_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/log.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene_instance.h"
#include "engine/singletons.h"
#include "platform/settings.h"
#include "services/firebase_manager.h"
#include "services/tag_manager.h"

namespace Tolvo {

namespace {

// These names hold the state between runs; renaming one makes its stored value read as the
// default, so the score or the window would start over.
constexpr const char* kConversionValue = "ConversionValue";
constexpr const char* kLastSent = "LastSentConversionValue";
constexpr const char* kInstallTracked = "IsInstallTracked";
constexpr const char* kInstallDateTime = "InstallDateTime";
constexpr float kMaxConversionValue = 63;
constexpr std::int64_t kTicksPerHour = 36'000'000'000;
// 719,162 days lie between 0001-01-01 and 1970-01-01, at 864,000,000,000 ticks a day.
constexpr std::uint64_t kTicksAt1970 = 621'355'968'000'000'000;

}  // namespace

TenjinManager& TenjinManager::GetInstance() { return engine::InstanceOrNew(Instance, "TenjinManager"); }

platform::AttributionService* TenjinManager::TenjinInstance() { return platform::AttributionService::Current(); }

void TenjinManager::Awake() {
    // An object whose claim fails leaves here, before it touches the shared key or loads a score.
    if (!engine::ClaimInstance(Instance, *this)) return;
    tenjinApiKey = platform::Settings::Current().tenjinApiKey;
    conversionValue = engine::Prefs::GetFloat(kConversionValue, 0);
}

void TenjinManager::OnDestroy() { engine::ReleaseInstance(Instance, *this); }

TenjinManager::~TenjinManager() { OnDestroy(); }

void TenjinManager::Init() {
    initialized = true;
    engine::Singletons::Register("TenjinManager::initialized", [] { initialized = false; });
    Connect();
}

void TenjinManager::OnApplicationPause(bool paused) {
    // A resume before Init does not connect, so Init decides when the first connection is made.
    if (!paused && initialized) Connect();
}

void TenjinManager::Connect() {
    if (auto* tenjin = TenjinInstance())
        tenjin->Connect(tenjinApiKey);
    else
        engine::Debug::LogError("TenjinManager -> no attribution service installed; not connected");
}

void TenjinManager::IncrementConversionValueForImpression() {
    const std::int32_t a = TagManager::GetInitialCVThresholdForImpression();
    const std::int32_t b = TagManager::GetCVStepForImpression();
    // Below A each impression adds 1; every band of width B above it halves the step,
    // and from A + 9B on nothing is added.
    float increment = 1;
    if (conversionValue >= static_cast<float>(a)) {
        // Stays 0 when no band matches, which is how the score stops growing at the top.
        increment = 0;
        float step = 0.5f;
        for (int band = 0; band < 9; ++band, step /= 2) {
            // With a = 20 and b = 5, a score of 27 is not below 25, but it is below 30, so band 1
            // applies and the impression adds 0.25.
            if (conversionValue < static_cast<float>(a + (band + 1) * b)) {
                increment = step;
                break;
            }
        }
    }
    conversionValue += increment;
    StoreAndUpdateConversionValue();
}

void TenjinManager::IncrementConversionValueForPurchase(std::int32_t purchaseAmount) {
    const auto threshold = static_cast<float>(TagManager::GetInitialCVThresholdForPurchase());
    const auto step = static_cast<float>(TagManager::GetCVStepForPurchase());
    if (purchaseAmount >= 1) conversionValue += threshold;
    if (purchaseAmount >= 2) {
        conversionValue += step;
        float d = static_cast<float>(purchaseAmount - 1) - 0.25f;
        // Each width that is used up adds one full step, and the widths double, so growth slows.
        // With threshold 25 and step 5, an amount of 3 adds 25 + 5, then d = 1.75 fills 0.5 and 1
        // for 5 each and leaves 0.25 of width 2 for 0.625: 40.625 in all. An amount below 1 adds
        // nothing.
        for (float width : {0.5f, 1.f, 2.f, 4.f, 8.f, 16.f, 32.f}) {
            if (d <= 0) break;
            conversionValue += step * std::min(d, width) / width;
            d -= width;
        }
    }
    StoreAndUpdateConversionValue();
}

void TenjinManager::StoreAndUpdateConversionValue() {
    conversionValue = std::min(conversionValue, kMaxConversionValue);
    engine::Prefs::SetFloat(kConversionValue, conversionValue);
    // Only whole steps count: after 20 was sent, 20.5 is saved but goes no further, and 21 does.
    if (static_cast<std::int32_t>(std::floor(conversionValue)) > engine::Prefs::GetInt(kLastSent, 0))
        CheckAndUpdateConversionTracking();
}

void TenjinManager::CheckAndUpdateConversionTracking() {
    const int tracked = engine::Prefs::GetInt(kInstallTracked, 0);
    // The first call only opens the window. The last sent value stays as it was, so the next gain
    // passes the comparison again and can be reported.
    if (tracked == 0) {
        engine::Prefs::SetInt(kInstallTracked, 1);
        engine::Prefs::SetString(kInstallDateTime, std::to_string(LocalTicks()));
        return;
    }
    if (tracked != 1) return;

    const std::string text = engine::Prefs::GetString(kInstallDateTime);
    std::uint64_t opened = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), opened);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        // A damaged stamp cannot tell whether the window is open; keep quiet rather than fail.
        Log::E("TenjinManager -> unreadable InstallDateTime; conversion value not sent");
        return;
    }
    // The unsigned difference becomes signed, so a clock set back gives a negative time, which
    // counts as inside the window.
    const auto elapsed = static_cast<std::int64_t>(LocalTicks() - opened);
    // The remote window is at most a year, so the product stays far inside int64.
    if (elapsed > TagManager::GetConversionValueLifetime() * kTicksPerHour) return;

    const auto whole = static_cast<std::int32_t>(std::floor(conversionValue));
    engine::Prefs::SetInt(kLastSent, whole);
    FirebaseManager::GetInstance().Analytics_ConversionValueUpdated(whole);
}

std::uint64_t TenjinManager::LocalTicks() {
    const auto& clock = engine::DeviceClock::Current();
    const double local = clock.NowUnixSeconds() + clock.UtcOffsetSeconds();
    // Whole seconds and fraction are scaled apart because present-day ticks, near 6e17 or 1.7e16
    // since 1970, exceed the 2^53 up to which a double holds every integer. 1000.5 s gives
    // 10,000,000,000 + 5,000,000.
    const double whole = std::floor(local);
    return kTicksAt1970 + static_cast<std::uint64_t>(static_cast<std::int64_t>(whole) * 10'000'000 +
                                                     static_cast<std::int64_t>((local - whole) * 1e7));
}

}  // namespace Tolvo
