/*
 * Walks two JSON values side by side and stops at the first mismatch, building the path to it on
 * the way down, such as floors[2].box. Only the recorded side's keys are visited, so extra keys in
 * the other state pass unnoticed.
 */
#include "app/state_difference.h"

#include <algorithm>

namespace {

using nlohmann::json;

std::string Join(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

std::string Shown(const json& value) { return value.is_null() ? "missing" : value.dump(); }

std::optional<StateDifference> Compare(const json& recorded, const json& now, const std::string& field) {
    if (recorded.is_object() && now.is_object()) {
        // In name order, as the state lists them.
        for (const auto& [key, value] : recorded.items()) {
            // An empty path means the top level; a nested "ok" is compared like other keys.
            if (field.empty() && key == "ok") continue;
            const json missing;
            if (auto difference = Compare(value, now.contains(key) ? now.at(key) : missing, Join(field, key)))
                return difference;
        }
        return std::nullopt;
    }
    if (recorded.is_array() && now.is_array()) {
        // The longer length counts: with 2 recorded entries and 3 now, index 2 compares null with
        // the extra entry.
        const std::size_t count = std::max(recorded.size(), now.size());
        for (std::size_t i = 0; i < count; ++i) {
            const json missing;
            const json& a = i < recorded.size() ? recorded.at(i) : missing;
            const json& b = i < now.size() ? now.at(i) : missing;
            if (auto difference = Compare(a, b, field + "[" + std::to_string(i) + "]")) return difference;
        }
        return std::nullopt;
    }
    // Also takes mismatched kinds, such as an object against a number.
    if (recorded == now) return std::nullopt;
    return StateDifference{field, recorded, now};
}

}  // namespace

std::string StateDifference::Describe() const {
    return field + ": recorded " + Shown(recorded) + ", now " + Shown(now);
}

std::optional<StateDifference> FirstDifference(const nlohmann::json& recorded, const nlohmann::json& now) {
    return Compare(recorded, now, "");
}
