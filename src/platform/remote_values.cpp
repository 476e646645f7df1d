/*
 * Looks a key up among the activated values first, then the defaults; fetched values stay
 * invisible until Activate copies them.
 */
#include "platform/remote_values.h"

namespace platform {

std::string RemoteValues::Get(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
        // A default of 30 is returned as "30".
        return std::to_string(std::get<int>(it->second));
    }
    return {};
}

}  // namespace platform
