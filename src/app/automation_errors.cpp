/*
 * Turns failures of automation commands into the JSON a client reads. A refusal from the grammar
 * goes through ErrorOf to become an Error, and Failure joins that Error's code from CodeOf with a
 * message for people. Errors met while a command runs skip ErrorOf and go to Failure directly.
 */
#include "app/automation_errors.h"

namespace automation {

std::string_view CodeOf(Error error) {
    switch (error) {
        case Error::UnknownCommand: return "unknown-command";
        case Error::MissingArgument: return "missing-argument";
        case Error::ExtraWords: return "extra-words";
        case Error::WrongCount: return "wrong-count";
        case Error::NotANumber: return "not-a-number";
        case Error::MissingSign: return "missing-sign";
        case Error::OutOfRange: return "out-of-range";
        case Error::BadRequestId: return "bad-request-id";
        case Error::UnsupportedProtocol: return "unsupported-protocol";
        case Error::UnknownKey: return "unknown-key";
        case Error::NotRunning: return "not-running";
        case Error::NoNode: return "no-node";
        case Error::Hidden: return "hidden";
        case Error::NotInteractable: return "not-interactable";
        case Error::NotTappable: return "not-tappable";
        case Error::NotClickable: return "not-clickable";
        case Error::NoText: return "no-text";
        case Error::StateDiffers: return "state-differs";
        case Error::BadState: return "bad-state";
        case Error::NoFolder: return "no-folder";
        case Error::AdRefused: return "ad-refused";
        case Error::NotStored: return "not-stored";
        case Error::Failed: return "failed";
    }
    // Reached only by a value that is no enumerator, since each has a case above. Leaving out a
    // default lets a compiler warn when a new enumerator has no code yet.
    return "failed";
}

Error ErrorOf(Refusal::Kind kind) {
    switch (kind) {
        case Refusal::Kind::UnknownCommand: return Error::UnknownCommand;
        case Refusal::Kind::MissingArgument: return Error::MissingArgument;
        case Refusal::Kind::ExtraWords: return Error::ExtraWords;
        case Refusal::Kind::WrongCount: return Error::WrongCount;
        case Refusal::Kind::NotANumber: return Error::NotANumber;
        case Refusal::Kind::MissingSign: return Error::MissingSign;
        case Refusal::Kind::OutOfRange: return Error::OutOfRange;
        case Refusal::Kind::UnknownKey: return Error::UnknownKey;
    }
    return Error::Failed;
}

nlohmann::json Failure(Error error, std::string message) {
    // Each inner pair starts with a string, so the JSON library builds an object here, not an
    // array.
    return {{"ok", false}, {"error", std::move(message)}, {"code", CodeOf(error)}};
}

}  // namespace automation
