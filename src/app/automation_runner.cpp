/*
 * Carries out automation commands on the game host and turns each outcome into a JSON answer. Run
 * passes each line to Execute, which splits off an optional request id, has Answer parse and
 * perform the command, and then adds what came up meanwhile: a quit chosen in the game, trouble
 * with storing, and the id. Answer deals first with the commands that work without a running game,
 * because later ones reach into the host's World. A std::exception thrown while a command is
 * performed becomes a failed answer, so the loop can go on with the next line.
 */
#include "app/automation_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <variant>
#include <vector>

#include "app/automation_errors.h"
#include "app/automation_grammar.h"
#include "app/game_host.h"
#include "app/node_inspection.h"
#include "app/state_difference.h"
#include "engine/application.h"
#include "engine/node.h"
#include "engine/quit_signal.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/write_trouble.h"
#include "frontend/finger.h"
#include "frontend/key_input.h"
#include "frontend/node_sight.h"
#include "frontend/text_cache.h"
#include "kit/key_router.h"

namespace {

using automation::Error;
using automation::Failure;

nlohmann::json Ok() { return {{"ok", true}}; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// "@ID command": a client's own name for the request, echoed in its answer.
struct Request {
    // Both members are views into the line that was split, so a Request must not outlive that
    // line's buffer.
    std::string_view id;
    std::string_view command;
};
constexpr std::size_t kLongestId = 64;

// Gives nullopt only for a malformed id. Without "@" the id is empty and the whole line is the
// command. "@a1 wait 5" splits into "a1" and "wait 5", and "@a1" alone leaves an empty command,
// which Execute refuses while still echoing the id.
std::optional<Request> SplitRequestId(std::string_view line) {
    if (line.empty() || line.front() != '@') return Request{{}, line};
    std::size_t end = 1;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    const std::string_view id = line.substr(1, end - 1);
    const bool fine = !id.empty() && id.size() <= kLongestId && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':';
    });
    if (!fine) return std::nullopt;
    return Request{id, Trim(line.substr(end))};
}

// Commands that only look: their negative answers are what a client asked about, not a
// failure of the run.
bool IsProbe(std::string_view command) {
    // For a bare name find_first_of returns npos, and substr then takes the whole text.
    const std::string_view name = command.substr(0, command.find_first_of(" \t"));
    return name == "visible" || name == "shown" || name == "text" || name == "inspect";
}

engine::Vec2 At(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

nlohmann::json RectJson(const frontend::LayoutRect& r) {
    // Hundredths of a pixel are plenty, and keep float noise out of the answer.
    auto round = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    // Each value is widened to double before scaling: 12.3456 becomes 1234.56, rounds to 1235 and
    // is sent as 12.35.
    return {{"x", round(r.x)}, {"y", round(r.y)}, {"width", round(r.width)}, {"height", round(r.height)}};
}

nlohmann::json TimeAnswer(const engine::World& world) {
    // Microseconds are plenty, and spare readers the rounding of many small frames.
    return {{"ok", true}, {"time", std::round(world.Clock().Time() * 1e6) / 1e6}};
}

}  // namespace

nlohmann::json AutomationRunner::Execute(std::string_view line) {
    line = Trim(line);
    // The null json returned here is how Run knows to print nothing for the line.
    if (line.empty() || line.front() == '#') return {};
    const auto request = SplitRequestId(line);
    if (!request)
        return Failure(Error::BadRequestId,
                       "a request id is @ and 1 to 64 letters, digits or - _ . : before the command");
    nlohmann::json answer = request->command.empty()
                                ? Failure(Error::MissingArgument, "a request id needs a command after it")
                                : Answer(request->command);
    // The player chose to quit inside the game (the quit confirmation): the game ends as by `quit`.
    if (host_.Running() && host_.World().QuitRequested()) host_.Quit();
    // What the game could not store meanwhile fails the command that caused it.
    std::string told;
    // Collected after the quit above, so trouble told during that quit joins this answer too.
    // Taking the messages on failed commands as well keeps them from being blamed on a later one.
    for (const std::string& message : engine::WriteTrouble::TakeTold()) told += (told.empty() ? "" : " ") + message;
    if (!told.empty()) {
        // An answer of success is replaced whole, so fields such as time are lost with it; a
        // failed answer keeps its code and has the messages appended to its error.
        if (answer.value("ok", false))
            answer = Failure(Error::NotStored, told);
        else
            answer["error"] = answer.value("error", "") + "; " + told;
    }
    // Added last, because the replacement above would drop it.
    if (!request->id.empty()) answer["id"] = request->id;
    return answer;
}

