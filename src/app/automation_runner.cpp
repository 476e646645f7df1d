/*
 * Turns lines of text into calls on a GameHost and reports each outcome as a JSON object whose
 * "ok" field tells success from failure. Run feeds lines to Execute, which lets Answer do the work
 * and then folds in the storage trouble reported by the engine. Answer splits off the command
 * word, picks the handler and turns standard exceptions into failed answers. Handlers check their
 * argument before they touch the game, and ask the host for its world each time instead of keeping
 * a reference, because a restart brings a new game.
 */
#include "app/automation_runner.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "app/game_host.h"
#include "app/node_inspection.h"
#include "app/state_difference.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/write_trouble.h"
#include "frontend/finger.h"
#include "frontend/node_sight.h"

namespace {

nlohmann::json Ok() { return {{"ok", true}}; }
nlohmann::json Fail(std::string error) { return {{"ok", false}, {"error", std::move(error)}}; }

// The result is a view into the caller's characters, so it must not outlive them. The casts matter
// because std::isspace is undefined for negative values, which bytes of non-ASCII text can be
// where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Ten years: any longer jump of game time or of the clock is a mistake in the script, and
// would take the game past the range of its time stamps.
constexpr double kLongestJump = 10 * 365.25 * 86400;

// A finite number with "." as the decimal point whatever the locale; a leading "+" is allowed.
bool ParseNumber(std::string_view text, double& value) {
    // std::from_chars takes a leading "-" but refuses "+", so one plus is dropped first; "++5"
    // still fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Requiring ptr to reach the end refuses trailing text such as "12s", and the finite test
    // refuses "inf" and "nan", which from_chars accepts.
    return ec == std::errc{} && ptr == end && std::isfinite(value);
}

// Numbers separated by spaces, as many as `count` or `count + optional`.
bool ParseNumbers(std::string_view text, std::size_t count, std::size_t optional, std::vector<double>& values) {
    values.clear();
    while (true) {
        text = Trim(text);
        if (text.empty()) break;
        // Only a space ends a number, so "1", a tab and "2" with no space between them are read as
        // one number and refused. Without a further space, npos makes substr take the whole rest.
        const auto space = text.find(' ');
        double value = 0;
        if (!ParseNumber(text.substr(0, space), value)) return false;
        values.push_back(value);
        if (space == std::string_view::npos) break;
        // The space itself stays at the front for the next Trim, which is why several spaces in a
        // row count as one separator.
        text.remove_prefix(space);
    }
    // With a count of 4 and 1 optional, as Drag asks, four or five numbers pass, while three or
    // six fail.
    return values.size() >= count && values.size() <= count + optional;
}

engine::Vec2 At(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

nlohmann::json RectJson(const frontend::LayoutRect& r) {
    // Hundredths of a pixel are plenty, and keep float noise out of the answer.
    auto round = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    return {{"x", round(r.x)}, {"y", round(r.y)}, {"width", round(r.width)}, {"height", round(r.height)}};
}

// A drag is a gesture, not a wait: minutes would be a mistake in the script.
constexpr double kLongestDrag = 60;
// Far beyond the screen yet safe to turn into floats.
constexpr double kFarthest = 1e6;
constexpr double kMostNotches = 1000;

// Reads the first 2 * points values without checking the size, so callers test it only after
// ParseNumbers has succeeded. Values past the points, such as seconds or notches, need their own
// limits.
bool OnScreenScale(const std::vector<double>& values, std::size_t points) {
    for (std::size_t i = 0; i < 2 * points; ++i)
        if (std::fabs(values[i]) > kFarthest) return false;
    return true;
}

nlohmann::json TimeAnswer(const engine::World& world) {
    // Microseconds are plenty, and spare readers the rounding of many small frames.
    return {{"ok", true}, {"time", std::round(world.Clock().Time() * 1e6) / 1e6}};
}

}  // namespace

nlohmann::json AutomationRunner::Execute(std::string_view line) {
    // The command has to run before the messages are taken, or its own storage trouble would not
    // be among them.
    nlohmann::json answer = Answer(line);
    // What the game could not store meanwhile fails the command that caused it.
    std::string told;
    for (const std::string& message : engine::WriteTrouble::TakeTold()) told += (told.empty() ? "" : " ") + message;
    // Null must stay null: Run takes it as a line that gets no answer.
    if (told.empty() || answer.is_null()) return answer;
    // A success is replaced whole, so fields such as "time" are gone. A failure keeps its fields
    // and gets the messages appended: "no node A" and "disk full" become "no node A; disk full".
    if (answer.value("ok", false)) return Fail(told);
    answer["error"] = answer.value("error", "") + "; " + told;
    return answer;
}

nlohmann::json AutomationRunner::Answer(std::string_view line) {
    // Trimming also removes the "\r" that std::getline leaves on lines with Windows endings.
    line = Trim(line);
    if (line.empty() || line.front() == '#') return {};
    const auto space = line.find(' ');
    const std::string command{line.substr(0, space)};
    // Everything after the first space is one argument, so node paths and file names may contain
    // spaces.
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
        // Every command below needs a running game, quit and kill included. While none runs, even
        // an unknown command gets this answer.
        if (!host_.Running()) return Fail("the game is not running; use restart");
        if (command == "wait") return Wait(argument);
        if (command == "click") return Click(argument);
        if (command == "invoke") return Invoke(argument);
        if (command == "visible") return Visible(argument);
        if (command == "tap") return Tap(argument);
        if (command == "drag") return Drag(argument);
        if (command == "wheel") return Wheel(argument);
        if (command == "text" || command == "shown" || command == "inspect") {
            engine::Node* node = host_.World().Find(argument);
            if (!node) return Fail("no node " + argument);
            // This reports only whether the node is active in the hierarchy; "visible" is the
            // command that also considers covering and clipping.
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
        // Catching here keeps one failed command from ending the script; Run counts it and reads
        // on.
        return Fail(command + ": " + e.what());
    }
}

nlohmann::json AutomationRunner::Wait(std::string_view argument) {
    double seconds = 0;
    // The message spells out the value of kLongestJump, 10 * 365.25 * 86400 = 315576000, so the
    // two must change together, as in Clock. An empty argument fails in ParseNumber, while 0 is
    // accepted.
    if (!ParseNumber(argument, seconds) || seconds < 0 || seconds > kLongestJump)
        return Fail("wait needs a number of seconds up to ten years (315576000), not \"" + std::string(argument) +
                    "\"");
    host_.Advance(seconds);
    return TimeAnswer(host_.World());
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
    // Here "ok" says only that the node was found; a hidden node is still a successful answer,
    // with "visible" false and the reason in "why".
    nlohmann::json answer = {{"ok", true}, {"visible", sight.Visible()}, {"rect", RectJson(sight.rect)}};
    if (!sight.Visible()) answer["why"] = sight.why;
    if (sight.blocker)
        answer[sight.fault == frontend::Sight::Fault::Covered ? "coveredBy" : "clippedBy"] = sight.blocker->Path();
    return answer;
}

nlohmann::json AutomationRunner::Tap(std::string_view argument) {
    std::vector<double> v;
    // "tap 120 45.5" passes, while "tap 2000000 5" fails because 2000000 exceeds kFarthest.
    if (!ParseNumbers(argument, 2, 0, v) || !OnScreenScale(v, 1)) return Fail("tap needs X Y");
    frontend::Finger(host_.World()).Tap(At(v[0], v[1]));
    return Ok();
}

nlohmann::json AutomationRunner::Drag(std::string_view argument) {
    std::vector<double> v;
    if (!ParseNumbers(argument, 4, 1, v) || !OnScreenScale(v, 2))
        return Fail("drag needs X1 Y1 X2 Y2 and maybe SECONDS");
    // Without SECONDS the drag takes 0 seconds. OnScreenScale looked only at the two points, hence
    // the separate range test below.
    const double seconds = v.size() > 4 ? v[4] : 0;
    if (seconds < 0 || seconds > kLongestDrag) return Fail("a drag takes from 0 to 60 seconds");
    frontend::Finger(host_.World()).Drag(At(v[0], v[1]), At(v[2], v[3]), seconds);
    return TimeAnswer(host_.World());
}

nlohmann::json AutomationRunner::Wheel(std::string_view argument) {
    std::vector<double> v;
    if (!ParseNumbers(argument, 3, 0, v) || !OnScreenScale(v, 1) || std::fabs(v[2]) > kMostNotches)
        return Fail("wheel needs X Y NOTCHES");
    frontend::Finger(host_.World()).Wheel(At(v[0], v[1]), static_cast<float>(v[2]));
    return Ok();
}

// Calls the component directly, without Finger or Look, so unlike Click it does not ask whether
// the node is covered or clipped. It checks only that the node is active and, for a button,
// interactable.
nlohmann::json AutomationRunner::Invoke(const std::string& path) {
    engine::Node* node = host_.World().Find(path);
    if (!node) return Fail("no node " + path);
    if (!node->ActiveInHierarchy()) return Fail(path + " is hidden");
    // Button comes first: a node that also has a Clickable is handled as a button, and a disabled
    // button fails instead of falling through.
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
    // The sign is required to mark the value as a shift: "+3600" moves the clock an hour ahead,
    // but "3600" is refused.
    const bool signedText = !argument.empty() && (argument.front() == '+' || argument.front() == '-');
    if (!signedText || !ParseNumber(argument, seconds) || std::fabs(seconds) > kLongestJump)
        return Fail("clock needs +SECONDS or -SECONDS, at most ten years (315576000)");
    host_.JumpClock(seconds);
    return Ok();
}

nlohmann::json AutomationRunner::State(std::string_view expected) {
    nlohmann::json answer = host_.State();
    if (!expected.empty()) {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object, so it gets the same message as valid JSON of another kind, such as "[1]".
        const nlohmann::json recorded = nlohmann::json::parse(expected, nullptr, false);
        if (!recorded.is_object())
            return Fail("state takes no argument, or a state to compare with as one JSON object");
        if (const auto difference = FirstDifference(recorded, answer))
            return {
                {"ok", false}, {"error", "state differs at " + difference->Describe()}, {"field", difference->field}};
    }
    // Added after the comparison, so that "ok" is not taken for a part of the game's state.
    answer["ok"] = true;
    return answer;
}

// The loop goes on after quit or kill, since a later line may restart the game. Each answer is
// flushed at once, so a program driving the game through a pipe can wait for it before sending the
// next command.
int AutomationRunner::Run(std::istream& in, std::ostream& out) {
    int failures = 0;
    std::string line;
    while (std::getline(in, line)) {
        nlohmann::json answer = Execute(line);
        if (answer.is_null()) continue;
        if (!answer.value("ok", false)) ++failures;
        // A line's bytes come back in errors as they were; ones that are not UTF-8 are
        // replaced rather than let the answer fail.
        out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    }
    return failures;
}
