#pragma once
// A named, persisted point in local time with cooldown checks (the timed offers).
#include <cstdint>
#include <string>

#include "engine/clock.h"

class TimeStamper {
  public:
    // Keeps the id and loads the stamp stored under it.
    explicit TimeStamper(std::string id);

    std::string stamperId;
    engine::LocalDateTime stampedDateTime;

    // An absent key reads as the start of 1970, and so does stored text that is no stamp,
    // which is told naming the key.
    void loadStampTime();
    void stampTime();
    // Whole seconds from the stamp to now.
    std::int32_t RemainingTime() const;
    bool CheckCooldownIsOver(int cooldownTime) const;
    // "hh:mm:ss" with the hours taken within the day.
    static std::string GetTimeInHours(int seconds);

    // The stored text form of a stamp, "YYYY-MM-DD hh:mm:ss".
    static std::string Format(const engine::LocalDateTime& dateTime);
    // False, leaving `out` alone, for text of another form.
    static bool TryParse(const std::string& text, engine::LocalDateTime& out);
};
