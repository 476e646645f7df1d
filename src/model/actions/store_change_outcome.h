#pragma once
// The outcome of one change of the progress file.
#include <functional>
#include <string>

#include "model/actions/outcome.h"
#include "store/transaction.h"

namespace actions {

// Runs `change` as one StoreChange: done, or not stored (the player is told why).
inline Outcome Stored(const std::string& what, const std::function<void(Transaction&)>& change) {
    if (StoreChange(what, change)) return Outcome::Success();
    return Outcome::NotStored(what + " could not be saved");
}

}  // namespace actions
