#pragma once
// Reads automation commands, one a line (their grammar: app/automation_grammar.h), and
// answers each with one JSON line.
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class GameHost;
namespace engine {
class Node;
}

class AutomationRunner {
  public:
    explicit AutomationRunner(GameHost& host) : host_(host) {}

    // One command, "@ID " before it to have ID echoed in the answer; blank lines and lines
    // starting with "#" give an empty json (no answer).
    nlohmann::json Execute(std::string_view line);
    // Every line of the stream; returns the number of failed commands, not counting what
    // the probes (visible, shown, text, inspect) answered.
    int Run(std::istream& in, std::ostream& out);

  private:
    nlohmann::json Answer(std::string_view line);
    nlohmann::json Invoke(const std::string& path);
    nlohmann::json Click(const std::string& path);
    nlohmann::json Key(const std::string& name);
    nlohmann::json Visible(const std::string& path);
    // With a label's box and its letters as drawn at the player's text size.
    nlohmann::json Inspect(const engine::Node& node);
    nlohmann::json Screenshot(const std::string& file);
    nlohmann::json State(std::string_view expected);
    nlohmann::json Hello(const std::vector<double>& asked);

    GameHost& host_;
};
