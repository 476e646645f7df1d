#pragma once
// Where two game states (the automation's "state" answers) part: a replay's check of the
// state its recording ended with.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

struct StateDifference {
    std::string field;             // "cash", "floors[2].box", "elevator.state"
    nlohmann::json recorded, now;  // null where the field is missing
    // "floors[2].box: recorded \"100\", now \"80\""
    std::string Describe() const;
};

// The first field of `recorded`, in the order the state lists them (by name; lists entry
// by entry), whose value `now` does not have; nothing when it has them all. A field the
// recorded state leaves out is not checked, so a check may name only what matters; a list
// must match entry for entry. The answer's "ok" is no field.
std::optional<StateDifference> FirstDifference(const nlohmann::json& recorded, const nlohmann::json& now);
