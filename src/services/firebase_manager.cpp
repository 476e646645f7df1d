/*
 * Starts the analytics service, sends the game's events and fetches the remote values. Init counts
 * the session and asks for a dependency check; if that answers Available, the app-open and
 * retention events go out and the remote configuration is set up. LogAnalyticsEvent drops events
 * until that point, while the Analytics_ methods go straight to Send. Answers that arrive later
 * carry a weak token next to the raw this pointer and are ignored once the instance is gone.
 */
#include "services/firebase_manager.h"

#include <algorithm>

#include "core/app_delegate.h"
#include "core/constants.h"
#include "core/log.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/singletons.h"
#include "services/tag_manager.h"

namespace Tolvo {

namespace {

constexpr const char* kFirstOpenTimeStamp = "firstOpenTimeStamp";
constexpr const char* kLastRetentionTimeStamp = "lastTimeRetentionTimeStamp";

platform::AnalyticsService* Analytics() { return platform::AnalyticsService::Current(); }
platform::RemoteConfigService* RemoteConfig() { return platform::RemoteConfigService::Current(); }

// Firebase names may hold only letters, digits and underscores, so "level.1" goes out as
// "level_1". Characters other than dots pass unchanged.
std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

Date DateOf(const engine::LocalDateTime& t) { return Date{t.day, t.month, t.year}; }

// The calendar date of a stored moment, taken as UTC.
Date UtcDateOf(std::int32_t seconds) { return DateOf(AppDelegate::ConvertFromUnixTimestamp(seconds)); }

}  // namespace

std::unique_ptr<FirebaseManager> FirebaseManager::instance_;

FirebaseManager& FirebaseManager::GetInstance() {
    if (!instance_) {
        instance_.reset(new FirebaseManager());
        engine::Singletons::Register("FirebaseManager", DestroyInstance);
    }
    return *instance_;
}

// Destroying the object also drops alive_, and that is what expires the tokens held by pending
// answers.
void FirebaseManager::DestroyInstance() { instance_.reset(); }

void FirebaseManager::Init() {
    // Counted before the service is looked up, so a start without analytics counts too. With
    // nothing stored, the first start writes 0 + 1 = 1.
    engine::Prefs::SetInt(Constants::SessionCounter, engine::Prefs::GetInt(Constants::SessionCounter, 0) + 1);
    auto* analytics = Analytics();
    if (!analytics) {
        engine::Debug::LogError("FirebaseManager -> no analytics service installed; events and remote values stay off");
        return;
    }
    analytics->CheckAndFixDependencies([this, alive = std::weak_ptr<char>(alive_)](platform::DependencyStatus status) {
        // This test must come before any member is touched, since the captured this pointer may no
        // longer be valid.
        if (alive.expired()) return;
        dependencyStatus = status;
        if (status == platform::DependencyStatus::Available)
            InitializeFirebase();
        else
            Log::E(std::string("FirebaseManager -> Could not resolve all Firebase dependencies: ") +
                   platform::DependencyStatusName(status));
    });
}

void FirebaseManager::InitializeFirebase() {
    if (auto* analytics = Analytics()) {
        analytics->SetAnalyticsCollectionEnabled(true);
        analytics->SetSessionTimeoutDuration(30 * 60);
    }
    // Set before the remote fetch begins, so a FetchCompleteCallback that logs events finds them
    // accepted.
    firebaseInitialized = true;
    Send(platform::kEventAppOpen);
    SetGameRetentionData();
    InitializeRemoteConfigData();
}

void FirebaseManager::SetGameRetentionData() {
    const Date today = DateOf(engine::DeviceClock::Current().NowLocal());
    const int last = engine::Prefs::GetInt(kLastRetentionTimeStamp, 0);
    // Zero means that no retention event has been sent yet. If the last one falls on today's date,
    // the method stops here, so further starts that day send nothing.
    if (last != 0 && AppDelegate::GetNumberOfDaysDifference(UtcDateOf(last), today) == 0) return;

    const std::int32_t now = AppDelegate::GetTime();
    // Written once and then left alone, because the day count below is measured from it.
    if (!engine::Prefs::HasKey(kFirstOpenTimeStamp)) engine::Prefs::SetInt(kFirstOpenTimeStamp, now);
    const int days =
        AppDelegate::GetNumberOfDaysDifference(UtcDateOf(engine::Prefs::GetInt(kFirstOpenTimeStamp)), today);
    // Days below ten are padded to two digits: 3 gives "retentionDay03" and 12 gives
    // "retentionDay12".
    Send("retentionDay" + std::string(days <= 9 ? "0" : "") + std::to_string(days));
    // Stored after the event is sent, so a run that ends before this point tries again at the next
    // start.
    engine::Prefs::SetInt(kLastRetentionTimeStamp, AppDelegate::GetTime());
}

void FirebaseManager::LogAnalyticsEvent(const std::string& eventName) {
    // Events logged before initialisation are dropped, not queued.
    if (!firebaseInitialized) return;
    Send(Underscored(eventName));
}

void FirebaseManager::LogAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                                        const std::string& paramValue) {
    if (!firebaseInitialized) return;
    // The value is rewritten as well as the names, so a value of "1.5" is sent as "1_5".
    Send(Underscored(eventName), {{Underscored(paramName), Underscored(paramValue)}});
}