// The grammar has already settled how many numbers a command has and their ranges, so v is indexed
// here without checks; changing a row in its table means checking the matching branch here.
nlohmann::json AutomationRunner::Answer(std::string_view line) {
    const auto parsed = automation::Parse(line);
    if (const auto* refusal = std::get_if<automation::Refusal>(&parsed))
        return Failure(automation::ErrorOf(refusal->kind), refusal->message);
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
        if (command == "hello") return Hello(v);
        // Everything below needs a running game, quit and kill included: a second quit gets
        // not-running.
        if (!host_.Running()) return Failure(Error::NotRunning, "the game is not running; use restart");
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
            // The fifth number is the optional duration; without it the drag is given 0 seconds.
            frontend::Finger(host_.World()).Drag(At(v[0], v[1]), At(v[2], v[3]), v.size() > 4 ? v[4] : 0);
            return TimeAnswer(host_.World());
        }
        if (command == "wheel") {
            frontend::Finger(host_.World()).Wheel(At(v[0], v[1]), static_cast<float>(v[2]));
            return Ok();
        }
        if (command == "text" || command == "shown" || command == "inspect") {
            engine::Node* node = host_.World().Find(argument);
            if (!node) return Failure(Error::NoNode, "no node " + argument);
            // A hidden node still answers ok with "shown" false, so a client can tell it from a
            // missing one, which fails with no-node.
            if (command == "shown") return {{"ok", true}, {"shown", node->ActiveInHierarchy()}};
            if (command == "inspect") return Inspect(*node);
            auto* label = node->GetComponentInChildren<engine::Label>();
            if (!label) return Failure(Error::NoText, argument + " has no text");
            return {{"ok", true}, {"text", label->text}};
        }
        if (command == "state") return State(argument);
        if (command == "ad") {
            // An empty string from ScriptAds means the word was accepted; otherwise the text is
            // the reason sent back.
            const std::string error = host_.ScriptAds(argument);
            return error.empty() ? Ok() : Failure(Error::AdRefused, error);
        }
        if (command == "screenshot") return Screenshot(argument);
        if (command == "key") return Key(argument);
        if (command == "quit") {
            host_.Quit();
            return Ok();
        }
        host_.Kill();  // the grammar knows no other command
        return Ok();
    } catch (const std::exception& e) {
        return Failure(Error::Failed, command + ": " + e.what());
    }
}

nlohmann::json AutomationRunner::Screenshot(const std::string& file) {
    // Written only into a folder that is there: a mistyped path creates nothing.
    const std::filesystem::path path(file);
    // A bare file name has an empty parent path, which is_directory would not accept, so "."
    // stands in for the current folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // With an error_code, is_directory returns false instead of throwing, so a folder whose status
    // cannot be read gets the same no-folder answer as one that does not exist.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return Failure(Error::NoFolder, "screenshot: no folder " + folder.string());
    host_.Screenshot(path);
    return {{"ok", true}, {"file", file}};
}

nlohmann::json AutomationRunner::Key(const std::string& name) {
    frontend::PressKey(host_.World(), *keys::Named(name));  // the grammar let only key names through
    // Asked after the key press, so the answer tells where the focus ended up; with nothing
    // focused it is null.
    const engine::Node* focused = keys::Router::Focused();
    return {{"ok", true}, {"focused", focused ? nlohmann::json(focused->Path()) : nlohmann::json()}};
}

// Goes through Finger, whose error text, if there is any, becomes the answer. Invoke is the way to
// trigger a node's component directly, without Finger.
nlohmann::json AutomationRunner::Click(const std::string& path) {
    engine::Node* node = host_.World().Find(path);
    if (!node) return Failure(Error::NoNode, "no node " + path);
    const std::string error = frontend::Finger(host_.World()).Click(*node);
    return error.empty() ? Ok() : Failure(Error::NotClickable, error);
}

nlohmann::json AutomationRunner::Visible(const std::string& path) {
    engine::Node* node = host_.World().Find(path);
    if (!node) return Failure(Error::NoNode, "no node " + path);
    // Not being visible is a valid answer, not a failure: ok stays true and "why" carries the
    // reason. Only a missing node fails.
    const frontend::Sight sight = frontend::Look(host_.World(), *node);
    nlohmann::json answer = {{"ok", true}, {"visible", sight.Visible()}, {"rect", RectJson(sight.rect)}};
    if (!sight.Visible()) answer["why"] = sight.why;
    // The node in the way goes under "coveredBy" for the Covered fault and under "clippedBy" for
    // any other, so a client finds at most one of the two.
    if (sight.blocker)
        answer[sight.fault == frontend::Sight::Fault::Covered ? "coveredBy" : "clippedBy"] = sight.blocker->Path();
    return answer;
}

