#include "app/automation_runner.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <variant>
#include <vector>

#include "app/automation_grammar.h"
#include "app/game_host.h"
#include "app/node_inspection.h"
#include "app/state_difference.h"
#include "engine/node.h"
#include "engine/quit_signal.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/write_trouble.h"
#include "frontend/finger.h"
#include "frontend/node_sight.h"

namespace {

nlohmann::json Ok() { return {{"ok", true}}; }
nlohmann::json Fail(std::string error) { return {{"ok", false}, {"error", std::move(error)}}; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

engine::Vec2 At(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

nlohmann::json RectJson(const frontend::LayoutRect& r) {
    // Hundredths of a pixel are plenty, and keep float noise out of the answer.
    auto round = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    return {{"x", round(r.x)}, {"y", round(r.y)}, {"width", round(r.width)}, {"height", round(r.height)}};
}

nlohmann::json TimeAnswer(const engine::World& world) {
    // Microseconds are plenty, and spare readers the rounding of many small frames.
    return {{"ok", true}, {"time", std::round(world.Clock().Time() * 1e6) / 1e6}};
}

}  // namespace

nlohmann::json AutomationRunner::Execute(std::string_view line) {
    nlohmann::json answer = Answer(line);
    // What the game could not store meanwhile fails the command that caused it.
    std::string told;
    for (const std::string& message : engine::WriteTrouble::TakeTold()) told += (told.empty() ? "" : " ") + message;
    if (told.empty() || answer.is_null()) return answer;
    if (answer.value("ok", false)) return Fail(told);
    answer["error"] = answer.value("error", "") + "; " + told;
    return answer;
}

nlohmann::json AutomationRunner::Answer(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return {};
    const auto parsed = automation::Parse(line);
    if (const auto* refusal = std::get_if<automation::Refusal>(&parsed)) return Fail(refusal->message);
    const automation::Command& c = std::get<automation::Command>(parsed);
    const std::string& command = c.name;
    const std::string& argument = c.text;
    const std::vector<double>& v = c.numbers;

    try {
        if (command == "restart") {
            host_.Restart();
            return Ok();
        }
        // The device clock and the events outlive a run, so time away can pass between
        // a quit and the restart.
        if (command == "clock") {
            host_.JumpClock(v[0]);
            return Ok();
        }
        if (command == "events") return {{"ok", true}, {"events", host_.Events()}};
        if (!host_.Running()) return Fail("the game is not running; use restart");
        if (command == "wait") {
            host_.Advance(v[0]);
            return TimeAnswer(host_.World());
        }
        if (command == "click") return Click(argument);
        if (command == "invoke") return Invoke(argument);
        if (command == "visible") return Visible(argument);
        if (command == "tap") {
            frontend::Finger(host_.World()).Tap(At(v[0], v[1]));
            return Ok();
        }
        if (command == "drag") {
            frontend::Finger(host_.World()).Drag(At(v[0], v[1]), At(v[2], v[3]), v.size() > 4 ? v[4] : 0);
            return TimeAnswer(host_.World());
        }
        if (command == "wheel") {
            frontend::Finger(host_.World()).Wheel(At(v[0], v[1]), static_cast<float>(v[2]));
            return Ok();
        }
        if (command == "text" || command == "shown" || command == "inspect") {
            engine::Node* node = host_.World().Find(argument);
            if (!node) return Fail("no node " + argument);
            if (command == "shown") return {{"ok", true}, {"shown", node->ActiveInHierarchy()}};
            if (command == "inspect") return InspectNode(*node);
            auto* label = node->GetComponentInChildren<engine::Label>();
            if (!label) return Fail(argument + " has no text");
            return {{"ok", true}, {"text", label->text}};
        }
        if (command == "state") return State(argument);
        if (command == "ad") {
            const std::string error = host_.ScriptAds(argument);
            return error.empty() ? Ok() : Fail(error);
        }
        if (command == "screenshot") return Screenshot(argument);
        if (command == "quit") {
            host_.Quit();
            return Ok();
        }
        host_.Kill();  // the grammar knows no other command
        return Ok();
    } catch (const std::exception& e) {
        return Fail(command + ": " + e.what());
    }
}

nlohmann::json AutomationRunner::Screenshot(const std::string& file) {
    // Written only into a folder that is there: a mistyped path creates nothing.
    const std::filesystem::path path(file);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return Fail("screenshot: no folder " + folder.string());
    host_.Screenshot(path);
    return {{"ok", true}, {"file", file}};
}

nlohmann::json AutomationRunner::Click(const std::string& path) {
    engine::Node* node = host_.World().Find(path);
    if (!node) return Fail("no node " + path);
    const std::string error = frontend::Finger(host_.World()).Click(*node);
    return error.empty() ? Ok() : Fail(error);
}

nlohmann::json AutomationRunner::Visible(const std::string& path) {
    engine::Node* node = host_.World().Find(path);
    if (!node) return Fail("no node " + path);
    const frontend::Sight sight = frontend::Look(host_.World(), *node);
    nlohmann::json answer = {{"ok", true}, {"visible", sight.Visible()}, {"rect", RectJson(sight.rect)}};
    if (!sight.Visible()) answer["why"] = sight.why;
    if (sight.blocker)
        answer[sight.fault == frontend::Sight::Fault::Covered ? "coveredBy" : "clippedBy"] = sight.blocker->Path();
    return answer;
}

nlohmann::json AutomationRunner::Invoke(const std::string& path) {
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

nlohmann::json AutomationRunner::State(std::string_view expected) {
    nlohmann::json answer = host_.State();
    if (!expected.empty()) {
        const nlohmann::json recorded = nlohmann::json::parse(expected, nullptr, false);
        if (!recorded.is_object())
            return Fail("state takes no argument, or a state to compare with as one JSON object");
        if (const auto difference = FirstDifference(recorded, answer))
            return {
                {"ok", false}, {"error", "state differs at " + difference->Describe()}, {"field", difference->field}};
    }
    answer["ok"] = true;
    return answer;
}

int AutomationRunner::Run(std::istream& in, std::ostream& out) {
    int failures = 0;
    std::string line;
    // A quit signal ends the input here, between two commands.
    while (engine::quit_signal::Received() == 0 && std::getline(in, line)) {
        nlohmann::json answer = Execute(line);
        if (answer.is_null()) continue;
        if (!answer.value("ok", false)) ++failures;
        // A line's bytes come back in errors as they were; ones that are not UTF-8 are
        // replaced rather than let the answer fail.
        out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    }
    return failures;
}
