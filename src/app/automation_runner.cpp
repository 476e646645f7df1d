#include "app/automation_runner.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/game_host.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

nlohmann::json Ok() { return {{"ok", true}}; }
nlohmann::json Fail(std::string error) { return {{"ok", false}, {"error", std::move(error)}}; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A finite number with "." as the decimal point whatever the locale; a leading "+" is allowed.
bool ParseSeconds(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && std::isfinite(value);
}

}  // namespace

nlohmann::json AutomationRunner::Execute(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return {};
    const auto space = line.find(' ');
    const std::string command{line.substr(0, space)};
    const std::string argument{space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space))};

    try {
        if (command == "restart") {
            host_.Restart();
            return Ok();
        }
        // The device clock and the events outlive a run, so time away can pass between
        // a quit and the restart.
        if (command == "clock") return Clock(argument);
        if (command == "events") return {{"ok", true}, {"events", host_.Events()}};
        if (!host_.Running()) return Fail("the game is not running; use restart");
        if (command == "wait") return Wait(argument);
        if (command == "click") return Click(argument);
        if (command == "text" || command == "shown") {
            engine::Node* node = host_.World().Find(argument);
            if (!node) return Fail("no node " + argument);
            if (command == "shown") return {{"ok", true}, {"shown", node->ActiveInHierarchy()}};
            auto* label = node->GetComponentInChildren<engine::Label>();
            if (!label) return Fail(argument + " has no text");
            return {{"ok", true}, {"text", label->text}};
        }
        if (command == "state") {
            nlohmann::json answer = host_.State();
            answer["ok"] = true;
            return answer;
        }
        if (command == "ad") {
            if (!host_.ScriptAds(argument)) return Fail("ad takes finish, skip, fail, nofill or fill");
            return Ok();
        }
        if (command == "screenshot") {
            if (argument.empty()) return Fail("screenshot needs a file name");
            host_.Screenshot(argument);
            return {{"ok", true}, {"file", argument}};
        }
        if (command == "quit") {
            host_.Quit();
            return Ok();
        }
        if (command == "kill") {
            host_.Kill();
            return Ok();
        }
        return Fail("unknown command " + command);
    } catch (const std::exception& e) {
        return Fail(command + ": " + e.what());
    }
}

nlohmann::json AutomationRunner::Wait(std::string_view argument) {
    double seconds = 0;
    if (!ParseSeconds(argument, seconds) || seconds < 0)
        return Fail("wait needs a number of seconds, not \"" + std::string(argument) + "\"");
    host_.Advance(seconds);
    // Microseconds are plenty, and spare readers the rounding of many small frames.
    return {{"ok", true}, {"time", std::round(host_.World().Clock().Time() * 1e6) / 1e6}};
}

nlohmann::json AutomationRunner::Click(const std::string& path) {
    engine::Node* node = host_.World().Find(path);
    if (!node) return Fail("no node " + path);
    if (!node->ActiveInHierarchy()) return Fail(path + " is hidden");
    if (auto* button = node->GetComponent<engine::Button>()) {
        if (!button->Interactable()) return Fail(path + " is not interactable");
        button->Click();
        return Ok();
    }
    if (auto* clickable = node->GetComponent<engine::Clickable>()) {
        if (!clickable->Tap()) return Fail(path + " does nothing when tapped");
        return Ok();
    }
    return Fail(path + " is neither a button nor tappable");
}

nlohmann::json AutomationRunner::Clock(std::string_view argument) {
    double seconds = 0;
    const bool signedText = !argument.empty() && (argument.front() == '+' || argument.front() == '-');
    if (!signedText || !ParseSeconds(argument, seconds)) return Fail("clock needs +SECONDS or -SECONDS");
    host_.JumpClock(seconds);
    return Ok();
}

int AutomationRunner::Run(std::istream& in, std::ostream& out) {
    int failures = 0;
    std::string line;
    while (std::getline(in, line)) {
        nlohmann::json answer = Execute(line);
        if (answer.is_null()) continue;
        if (!answer.value("ok", false)) ++failures;
        out << answer.dump() << '\n' << std::flush;
    }
    return failures;
}
