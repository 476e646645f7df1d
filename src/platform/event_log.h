#pragma once
// The events a stand-in analytics service was sent, kept so that tests, the automation
// interface and the developer can read them back (a real service cannot).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

struct AnalyticsEvent {
    std::string name;
    nlohmann::json parameters;  // an object, empty for events without parameters
    double time = 0;            // device clock, seconds since 1970
};

nlohmann::json ToJson(const AnalyticsEvent& event);

class EventLog {
  public:
    // Stamped with the device clock; parameters that are not an object count as none.
    const AnalyticsEvent& Record(const std::string& name, nlohmann::json parameters);
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    nlohmann::json Json() const;
    std::vector<std::string> Names() const;

  private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace platform
