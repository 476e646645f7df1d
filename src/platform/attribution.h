#pragma once
// The install attribution service: the game only ever connects.
#include <string>

#include "platform/installed.h"

namespace platform {

class AttributionService : public Installed<AttributionService> {
  public:
    virtual ~AttributionService() = default;
    virtual void Connect(const std::string& apiKey) = 0;
    virtual int ConnectCount() const = 0;
};

// Counts connects and logs each one (without the key). Serves the desktop game and tests.
class LocalAttribution final : public AttributionService {
  public:
    void Connect(const std::string& apiKey) override;
    int ConnectCount() const override { return connects_; }
    bool LastKeyWas(const std::string& apiKey) const { return lastKey_ == apiKey; }

  private:
    int connects_ = 0;
    std::string lastKey_;
};

}  // namespace platform
