#pragma once
// A game grown to many floors that all work by themselves, as a player with the cash for
// every purchase would grow it: the new-game script's tutorial through the automation
// commands, then the playfield's buttons pressed with the cash each purchase needs put
// into the wallet. The fast-forward benchmark and tests build their big saves with it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/automation_runner.h"
#include "app/game_session.h"

class AutomatedFloors {
  public:
    explicit AutomatedFloors(SessionOptions options);
    // The answer of an automation command; throws when it is not ok.
    void Must(const std::string& line);
    // The tutorial's start, then the storage and the warehouse levelled until they run by
    // themselves: one floor that works alone.
    void PlayTheStart();
    // Unlocks, stocks and levels floors until `floors` work by themselves.
    void GrowTo(int floors);
    std::uint64_t Commits() const;  // of the store's files, so far
    GameSession& Session() { return session_; }

  private:
    bool Press(const std::string& path);
    void AutomateTheStations();
    void AddAutomatedFloor(std::size_t index);

    GameSession session_;
    AutomationRunner runner_;
    std::size_t built_ = 1;
};
