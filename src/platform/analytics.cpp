/*
 * Holds the shared side of analytics: events are stamped and kept in a list that can be read back
 * as JSON, remote values are looked up with defaults behind them, and Current hands out whichever
 * service Use installed last.
 */
#include "platform/analytics.h"

#include "engine/clock.h"
#include "platform/fake_analytics.h"

namespace platform {

namespace {
AnalyticsService*& Installed() {
    static AnalyticsService* service = nullptr;
    return service;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the listed ones.
    return "UnavailableOther";
}

// An active value wins over a default; a whole-number default comes back as text, 5 as "5", and an
// unknown key gives an empty string.
std::string RemoteValues::Get(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
        return std::to_string(std::get<int>(it->second));
    }
    return {};
}

nlohmann::json ToJson(const AnalyticsEvent& event) {
    return {{"name", event.name}, {"parameters", event.parameters}, {"time", event.time}};
}

nlohmann::json AnalyticsService::EventsJson() const {
    auto list = nlohmann::json::array();
    for (const auto& e : events_) list.push_back(ToJson(e));
    return list;
}

// Parameters that are not a JSON object, null included, are replaced by an empty object, so
// readers can count on one.
AnalyticsEvent& AnalyticsService::Record(const std::string& name, nlohmann::json parameters) {
    events_.push_back({name, parameters.is_object() ? std::move(parameters) : nlohmann::json::object(),
                       engine::DeviceClock::Current().NowUnixSeconds()});
    return events_.back();
}

// With nothing installed, calls land in the fallback; events recorded there stay there when a
// service is installed later.
AnalyticsService& AnalyticsService::Current() {
    static FakeAnalytics fallback;
    return Installed() ? *Installed() : fallback;
}

// Only the pointer is stored, so the service must outlive its use here; null brings the fallback
// back.
void AnalyticsService::Use(AnalyticsService* service) { Installed() = service; }

}  // namespace platform
