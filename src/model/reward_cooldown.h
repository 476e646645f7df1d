#pragma once
// The hundredfold reward waits its cooldown from a collect until it is offered again; the
// stamp is a preference, so a restart does not end it.
#include <string>

namespace reward_cooldown {

inline const std::string HundredfoldKey = "hundredfoldCollected";

// Seconds until the hundredfold reward is offered again; 0 when it is offered now.
int HundredfoldSecondsLeft();

}  // namespace reward_cooldown
