/*
 * Keeps analytics events in the order they were recorded and turns them into JSON or a plain list
 * of names.
 */
#include "platform/event_log.h"

#include "engine/clock.h"

namespace platform {

nlohmann::json ToJson(const AnalyticsEvent& event) {
    return {{"name", event.name}, {"parameters", event.parameters}, {"time", event.time}};
}

const AnalyticsEvent& EventLog::Record(const std::string& name, nlohmann::json parameters) {
    events_.push_back({name, parameters.is_object() ? std::move(parameters) : nlohmann::json::object(),
                       engine::DeviceClock::Current().NowUnixSeconds()});
    // The reference points into the vector, so a later Record may reallocate and leave it
    // dangling; use it before recording again.
    return events_.back();
}

nlohmann::json EventLog::Json() const {
    auto list = nlohmann::json::array();
    for (const auto& e : events_) list.push_back(ToJson(e));
    return list;
}

std::vector<std::string> EventLog::Names() const {
    std::vector<std::string> names;
    for (const auto& e : events_) names.push_back(e.name);
    return names;
}

}  // namespace platform
