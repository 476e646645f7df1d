#pragma once
// Default, fetched and activated remote values: the bookkeeping the stand-in
// remote-configuration services share.
#include <map>
#include <string>

#include "platform/remote_config.h"

namespace platform {

class RemoteValues {
  public:
    using Texts = std::map<std::string, std::string>;

    void SetDefaults(std::map<std::string, RemoteDefault> defaults) { defaults_ = std::move(defaults); }
    void SetFetched(Texts values) { fetched_ = std::move(values); }
    void Activate() { active_ = fetched_; }
    // Values activated in an earlier run.
    void Restore(Texts active) { active_ = std::move(active); }
    const Texts& Active() const { return active_; }
    // The activated value, else the default as text, else "".
    std::string Get(const std::string& key) const;

  private:
    std::map<std::string, RemoteDefault> defaults_;
    Texts fetched_;
    Texts active_;
};

}  // namespace platform
