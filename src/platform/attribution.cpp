/*
 * Keeps the latest key for LastKeyWas and logs only the running count.
 */
#include "platform/attribution.h"

#include "engine/log.h"

namespace platform {

void LocalAttribution::Connect(const std::string& apiKey) {
    ++connects_;
    lastKey_ = apiKey;
    engine::Debug::Log("Attribution: connect " + std::to_string(connects_));
}

}  // namespace platform
