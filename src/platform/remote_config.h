#pragma once
// The remote-configuration service: defaults, a fetch, activation of what was fetched,
// and values read as text. Activated values outlive the run, as the service keeps them.
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/installed.h"

namespace platform {

// How a fetch ended, as the service's task reports it.
enum class FetchStatus { Completed, Faulted, Cancelled };

using RemoteDefault = std::variant<std::string, int>;

class RemoteConfigService : public Installed<RemoteConfigService> {
  public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(std::map<std::string, RemoteDefault> defaults) = 0;
    // Fetches fresh values (no cache); `done` runs on the main thread.
    virtual void FetchAsync(std::function<void(FetchStatus)> done) = 0;
    virtual void Activate() = 0;
    // The activated value, else the default as text, else "".
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace platform