// Reports one result twice: as the standard level-end event with the level and outcome as
// parameters, then as an event whose name holds the level, such as "level_finished_12".
void FirebaseManager::SendLevelEnd(const std::string& levelCounter, const char* success, const char* prefix) {
    Send(platform::kEventLevelEnd,
         {{platform::kParameterLevelName, levelCounter}, {platform::kParameterSuccess, success}});
    Send(prefix + levelCounter);
}

void FirebaseManager::Analytics_LevelFinished(const std::string& levelCounter) {
    SendLevelEnd(levelCounter, "Success", "level_finished_");
}

void FirebaseManager::Analytics_LevelFailed(const std::string& levelCounter) {
    SendLevelEnd(levelCounter, "Fail", "level_failed_");
}

void FirebaseManager::Analytics_Login() { Send(platform::kEventLogin); }

void FirebaseManager::Analytics_ConversionValueUpdated(std::int32_t conversionValue) {
    // Sent as a JSON number, not as text like the level parameters.
    Send("conversion_value_updated", {{"Conversion_Value", conversionValue}});
}

void FirebaseManager::Send(const std::string& name, nlohmann::json parameters) {
    if (auto* analytics = Analytics())
        analytics->LogEvent(name, std::move(parameters));
    else
        engine::Debug::LogError("FirebaseManager -> no analytics service installed; " + name + " dropped");
}

void FirebaseManager::InitializeRemoteConfigData() {
    auto* remote = RemoteConfig();
    if (!remote) {
        engine::Debug::LogError("FirebaseManager -> no remote-configuration service installed; built-in values apply");
        return;
    }
    // Registered before the fetch, so the built-in values are in place while it is pending and if
    // it fails.
    remote->SetDefaults(TagManager::Defaults());
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    auto* remote = RemoteConfig();
    if (!remote) return;
    remote->FetchAsync([this, alive = std::weak_ptr<char>(alive_)](platform::FetchStatus task) {
        if (!alive.expired()) FetchComplete(task);
    });
}

void FirebaseManager::FetchComplete(platform::FetchStatus task) {
    // Fetched values take effect only once activated, so this comes before the callback, whose
    // owner may want to read them. The callback runs after a failed fetch too, so whoever waits
    // for it can go on.
    if (auto* remote = RemoteConfig(); remote && task == platform::FetchStatus::Completed) remote->Activate();
    if (FetchCompleteCallback) FetchCompleteCallback();
}

void FirebaseManager::RemoteConfigFetchComplete() {
    if (FetchCompleteCallback) FetchCompleteCallback();
}

}  // namespace Tolvo
