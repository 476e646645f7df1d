#include "platform/attribution.h"

#include "engine/log.h"

namespace platform {

namespace {
AttributionService*& Installed() {
    static AttributionService* service = nullptr;
    return service;
}
}  // namespace

void LocalAttribution::Connect(const std::string& apiKey) {
    ++connects_;
    lastKey_ = apiKey;
    engine::Debug::Log("Attribution: connect " + std::to_string(connects_));
}

AttributionService& AttributionService::Current() {
    static LocalAttribution fallback;
    return Installed() ? *Installed() : fallback;
}

void AttributionService::Use(AttributionService* service) { Installed() = service; }

}  // namespace platform