nlohmann::json AutomationRunner::Inspect(const engine::Node& node) {
    nlohmann::json answer = InspectNode(node);
    // Measured with the game's own font, as a screenshot would draw it.
    // Kept to the process's end, after the font library itself.
    static auto* measure = new frontend::TextCache(nullptr, frontend::TextCache::DefaultFontFile());
    // If the font is not ready, or the node has no text to measure, the answer still holds what
    // InspectNode found, only without the measured fields.
    if (measure->Ready())
        if (const auto text = frontend::LookAtText(host_.World(), node, *measure)) {
            // Assigning by key replaces a "rect" that InspectNode may have set, so where there is
            // text the measured box wins.
            answer["rect"] = RectJson(text->box);
            answer["textRect"] = RectJson(text->text);
            answer["textSize"] = text->size;
        }
    return answer;
}

// Acts on the node's component without Finger or a look at what covers it, so a node that Click
// cannot reach may still be triggered. It must be active in the hierarchy, though.
nlohmann::json AutomationRunner::Invoke(const std::string& path) {
    engine::Node* node = host_.World().Find(path);
    if (!node) return Failure(Error::NoNode, "no node " + path);
    if (!node->ActiveInHierarchy()) return Failure(Error::Hidden, path + " is hidden");
    // A Button settles the outcome by itself: when it is not interactable the command fails, even
    // if the node also has a Clickable.
    if (auto* button = node->GetComponent<engine::Button>()) {
        if (!button->Interactable()) return Failure(Error::NotInteractable, path + " is not interactable");
        button->Click();
        return Ok();
    }
    // Tap reports whether it did anything, and a tap without effect counts as a failure, so a
    // script notices it.
    if (auto* clickable = node->GetComponent<engine::Clickable>()) {
        if (!clickable->Tap()) return Failure(Error::NotTappable, path + " does nothing when tapped");
        return Ok();
    }
    return Failure(Error::NotTappable, path + " is neither a button nor tappable");
}

nlohmann::json AutomationRunner::State(std::string_view expected) {
    nlohmann::json answer = host_.State();
    if (!expected.empty()) {
        // With exceptions turned off, malformed JSON gives a discarded value. That is not an
        // object either, so the check below refuses it together with arrays and plain values.
        const nlohmann::json recorded = nlohmann::json::parse(expected, nullptr, false);
        if (!recorded.is_object())
            return Failure(Error::BadState, "state takes no argument, or a state to compare with as one JSON object");
        // Runs before "ok" is added, so the recorded state is compared with the state just as the
        // host gave it.
        if (const auto difference = FirstDifference(recorded, answer)) {
            nlohmann::json failure = Failure(Error::StateDiffers, "state differs at " + difference->Describe());
            // Names the differing field on its own, so a client need not pick it out of the
            // message.
            failure["field"] = difference->field;
            return failure;
        }
    }
    answer["ok"] = true;
    return answer;
}

// Each answer is flushed before the next line is read, so a client on a pipe can wait for one
// answer before sending its next command.
int AutomationRunner::Run(std::istream& in, std::ostream& out) {
    int failures = 0;
    std::string line;
    // A quit signal ends the input here, between two commands.
    while (engine::quit_signal::Received() == 0 && std::getline(in, line)) {
        nlohmann::json answer = Execute(line);
        if (answer.is_null()) continue;
        // Split again because an answer does not tell which command it belongs to. A malformed id
        // gives no request here, so its line counts as a failure.
        const auto request = SplitRequestId(Trim(line));
        // A probe is left out whatever made it fail, be it a missing node, a missing argument or
        // trouble with storing.
        if (!answer.value("ok", false) && !(request && IsProbe(request->command))) ++failures;
        // A line's bytes come back in errors as they were; ones that are not UTF-8 are
        // replaced rather than let the answer fail.
        out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    }
    return failures;
}

nlohmann::json AutomationRunner::Hello(const std::vector<double>& asked) {
    // The grammar lets at most one number through. It is a double, so "hello 1.5" passes the range
    // check there and is refused here for not being equal to 1.
    if (!asked.empty() && asked[0] != automation::kProtocol)
        return Failure(Error::UnsupportedProtocol,
                       fmt::format("this game speaks protocol {}, not {}", automation::kProtocol, asked[0]));
    return {{"ok", true},
            {"game", "dragonshaft"},
            {"protocol", automation::kProtocol},
            {"version", engine::Application::BuildVersion()}};
}
