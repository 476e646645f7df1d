#pragma once
// What the automation runner drives: one running game and the means to end and restart it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {
class World;
}

class GameHost {
  public:
    virtual ~GameHost() = default;

    virtual engine::World& World() = 0;
    virtual bool Running() const = 0;
    virtual void Advance(double seconds) = 0;    // game time, and the device clock with it
    virtual void JumpClock(double seconds) = 0;  // the device clock only
    virtual nlohmann::json State() = 0;
    virtual nlohmann::json Events() = 0;
    // "finish", "skip", "fail", "nofill", "fill": how the scripted ad network answers; with
    // the player's, "finish" and "skip" close the advertisement on screen. Returns why the
    // answer does not apply, empty when it does.
    virtual std::string ScriptAds(std::string_view answer) = 0;
    virtual void Screenshot(const std::filesystem::path& file) = 0;
    virtual void Quit() = 0;     // with the quit save
    virtual void Kill() = 0;     // as a killed process: no quit callbacks, nothing saved
    virtual void Restart() = 0;  // a new game on the same data folder
};
