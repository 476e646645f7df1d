#pragma once
// Why an automation command failed, as a stable code beside its message: a client checks
// the code, a person reads the message. The codes are part of the protocol
// (docs/schema/answer.schema.json lists them); a new one is added, none is renamed.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/automation_grammar.h"

namespace automation {

// The version of the answers' shape a client can rely on; `hello` tells it.
inline constexpr int kProtocol = 1;

enum class Error {
    // The line itself (the grammar's refusals).
    UnknownCommand,
    MissingArgument,
    ExtraWords,
    WrongCount,
    NotANumber,
    MissingSign,
    OutOfRange,
    BadRequestId,
    UnsupportedProtocol,
    UnknownKey,
    // What the command met.
    NotRunning,
    NoNode,
    Hidden,
    NotInteractable,
    NotTappable,
    NotClickable,  // off screen, clipped or covered where a player would tap
    NoText,
    StateDiffers,
    BadState,  // the JSON given to compare with is not an object
    NoFolder,
    AdRefused,
    NotStored,  // the command ran, but the game could not store what it changed
    Failed,     // anything else the game reported
};

std::string_view CodeOf(Error error);
Error ErrorOf(Refusal::Kind kind);
nlohmann::json Failure(Error error, std::string message);

}  // namespace automation
