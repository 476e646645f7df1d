#pragma once
// The desktop game's remote configuration: "remote_config.json" in the data folder stands
// for the server's values, and what was activated is kept in "remote_config_active.json"
// there, so a later run starts from it as a device would.
#include <filesystem>

#include "engine/lifetime.h"
#include "platform/remote_config.h"
#include "platform/remote_values.h"

namespace platform {

class LocalRemoteConfig final : public RemoteConfigService {
  public:
    explicit LocalRemoteConfig(std::filesystem::path dataFolder);

    void SetDefaults(std::map<std::string, RemoteDefault> defaults) override { values_.SetDefaults(defaults); }
    // A missing file, or one that is not a JSON object, is a failed fetch. A key whose
    // value is neither a text nor a number is left out, with one error line naming it.
    void FetchAsync(std::function<void(FetchStatus)> done) override;
    void Activate() override;
    std::string GetValue(const std::string& key) const override { return values_.Get(key); }

    static constexpr const char* ServerFileName = "remote_config.json";
    static constexpr const char* ActiveFileName = "remote_config_active.json";
    std::filesystem::path ServerFile() const { return dataFolder_ / ServerFileName; }
    std::filesystem::path ActiveFile() const { return dataFolder_ / ActiveFileName; }

  private:
    std::filesystem::path dataFolder_;
    RemoteValues values_;
    engine::Lifetime lifetime_;  // posted answers die with the service
};

}  // namespace platform
